/*
 * Marks text as typed and reports a change on Enter or loss of focus.
 */
#include "grids/count_edit.h"

namespace memberbrowser {

IMPLEMENT_DYNAMIC(CCtrlEdit, CEdit)

BEGIN_MESSAGE_MAP(CCtrlEdit, CEdit)
ON_WM_KEYDOWN()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

void CCtrlEdit::TypeText(const CString& text) {
    SetWindowText(text);
    typed_ = true;
}

void CCtrlEdit::Commit() {
    if (!typed_) return;
    // Cleared before Change, so a focus loss during the report does not send it twice.
    typed_ = false;
    Change(CStringArray());
}

void CCtrlEdit::OnKeyDown(UINT key, UINT, UINT) {
    if (key == VK_RETURN) Commit();
}

void CCtrlEdit::OnKillFocus(CWnd* next) {
    CEdit::OnKillFocus(next);
    Commit();
}

}  // namespace memberbrowser
