#pragma once
// CListCtrl in report view: columns, items with sub-item texts, images, data and
// states; selection and focus; sorting by a callback on the items' data; and the
// notifications a list view sends (LVN_ITEMCHANGED, LVN_DELETEITEM, NM_CLICK,
// NM_DBLCLK, LVN_COLUMNCLICK).

#include <vector>

#include "mfc/gdi.h"
#include "mfc/position.h"
#include "mfc/wnd.h"

class CEdit;

#define LVCF_FMT 0x0001u
#define LVCF_WIDTH 0x0002u
#define LVCF_TEXT 0x0004u
#define LVCF_SUBITEM 0x0008u
#define LVCFMT_LEFT 0x0000
#define LVCFMT_RIGHT 0x0001
#define LVCFMT_CENTER 0x0002

#define LVIF_TEXT 0x0001u
#define LVIF_IMAGE 0x0002u
#define LVIF_PARAM 0x0004u
#define LVIF_STATE 0x0008u

#define LVIS_FOCUSED 0x0001u
#define LVIS_SELECTED 0x0002u
#define LVIS_CUT 0x0004u
#define LVIS_DROPHILITED 0x0008u
#define LVIS_STATEIMAGEMASK 0xF000u

#define LVNI_ALL 0x0000u
#define LVNI_FOCUSED 0x0001u
#define LVNI_SELECTED 0x0002u

#define LVS_EX_GRIDLINES 0x00000001u
#define LVS_EX_CHECKBOXES 0x00000004u
#define LVS_EX_FULLROWSELECT 0x00000020u

#define LVFI_PARAM 0x0001u
#define LVFI_STRING 0x0002u
#define LVFI_PARTIAL 0x0008u

// Messages a caller may send to the list view's window
#define LVM_FIRST 0x1000u
#define LVM_GETITEMCOUNT (LVM_FIRST + 4u)
#define LVM_GETCOLUMNWIDTH (LVM_FIRST + 29u)
#define LVM_SETCOLUMNWIDTH (LVM_FIRST + 30u)

#define LVHT_NOWHERE 0x0001u
#define LVHT_ONITEMICON 0x0002u
#define LVHT_ONITEMLABEL 0x0004u
#define LVHT_ONITEM (LVHT_ONITEMICON | LVHT_ONITEMLABEL)

struct LVCOLUMN {
    UINT mask = 0;
    int fmt = LVCFMT_LEFT;
    int cx = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iSubItem = 0;
};

struct LVITEM {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
};

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    CPoint ptAction;
    LPARAM lParam = 0;
};
using LPNMLISTVIEW = NMLISTVIEW*;

// The record of NM_CLICK and NM_DBLCLK: the list view's record and the keys held.
struct NMITEMACTIVATE : NMLISTVIEW {
    UINT uKeyFlags = 0;
};
using LPNMITEMACTIVATE = NMITEMACTIVATE*;

struct LVFINDINFO {
    UINT flags = 0;
    LPCSTR psz = nullptr;
    LPARAM lParam = 0;
};

struct LVHITTESTINFO {
    CPoint pt;
    UINT flags = 0;
    int iItem = -1;
    int iSubItem = 0;
};

using PFNLVCOMPARE = int (*)(LPARAM, LPARAM, LPARAM);

// The header of a report list: its items are the list's columns. A column whose width
// changes makes the header tell the list (its parent) with HDN_ITEMCHANGING, which a
// non-zero answer refuses, and HDN_ITEMCHANGED.
#define HDN_FIRST (0u - 300u)
#define HDN_ITEMCHANGINGA (HDN_FIRST - 0u)
#define HDN_ITEMCHANGEDA (HDN_FIRST - 1u)
#define HDN_ITEMCHANGINGW (HDN_FIRST - 20u)
#define HDN_ITEMCHANGEDW (HDN_FIRST - 21u)
#define HDN_ITEMCHANGING HDN_ITEMCHANGINGA
#define HDN_ITEMCHANGED HDN_ITEMCHANGEDA
#define HDI_WIDTH 0x0001u
#define HDI_TEXT 0x0002u
#define HDI_FORMAT 0x0004u

