/*
 * Implements a tree control on an in-memory tree, without a native control behind it. A handle is
 * the address of a PvTreeItem, and nearly every method first passes it through TreeState::Live,
 * which tells whether the item still exists. Rows for scrolling, geometry and hit tests come from
 * a list of the items outside collapsed branches, rebuilt at each use. Deleting, selecting and
 * label editing notify the parent, whose handlers may change the tree or destroy the window, so
 * these methods check again after sending.
 */
#include "mfc/tree_ctrl.h"

#include "label_editor.h"
#include "mfc/label_edit.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>

// One node of the tree. The order of children is the display order, and the pointers to parent and
// children own nothing.
struct PvTreeItem {
    CString text;
    DWORD_PTR data = 0;
    int image = 0;
    int selectedImage = 0;
    UINT state = 0;
    int childrenFlag = 0;  // TVIF_CHILDREN: shows a button without children yet
    // Null only for the hidden root; a top-level item points to that root, so a live item has a
    // parent.
    PvTreeItem* parent = nullptr;
    std::vector<PvTreeItem*> children;
};

namespace pv::mfc {
struct TreeState : ControlState {
    // Holds the top-level items. It isn't in items itself, so Live rejects its address and
    // GetCount leaves it out.
    PvTreeItem root;
    // Owns the items, keyed by their own address, which lets a handle be checked without reading
    // through it.
    std::unordered_map<PvTreeItem*, std::unique_ptr<PvTreeItem>> items;
    HTREEITEM selected = nullptr;
    HTREEITEM dropHilite = nullptr;
    // The item in the top row, which serves as the scroll position.
    HTREEITEM firstVisible = nullptr;
    CImageList* normalImages = nullptr;
    CImageList* stateImages = nullptr;
    UINT indent = 19;
    LabelEditor labelEditor;
    // Means something only while labelEditor is active.
    HTREEITEM editItem = nullptr;

    // Null for a null handle, for TVI_ROOT and for an item already deleted.
    PvTreeItem* Live(HTREEITEM item) const { return items.count(item) ? item : nullptr; }
    // TVI_ROOT and null both mean the top level, while a handle that isn't live gives null and not
    // the root.
    PvTreeItem* ParentOrRoot(HTREEITEM item) { return (item == TVI_ROOT || !item) ? &root : Live(item); }
    // The visible items in display order: the root's children and the children of expanded items.
    void Visible(const PvTreeItem& from, std::vector<PvTreeItem*>& out) const {
        for (PvTreeItem* child : from.children) {
            out.push_back(child);
            if (child->state & TVIS_EXPANDED) Visible(*child, out);
        }
    }
    // An item's index in this list is its row, counted from the top of the whole tree and not from
    // the scroll position.
    std::vector<PvTreeItem*> Visible() const {
        std::vector<PvTreeItem*> out;
        Visible(root, out);
        return out;
    }
};
}  // namespace pv::mfc

using pv::mfc::TreeState;

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {
// Counts the ancestors below the hidden root: 0 for a top-level item, 1 for its child.
int Depth(const PvTreeItem* item) {
    int depth = 0;
    for (const PvTreeItem* p = item->parent; p && p->parent; p = p->parent) ++depth;
    return depth;
}

// The text pointer refers to the item's own string, so a receiver may use it only until that text
// changes or the item goes.
void FillItem(TVITEM& out, PvTreeItem* item) {
    out.hItem = item;
    if (!item) return;
    out.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_PARAM;
    out.state = item->state;
    out.stateMask = 0xFFFFFFFFu;
    out.iImage = item->image;
    out.iSelectedImage = item->selectedImage;
    out.lParam = static_cast<LPARAM>(item->data);
    out.pszText = const_cast<LPSTR>(item->text.GetString());
}
}  // namespace

BOOL CTreeCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create("SysTreeView32", "", style, rect, parent, id);
}

TreeState& CTreeCtrl::Tree() const { return ControlData<TreeState>(); }

// Handles that are null or no longer live leave their half of the notification without item
// details. The result is the parent's answer, which Select takes as a refusal when it isn't 0.
LRESULT CTreeCtrl::SendTreeNotify(UINT code, HTREEITEM oldItem, HTREEITEM newItem, UINT action) {
    NMTREEVIEW notify;
    notify.hdr.code = code;
    notify.action = action;
    FillItem(notify.itemOld, Tree().Live(oldItem));
    FillItem(notify.itemNew, Tree().Live(newItem));
    return SendNotifyToParent(notify.hdr);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after) {
    return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0, 0, parent, after);
}

