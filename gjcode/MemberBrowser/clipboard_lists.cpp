/*
 * Turns tree items into ids when they are copied or cut, and back into items when the lists are
 * read.
 */
#include "clipboard_lists.h"

#include "component_tree.h"

namespace memberbrowser {

std::vector<long> ClipboardLists::IdsOf(const CMyTreeCtrl& tree, const std::vector<HTREEITEM>& items) {
    std::vector<long> ids;
    for (HTREEITEM item : items) ids.push_back(tree.IdOf(item));
    return ids;
}

// Looks each id up anew: for ids 4, 9, 12 with 9 deleted, the items of 4 and 12 come back.
std::vector<HTREEITEM> ClipboardLists::Resolve(const CMyTreeCtrl& tree, const std::vector<long>& ids) {
    std::vector<HTREEITEM> items;
    for (long id : ids)
        if (HTREEITEM item = tree.FindItem(id)) items.push_back(item);
    return items;
}

void ClipboardLists::Copy(const CMyTreeCtrl& tree, const std::vector<HTREEITEM>& items) {
    cutIds_.clear();
    copyIds_ = IdsOf(tree, items);
}

void ClipboardLists::Cut(const CMyTreeCtrl& tree, const std::vector<HTREEITEM>& items) {
    copyIds_.clear();
    cutIds_ = IdsOf(tree, items);
}

}  // namespace memberbrowser
