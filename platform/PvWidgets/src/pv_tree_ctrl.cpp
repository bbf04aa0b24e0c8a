/*
 * Fills a tree from flat lists, translates between items and their directories, and shows the menu
 * of a right click. Both importers work in a single pass and add below a given parent, with null
 * standing for the root; the map from ids to items lasts for one call. Listing the leaves walks
 * the tree recursively and leaves the reading of ticks to CPvCheckTreeCtrl.
 */
#include <map>
#include <string>

#include "PvWidgets/PvCheckTreeCtrl.h"
#include "mfc/menu.h"

IMPLEMENT_DYNAMIC(CPvTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(CPvTreeCtrl, CTreeCtrl)
ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

namespace {
HTREEITEM Under(HTREEITEM parent) { return parent ? parent : TVI_ROOT; }

// The child of `parent` with exactly this text, or null.
HTREEITEM ChildNamed(const CTreeCtrl& tree, HTREEITEM parent, const CString& text) {
    for (HTREEITEM child = tree.GetChildItem(Under(parent)); child; child = tree.GetNextSiblingItem(child))
        if (tree.GetItemText(child) == text) return child;
    return nullptr;
}
}  // namespace

int CPvTreeCtrl::ImpByIds(const std::vector<std::string>& groups, BOOL kindImages, HTREEITEM parent) {
    std::map<std::string, HTREEITEM> byId;
    int made = 0;
    for (std::size_t at = 0; at + 4 <= groups.size(); at += 4) {
        const std::string& first = groups[at];
        // The groups ("", "7", "12", "Beam") and ("1", "12", "7", "Beam") both describe item 12
        // below item 7; only the second carries a kind.
        const bool catalogue = first.empty();
        const std::string& ownId = catalogue ? groups[at + 2] : groups[at + 1];
        const std::string& parentId = catalogue ? groups[at + 1] : groups[at + 2];
        const int kind = catalogue ? 0 : std::atoi(first.c_str());
        // Kind 1 gives images 2 and 3, the same numbers that GetTick reads as ticked; without
        // kindImages items start at 0 and 1, not ticked.
        const int image = kindImages ? 2 * kind : 0;
        // Parents must come before their children in the list, as an item is not moved once
        // inserted.
        auto found = byId.find(parentId);
        HTREEITEM item =
            InsertItem(groups[at + 3].c_str(), image, image + 1, found != byId.end() ? found->second : Under(parent));
        if (!item) continue;
        // When an id occurs twice, later children go below the latest item that bears it.
        byId[ownId] = item;
        ++made;
    }
    return made;
}

int CPvTreeCtrl::ImpByIds(const CStringArray& groups, BOOL kindImages, HTREEITEM parent) {
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < groups.GetSize(); ++i) texts.push_back(groups[i].str());
    return ImpByIds(texts, kindImages, parent);
}

int CPvTreeCtrl::ImpByPaths(const CStringArray& paths, HTREEITEM parent, BOOL merge) {
    int made = 0;
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        CString path = paths[i];
        if (path.Left(1) == "\\") path = path.Mid(1);
        if (path.IsEmpty()) continue;
        HTREEITEM level = parent;
        int start = 0;
        while (start <= path.GetLength()) {
            int end = path.Find('\\', start);
            if (end < 0) end = path.GetLength();
            const CString step = path.Mid(start, end - start);
            const bool last = end == path.GetLength();
            // Without merge only the last step is made anew; the steps before it are still reused,
            // so "A\B" given twice makes one A with two items B.
            HTREEITEM existing = (merge || !last) ? ChildNamed(*this, level, step) : nullptr;
            if (!existing) {
                existing = InsertItem(step, 0, 1, Under(level));
                ++made;
            }
            level = existing;
            // Steps over the backslash. For "A\B" start goes 0, 2, 4, and 4 lies past the length
            // of 3, which ends the loop.
            start = end + 1;
        }
    }
    return made;
}

BOOL CPvTreeCtrl::GetItemDir(CString& dir, HTREEITEM item) const {
    if (!item) item = GetSelectedItem();
    dir = item ? GetItemPath(item) : CString();
    return item ? TRUE : FALSE;
}

HTREEITEM CPvTreeCtrl::GetItemByDir(const CString& dir) const { return FindItemByPath(dir); }

void CPvTreeCtrl::GetLeafDirs(const CTreeCtrl& tree, const CString& prefix, HTREEITEM from, CStringArray& dirs,
                              BOOL tickedOnly) {
    for (HTREEITEM child = tree.GetChildItem(Under(from)); child; child = tree.GetNextSiblingItem(child)) {
        const CString dir = prefix + "\\" + tree.GetItemText(child);
        // A branch is not listed and its own tick is not consulted, so ticked leaves below a mixed
        // branch are still found.
        if (tree.ItemHasChildren(child)) {
            GetLeafDirs(tree, dir, child, dirs, tickedOnly);
        } else if (!tickedOnly || CPvCheckTreeCtrl::GetTick(tree, child) == CPvCheckTreeCtrl::kOn) {
            dirs.Add(dir);
        }
    }
}

void CPvTreeCtrl::OnRButtonUp(UINT, CPoint point) {
    // Comes before the menu checks, so a right click selects the item even when no menu is set.
    if (HTREEITEM item = HitTest(point); item != nullptr) SelectItem(item);
    if (menuId_ == 0 || !IsWindow()) return;
    CMenu menu;
    if (!menu.LoadMenu(menuId_)) return;
    CMenu* popup = menu.GetSubMenu(0);
    CWnd* owner = GetParent();
    if (popup == nullptr || owner == nullptr) return;
    CPoint screen = point;
    ClientToScreen(&screen);
    // The popup belongs to the local menu, which has to stay alive until this call returns.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, owner);
}