// Packs the arguments for the structure overload, which does the real insertion; the two shorter
// overloads arrive there through this one.
HTREEITEM CTreeCtrl::InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                                LPARAM data, HTREEITEM parent, HTREEITEM after) {
    TVINSERTSTRUCT insert;
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = mask;
    insert.item.pszText = const_cast<LPSTR>(text);
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    insert.item.state = state;
    insert.item.stateMask = stateMask;
    insert.item.lParam = data;
    return InsertItem(&insert);
}

// A parent handle that isn't live makes the insertion fail, whereas an unknown item to insert
// after merely puts the new one last.
HTREEITEM CTreeCtrl::InsertItem(TVINSERTSTRUCT* insert) {
    if (!insert || !IsWindow()) return nullptr;
    TreeState& tree = Tree();
    PvTreeItem* parent = tree.ParentOrRoot(insert->hParent);
    if (!parent) return nullptr;
    auto owned = std::make_unique<PvTreeItem>();
    PvTreeItem* item = owned.get();
    const TVITEM& source = insert->item;
    if ((source.mask & TVIF_TEXT) && source.pszText) item->text = source.pszText;
    if (source.mask & TVIF_IMAGE) item->image = source.iImage;
    if (source.mask & TVIF_SELECTEDIMAGE) item->selectedImage = source.iSelectedImage;
    // Only bits named in stateMask are taken over; the others start at 0.
    if (source.mask & TVIF_STATE) item->state = source.state & source.stateMask;
    if (source.mask & TVIF_PARAM) item->data = static_cast<DWORD_PTR>(source.lParam);
    if (source.mask & TVIF_CHILDREN) item->childrenFlag = source.cChildren;
    item->parent = parent;
    auto& siblings = parent->children;
    const HTREEITEM after = insert->hInsertAfter;
    // The default place serves TVI_LAST, a null handle and an item that isn't among these
    // siblings.
    auto at = siblings.end();
    if (after == TVI_FIRST) {
        at = siblings.begin();
    } else if (after == TVI_SORT) {
        // Finds the first sibling that sorts after the new text, ignoring case: "b" goes between
        // "B" and "c". Equal texts keep their order of insertion, and the result is sorted only if
        // the siblings already were.
        at = std::find_if(siblings.begin(), siblings.end(),
                          [item](const PvTreeItem* other) { return item->text.CompareNoCase(other->text) < 0; });
    } else if (after != TVI_LAST && after) {
        auto found = std::find(siblings.begin(), siblings.end(), after);
        if (found != siblings.end()) at = found + 1;
    }
    siblings.insert(at, item);
    // From here on Live accepts the handle; the map entry keeps the item alive, not the sibling
    // list.
    tree.items.emplace(item, std::move(owned));
    // The first top-level item becomes the top row, so that scrolling has a starting point.
    if (!tree.firstVisible && parent == &tree.root) tree.firstVisible = item;
    return item;
}

// Deletes a whole branch from the bottom up, children from last to first, so the parent hears of
// each descendant before the item above it. A null handle or TVI_ROOT empties the tree.
BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
    if (!IsWindow()) return FALSE;
    TreeState& tree = Tree();
    if (item == TVI_ROOT || !item) return DeleteAllItems();
    PvTreeItem* doomed = tree.Live(item);
    if (!doomed) return FALSE;
    while (!doomed->children.empty()) DeleteItem(doomed->children.back());
    // Sent while the item is still stored, so a handler can read its data and release what it
    // refers to.
    SendTreeNotify(TVN_DELETEITEM, doomed, nullptr, TVC_UNKNOWN);
    if (!tree.Live(item)) return TRUE;  // a handler deleted it already
    // Unlinked before the map entry goes, because erasing that entry destroys the item and its
    // parent pointer with it.
    std::erase(doomed->parent->children, doomed);
    if (tree.dropHilite == doomed) tree.dropHilite = nullptr;
    if (tree.firstVisible == doomed) tree.firstVisible = nullptr;
    const bool wasSelected = tree.selected == doomed;
    tree.items.erase(doomed);
    // The selection is reported only after the item is gone, so a handler that asks for the
    // selected item gets null.
    if (wasSelected) {
        tree.selected = nullptr;
        SendTreeNotify(TVN_SELCHANGED, nullptr, nullptr, TVC_UNKNOWN);
    }
    // If the top row was deleted, the view falls back to the first top-level item.
    if (!tree.firstVisible && !tree.root.children.empty()) tree.firstVisible = tree.root.children.front();
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
    if (!IsWindow()) return FALSE;
    while (!Tree().root.children.empty()) DeleteItem(Tree().root.children.back());
    return TRUE;
}

