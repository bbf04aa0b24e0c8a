// The component tree's user side: clicks with and without Ctrl and Shift, keys, label
// edits, drops, the level commands and moves among siblings.

#include <algorithm>
#include <cstdio>

#include "active_control.h"
#include "browser_state.h"
#include "component_tree.h"
#include "frame_menus.h"
#include "mfc/app.h"
#include "mfc/menu.h"
#include "tree_nodes.h"

namespace memberbrowser {

namespace {

CStringArray NoParams() { return CStringArray(); }

// A component's kind path is its folders' names joined by backslashes, so a name with
// one would be read as two and its component lost from the kind's bills.
constexpr const char* kNameWithSeparator = "名称不能包括字符\\，请重新命名";

}  // namespace

// The parameters are stored in the control before the director's handler runs, since the handler
// receives only the control. An empty array therefore also wipes those of the previous event.
// Without a director the answer is FALSE, so a drop, which needs a yes, is refused.
BOOL CMyTreeCtrl::Notify(BOOL (CDirect::*event)(CCtrlBase*), const CStringArray& params) {
    m_params.Copy(params);
    return m_pDirect != nullptr ? (m_pDirect->*event)(this) : FALSE;
}

// Only counts the refusals; no sound is made here.
void CMyTreeCtrl::Beep() { ++beeps_; }

// True for an empty selection, so a first Ctrl click is accepted anywhere. Root items all have a
// null parent and count as siblings of each other.
bool CMyTreeCtrl::SameParentAsSelection(HTREEITEM item) const {
    const HTREEITEM parent = GetParentItem(item);
    return std::all_of(selection_.begin(), selection_.end(),
                       [&](HTREEITEM selected) { return GetParentItem(selected) == parent; });
}

// Does not look for duplicates: callers clear the list first or check that the item is not in it.
// Both state bits are set because the native control keeps just one selected item of its own,
// while several must look selected.
void CMyTreeCtrl::AddToSelection(HTREEITEM item) {
    SetItemState(item, TVIS_SELECTED | TVIS_DROPHILITED, TVIS_SELECTED | TVIS_DROPHILITED);
    selection_.push_back(item);
}

void CMyTreeCtrl::ClearSelection() {
    for (HTREEITEM item : selection_) SetItemState(item, 0, TVIS_SELECTED | TVIS_DROPHILITED);
    selection_.clear();
}

// The native selection moves first, so when it fails the old selection list is still intact. The
// director is not told from here.
bool CMyTreeCtrl::SelectOnly(HTREEITEM item) {
    if (item == nullptr || !SelectItem(item)) return false;
    ClearSelection();
    AddToSelection(item);
    return true;
}

void CMyTreeCtrl::ResetSelectionToSelected() {
    ClearSelection();
    if (HTREEITEM selected = GetSelectedItem()) AddToSelection(selected);
}

// The tree's own selection; a change tells the director and resets the selection list.
void CMyTreeCtrl::DefaultSelect(HTREEITEM item) {
    const HTREEITEM before = GetSelectedItem();
    SelectItem(item);
    // Selecting the item that is already selected sends no event and leaves the list alone, so a
    // caller that has emptied the list must refill it itself.
    if (GetSelectedItem() == before) return;
    Notify(&CDirect::CtrlSelChange, NoParams());
    ResetSelectionToSelected();
}

// Ctrl is tested before Shift, so with both held the click toggles. Shift with an empty selection
// falls through to the plain click at the end. The Ctrl and Shift branches change only the list
// and the highlights: the native selected item stays and the director gets no event.
void CMyTreeCtrl::ClickItem(HTREEITEM item, int keys) {
    if (item == nullptr) return;
    // A click gives the tree the focus: the commands now act on it.
    SetActiveControl(this);
    if ((keys & kCtrl) != 0) {
        // Keeps the rule that the selected items are siblings; a click under another parent is
        // ignored.
        if (!SameParentAsSelection(item)) return;
        const auto found = std::find(selection_.begin(), selection_.end(), item);
        if (found != selection_.end()) {
            SetItemState(item, 0, TVIS_SELECTED | TVIS_DROPHILITED);
            // Taking off the last item leaves the list empty, while the native control still has a
            // selected item.
            selection_.erase(found);
        } else {
            AddToSelection(item);
        }
        return;
    }
    if ((keys & kShift) != 0 && !selection_.empty()) {
        if (!SameParentAsSelection(item)) return;
        std::vector<HTREEITEM> visible;
        // Every item not hidden in a collapsed parent, scrolled into view or not.
        for (HTREEITEM at = GetRootItem(); at; at = GetNextVisibleItem(at)) visible.push_back(at);
        // The range starts at the front of the list. With siblings A to E visible and D selected,
        // Shift on B selects B, C and D and puts B in front, so Shift on E then selects B to E.
        // Both iterators point into visible, so they outlive the clearing of the selection below.
        const auto first = std::find(visible.begin(), visible.end(), selection_.front());
        const auto clicked = std::find(visible.begin(), visible.end(), item);
        if (first == visible.end() || clicked == visible.end()) return;
        const HTREEITEM parent = GetParentItem(item);
        ClearSelection();
        // Children of expanded siblings lie between the two ends in the visible order; the parent
        // test leaves them out.
        for (auto at = std::min(first, clicked); at <= std::max(first, clicked); ++at)
            if (GetParentItem(*at) == parent) AddToSelection(*at);
        return;
    }
    if (selection_.size() >= 2) {
        // A press on one of several selected items: when the button comes up, the
        // pressed item is the only selection.
        anchor_ = item;
        ClearSelection();
        DefaultSelect(anchor_);
        // Needed when the pressed item already was the native selection: DefaultSelect then
        // returns early and the list would stay empty.
        ResetSelectionToSelected();
        return;
    }
    if (selection_.size() == 1) {
        // The list is switched and the director told before the native selection moves. If that
        // selection does change, DefaultSelect sends CtrlSelChange a second time; a click on the
        // same item again sends just this one.
        ClearSelection();
        AddToSelection(item);
        Notify(&CDirect::CtrlSelChange, NoParams());
        DefaultSelect(item);
        return;
    }
    // Reached with an empty list, for instance after Ctrl took off the last item. The event here
    // is CtrlChange without parameters; a rename sends the same event with two.
    SetItemState(item, TVIS_SELECTED, TVIS_SELECTED);
    if (HTREEITEM current = GetSelectedItem()) SetItemState(current, TVIS_DROPHILITED, TVIS_DROPHILITED);
    selection_.push_back(item);
    Notify(&CDirect::CtrlChange, NoParams());
    DefaultSelect(item);
}

// A null text is how the tree control reports a cancelled edit, so nothing changes then.
void CMyTreeCtrl::EndLabelEdit(HTREEITEM item, const CString* text) {
    if (item == nullptr || text == nullptr || !CanRename(KindOf(item))) return;
    if (text->Find('\\') >= 0) {
        AfxMessageBox(kNameWithSeparator, MB_OK | MB_ICONWARNING);
        return;
    }
    // The director reads the parameters by position: the item's id, then the new name.
    CStringArray params;
    CString id;
    id.Format("%i", static_cast<int>(IdOf(item)));
    params.Add(id);
    params.Add(*text);
    Notify(&CDirect::CtrlChange, params);
    SetItemText(item, *text);
    // Sorting comes after the new text is set, or the item would be placed by its old name.
    if (sortOnRename_) SortChildren(GetParentItem(item));
}

void CMyTreeCtrl::BeginLabelEdit(HTREEITEM item) {
    // Remembers the id, not the handle, so the item can be looked up again even if the tree was
    // refilled during the edit. 0 means no edit is pending.
    labelEditId_ = item != nullptr && CanRename(KindOf(item)) ? IdOf(item) : 0;
}

bool CMyTreeCtrl::EndPendingLabelEdit(const CString* text) {
    const long id = labelEditId_;
    // Cleared before anything else, so a second call for the same edit finds nothing to do. The
    // return value says that the item was found, not that the name was accepted.
    labelEditId_ = 0;
    HTREEITEM item = id != 0 ? FindItem(id) : nullptr;
    if (item == nullptr) return false;
    EndLabelEdit(item, text);
    return true;
}

// Moves the selected items one by one and returns how many went. With three items dragged and one
// refused, the result is 2 and one beep is counted. A null target or one that is itself selected
// gives 0 without a beep.
int CMyTreeCtrl::DropSelectionOn(HTREEITEM target) {
    if (target == nullptr || std::find(selection_.begin(), selection_.end(), target) != selection_.end()) return 0;
    int moved = 0;
    lastMoved_ = nullptr;
    // A copy, because the loop removes moved items from selection_.
    const std::vector<HTREEITEM> dragged = selection_;
    for (HTREEITEM item : dragged) {
        int code = 0;
        CStringArray params;
        CString text;
        // Parameter order for CtrlMove: the item's image, its id, the target's id. The image is
        // sent as it is, not halved to a kind.
        text.Format("%d", ImageOf(item));
        params.Add(text);
        text.Format("%u", static_cast<unsigned>(IdOf(item)));
        params.Add(text);
        text.Format("%u", static_cast<unsigned>(IdOf(target)));
        params.Add(text);
        // The director is asked only after CutCheck agrees, and the tree changes only after the
        // director said yes, so a refused item stays in place.
        if (CutCheck(item, target, code) && Notify(&CDirect::CtrlMove, params)) {
            const HTREEITEM oldParent = GetParentItem(item);
            // The handle must leave the list before DeleteItem makes it invalid. The old parent is
            // likewise read while the item still exists.
            selection_.erase(std::remove(selection_.begin(), selection_.end(), item), selection_.end());
            MoveSubtree(item, target);
            DeleteItem(item);
            if (oldParent) RefreshChildFlag(oldParent, true);
            ++moved;
        } else {
            Beep();
        }
    }
    RefreshChildFlag(target, false);
    if (lastMoved_) SelectOnly(lastMoved_);
    // Leaves one selected item at most, so items that were refused lose their highlight too.
    ResetSelectionToSelected();
    return moved;
}

void CMyTreeCtrl::ShowContextMenu(CPoint screenPoint) {
    // The id from SetMenuId works as a switch: 0 means no menu, while any other value is replaced
    // at each call by the menu for up to one item or for several.
    if (menuId_ == 0) return;
    menuId_ = selection_.size() <= 1 ? kTreeMenu : kTreeMultiMenu;
    ModuleGuard guard;
    CMenu menu;
    if (!menu.LoadMenu(menuId_)) return;
    if (CMenu* popup = menu.GetSubMenu(0))
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, GetTopLevelParent());
}

