/*
 * Passes accepted edits and the Insert and Delete keys on as events with text parameters.
 */
#include <string>

#include "GridWorks/EnterGrid.h"

IMPLEMENT_DYNAMIC(CEnterGrid, CGridCtrl)

BEGIN_MESSAGE_MAP(CEnterGrid, CGridCtrl)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {
CStringArray Params(std::initializer_list<CString> texts) {
    CStringArray params;
    for (const CString& text : texts) params.Add(text);
    return params;
}
}  // namespace

bool CEnterGrid::OnEndEditCell(int row, int col, const CString& oldText) {
    // The base class asks the parent first; after a refusal the old text is back and no change
    // event is raised.
    if (!CGridCtrl::OnEndEditCell(row, col, oldText)) return false;
    Change(Params({std::to_string(row), std::to_string(col), GetItemText(row, col), oldText}));
    return true;
}

CStringArray CEnterGrid::FocusParams() const {
    // With no focus cell both parameters are "-1".
    const CCellID focus = GetFocusCell();
    return Params({std::to_string(focus.row), std::to_string(focus.col)});
}

void CEnterGrid::OnKeyDown(UINT key, UINT, UINT) {
    if (key == VK_INSERT) {
        New(FocusParams());
    } else if (key == VK_DELETE) {
        Del(FocusParams());
    }
}