// Includes items inside collapsed branches.
UINT CTreeCtrl::GetCount() const { return static_cast<UINT>(Tree().items.size()); }

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
    const PvTreeItem* found = Tree().Live(item);
    return found ? found->text : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text) {
    PvTreeItem* found = Tree().Live(item);
    if (!found) return FALSE;
    found->text = text ? text : "";
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    const PvTreeItem* found = Tree().Live(item);
    return found ? found->data : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    PvTreeItem* found = Tree().Live(item);
    if (!found) return FALSE;
    found->data = data;
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
    const PvTreeItem* found = Tree().Live(item);
    if (!found) return FALSE;
    image = found->image;
    selectedImage = found->selectedImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
    PvTreeItem* found = Tree().Live(item);
    if (!found) return FALSE;
    found->image = image;
    found->selectedImage = selectedImage;
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
    const PvTreeItem* found = Tree().Live(item);
    return found ? (found->state & mask) : 0;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
    PvTreeItem* found = Tree().Live(item);
    if (!found) return FALSE;
    // Bits outside the mask keep their value.
    found->state = (found->state & ~mask) | (state & mask);
    return TRUE;
}

BOOL CTreeCtrl::GetItem(TVITEM* item) const {
    if (!item) return FALSE;
    PvTreeItem* found = Tree().Live(item->hItem);
    if (!found) return FALSE;
    // Copies into the caller's buffer, cut to fit with its terminator: "abcdef" with a cchTextMax
    // of 4 gives "abc".
    if (item->mask & TVIF_TEXT && item->pszText && item->cchTextMax > 0) {
        const int length = std::min(found->text.GetLength(), item->cchTextMax - 1);
        std::memcpy(item->pszText, found->text.GetString(), static_cast<size_t>(length));
        item->pszText[length] = '\0';
    }
    if (item->mask & TVIF_IMAGE) item->iImage = found->image;
    if (item->mask & TVIF_SELECTEDIMAGE) item->iSelectedImage = found->selectedImage;
    if (item->mask & TVIF_STATE) item->state = found->state & item->stateMask;
    if (item->mask & TVIF_PARAM) item->lParam = static_cast<LPARAM>(found->data);
    // Real children count as 1 whatever the flag says; the flag matters only while there are none,
    // for children to be added later.
    if (item->mask & TVIF_CHILDREN) item->cChildren = found->children.empty() ? found->childrenFlag : 1;
    return TRUE;
}

// Changes just the fields named in the mask. Setting cChildren alters the flag alone and adds or
// removes no item.
BOOL CTreeCtrl::SetItem(TVITEM* item) {
    if (!item) return FALSE;
    PvTreeItem* found = Tree().Live(item->hItem);
    if (!found) return FALSE;
    if ((item->mask & TVIF_TEXT) && item->pszText) found->text = item->pszText;
    if (item->mask & TVIF_IMAGE) found->image = item->iImage;
    if (item->mask & TVIF_SELECTEDIMAGE) found->selectedImage = item->iSelectedImage;
    if (item->mask & TVIF_STATE) found->state = (found->state & ~item->stateMask) | (item->state & item->stateMask);
    if (item->mask & TVIF_PARAM) found->data = static_cast<DWORD_PTR>(item->lParam);
    if (item->mask & TVIF_CHILDREN) found->childrenFlag = item->cChildren;
    return TRUE;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
    const PvTreeItem* found = Tree().Live(item);
    return found && (!found->children.empty() || found->childrenFlag) ? TRUE : FALSE;
}

// The state image index sits in bits 12 to 15: 2 is checked and 1 unchecked, so a checked item
// holds 0x2000. Index 0, an item without a check box image, also reads as unchecked.
BOOL CTreeCtrl::GetCheck(HTREEITEM item) const {
    return (GetItemState(item, TVIS_STATEIMAGEMASK) >> 12) == 2 ? TRUE : FALSE;
}

