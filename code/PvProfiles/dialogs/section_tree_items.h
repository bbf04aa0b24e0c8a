#pragma once
// The items of a dialog's catalogue tree: each carries what it stands for, a type
// or a node, so a node item is never taken for a type whatever its id reads.

#include <memory>
#include <vector>

#include "PvProfiles/SteelSecMgr.h"
#include "mfc/gdi.h"
#include "mfc/tree_ctrl.h"

class SectionTreeItems {
public:
    struct Entry {
        PvSecTypeID id;
        bool isType = false;
    };

    // The node and type images (bitmap 206: node, type). The tree's rows keep the
    // window model's fixed height.
    void AttachImages(CTreeCtrl& tree);
    HTREEITEM Add(CTreeCtrl& tree, const CString& text, const PvSecTypeID& id, bool isType, HTREEITEM parent);
    // Below `parent`, breadth first: each node's types in slot order, then its child
    // nodes. A node's id is its parent's with the next level set to its own byte.
    void Fill(CTreeCtrl& tree, HTREEITEM parent);
    // Forgets every entry (the tree's items must be gone).
    void Clear() { entries_.clear(); }

    static const Entry* Selected(const CTreeCtrl& tree);
    // The selected item's type, or null for a node, nothing, or a type that is gone.
    static PvSteelSecType* SelectedType(const CTreeCtrl& tree);

private:
    std::vector<std::unique_ptr<Entry>> entries_;
    CImageList images_;
};
