/*
 * Fills a tree item marked as unfilled just before expanding it, then expands it.
 */
#include "mfc/waiting_tree_ctrl.h"

IMPLEMENT_DYNAMIC(CWaitingTreeCtrl, CTreeCtrl)

BOOL CWaitingTreeCtrl::ExpandItem(HTREEITEM item, UINT code) {
    if (item == nullptr) return FALSE;
    const bool expanding =
        (code & TVE_TOGGLE) == TVE_EXPAND || ((code & TVE_TOGGLE) == TVE_TOGGLE && !GetItemState(item, TVIS_EXPANDED));
    if (expanding && GetItemState(item, kNeedsFill)) {
        // Cleared before the fill, so expanding the same item from within PopulateItem does not
        // fill it twice.
        SetItemState(item, 0, kNeedsFill);
        ++fills_;
        PopulateItem(item);
        SetPopulationCount(0);
    }
    return Expand(item, code);
}

void CWaitingTreeCtrl::SetPopulationCount(int total, int done) {
    total_ = total;
    done_ = done;
}