BOOL CTreeCtrl::SetCheck(HTREEITEM item, BOOL check) {
    return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), TVIS_STATEIMAGEMASK);
}

HTREEITEM CTreeCtrl::GetRootItem() const {
    const auto& roots = Tree().root.children;
    return roots.empty() ? nullptr : roots.front();
}

// A null handle or TVI_ROOT asks for the first top-level item.
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    const PvTreeItem* found = (item == TVI_ROOT || !item) ? &Tree().root : Tree().Live(item);
    return found && !found->children.empty() ? found->children.front() : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    const PvTreeItem* found = Tree().Live(item);
    if (!found) return nullptr;
    // A live item is always listed among its parent's children, so the search below finds it and
    // stepping on from there is valid.
    const auto& siblings = found->parent->children;
    auto at = std::find(siblings.begin(), siblings.end(), found);
    return (at + 1 != siblings.end()) ? *(at + 1) : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const {
    const PvTreeItem* found = Tree().Live(item);
    if (!found) return nullptr;
    const auto& siblings = found->parent->children;
    auto at = std::find(siblings.begin(), siblings.end(), found);
    return at != siblings.begin() ? *(at - 1) : nullptr;
}

// The hidden root is never handed out: a top-level item reports null as its parent.
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    const PvTreeItem* found = Tree().Live(item);
    return found && found->parent != &Tree().root ? found->parent : nullptr;
}

// The codes for the root, the top row, the drop highlight and the selection ignore the item
// argument.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
    switch (code) {
        case TVGN_ROOT: return GetRootItem();
        case TVGN_NEXT: return GetNextSiblingItem(item);
        case TVGN_PREVIOUS: return GetPrevSiblingItem(item);
        case TVGN_PARENT: return GetParentItem(item);
        case TVGN_CHILD: return GetChildItem(item);
        case TVGN_FIRSTVISIBLE: return GetFirstVisibleItem();
        case TVGN_NEXTVISIBLE: return GetNextVisibleItem(item);
        case TVGN_PREVIOUSVISIBLE: return GetPrevVisibleItem(item);
        case TVGN_DROPHILITE: return GetDropHilightItem();
        case TVGN_CARET: return GetSelectedItem();
        default: return nullptr;
    }
}

HTREEITEM CTreeCtrl::GetFirstVisibleItem() const { return Tree().firstVisible; }

