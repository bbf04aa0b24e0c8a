#pragma once
// The basic controls: statics, buttons (push, check box, radio, bitmap), edits, combo
// boxes, list boxes, spins, progress bars, scroll bars and tab controls. Their data
// lives with the window; the user's actions (pv::ui::DialogDriver) reach them as the
// messages a real control would get, and they notify their parents as one would.

#include <algorithm>
#include <vector>

#include "mfc/gdi.h"
#include "mfc/wnd.h"

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    BOOL Create(LPCTSTR text, DWORD style, const CRect& rect, CWnd* parent, UINT id = 0xFFFF);
    HBITMAP SetBitmap(HBITMAP bitmap);
};

class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    BOOL Create(LPCTSTR text, DWORD style, const CRect& rect, CWnd* parent, UINT id);
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetButtonStyle() const { return GetStyle() & 0xFFFFu; }
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    HBITMAP SetBitmap(HBITMAP bitmap);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // A user's click: auto buttons change their state first, then the parent hears BN_CLICKED.
    void Click();
};

// A push button showing bitmaps for its up, down, focused and disabled states.
class CBitmapButton : public CButton {
    DECLARE_DYNAMIC(CBitmapButton)
public:
    BOOL LoadBitmaps(UINT up, UINT down = 0, UINT focus = 0, UINT disabled = 0);
    // The bitmap ids loaded, in the order up, down, focus, disabled.

private:
    std::vector<UINT> bitmaps_;
};

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
    void SetLimitText(UINT maxChars);
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    void SetModify(BOOL modified = TRUE);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Combo box and list box item lists share one model: texts with item data, kept in
// code page 936 order when the control sorts (letters compared without case).
namespace pv::mfc {
struct ListItem {
    CString text;
    DWORD_PTR data = 0;
    bool selected = false;  // list boxes with multiple selection
    int check = 0;  // check list boxes
};
class ItemList : public ControlState {
public:
    std::vector<ListItem> items;
    int current = -1;
    int top = 0;
    UINT limit = 0;
    // Inserts at index (-1: at the end, or in order when sorted); answers the index.
    int Insert(int index, const CString& text, bool sorted);
    int Delete(int index);
    // First item from after `start` (wrapping) whose text begins with `text` (or equals
    // it when exact), letters compared without case; -1 when none.
    int Find(int start, const CString& text, bool exact) const;
    bool Valid(int index) const { return index >= 0 && index < static_cast<int>(items.size()); }
};
}  // namespace pv::mfc

namespace pv::mfc {
// What combo and list boxes share: their item list (kept with the window) and the calls
// on it. Errors answer -1 (CB_ERR, LB_ERR).
class ItemListWindow : public CWnd {
public:
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    int GetCount() const;
    int FindString(int start, LPCTSTR text) const;
    int FindStringExact(int start, LPCTSTR text) const;
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;

protected:
    virtual bool SortsItems() const = 0;
    ItemList& List() const { return ControlData<ItemList>(); }
    // The item's text, empty for an index outside the list.
    CString TextAt(int index) const;
    // Copies the item's text into a caller's buffer; -1 outside the list.
    int CopyTextAt(int index, LPTSTR buffer) const;
};
}  // namespace pv::mfc

class CComboBox : public pv::mfc::ItemListWindow {
    DECLARE_DYNAMIC(CComboBox)
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
    void ResetContent();
    int GetCurSel() const;
    // Selects the item and shows its text; -1 clears the selection (answers CB_ERR then).
    int SetCurSel(int index);
    void GetLBText(int index, CString& text) const { text = TextAt(index); }
    int GetLBText(int index, LPTSTR buffer) const { return CopyTextAt(index, buffer); }
    int SelectString(int start, LPCTSTR text);
    void ShowDropDown(BOOL = TRUE) {}
    // A drop-down list shows only its items; the other kinds have an edit field.
    bool IsDropList() const { return (GetStyle() & 0x3u) == CBS_DROPDOWNLIST; }
    bool IsSorted() const { return (GetStyle() & CBS_SORT) != 0; }
    // Tells the parent when the box gets and loses the focus.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    bool SortsItems() const override { return IsSorted(); }
};

