// The director's object: its controls by kind, and each notification sent on to the
// work for the control that reports it.

#include "director/gj_direct.h"

#include "GridEntry/GridEntry.h"
#include "TipPopup/ImportDlg.h"
#include "browser_state.h"
#include "component_tree.h"
#include "director/section_display.h"
#include "grids/count_edit.h"
#include "grids/gj_grid.h"
#include "win32/message_box.h"

namespace memberbrowser {

CGjDirect::CGjDirect() = default;
CGjDirect::~CGjDirect() = default;

// The kind is also the index into controls_. A control of an unexpected class leaves its typed
// pointer null, and the handlers then act as if it were absent. Passing null makes the director
// forget a control.
void CGjDirect::SetCtrl(CWnd* control, int kind) {
    if (kind < 0 || kind >= kControlKinds) return;
    controls_[kind] = control;
    switch (kind) {
        case kTree: tree_ = dynamic_cast<CMyTreeCtrl*>(control); break;
        case kSteelGrid: steel_ = dynamic_cast<CGjGrid*>(control); break;
        case kBoltGrid: bolt_ = dynamic_cast<CGjGrid*>(control); break;
        case kCountField: count_ = dynamic_cast<CCtrlEdit*>(control); break;
        default: break;
    }
}

// Without a live frame window the box has no owner, so it still appears but blocks no window of
// the program.
int CGjDirect::ShowMessage(const CString& text, UINT type) {
    HWND owner = frame_ != nullptr && frame_->IsWindow() ? frame_->GetSafeHwnd() : nullptr;
    return MessageBoxA(owner, text.GetString(), "Parvexsoft", type);
}

// Both sides are compared as CCtrlBase pointers, the form in which notifications name their
// sender. Null means the sender is neither grid.
CGjGrid* CGjDirect::GridOf(const CCtrlBase* control) const {
    if (control == nullptr) return nullptr;
    if (steel_ != nullptr && control == static_cast<const CCtrlBase*>(steel_)) return steel_;
    if (bolt_ != nullptr && control == static_cast<const CCtrlBase*>(bolt_)) return bolt_;
    return nullptr;
}

namespace {

bool IsTree(const CCtrlBase* control, const CMyTreeCtrl* tree) {
    return tree != nullptr && control == static_cast<const CCtrlBase*>(tree);
}

}  // namespace

// The tree reports the new node's id, or 0 on failure; a grid gives -1 even when a row was added.
long CGjDirect::CtrlNew(CCtrlBase* control) {
    if (IsTree(control, tree_)) return NewTreeNode();
    if (CGjGrid* grid = GridOf(control)) NewRow(*grid);
    return -1;
}

BOOL CGjDirect::CtrlDel(CCtrlBase* control) {
    if (IsTree(control, tree_)) return DeleteTreeNodes();
    if (CGjGrid* grid = GridOf(control)) return DeleteRows(*grid);
    return TRUE;
}

BOOL CGjDirect::CtrlChange(CCtrlBase* control) {
    if (IsTree(control, tree_)) {
        RenameTreeNode();
        return TRUE;
    }
    if (control != nullptr && count_ != nullptr && control == static_cast<CCtrlBase*>(count_)) return CountChanged();
    // GridOf returns one of the two grids or null, so a grid other than steel_ must be the bolt
    // grid.
    if (CGjGrid* grid = GridOf(control)) return grid == steel_ ? SteelCellEdit() : BoltCellEdit();
    return TRUE;
}

BOOL CGjDirect::CtrlCopy(CCtrlBase* control) {
    if (IsTree(control, tree_)) {
        HTREEITEM selected = SelectedItem();
        if (selected == nullptr) return FALSE;
        // The parent of the selected item is the target, so the copies land beside it, not inside
        // it.
        return PasteCopies(tree_->Selection(), tree_->GetParentItem(selected)) ? TRUE : FALSE;
    }
    if (CGjGrid* grid = GridOf(control)) return DuplicateRow(*grid);
    return TRUE;
}

BOOL CGjDirect::CtrlMove(CCtrlBase* control) { return IsTree(control, tree_) ? DragMove() : TRUE; }

BOOL CGjDirect::CtrlMoveUp(CCtrlBase* control) { return MoveUpOrDown(control, true); }
BOOL CGjDirect::CtrlMoveDown(CCtrlBase* control) { return MoveUpOrDown(control, false); }

// The tree gives TRUE even if nothing moved, and just a real move marks the model as modified. A
// grid passes on MoveRow's result, which is FALSE at either end.
BOOL CGjDirect::MoveUpOrDown(CCtrlBase* control, bool up) {
    if (IsTree(control, tree_)) {
        if (tree_->MoveAmongSiblings(up)) MarkModified(1);
        return TRUE;
    }
    if (CGjGrid* grid = GridOf(control)) return MoveRow(*grid, up);
    return TRUE;
}

// FocusCell calls this directly when the focus stays on its cell, so it must bear being run again
// for the same selection.
BOOL CGjDirect::CtrlSelChange(CCtrlBase* control) {
    if (IsTree(control, tree_)) return TreeSelChange();
    if (CGjGrid* grid = GridOf(control)) {
        if (grid == steel_) {
            SteelSelChange();
        } else {
            // Bolt rows have no section to show, so what an earlier steel row left on display is
            // removed.
            HidePopups();
            ClearSection();
        }
    }
    return TRUE;
}

// Runs before rows are deleted or the grids are refilled, so that no popup stays open over a row
// that is gone.
void CGjDirect::HidePopups() {
    if (CTipImportDlg* tip = CTipPopupFactory::GetImportDlgPtr(nullptr)) tip->Hide();
    HideParamInput();
}

void CGjDirect::HideParamInput() {
    if (entry_) entry_->Hide();
}

void CGjDirect::ClearSection() {
    if (section_ != nullptr) section_->ClearSection();
}

}  // namespace memberbrowser