// Follows the display order across levels, from an expanded item to its first child. Scrolling
// plays no part: a row outside the window still counts, but an item in a collapsed branch gives
// null.
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const {
    const auto visible = Tree().Visible();
    auto at = std::find(visible.begin(), visible.end(), item);
    return (at != visible.end() && at + 1 != visible.end()) ? *(at + 1) : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM item) const {
    const auto visible = Tree().Visible();
    auto at = std::find(visible.begin(), visible.end(), item);
    return (at != visible.end() && at != visible.begin()) ? *(at - 1) : nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const { return Tree().selected; }
HTREEITEM CTreeCtrl::GetDropHilightItem() const { return Tree().dropHilite; }

BOOL CTreeCtrl::SelectItem(HTREEITEM item) { return Select(item, TVGN_CARET); }

// The other two codes are handed on and send no notification. For the caret, the parent is asked
// first, then the state changes, then it is told; a null item clears the selection.
BOOL CTreeCtrl::Select(HTREEITEM item, UINT code) {
    TreeState& tree = Tree();
    if (item && !tree.Live(item)) return FALSE;
    if (code == TVGN_DROPHILITE) return SelectDropTarget(item);
    if (code == TVGN_FIRSTVISIBLE) return SelectSetFirstVisible(item);
    if (code != TVGN_CARET) return FALSE;
    const HTREEITEM previous = tree.selected;
    // Choosing the selected item again sends nothing and leaves a running label edit alone.
    if (previous == item) return TRUE;
    // Another item taking the selection ends a label edit first, with the text typed
    // so far, as the edit losing its focus does.
    EndEditLabelNow(FALSE);
    // Ending the edit notifies the parent, whose handler may have deleted the item.
    if (item && !tree.Live(item)) return FALSE;
    // A parent may refuse the change by answering TRUE to TVN_SELCHANGING.
    if (SendTreeNotify(TVN_SELCHANGING, previous, item, TVC_UNKNOWN)) return FALSE;
    // The TVN_SELCHANGING handler may have deleted either item, so both are looked up again before
    // their state is touched.
    if (tree.Live(previous)) tree.Live(previous)->state &= ~TVIS_SELECTED;
    tree.selected = tree.Live(item);
    if (tree.selected) {
        tree.selected->state |= TVIS_SELECTED;
        EnsureVisible(item);
    }
    SendTreeNotify(TVN_SELCHANGED, previous, item, TVC_UNKNOWN);
    return TRUE;
}

// Null removes the highlight. The selection isn't affected.
BOOL CTreeCtrl::SelectDropTarget(HTREEITEM item) {
    TreeState& tree = Tree();
    if (item && !tree.Live(item)) return FALSE;
    if (tree.Live(tree.dropHilite)) tree.dropHilite->state &= ~TVIS_DROPHILITED;
    tree.dropHilite = item;
    if (item) item->state |= TVIS_DROPHILITED;
    return TRUE;
}

BOOL CTreeCtrl::SelectSetFirstVisible(HTREEITEM item) {
    if (!Tree().Live(item)) return FALSE;
    // Comes first because it expands the parents: a top row inside a collapsed branch would not be
    // found in the list of rows. The scroll position it picks is then replaced.
    EnsureVisible(item);
    Tree().firstVisible = item;
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    PvTreeItem* found = Tree().Live(item);
    if (!found) return FALSE;
    // TVE_TOGGLE is the collapse and expand bits together, so it also serves as the mask that
    // strips further flags from the code.
    const UINT action = code & TVE_TOGGLE;
    const bool expanded = (found->state & TVIS_EXPANDED) != 0;
    const bool expand = action == TVE_TOGGLE ? !expanded : action == TVE_EXPAND;
    if (expand) {
        found->state |= TVIS_EXPANDED;
    } else {
        found->state &= ~TVIS_EXPANDED;
    }
    return TRUE;
}

// Expands the ancestors and then scrolls no further than needed: an item above the window becomes
// the top row, one below it the bottom row.
BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
    TreeState& tree = Tree();
    PvTreeItem* found = tree.Live(item);
    if (!found) return FALSE;
    // Must precede the call to Visible, or an item in a collapsed branch would have no row.
    for (PvTreeItem* parent = found->parent; parent && parent != &tree.root; parent = parent->parent)
        parent->state |= TVIS_EXPANDED;
    const auto visible = tree.Visible();
    const auto row = std::find(visible.begin(), visible.end(), found) - visible.begin();
    auto first = std::find(visible.begin(), visible.end(), tree.firstVisible) - visible.begin();
    // A top row that is null or hidden by a collapsed parent counts as row 0; GetItemRect and
    // HitTest do the same.
    if (first == static_cast<long>(visible.size())) first = 0;
    // At least one row, as a window lower than a row would otherwise make the index below point
    // past the wanted item.
    const long rows = std::max<long>(1, static_cast<long>(GetVisibleCount()));
    if (row < first) {
        tree.firstVisible = found;
    } else if (row >= first + rows) {
        // With 4 rows in the window, row 2 on top and the item in row 7, the new top is 7 - 4 + 1
        // = 4, which shows rows 4 to 7.
        tree.firstVisible = visible[static_cast<size_t>(row - rows + 1)];
    } else if (!tree.firstVisible) {
        tree.firstVisible = visible.front();
    }
    return TRUE;
}

// Counts only rows that fit whole, and gives how many the window holds, not how many items there
// are.
UINT CTreeCtrl::GetVisibleCount() const {
    CRect client;
    GetClientRect(&client);
    return static_cast<UINT>(std::max(0, client.Height() / kRowHeight));
}

// Sorts the direct children only, ignoring case; equal texts keep their order.
BOOL CTreeCtrl::SortChildren(HTREEITEM item) {
    PvTreeItem* parent = Tree().ParentOrRoot(item);
    if (!parent) return FALSE;
    std::stable_sort(parent->children.begin(), parent->children.end(),
                     [](const PvTreeItem* a, const PvTreeItem* b) { return a->text.CompareNoCase(b->text) < 0; });
    return TRUE;
}

BOOL CTreeCtrl::SortChildrenCB(TVSORTCB* sort) {
    if (!sort || !sort->lpfnCompare) return FALSE;
    PvTreeItem* parent = Tree().ParentOrRoot(sort->hParent);
    if (!parent) return FALSE;
    std::stable_sort(
        parent->children.begin(), parent->children.end(), [sort](const PvTreeItem* a, const PvTreeItem* b) {
            // The callback receives the data values of the two items, not their handles, and a
            // negative answer puts the first one ahead.
            return sort->lpfnCompare(static_cast<LPARAM>(a->data), static_cast<LPARAM>(b->data), sort->lParam) < 0;
        });
    return TRUE;
}

