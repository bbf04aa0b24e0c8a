/*
 * Builds the component tree from flat rows of strings and answers questions about its items. Rows
 * from the model pass through InsertNodeRow, which finds the parent, skips a node already there
 * and marks a new item to be filled later; EnsureFilled then fetches one level when it is needed.
 * Copying and moving rebuild subtrees item by item and carry that mark along. The kind of an item
 * is read back from its image, and the copy and cut checks and the NextItem walk rest on it.
 */
#include "component_tree.h"

#include <algorithm>
#include <cstdlib>

#include "tree_nodes.h"

namespace memberbrowser {

IMPLEMENT_DYNAMIC(CMyTreeCtrl, CWaitingTreeCtrl)

namespace {

// A row is six strings: kind, parent id, own id, label, and two more ids that locate the parent
// when the parent id is 0.
constexpr int kRowStrings = 6;
constexpr const char* kGraphicKindText = "5";

long IdOfText(const CString& text) { return std::atol(text.GetString()); }

}  // namespace

// ---- Rows ----

void CMyTreeCtrl::InsertRows(const CStringArray& rows, bool clearFirst, HTREEITEM item) {
    if (clearFirst) item ? DeleteItem(item) : DeleteAllItems();
    // An incomplete row at the end is ignored: 13 strings give the rows at 0 and 6, and the last
    // string is left over.
    for (INT_PTR at = 0; at + kRowStrings <= rows.GetSize(); at += kRowStrings) InsertNodeRow(rows, at);
}

void CMyTreeCtrl::InsertCopiedRows(const CStringArray& rows, bool clearFirst, HTREEITEM item) {
    if (clearFirst) item ? DeleteItem(item) : DeleteAllItems();
    std::vector<INT_PTR> graphic;
    std::vector<INT_PTR> others;
    for (INT_PTR at = 0; at + kRowStrings <= rows.GetSize(); at += kRowStrings)
        (rows[at] == kGraphicKindText ? graphic : others).push_back(at);
    // Compares the labels, three strings into each row; the stable sort keeps rows of equal label
    // in the order the model gave them.
    std::stable_sort(graphic.begin(), graphic.end(),
                     [&rows](INT_PTR a, INT_PTR b) { return rows[a + 3] < rows[b + 3]; });
    SetPopulationCount(static_cast<int>(rows.GetSize() / kRowStrings));
    for (const INT_PTR at : graphic) {
        InsertNodeRow(rows, at);
        IncreasePopulation();
    }
    for (const INT_PTR at : others) InsertNodeRow(rows, at);
    SetPopulationCount(0);
}

// A row whose parent is not in the tree yet is dropped, so parents must come before their children
// in the rows.
void CMyTreeCtrl::InsertNodeRow(const CStringArray& rows, INT_PTR at) {
    const int kind = std::atoi(rows[at].GetString());
    const long parentId = IdOfText(rows[at + 1]);
    const long ownId = IdOfText(rows[at + 2]);
    const CString& label = rows[at + 3];
    HTREEITEM parent = LocateParent(parentId, IdOfText(rows[at + 4]), IdOfText(rows[at + 5]));
    if (parent == nullptr) return;
    // A null start makes FindItem search the whole tree, so a root row counts as present wherever
    // its id occurs. Under any other parent only that parent's subtree is searched, which lets the
    // same id appear in several branches.
    const HTREEITEM below = parent == TVI_ROOT ? nullptr : parent;
    if (HTREEITEM existing = FindItem(ownId, below)) {
        if (parent != TVI_ROOT) RefreshChildFlag(parent, false);
        RefreshChildFlag(existing, false);
        return;
    }
    // Each kind has two neighbouring images, the even one for the normal state and the odd one for
    // the selected state: kind 5 uses 10 and 11.
    HTREEITEM inserted = InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, label, 2 * kind,
                                    2 * kind + 1, 0, 0, static_cast<LPARAM>(ownId), parent, TVI_LAST);
    if (inserted == nullptr) return;
    MarkForFill(inserted);
    if (parent != TVI_ROOT) RefreshChildFlag(parent, true);
    RefreshChildFlag(inserted, false);
}

// A parent id of -1 means the root and any other nonzero id is looked up directly. With 0 the
// parent is the item of one of the two ids that lies below the other; both nestings are tried
// because the order of the ids does not tell which is the outer one.
HTREEITEM CMyTreeCtrl::LocateParent(long parentId, long first, long second) const {
    if (parentId == -1) return TVI_ROOT;
    if (parentId != 0) return FindItem(parentId);
    if (first == second) return FindItem(first);
    if (HTREEITEM outer = FindItem(first))
        if (HTREEITEM inner = FindItem(second, outer)) return inner;
    if (HTREEITEM outer = FindItem(second))
        if (HTREEITEM inner = FindItem(first, outer)) return inner;
    return nullptr;
}

