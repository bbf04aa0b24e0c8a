#pragma once
// CTreeCtrl: items with texts, data, images and states under a root; selection,
// expansion and first-visible item; sorting; hit tests over a fixed row layout; and
// the notifications a tree sends its parent (TVN_SELCHANGING/TVN_SELCHANGED,
// TVN_DELETEITEM, NM_CLICK, NM_DBLCLK ...).
//
// Layout for hit tests: rows are 16 pixels high, in the order of the visible items
// from the first visible one; an item at depth d starts at d * indent; then its state
// image (16 pixels, when a state image list is set), its image (16 pixels, when an
// image list is set) and its label (8 pixels per text byte).

#include <memory>
#include <vector>

#include "mfc/gdi.h"
#include "mfc/wnd.h"

struct PvTreeItem;
using HTREEITEM = PvTreeItem*;
class CEdit;

#define TVI_ROOT (reinterpret_cast<HTREEITEM>(static_cast<UINT_PTR>(0xFFFF0000u)))
#define TVI_FIRST (reinterpret_cast<HTREEITEM>(static_cast<UINT_PTR>(0xFFFF0001u)))
#define TVI_LAST (reinterpret_cast<HTREEITEM>(static_cast<UINT_PTR>(0xFFFF0002u)))
#define TVI_SORT (reinterpret_cast<HTREEITEM>(static_cast<UINT_PTR>(0xFFFF0003u)))

#define TVIF_TEXT 0x0001u
#define TVIF_IMAGE 0x0002u
#define TVIF_PARAM 0x0004u
#define TVIF_STATE 0x0008u
#define TVIF_HANDLE 0x0010u
#define TVIF_SELECTEDIMAGE 0x0020u
#define TVIF_CHILDREN 0x0040u

#define TVIS_SELECTED 0x0002u
#define TVIS_CUT 0x0004u
#define TVIS_DROPHILITED 0x0008u
#define TVIS_BOLD 0x0010u
#define TVIS_EXPANDED 0x0020u
#define TVIS_STATEIMAGEMASK 0xF000u
#define INDEXTOSTATEIMAGEMASK(i) (static_cast<UINT>(i) << 12)

#define TVE_COLLAPSE 0x0001u
#define TVE_EXPAND 0x0002u
#define TVE_TOGGLE 0x0003u

#define TVGN_ROOT 0x0000u
#define TVGN_NEXT 0x0001u
#define TVGN_PREVIOUS 0x0002u
#define TVGN_PARENT 0x0003u
#define TVGN_CHILD 0x0004u
#define TVGN_FIRSTVISIBLE 0x0005u
#define TVGN_NEXTVISIBLE 0x0006u
#define TVGN_PREVIOUSVISIBLE 0x0007u
#define TVGN_DROPHILITE 0x0008u
#define TVGN_CARET 0x0009u

#define TVC_UNKNOWN 0x0000u
#define TVC_BYMOUSE 0x0001u
#define TVC_BYKEYBOARD 0x0002u

#define TVHT_NOWHERE 0x0001u
#define TVHT_ONITEMICON 0x0002u
#define TVHT_ONITEMLABEL 0x0004u
#define TVHT_ONITEMINDENT 0x0008u
#define TVHT_ONITEMBUTTON 0x0010u
#define TVHT_ONITEMRIGHT 0x0020u
#define TVHT_ONITEMSTATEICON 0x0040u
#define TVHT_ONITEM (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON)

struct TVITEM {
    UINT mask = 0;
    HTREEITEM hItem = nullptr;
    UINT state = 0;
    UINT stateMask = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    int iSelectedImage = 0;
    int cChildren = 0;
    LPARAM lParam = 0;
};
using LPTVITEM = TVITEM*;

struct TVINSERTSTRUCT {
    HTREEITEM hParent = nullptr;
    HTREEITEM hInsertAfter = nullptr;
    TVITEM item;
};