CImageList* CTreeCtrl::SetImageList(CImageList* images, int kind) {
    TreeState& tree = Tree();
    // Returns the list set before, so the caller can restore or release it. Any kind other than
    // TVSIL_STATE sets the normal images.
    return std::exchange(kind == TVSIL_STATE ? tree.stateImages : tree.normalImages, images);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, CRect* rect, BOOL textOnly) const {
    const TreeState& tree = Tree();
    const PvTreeItem* found = tree.Live(item);
    if (!found || !rect) return FALSE;
    const auto visible = tree.Visible();
    const auto row = std::find(visible.begin(), visible.end(), found) - visible.begin();
    if (row == static_cast<long>(visible.size())) return FALSE;  // inside a collapsed parent
    auto first = std::find(visible.begin(), visible.end(), tree.firstVisible) - visible.begin();
    if (first == static_cast<long>(visible.size())) first = 0;
    // Counted from the top row, so an item scrolled off above has a negative top.
    const int top = static_cast<int>(row - first) * kRowHeight;
    CRect client;
    GetClientRect(&client);
    if (!textOnly) {
        *rect = CRect(0, top, client.Width(), top + kRowHeight);
        return TRUE;
    }
    // With an indent of 19, depth 2 and both image lists, the label starts at 38 + 16 + 16 = 70,
    // and a text of length 5 ends at 110. HitTest divides a row by the same widths, so both must
    // change together.
    int left = Depth(found) * static_cast<int>(tree.indent);
    if (tree.stateImages) left += 16;
    if (tree.normalImages) left += 16;
    *rect = CRect(left, top, left + 8 * found->text.GetLength(), top + kRowHeight);
    return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
    TVHITTESTINFO info;
    info.pt = point;
    HTREEITEM item = HitTest(&info);
    if (flags) *flags = info.flags;
    return item;
}

// Finds the row from y and then goes through its parts from left to right. A point beside the
// label still returns the row's item, so callers who need the label itself must look at the flags.
HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* info) const {
    if (!info) return nullptr;
    const TreeState& tree = Tree();
    info->flags = TVHT_NOWHERE;
    info->hItem = nullptr;
    if (info->pt.y < 0 || info->pt.x < 0) return nullptr;
    const auto visible = tree.Visible();
    auto first = std::find(visible.begin(), visible.end(), tree.firstVisible) - visible.begin();
    if (first == static_cast<long>(visible.size())) first = 0;
    // Rows are counted from the top row: with first at 3, a point in the second row of the window
    // means row 4.
    const long row = first + info->pt.y / kRowHeight;
    if (row >= static_cast<long>(visible.size())) return nullptr;
    PvTreeItem* item = visible[static_cast<size_t>(row)];
    int x = Depth(item) * static_cast<int>(tree.indent);
    info->hItem = item;
    // At depth 1 with an indent of 19 and both image lists, x 0 to 18 is indent, 19 to 34 state
    // icon, 35 to 50 icon, and the label starts at 51.
    if (info->pt.x < x) {
        info->flags = TVHT_ONITEMINDENT;
        return item;
    }
    if (tree.stateImages) {
        if (info->pt.x < x + 16) {
            info->flags = TVHT_ONITEMSTATEICON;
            return item;
        }
        x += 16;
    }
    if (tree.normalImages) {
        if (info->pt.x < x + 16) {
            info->flags = TVHT_ONITEMICON;
            return item;
        }
        x += 16;
    }
    info->flags = info->pt.x < x + 8 * item->text.GetLength() ? TVHT_ONITEMLABEL : TVHT_ONITEMRIGHT;
    return item;
}

// Gives a point that HitTest assigns to the icon, or to the label when there are no normal images.
// The answer for an item without a row, (-1, -1), hits nothing there.
CPoint CTreeCtrl::ItemClickPoint(HTREEITEM item) const {
    CRect label;
    if (!GetItemRect(item, &label, TRUE)) return CPoint(-1, -1);
    const int y = label.top + kRowHeight / 2;
    // The icon takes the 16 pixels before the label, so 8 to the left is its middle.
    if (Tree().normalImages) return CPoint(label.left - 8, y);
    return CPoint(label.left + 2, y);
}