class CListBox : public pv::mfc::ItemListWindow {
    DECLARE_DYNAMIC(CListBox)
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
    void ResetContent();
    // Single selection only; LB_ERR in a multiple-selection box.
    int GetCurSel() const;
    int SetCurSel(int index);
    void GetText(int index, CString& text) const { text = TextAt(index); }
    int GetText(int index, LPTSTR buffer) const { return CopyTextAt(index, buffer); }
    int SelectString(int start, LPCTSTR text);
    // Multiple selection
    int GetSel(int index) const;
    int SetSel(int index, BOOL select = TRUE);
    int GetSelItems(int maxItems, int* indexes) const;
    bool IsMultipleSelection() const { return (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
    bool IsSorted() const { return (GetStyle() & LBS_SORT) != 0; }

protected:
    bool SortsItems() const override { return IsSorted(); }
};

// A list box with a check box per item.
class CCheckListBox : public CListBox {
    DECLARE_DYNAMIC(CCheckListBox)
public:
    void SetCheck(int index, int check);
    int GetCheck(int index) const;
};

#define UDS_SETBUDDYINT 0x0002u
#define UDS_ALIGNRIGHT 0x0004u
#define UDS_AUTOBUDDY 0x0010u

namespace pv::mfc {
// The range and position of spins and progress bars; the position stays in the range.
struct RangeState : ControlState {
    int low = 0;
    int high = 100;
    int pos = 0;
    int step = 10;
    HWND buddy = nullptr;

    int Clamp(int value) const { return std::clamp(value, std::min(low, high), std::max(low, high)); }
    // Moves the position and answers the previous one.
    int MoveTo(int value) {
        const int previous = pos;
        pos = Clamp(value);
        return previous;
    }
    void SetRange(int lower, int upper) {
        low = lower;
        high = upper;
    }
    void GetRange(int& lower, int& upper) const {
        lower = low;
        upper = high;
    }
};
}  // namespace pv::mfc

class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
    void SetRange(short lower, short upper) { SetRange32(lower, upper); }
    void SetRange32(int lower, int upper);
    // Sets the position, kept inside the range; a spin with UDS_SETBUDDYINT writes it to its buddy.
    int SetPos(int pos);
    int GetPos() const;
    CWnd* SetBuddy(CWnd* buddy);
};

class CProgressCtrl : public CWnd {
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
    void SetRange(short lower, short upper) { SetRange32(lower, upper); }
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    int SetPos(int pos);
    int GetPos() const;
    int OffsetPos(int delta) { return SetPos(GetPos() + delta); }
};

class CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
    BOOL SetScrollInfo(LPSCROLLINFO info, BOOL redraw = TRUE) { return CWnd::SetScrollInfo(SB_CTL, info, redraw); }
    BOOL GetScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL) const { return CWnd::GetScrollInfo(SB_CTL, info, mask); }
    int SetScrollPos(int pos, BOOL redraw = TRUE) { return CWnd::SetScrollPos(SB_CTL, pos, redraw); }
    int GetScrollPos() const { return CWnd::GetScrollPos(SB_CTL); }
    void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE) {
        CWnd::SetScrollRange(SB_CTL, minPos, maxPos, redraw);
    }
};

#define TCIF_TEXT 0x0001u
#define TCIF_IMAGE 0x0002u
#define TCIF_PARAM 0x0008u

struct TCITEM {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = -1;
    LPARAM lParam = 0;
};

namespace pv::mfc {
struct TabState : ControlState {
    struct Tab {
        CString text;
        int image = -1;
        LPARAM data = 0;
    };
    std::vector<Tab> tabs;
    int current = -1;
};
}  // namespace pv::mfc

class CTabCtrl : public CWnd {
    DECLARE_DYNAMIC(CTabCtrl)
public:
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
    LONG InsertItem(int index, LPCTSTR text);
    LONG InsertItem(int index, TCITEM* item);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL GetItem(int index, TCITEM* item) const;
    BOOL SetItem(int index, TCITEM* item);
    // The tab's text, for tests and the driver.
    CString GetItemText(int index) const;
    int GetCurSel() const;
    int SetCurSel(int index);
    CImageList* SetImageList(CImageList* images);

private:
    pv::mfc::TabState& Tabs() const { return ControlData<pv::mfc::TabState>(); }
    CImageList* images_ = nullptr;
};