HTREEITEM CMyTreeCtrl::FindItem(long id, HTREEITEM start) const {
    // Depth first over the start's subtree, or over every root item.
    std::vector<HTREEITEM> pending;
    if (start != nullptr) {
        pending.push_back(start);
    } else {
        std::vector<HTREEITEM> roots;
        for (HTREEITEM root = GetRootItem(); root; root = GetNextSiblingItem(root)) roots.push_back(root);
        pending.assign(roots.rbegin(), roots.rend());
    }
    while (!pending.empty()) {
        HTREEITEM item = pending.back();
        pending.pop_back();
        if (IdOf(item) == id) return item;
        std::vector<HTREEITEM> children;
        for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child)) children.push_back(child);
        // Children go on the stack in reverse so that the first child is taken next. The match
        // returned is therefore the topmost one in the tree's order.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return nullptr;
}

void CMyTreeCtrl::RefreshChildFlag(HTREEITEM item, bool fromTree) {
    if (item == nullptr) return;
    TVITEM flag;
    flag.mask = TVIF_CHILDREN;
    flag.hItem = item;
    if (fromTree) {
        flag.cChildren = GetChildItem(item) != nullptr ? 1 : 0;
    } else {
        // The model can only switch the flag on here; a component or a node without children in
        // the model keeps the flag it had.
        if (KindOf(item) == CTreeNode::CCOMPONENT || !model_->HasTreeChildren(IdOf(item))) return;
        flag.cChildren = 1;
    }
    SetItem(&flag);
}

HTREEITEM CMyTreeCtrl::CopyItem(HTREEITEM item, HTREEITEM newParent) {
    int image = 0, selected = 0;
    GetItemImage(item, image, selected);
    const int kind = KindOfImage(image);
    HTREEITEM copy = InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, GetItemText(item), 2 * kind,
                                2 * kind + 1, 0, 0, static_cast<LPARAM>(GetItemData(item)), newParent, TVI_LAST);
    TVITEM flag;
    flag.mask = TVIF_CHILDREN;
    flag.hItem = item;
    GetItem(&flag);
    flag.hItem = copy;
    SetItem(&flag);
    // Carries over whether the children are still to be fetched; without it a copy of an unfilled
    // item would never load them.
    SetItemState(copy, GetItemState(item, kNeedsFill), kNeedsFill);
    return copy;
}

HTREEITEM CMyTreeCtrl::MoveSubtree(HTREEITEM item, HTREEITEM newParent) {
    HTREEITEM copy = CopyItem(item, newParent);
    for (HTREEITEM child = GetChildItem(item); child;) {
        // The next sibling is read first because the child is deleted before the loop goes on.
        HTREEITEM next = GetNextSiblingItem(child);
        MoveSubtree(child, copy);
        DeleteItem(child);
        child = next;
    }
    // Set after the recursion, so it ends up as the copy of the outermost item and not of a
    // descendant.
    lastMoved_ = copy;
    // The expanded state is restored only once the children have been moved, as an item without
    // children has nothing to expand.
    if (GetItemState(item, TVIS_EXPANDED) && GetChildItem(copy)) Expand(copy, TVE_EXPAND);
    return copy;
}

// newParent must lie outside the item's subtree; otherwise the new copy would join the children
// being walked. CopyCheck reports such a target as kCheckIntoItself.
HTREEITEM CMyTreeCtrl::CopySubtree(HTREEITEM item, HTREEITEM newParent) {
    HTREEITEM copy = CopyItem(item, newParent);
    for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child)) CopySubtree(child, copy);
    RefreshChildFlag(newParent, true);
    return copy;
}

void CMyTreeCtrl::EnsureFilled(HTREEITEM item) {
    if (item == nullptr || !GetItemState(item, kNeedsFill)) return;
    // The mark is cleared before filling, so a level is requested once, even when the model
    // returns no rows for it.
    SetItemState(item, 0, kNeedsFill);
    PopulateItem(item);
}

void CMyTreeCtrl::PopulateItem(HTREEITEM item) {
    CStringArray rows;
    model_->ChildRows(IdOf(item), rows);
    InsertCopiedRows(rows, false);
}

// ---- Kinds and checks ----

int CMyTreeCtrl::ImageOf(HTREEITEM item) const {
    int image = -1, selected = -1;
    if (item == nullptr || !GetItemImage(item, image, selected)) return -1;
    return image;
}

int CMyTreeCtrl::KindOf(HTREEITEM item) const {
    const int image = ImageOf(item);
    return image < 0 ? -1 : KindOfImage(image);
}