// ---- Levels ----

void CMyTreeCtrl::ExpandWalk(HTREEITEM item, int depth) {
    // With expandLevel_ 2, the root (depth 1) and its children (depth 2) are opened and the
    // grandchildren collapsed. deepestLevel_ records how far down the walk really got.
    ExpandItem(item, TVE_EXPAND);
    deepestLevel_ = std::max(deepestLevel_, depth);
    if (depth == expandLevel_) {
        for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child))
            Expand(child, TVE_COLLAPSE);
        return;
    }
    for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child))
        if (ItemHasChildren(child)) ExpandWalk(child, depth + 1);
}

void CMyTreeCtrl::CollapseWalk(HTREEITEM item, int depth) {
    // The root counts as depth 0 here and the item at the limit is itself closed. With
    // expandLevel_ 1 the root stays open and its children close, the same picture ExpandWalk gives
    // for 1.
    ExpandItem(item, TVE_EXPAND);
    deepestLevel_ = std::max(deepestLevel_, depth);
    if (depth == expandLevel_) {
        Expand(item, TVE_COLLAPSE);
        return;
    }
    for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child))
        if (ItemHasChildren(child)) CollapseWalk(child, depth + 1);
}

void CMyTreeCtrl::ExpandOneLevel() {
    // The level rises only if a walk has reached it. In a tree three levels deep it goes from 3 to
    // 4 and then stays at 4, however often the command is repeated.
    if (deepestLevel_ >= expandLevel_) ++expandLevel_;
    if (HTREEITEM root = GetRootItem(); root && ItemHasChildren(root)) ExpandWalk(root, 1);
}

