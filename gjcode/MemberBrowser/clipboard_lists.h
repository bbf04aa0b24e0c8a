#pragma once
// The copy list and the cut list of the window. They keep the components' ids, not tree
// items: an item deleted, moved or refilled meanwhile simply drops out when the list is
// read, so a paste never reaches a freed item. At most one list is filled at a time.

#include <vector>

#include "mfc/tree_ctrl.h"

namespace memberbrowser {

class CMyTreeCtrl;

class ClipboardLists {
public:
    // Each empties both lists first.
    void Copy(const CMyTreeCtrl& tree, const std::vector<HTREEITEM>& items);
    void Cut(const CMyTreeCtrl& tree, const std::vector<HTREEITEM>& items);
    void ClearCut() { cutIds_.clear(); }

    // The listed items the tree still holds, in list order.
    std::vector<HTREEITEM> CopyItems(const CMyTreeCtrl& tree) const { return Resolve(tree, copyIds_); }
    std::vector<HTREEITEM> CutItems(const CMyTreeCtrl& tree) const { return Resolve(tree, cutIds_); }

private:
    static std::vector<long> IdsOf(const CMyTreeCtrl& tree, const std::vector<HTREEITEM>& items);
    static std::vector<HTREEITEM> Resolve(const CMyTreeCtrl& tree, const std::vector<long>& ids);

    std::vector<long> copyIds_;
    std::vector<long> cutIds_;
};

}  // namespace memberbrowser