struct NMTREEVIEW {
    NMHDR hdr;
    UINT action = 0;
    TVITEM itemOld;
    TVITEM itemNew;
    CPoint ptDrag;
};
using LPNMTREEVIEW = NMTREEVIEW*;

struct TVHITTESTINFO {
    CPoint pt;
    UINT flags = 0;
    HTREEITEM hItem = nullptr;
};

using PFNTVCOMPARE = int (*)(LPARAM, LPARAM, LPARAM);
struct TVSORTCB {
    HTREEITEM hParent = nullptr;
    PFNTVCOMPARE lpfnCompare = nullptr;
    LPARAM lParam = 0;
};
using LPTVSORTCB = TVSORTCB*;

namespace pv::mfc {
struct TreeState;
}

class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    static constexpr int kRowHeight = 16;

    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

    // Items
    HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask, LPARAM data,
                         HTREEITEM parent, HTREEITEM after);
    HTREEITEM InsertItem(TVINSERTSTRUCT* insert);
    // Deletes the item and its subtree; TVN_DELETEITEM goes out for each, children first.
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    UINT GetCount() const;

    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCTSTR text);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
    BOOL GetItem(TVITEM* item) const;
    BOOL SetItem(TVITEM* item);
    BOOL ItemHasChildren(HTREEITEM item) const;
    // Check boxes (TVS_CHECKBOXES): state image 2 is checked, 1 unchecked.
    BOOL GetCheck(HTREEITEM item) const;
    BOOL SetCheck(HTREEITEM item, BOOL check = TRUE);

    // Walking
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
    HTREEITEM GetFirstVisibleItem() const;
    HTREEITEM GetNextVisibleItem(HTREEITEM item) const;
    HTREEITEM GetPrevVisibleItem(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;
    HTREEITEM GetDropHilightItem() const;

    // Selection and view
    BOOL SelectItem(HTREEITEM item);
    BOOL Select(HTREEITEM item, UINT code);
    BOOL SelectDropTarget(HTREEITEM item);
    BOOL SelectSetFirstVisible(HTREEITEM item);
    BOOL Expand(HTREEITEM item, UINT code);
    // Expands every ancestor and scrolls the item into view.
    BOOL EnsureVisible(HTREEITEM item);
    UINT GetVisibleCount() const;

    // Sorting the children of an item (not deeper): by text, or by the callback on the items' data.
    BOOL SortChildren(HTREEITEM item);
    BOOL SortChildrenCB(TVSORTCB* sort);

    // Images
    CImageList* SetImageList(CImageList* images, int kind);

    // Geometry and hit tests in client coordinates
    BOOL GetItemRect(HTREEITEM item, CRect* rect, BOOL textOnly) const;
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
    HTREEITEM HitTest(TVHITTESTINFO* info) const;
    // The client point of an item's image (or label when it has none), where a click lands.
    CPoint ItemClickPoint(HTREEITEM item) const;

    // The item reached by a path of texts from the root, separated by `separator`; null
    // when any step is missing.
    HTREEITEM FindItemByPath(const CString& path, char separator = '\\') const;
    // The path of texts from the root to the item.
    CString GetItemPath(HTREEITEM item, char separator = '\\') const;

    // In-place label editing, only with TVS_EDITLABELS: TVN_BEGINLABELEDIT asks the
    // parent (a non-zero answer refuses), then an edit over the label holds its text until
    // EndEditLabelNow, which sends TVN_ENDLABELEDIT with the typed text (a null text when
    // cancelled); a non-zero answer makes the text the item's label. EditLabel answers the
    // edit, null when none starts; a new edit cancels the one under way, and selecting
    // another item ends it with the text typed so far.
    CEdit* EditLabel(HTREEITEM item);
    CEdit* GetEditControl() const;
    HTREEITEM GetEditItem() const;
    // FALSE when no edit is under way.
    BOOL EndEditLabelNow(BOOL cancel);

protected:
    pv::mfc::TreeState& Tree() const;
    LRESULT SendTreeNotify(UINT code, HTREEITEM oldItem, HTREEITEM newItem, UINT action);
};