void CMyTreeCtrl::CollapseOneLevel() {
    if (expandLevel_ == 0) return;
    // The smaller value removes that overshoot: with level 4 and deepest 3 the new level is 2, so
    // the first collapse already shows.
    expandLevel_ = std::min(expandLevel_, deepestLevel_) - 1;
    if (HTREEITEM root = GetRootItem(); root && ItemHasChildren(root)) CollapseWalk(root, 0);
}

bool CMyTreeCtrl::MoveAmongSiblings(bool up) {
    // Acts on the native selected item, not on the selection list.
    const HTREEITEM item = GetSelectedItem();
    if (item == nullptr) return false;
    const HTREEITEM parent = GetParentItem(item);
    std::vector<HTREEITEM> siblings;
    for (HTREEITEM child = parent ? GetChildItem(parent) : GetRootItem(); child; child = GetNextSiblingItem(child))
        siblings.push_back(child);
    const auto at = static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), item) - siblings.begin());
    // An only child and a move past either end are refused before the model is asked.
    if (siblings.size() < 2 || (up && at == 0) || (!up && at + 1 == siblings.size())) return false;
    // The tree follows the model: a move the model refuses leaves both as they were.
    if (!(up ? model_->MoveUp(IdOf(item)) : model_->MoveDown(IdOf(item)))) return false;
    // With siblings A, B, C and C moving up, at is 2 and the wanted order becomes A, C, B.
    std::swap(siblings[at], siblings[up ? at - 1 : at + 1]);
    std::vector<LPARAM> order;
    for (HTREEITEM sibling : siblings) order.push_back(static_cast<LPARAM>(GetItemData(sibling)));
    TVSORTCB sort;
    sort.hParent = parent ? parent : TVI_ROOT;
    // The comparison must be a plain function and cannot capture the order, so a pointer to it
    // travels in lParam. The local vector is enough because SortChildrenCB finishes before it
    // returns. Items are recognised by their item data, which must differ among siblings.
    sort.lParam = reinterpret_cast<LPARAM>(&order);
    sort.lpfnCompare = [](LPARAM a, LPARAM b, LPARAM list) -> int {
        const auto& ids = *reinterpret_cast<const std::vector<LPARAM>*>(list);
        const auto pa = std::find(ids.begin(), ids.end(), a) - ids.begin();
        const auto pb = std::find(ids.begin(), ids.end(), b) - ids.begin();
        return pa < pb ? -1 : pa > pb ? 1 : 0;
    };
    SortChildrenCB(&sort);
    return true;
}

}  // namespace memberbrowser