HTREEITEM CMyTreeCtrl::AncestorWithImage(HTREEITEM item, int image) const {
    for (; item != nullptr; item = GetParentItem(item))
        if (ImageOf(item) == image) return item;
    return nullptr;
}

HTREEITEM CMyTreeCtrl::BigKindOf(HTREEITEM item) const { return AncestorWithImage(item, kBigKindImage); }
HTREEITEM CMyTreeCtrl::SmallKindOf(HTREEITEM item) const { return AncestorWithImage(item, kSmallKindImage); }

// Climbs past components, graphic components and folders to the first item of another image,
// starting with the item itself.
HTREEITEM CMyTreeCtrl::KindHolderOf(HTREEITEM item) const {
    for (; item != nullptr; item = GetParentItem(item)) {
        const int image = ImageOf(item);
        if (image != kComponentImage && image != kGraphicImage && image != kFolderImage) return item;
    }
    return nullptr;
}

bool CMyTreeCtrl::LiesAtOrBelow(HTREEITEM item, HTREEITEM top) const {
    for (; item != nullptr; item = GetParentItem(item))
        if (item == top) return true;
    return false;
}

// Compares labels, not items, so equally named kinds in different branches match. A missing
// ancestor counts as an empty label.
bool CMyTreeCtrl::SameKindNames(HTREEITEM source, HTREEITEM target) const {
    auto label = [this](HTREEITEM item) { return item ? GetItemText(item) : CString(); };
    return label(BigKindOf(source)) == label(BigKindOf(target)) &&
           label(SmallKindOf(source)) == label(SmallKindOf(target));
}

// The tests run in order and the first that fails sets the code. Dropping an item on itself counts
// as into itself. The code means something only when the result is false, as it is still
// kCheckNoImages on success.
bool CMyTreeCtrl::CopyCheck(HTREEITEM source, HTREEITEM target, int& code) const {
    code = kCheckNoImages;
    const int from = ImageOf(source);
    const int to = ImageOf(target);
    if (from < 0 || to < 0) return false;
    if (LiesAtOrBelow(target, source)) return code = kCheckIntoItself, false;
    if (from != kComponentImage && from != kFolderImage) return code = kCheckBadSource, false;
    if (to != kSmallKindImage && to != kFolderImage) return code = kCheckBadTarget, false;
    if (model_->HoldsKind(IdOf(source), CTreeNode::CPICCOM)) return code = kCheckHoldsGraphic, false;
    if (!SameKindNames(source, target)) return code = kCheckOtherKind, false;
    return true;
}

// Unlike a copy, a cut accepts a graphic component as its source. The code is set ahead of the
// last comparison, so it is nonzero even on success and only the result tells whether the cut is
// allowed.
bool CMyTreeCtrl::CutCheck(HTREEITEM source, HTREEITEM target, int& code) const {
    code = kCheckNoImages;
    const int from = ImageOf(source);
    const int to = ImageOf(target);
    if (from < 0 || to < 0) return false;
    if (LiesAtOrBelow(target, source)) return code = kCheckIntoItself, false;
    if (from != kComponentImage && from != kGraphicImage && from != kFolderImage) return code = kCheckBadSource, false;
    if (to != kSmallKindImage && to != kFolderImage) return code = kCheckBadTarget, false;
    // Graphic components stay within their small kind of their floor.
    if (from == kGraphicImage || model_->HoldsKind(IdOf(source), CTreeNode::CPICCOM)) {
        code = kCheckHoldsGraphic;
        // The names alone would also match on another floor; comparing the holder items themselves
        // ties the move to the same branch.
        return SameKindNames(source, target) && KindHolderOf(source) == KindHolderOf(target);
    }
    code = kCheckOtherKind;
    return SameKindNames(source, target);
}

// May change the tree, since it fills an item before looking for its first child. In a walk that
// stays out of graphic components, those are not filled either.
HTREEITEM CMyTreeCtrl::NextItem(HTREEITEM item, HTREEITEM start, WalkInto into) {
    if (item == nullptr) return nullptr;
    HTREEITEM next = nullptr;
    if (into == WalkInto::kEverything || KindOf(item) != CTreeNode::CPICCOM) {
        EnsureFilled(item);
        next = GetChildItem(item);
    }
    // Past a branch's last item the walk climbs to the next sibling of an ancestor, so
    // later branches below start are reached as well.
    for (HTREEITEM at = item; next == nullptr && at != nullptr && at != start; at = GetParentItem(at))
        next = GetNextSiblingItem(at);
    // The climb stops at start, and this test also turns away a walk that began outside it. A null
    // start always gives null.
    return next != nullptr && start != nullptr && LiesAtOrBelow(next, start) ? next : nullptr;
}

}  // namespace memberbrowser