struct HDITEM {
    UINT mask = 0;
    int cxy = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int fmt = 0;
    LPARAM lParam = 0;
};

struct NMHEADER {
    NMHDR hdr;
    int iItem = -1;
    int iButton = 0;
    HDITEM* pitem = nullptr;
};
using LPNMHEADER = NMHEADER*;

class CHeaderCtrl : public CWnd {
    DECLARE_DYNAMIC(CHeaderCtrl)
public:
    int GetItemCount() const;
    BOOL GetItem(int index, HDITEM* item) const;
    // Changes a column's width (HDI_WIDTH) through the list, with its notifications.
    BOOL SetItem(int index, HDITEM* item);
    BOOL GetItemRect(int index, CRect* rect) const;
};

namespace pv::mfc {
struct ListViewState;
}

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    static constexpr int kRowHeight = 16;

    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

    // Columns
    int InsertColumn(int index, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    int InsertColumn(int index, const LVCOLUMN* column);
    BOOL DeleteColumn(int index);
    int GetColumnCount() const;
    int GetColumnWidth(int index) const;
    BOOL SetColumnWidth(int index, int width);
    CString GetColumnText(int index) const;

    // Items
    int InsertItem(int index, LPCTSTR text);
    int InsertItem(int index, LPCTSTR text, int image);
    int InsertItem(const LVITEM* item);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    CString GetItemText(int index, int subItem) const;
    int GetItemText(int index, int subItem, LPTSTR buffer, int length) const;
    BOOL SetItemText(int index, int subItem, LPCTSTR text);
    DWORD_PTR GetItemData(int index) const;
    BOOL SetItemData(int index, DWORD_PTR data);
    BOOL GetItem(LVITEM* item) const;
    BOOL SetItem(const LVITEM* item);
    // State changes send LVN_ITEMCHANGED for every item whose state changed.
    UINT GetItemState(int index, UINT mask) const;
    BOOL SetItemState(int index, UINT state, UINT mask);
    BOOL GetCheck(int index) const;
    BOOL SetCheck(int index, BOOL check = TRUE);

    // Selection
    int GetNextItem(int start, int flags) const;
    UINT GetSelectedCount() const;
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& position) const;
    int GetSelectionMark() const;
    int SetSelectionMark(int index);

    // View
    BOOL EnsureVisible(int index, BOOL partialOK);
    int GetCountPerPage() const;
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD style);
    CImageList* SetImageList(CImageList* images, int kind);
    BOOL GetItemRect(int index, CRect* rect, UINT code) const;
    int HitTest(CPoint point, UINT* flags = nullptr) const;
    int HitTest(LVHITTESTINFO* info) const;
    int FindItem(LVFINDINFO* find, int start = -1) const;

    // The header of a report list (made with the window); null without one.
    CHeaderCtrl* GetHeaderCtrl() const;

    // Sorting by the callback on the items' data, as the list view sorts.
    BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR data);

    // In-place label editing, only with LVS_EDITLABELS: LVN_BEGINLABELEDIT asks the
    // parent (a non-zero answer refuses), then an edit over the item's label holds its
    // text until EndEditLabelNow, which sends LVN_ENDLABELEDIT with the typed text (a null
    // text when cancelled); a non-zero answer makes the text the item's label. EditLabel
    // answers the edit, null when none starts; a new edit cancels the one under way, and
    // deleting the item ends its edit without a notification.
    CEdit* EditLabel(int index);
    CEdit* GetEditControl() const;
    // The item whose label is being edited; -1 for none.
    int GetEditItem() const;
    BOOL EndEditLabelNow(BOOL cancel);
    BOOL CancelEditLabel() { return EndEditLabelNow(TRUE); }

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    pv::mfc::ListViewState& List() const;
    void NotifyStateChange(int index, UINT oldState, UINT newState);
};
