/*
 * Fills a tree control with the steel section catalogue and turns the user's selection back into a
 * catalogue id or type. Each tree item holds a raw pointer to an entry owned by this object, which
 * must therefore outlive the items or have them removed first. Selection goes the other way, from
 * item to entry to a fresh catalogue lookup.
 */
#include "section_tree_items.h"

#include <deque>

namespace {
constexpr int kNodeImage = 0;
constexpr int kTypeImage = 1;
constexpr UINT kTreeImages = 206;
}  // namespace

void SectionTreeItems::AttachImages(CTreeCtrl& tree) {
    // The image list is built once and then shared, so attaching again or to a second tree adds no
    // duplicate images.
    if (!images_.IsCreated()) {
        images_.Create(16, 14, ILC_COLOR4 | ILC_MASK, 3, 1);
        CBitmap strip;
        strip.LoadBitmap(kTreeImages);
        images_.Add(&strip, RGB(0, 0, 0), 2);
    }
    tree.SetImageList(&images_, TVSIL_NORMAL);
}

HTREEITEM SectionTreeItems::Add(CTreeCtrl& tree, const CString& text, const PvSecTypeID& id, bool isType,
                                HTREEITEM parent) {
    auto entry = std::make_unique<Entry>();
    entry->id = id;
    entry->isType = isType;
    const int image = isType ? kTypeImage : kNodeImage;
    const HTREEITEM item = tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, text, image, image,
                                           0, 0, reinterpret_cast<LPARAM>(entry.get()), parent, TVI_LAST);
    // The vector may move its unique_ptrs as it grows, but the entries stay where they are, so the
    // pointers held by the tree remain valid.
    entries_.push_back(std::move(entry));
    return item;
}

void SectionTreeItems::Fill(CTreeCtrl& tree, HTREEITEM parent) {
    if (!PvSteelSecMgr::IsLoaded()) PvSteelSecMgr::Load();
    PvSteelSecMgr::_secTypeNode* root = nullptr;
    PvSteelSecMgr::GetRootNode(root);
    if (!root) return;
    struct Pending {
        const PvSteelSecMgr::_secTypeNode* node;
        HTREEITEM item;
        PvSecTypeID id;
    };
    std::deque<Pending> queue{{root, parent, PvSecTypeID()}};
    while (!queue.empty()) {
        // Taken as a copy, since pop_front destroys the queued element.
        const Pending at = queue.front();
        queue.pop_front();
        if (at.node->pSecTypes) {
            for (const auto& type : *at.node->pSecTypes) {
                if (!type) continue;
                CString name;
                type->GetSecTypeName(name);
                Add(tree, name, type->TypeID(), true, at.item);
            }
        }
        if (!at.node->pChildNodes) continue;
        for (const auto& child : *at.node->pChildNodes) {
            if (!child) continue;
            PvSecTypeID id = at.id;
            // The parent's level count is the index of the next level: below a parent with two
            // levels, the child's byte goes in at index 2.
            id.SetSecTypeId(at.id.GetTypeNodeCount(), static_cast<char>(child->nodeId));
            queue.push_back({child.get(), Add(tree, child->strName, id, false, at.item), id});
        }
    }
}

const SectionTreeItems::Entry* SectionTreeItems::Selected(const CTreeCtrl& tree) {
    const HTREEITEM item = tree.GetSelectedItem();
    return item ? reinterpret_cast<const Entry*>(tree.GetItemData(item)) : nullptr;
}

PvSteelSecType* SectionTreeItems::SelectedType(const CTreeCtrl& tree) {
    const Entry* entry = Selected(tree);
    PvSteelSecType* type = nullptr;
    // The type is looked up again on each call, so one deleted since the tree was filled gives
    // null instead of a stale pointer.
    return entry && entry->isType && PvSteelSecMgr::FindSecType(entry->id, type) ? type : nullptr;
}