// Descends one level for each step, taking the first child whose text matches exactly. For "A/B"
// with '/', start goes from 0 to 2 and then to 4, past the length of 3, which ends the loop. An
// empty path is one empty step and matches only a top-level item without text.
HTREEITEM CTreeCtrl::FindItemByPath(const CString& path, char separator) const {
    const PvTreeItem* level = &Tree().root;
    HTREEITEM found = nullptr;
    int start = 0;
    while (start <= path.GetLength()) {
        int end = path.Find(separator, start);
        if (end < 0) end = path.GetLength();
        const CString step = path.Mid(start, end - start);
        auto it = std::find_if(level->children.begin(), level->children.end(),
                               [&step](const PvTreeItem* child) { return child->text == step; });
        if (it == level->children.end()) return nullptr;
        found = *it;
        level = found;
        start = end + 1;
    }
    return found;
}

CString CTreeCtrl::GetItemPath(HTREEITEM item, char separator) const {
    const PvTreeItem* found = Tree().Live(item);
    CString path;
    // Climbs from the item to the top level and puts each ancestor's text in front; an item that
    // isn't live gives an empty path.
    for (const PvTreeItem* at = found; at && at != &Tree().root; at = at->parent)
        path = at == found ? at->text : at->text + CString(separator) + path;
    return path;
}

CEdit* CTreeCtrl::EditLabel(HTREEITEM item) {
    TreeState& tree = Tree();
    // Only one label is edited at a time; a running edit is cancelled even if the new one is then
    // refused.
    EndEditLabelNow(TRUE);
    if (!(GetStyle() & TVS_EDITLABELS) || !Tree().Live(item)) return nullptr;
    NMTVDISPINFO begin;
    begin.hdr.code = TVN_BEGINLABELEDIT;
    begin.item.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_PARAM;
    begin.item.hItem = item;
    begin.item.lParam = static_cast<LPARAM>(item->data);
    // A copy, so the parent gets a writable buffer without reaching the stored text.
    std::string text = item->text.str();
    begin.item.pszText = text.data();
    // The handler may refuse with a nonzero answer, destroy the window or delete the item. The
    // window is tested before the tree because the tree's state belongs to it.
    if (SendNotifyToParent(begin.hdr) != 0 || !IsWindow() || !tree.Live(item)) return nullptr;
    // Gives the item a row, without which GetItemRect would have no place for the edit.
    EnsureVisible(item);
    CRect place;
    GetItemRect(item, &place, TRUE);
    CEdit* edit = tree.labelEditor.Begin(*this, place, item->text);
    if (edit != nullptr) tree.editItem = item;
    return edit;
}

CEdit* CTreeCtrl::GetEditControl() const { return Tree().labelEditor.Edit(); }

// The stored handle counts only while the editor is active.
HTREEITEM CTreeCtrl::GetEditItem() const { return Tree().labelEditor.Active() ? Tree().editItem : nullptr; }

// Ends the running edit and lets the parent decide about the text. FALSE means that no edit was
// active, not that the text was refused.
BOOL CTreeCtrl::EndEditLabelNow(BOOL cancel) {
    TreeState& tree = Tree();
    if (!tree.labelEditor.Active()) return FALSE;
    const HTREEITEM item = tree.editItem;
    // Cleared before the parent is notified, so a handler that calls back doesn't find the
    // finished edit's item here.
    tree.editItem = nullptr;
    const std::optional<CString> typed = tree.labelEditor.End(cancel != FALSE);
    // An item deleted while its label was edited takes the edit with it.
    if (!tree.Live(item)) return TRUE;
    NMTVDISPINFO end;
    end.hdr.code = TVN_ENDLABELEDIT;
    end.item.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_PARAM;
    end.item.hItem = item;
    end.item.lParam = static_cast<LPARAM>(item->data);
    std::string text = typed ? typed->str() : std::string();
    // A null text tells the parent that the edit was cancelled, as distinct from an empty text
    // that was typed.
    end.item.pszText = typed ? text.data() : nullptr;
    // The typed text is stored only if the parent answers nonzero, and only if its handler has
    // left both window and item in place.
    if (SendNotifyToParent(end.hdr) != 0 && typed && IsWindow() && Tree().Live(item)) SetItemText(item, *typed);
    return TRUE;
}
