/*
 * Searches the component tree downwards from the caret and runs the find dialogs that ask for it.
 * OpenFindDialog attaches a dialog to a hidden child of the view; the dialog's requests arrive
 * there as a registered message and go on to FindNextItem. Closing the frame destroys that child.
 * The commands and the close handler register themselves while the program's static objects are
 * set up.
 */
#include "find_next.h"

#include "frame_command_hooks.h"
#include "main_frame.h"
#include "mfc/find_dialog.h"

namespace memberbrowser::lookup {
namespace {

constexpr const char* kNotFound = "向下查找完毕,没有找到该项目";
constexpr const char* kCaption = "砚川钢构(预算版)";
constexpr UINT kFindTargetId = 0x7F01;

// Windows assigns this number at run time, so it is a variable and needs the registered-message
// map entry.
const UINT kFindMessage = RegisterWindowMessage(FINDMSGSTRING);

// The hidden child of the view that owns the find dialogs and answers their requests.
class CFindTarget : public CWnd {
public:
    afx_msg LRESULT OnFindReplace(WPARAM, LPARAM lParam) {
        const CFindReplaceDialog* dialog = CFindReplaceDialog::GetNotifier(lParam);
        const CFaceUI ui;
        // The dialog sends the same message when it is closing, and the tree may be gone by then;
        // neither case starts a search.
        if (dialog == nullptr || !dialog->FindNext() || ui.Tree() == nullptr) return 0;
        FindNextItem(*ui.Tree(), dialog->GetFindString(), dialog->MatchWholeWord() != FALSE,
                     dialog->MatchCase() != FALSE);
        return 0;
    }

protected:
    // The target is made with new and has no other owner, so it frees itself once its window is
    // destroyed.
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFindTarget, CWnd)
ON_REGISTERED_MESSAGE(kFindMessage, OnFindReplace)
END_MESSAGE_MAP()

CWnd* FindTargetOf(CWnd& view) {
    // Several dialogs share one target, found again by its child id.
    if (CWnd* target = view.GetDlgItem(kFindTargetId)) return target;
    auto* target = new CFindTarget;
    if (!target->Create(nullptr, "", WS_CHILD, CRect(0, 0, 0, 0), &view, kFindTargetId)) {
        delete target;
        return nullptr;
    }
    return target;
}

}  // namespace

bool LabelMatches(const CString& label, const CString& text, bool wholeWord, bool matchCase) {
    if (wholeWord) return matchCase ? label == text : label.CompareNoCase(text) == 0;
    if (matchCase) return label.Find(text) >= 0;
    CString lowerLabel = label;
    CString lowerText = text;
    lowerLabel.MakeLower();
    lowerText.MakeLower();
    return lowerLabel.Find(lowerText) >= 0;
}

HTREEITEM FindNextItem(CMyTreeCtrl& tree, const CString& text, bool wholeWord, bool matchCase) {
    const HTREEITEM root = tree.GetRootItem();
    const HTREEITEM caret = tree.GetSelectedItem();
    // Every item, the nodes under a member's graphic component included.
    constexpr auto kEverything = CMyTreeCtrl::WalkInto::kEverything;
    // The search starts after the caret, so repeating it moves from match to match. Without a
    // caret it starts at the root, which is then tested too.
    for (HTREEITEM item = caret ? tree.NextItem(caret, root, kEverything) : root; item != nullptr;
         item = tree.NextItem(item, root, kEverything)) {
        const CString label = tree.GetItemText(item);
        if (label.IsEmpty()) break;  // an empty label ends the search as the end of the tree does
        if (LabelMatches(label, text, wholeWord, matchCase)) {
            tree.SelectOnly(item);
            return item;
        }
    }
    // With the root as caret, the next find starts again from the top of the tree.
    if (tree.MessageBox(kNotFound, kCaption, MB_OK | MB_TOPMOST) == IDOK) tree.SelectOnly(root);
    return nullptr;
}

void CloseFindDialogs() {
    const CFaceUI ui;
    CWnd* view = ui.View();
    // The dialogs are owned by the target and go with it; the next find makes another.
    if (CWnd* target = view ? view->GetDlgItem(kFindTargetId) : nullptr) target->DestroyWindow();
}

void OpenFindDialog() {
    const CFaceUI ui;
    CWnd* view = ui.View();
    CWnd* target = view ? FindTargetOf(*view) : nullptr;
    if (target == nullptr) return;
    auto* dialog = new CFindReplaceDialog;
    if (!dialog->Create(TRUE, "", nullptr, FR_DOWN | FR_HIDEUPDOWN, target)) delete dialog;
}

namespace {
// The && chain stops at the first registration that returns false, so the later ones are then not
// tried.
const bool registered = RegisterFrameCommand(205, &OpenFindDialog) && RegisterFrameCommand(7516, &OpenFindDialog) &&
                        RegisterFrameCloseHandler(&CloseFindDialogs);
}  // namespace

}  // namespace memberbrowser::lookup
