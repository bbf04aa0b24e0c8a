#pragma once
// The widget library's tree: a tree control that builds itself from flat lists (groups
// of four texts linked by ids, or backslash paths) and names its items by directory,
// the backslash-joined texts from the top item down ("钢结构\梁\主梁").

#include "mfc/arrays.h"
#include "mfc/message_map.h"
#include "mfc/tree_ctrl.h"

class CPvTreeCtrl : public CTreeCtrl {
    DECLARE_DYNAMIC(CPvTreeCtrl)
public:
    // Builds items from groups of four texts, appended below `parent` (null: the root).
    // Two layouts are read, told apart by the first text of a group:
    //   - empty:    "", parent id, own id, text (the component catalogue's folders);
    //   - a number: kind, own id, parent id, text (the equipment library's folders).
    // A group whose parent id names no earlier group hangs below `parent`. With
    // `kindImages` an item of kind k shows images 2k and 2k+1, else 0 and 1. A trailing
    // partial group is ignored. Answers the number of items made.
    int ImpByIds(const CStringArray& groups, BOOL kindImages = TRUE, HTREEITEM parent = nullptr);
    int ImpByIds(const std::vector<std::string>& groups, BOOL kindImages = TRUE, HTREEITEM parent = nullptr);
    // Builds items from backslash paths below `parent` (null: the root); a leading
    // backslash is ignored, and an existing item along a path is reused when `merge`.
    int ImpByPaths(const CStringArray& paths, HTREEITEM parent = nullptr, BOOL merge = TRUE);

    // The directory of an item (null: the caret item); FALSE and empty when there is none.
    BOOL GetItemDir(CString& dir, HTREEITEM item = nullptr) const;
    // The item with that directory, or null.
    HTREEITEM GetItemByDir(const CString& dir) const;

    // The directories of the leaves below `from` (itself excluded), each with `prefix`
    // in place of `from`'s own text ("" leaves the leading backslash). With `tickedOnly`
    // only leaves whose tick is on (image numbers 2 and 3) are listed.
    static void GetLeafDirs(const CTreeCtrl& tree, const CString& prefix, HTREEITEM from, CStringArray& dirs,
                            BOOL tickedOnly);

    // The pop-up menu the tree shows on a right click: the first submenu of that menu
    // resource, owned by the parent, which updates its items and gets its commands. 0: no
    // menu. A right click on an item selects it first, so the menu acts on it.
    void SetMenuID(UINT menuId) { menuId_ = menuId; }
    UINT GetMenuID() const { return menuId_; }

protected:
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    UINT menuId_ = 0;
};
