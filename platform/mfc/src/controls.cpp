/*
 * Implements the common controls on top of CWnd: each Create names a window class, and the
 * control's own state lives in a structure fetched from the window through ControlData, List or
 * Tabs. Messages reach DefWindowProc, which handles what the control knows and passes the rest to
 * CWnd; user actions and focus changes go to the parent as notifications. Combo and list boxes
 * share ItemList, which keeps the current index on the same item as entries are inserted or
 * deleted. Most setters change only the stored state and send no notification.
 */
#include "mfc/controls.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "win32/message_box.h"
#include "window_record.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CBitmapButton, CButton)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CCheckListBox, CListBox)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace {

struct ImageState : pv::mfc::ControlState {
    HBITMAP bitmap = nullptr;
    HICON icon = nullptr;
};

struct ButtonState : pv::mfc::ControlState {
    int check = BST_UNCHECKED;
    HBITMAP bitmap = nullptr;
};

struct EditState : pv::mfc::ControlState {
    UINT limit = 0;
    int selStart = 0;
    int selEnd = 0;
    bool modified = false;
};

// Copies the text with its terminator but returns the length without it: "abc" writes 4 bytes and
// returns 3. The size of the buffer is not known here, so the caller must provide room for the
// length plus one.
int CopyOut(const CString& text, LPTSTR buffer) {
    if (!buffer) return 0;
    std::memcpy(buffer, text.GetString(), static_cast<size_t>(text.GetLength()) + 1);
    return text.GetLength();
}

}  // namespace

// ---- static ----

BOOL CStatic::Create(LPCTSTR text, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Static", text, style, rect, parent, id);
}

HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
    auto& state = ControlData<ImageState>();
    // The former handle goes back to the caller; neither bitmap is destroyed here.
    return std::exchange(state.bitmap, bitmap);
}

// ---- buttons ----

BOOL CButton::Create(LPCTSTR text, DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Button", text, style, rect, parent, id);
}

int CButton::GetCheck() const { return ControlData<ButtonState>().check; }

void CButton::SetCheck(int check) { ControlData<ButtonState>().check = check; }

// Replaces the low 16 bits, where the button kind is held, and keeps the high word with window
// styles such as WS_GROUP.
void CButton::SetButtonStyle(UINT style, BOOL) { ModifyStyle(0xFFFFu, style & 0xFFFFu); }

HBITMAP CButton::SetBitmap(HBITMAP bitmap) { return std::exchange(ControlData<ButtonState>().bitmap, bitmap); }

// Performs the action of a press: the automatic kinds update their own check state first, then the
// parent is notified, so a handler that calls GetCheck sees the new state. Other kinds only
// notify.
void CButton::Click() {
    const UINT kind = GetStyle() & BS_TYPEMASK;
    if (kind == BS_AUTOCHECKBOX) {
        // A box in the indeterminate state also becomes checked here.
        SetCheck(GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    } else if (kind == BS_AUTO3STATE) {
        // Cycles unchecked, checked, indeterminate and back: 0, 1, 2, 0.
        SetCheck((GetCheck() + 1) % 3);
    } else if (kind == BS_AUTORADIOBUTTON) {
        // The group runs from the last button with WS_GROUP up to the next one.
        const auto* record = Record();
        // A button without a parent has no group to clear and is simply checked below.
        if (record && record->parent) {
            const auto& siblings = record->parent->children;
            auto at = std::find(siblings.begin(), siblings.end(), record);
            auto first = at;
            while (first != siblings.begin() && !((*first)->style & WS_GROUP)) --first;
            // For children A (WS_GROUP), B, C and D (WS_GROUP), a click on C walks back to A,
            // clears A, B and C, and stops at D. The first button may carry WS_GROUP itself, hence
            // the test against first.
            for (auto it = first; it != siblings.end(); ++it) {
                if (it != first && ((*it)->style & WS_GROUP)) break;
                // Other controls may sit between the radio buttons; they are passed over without
                // ending the group.
                if (auto* radio = dynamic_cast<CButton*>((*it)->target);
                    radio && (radio->GetStyle() & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                    radio->SetCheck(BST_UNCHECKED);
            }
        }
        // Must follow the loop, which clears this button along with its siblings.
        SetCheck(BST_CHECKED);
    }
    SendCommandToParent(BN_CLICKED);
}

LRESULT CButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case BM_CLICK: {
            if (!IsWindowEnabled()) return 0;
            // The button pressed takes the focus before it acts, so a box the user leaves
            // for it hands its value over first. A box that refuses the value with a
            // message takes the mouse release with it: the click is lost. A focus loss may
            // also close the window.
            const HWND self = m_hWnd;
            // A change in this count after SetFocus shows that a modal box was opened by the focus
            // change.
            const std::size_t modalRuns = pv::ui::ModalRunsStarted();
            // A group box takes no focus.
            if ((GetStyle() & BS_TYPEMASK) != BS_GROUPBOX) SetFocus();
            if (pv::ui::ModalRunsStarted() != modalRuns) return 0;
            // The handle was copied because the focus change may destroy the window. IsWindow has
            // to be tested first, and the enabled state is read again since a focus handler may
            // have changed it.
            if (::IsWindow(self) && IsWindowEnabled()) Click();
            return 0;
        }
        case BM_GETCHECK: return GetCheck();
        case BM_SETCHECK: SetCheck(static_cast<int>(wParam)); return 0;
        default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

BOOL CBitmapButton::LoadBitmaps(UINT up, UINT down, UINT focus, UINT disabled) {
    bitmaps_.clear();
    for (UINT id : {up, down, focus, disabled})
        if (id) bitmaps_.push_back(id);
    // Success depends only on a nonzero id for the up state; the other ids are optional and zeros
    // are not stored.
    return up != 0;
}

// ---- edit ----

BOOL CEdit::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Edit", "", style, rect, parent, id);
}

void CEdit::SetLimitText(UINT maxChars) { ControlData<EditState>().limit = maxChars; }
UINT CEdit::GetLimitText() const { return ControlData<EditState>().limit; }

BOOL CEdit::SetReadOnly(BOOL readOnly) {
    if (readOnly) {
        ModifyStyle(0, ES_READONLY);
    } else {
        ModifyStyle(ES_READONLY, 0);
    }
    return TRUE;
}

// Stores an ordered selection within the text. With 5 characters, (4, 1) becomes 1 to 4, (2, -1)
// becomes 2 to 5, and a start of -1 puts an empty selection at the end.
void CEdit::SetSel(int start, int end, BOOL) {
    auto& state = ControlData<EditState>();
    const int length = GetWindowTextLength();
    if (start == -1) {
        state.selStart = state.selEnd = length;
        return;
    }
    // Has to be resolved before the ordering below, where -1 would count as the smaller bound and
    // be clamped to 0.
    if (end == -1) end = length;
    state.selStart = std::clamp(std::min(start, end), 0, length);
    state.selEnd = std::clamp(std::max(start, end), 0, length);
}

void CEdit::GetSel(int& start, int& end) const {
    const auto& state = ControlData<EditState>();
    start = state.selStart;
    end = state.selEnd;
}

void CEdit::SetModify(BOOL modified) { ControlData<EditState>().modified = modified != FALSE; }

LRESULT CEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETTEXT: {
            // An edit tells its parent of every change of its text, also one made by the program.
            CWnd::DefWindowProc(message, wParam, lParam);
            SendCommandToParent(EN_CHANGE);
            return TRUE;
        }
        case WM_SETFOCUS: SendCommandToParent(EN_SETFOCUS); return 0;
        case WM_KILLFOCUS: SendCommandToParent(EN_KILLFOCUS); return 0;
        default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

// ---- item lists ----

namespace pv::mfc {

// Returns the position used, or -1 if it lies past the end. A negative index means the sorted
// place when sorted is set and the end otherwise; an explicit index is honoured even in a sorted
// list.
int ItemList::Insert(int index, const CString& text, bool sorted) {
    if (sorted && index < 0) {
        // The search needs items already in this order: case is ignored first and only breaks
        // ties. Adding "banana" to "Apple", "cherry" gives index 1, and an equal text goes after
        // the existing ones.
        auto at = std::upper_bound(items.begin(), items.end(), text, [](const CString& value, const ListItem& item) {
            const int folded = value.CompareNoCase(item.text);
            return folded != 0 ? folded < 0 : value.Compare(item.text) < 0;
        });
        index = static_cast<int>(at - items.begin());
    } else if (index < 0 || index > static_cast<int>(items.size())) {
        if (index > static_cast<int>(items.size())) return -1;
        index = static_cast<int>(items.size());
    }
    items.insert(items.begin() + index, ListItem{text});
    // Keeps the selection on the same item: with current 2, an insertion at 1 makes it 3. No
    // selection (-1) stays as it is, because index is never negative here.
    if (current >= index) ++current;
    return index;
}

// Returns the number of items left, or -1 for a bad index. Deleting the current item clears the
// selection instead of moving it to a neighbour.
int ItemList::Delete(int index) {
    if (!Valid(index)) return -1;
    items.erase(items.begin() + index);
    if (current == index) {
        current = -1;
    } else if (current > index) {
        --current;
    }
    return static_cast<int>(items.size());
}

// Searches from the item after start, wraps round and looks at start itself last: with 4 items and
// start 2 the order is 3, 0, 1, 2. A negative start begins at item 0. An empty list skips the
// loop, so the remainder by zero never happens.
int ItemList::Find(int start, const CString& text, bool exact) const {
    const int count = static_cast<int>(items.size());
    for (int step = 1; step <= count; ++step) {
        const int index = ((start < 0 ? -1 : start) + step) % count;
        const CString& item = items[static_cast<size_t>(index)].text;
        // Both kinds of match ignore case; the inexact one accepts an item that begins with the
        // text, so "ab" finds "Abel".
        const bool match =
            exact ? item.CompareNoCase(text) == 0
                  : item.GetLength() >= text.GetLength() && item.Left(text.GetLength()).CompareNoCase(text) == 0;
        if (match) return index;
    }
    return -1;
}

}  // namespace pv::mfc

// ---- combo and list boxes ----

namespace pv::mfc {

int ItemListWindow::AddString(LPCTSTR text) { return List().Insert(-1, text, SortsItems()); }

int ItemListWindow::InsertString(int index, LPCTSTR text) {
    // A negative index is turned into the end position, and sorting is off, so the item lands
    // where the caller asked even in a sorting box.
    return List().Insert(index < 0 ? static_cast<int>(List().items.size()) : index, text, false);
}

int ItemListWindow::DeleteString(UINT index) { return List().Delete(static_cast<int>(index)); }
int ItemListWindow::GetCount() const { return static_cast<int>(List().items.size()); }
int ItemListWindow::FindString(int start, LPCTSTR text) const { return List().Find(start, text, false); }
int ItemListWindow::FindStringExact(int start, LPCTSTR text) const { return List().Find(start, text, true); }

int ItemListWindow::SetItemData(int index, DWORD_PTR data) {
    if (!List().Valid(index)) return -1;
    List().items[static_cast<size_t>(index)].data = data;
    return 0;
}

DWORD_PTR ItemListWindow::GetItemData(int index) const {
    // The error value is the same as stored data of -1, so a caller that stores -1 must check the
    // index itself.
    return List().Valid(index) ? List().items[static_cast<size_t>(index)].data : static_cast<DWORD_PTR>(-1);
}

CString ItemListWindow::TextAt(int index) const {
    return List().Valid(index) ? List().items[static_cast<size_t>(index)].text : CString();
}

int ItemListWindow::CopyTextAt(int index, LPTSTR buffer) const {
    // Returns -1 for a bad index, but 0 for a null buffer.
    return List().Valid(index) ? CopyOut(TextAt(index), buffer) : -1;
}

}  // namespace pv::mfc

BOOL CComboBox::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create("ComboBox", "", style, rect, parent, id);
}

void CComboBox::ResetContent() {
    List().items.clear();
    List().current = -1;
    // The shown text is separate from the items, so it has to be emptied too.
    CWnd::DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
}

int CComboBox::GetCurSel() const { return List().current; }

LRESULT CComboBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFOCUS: SendCommandToParent(CBN_SETFOCUS); return 0;
        case WM_KILLFOCUS: SendCommandToParent(CBN_KILLFOCUS); return 0;
        default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

// Selects an item and copies its text into the box. A bad index, -1 included, clears both the
// selection and the text and returns CB_ERR.
int CComboBox::SetCurSel(int index) {
    auto& list = List();
    const bool valid = list.Valid(index);
    list.current = valid ? index : -1;
    // The string from TextAt is a temporary that lives until this call returns, which is long
    // enough for the message. For a bad index it is empty.
    CWnd::DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(TextAt(index).GetString()));
    return valid ? index : CB_ERR;
}

int CComboBox::SelectString(int start, LPCTSTR text) {
    const int index = FindString(start, text);
    // Without a match the present selection and text remain.
    return index < 0 ? CB_ERR : SetCurSel(index);
}

BOOL CListBox::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create("ListBox", "", style, rect, parent, id);
}

void CListBox::ResetContent() {
    List().items.clear();
    List().current = -1;
    List().top = 0;
}

int CListBox::GetCurSel() const {
    if (!IsMultipleSelection()) return List().current;
    // A multiple-selection box reports no single selection, although SetSel still records the last
    // item touched in current.
    return LB_ERR;
}

int CListBox::SetCurSel(int index) {
    auto& list = List();
    if (IsMultipleSelection()) return LB_ERR;
    if (!list.Valid(index)) {
        list.current = -1;
        // Both cases clear the selection, but only -1 is a proper request to do so and returns 0.
        return index == -1 ? 0 : LB_ERR;
    }
    list.current = index;
    return index;
}

int CListBox::SelectString(int start, LPCTSTR text) {
    const int index = FindString(start, text);
    if (index < 0) return LB_ERR;
    // SetSel answers 0 on success, so the index found is returned explicitly.
    if (IsMultipleSelection()) return SetSel(index, TRUE) == LB_ERR ? LB_ERR : index;
    return SetCurSel(index);
}

// Multiple-selection boxes keep a flag in each item; the others compare with current.
int CListBox::GetSel(int index) const {
    const auto& list = List();
    if (!list.Valid(index)) return LB_ERR;
    return IsMultipleSelection() ? (list.items[static_cast<size_t>(index)].selected ? 1 : 0)
                                 : (list.current == index ? 1 : 0);
}

int CListBox::SetSel(int index, BOOL select) {
    auto& list = List();
    if (!IsMultipleSelection()) return LB_ERR;
    if (index == -1) {
        // Index -1 selects or clears all items at once and leaves current where it was.
        for (auto& item : list.items) item.selected = select != FALSE;
        return 0;
    }
    if (!list.Valid(index)) return LB_ERR;
    list.items[static_cast<size_t>(index)].selected = select != FALSE;
    // The item becomes current even when it is being deselected.
    list.current = index;
    return 0;
}

// Writes the selected indexes in ascending order and stops when the array is full: with 1, 3 and 4
// selected and maxItems 2, it writes 1 and 3 and returns 2.
int CListBox::GetSelItems(int maxItems, int* indexes) const {
    if (!IsMultipleSelection() || !indexes) return LB_ERR;
    int found = 0;
    const auto& items = List().items;
    for (int i = 0; i < static_cast<int>(items.size()) && found < maxItems; ++i)
        if (items[static_cast<size_t>(i)].selected) indexes[found++] = i;
    return found;
}

void CCheckListBox::SetCheck(int index, int check) {
    if (List().Valid(index)) List().items[static_cast<size_t>(index)].check = check;
}

int CCheckListBox::GetCheck(int index) const {
    return List().Valid(index) ? List().items[static_cast<size_t>(index)].check : 0;
}

// ---- spin and progress ----

BOOL CSpinButtonCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create("msctls_updown32", "", style, rect, parent, id);
}

void CSpinButtonCtrl::SetRange32(int lower, int upper) { ControlData<pv::mfc::RangeState>().SetRange(lower, upper); }

int CSpinButtonCtrl::SetPos(int pos) {
    auto& state = ControlData<pv::mfc::RangeState>();
    const int previous = state.MoveTo(pos);
    // The buddy receives the position held after MoveTo, not the argument, so both agree.
    if ((GetStyle() & UDS_SETBUDDYINT) && state.buddy) ::SetWindowText(state.buddy, std::to_string(state.pos).c_str());
    return previous;
}

int CSpinButtonCtrl::GetPos() const {
    // A spin that writes its buddy reads its position back from it, as the user may have typed there.
    const auto& state = ControlData<pv::mfc::RangeState>();
    // The buddy may have been destroyed since SetBuddy; the stored position is used then.
    if ((GetStyle() & UDS_SETBUDDYINT) && ::IsWindow(state.buddy)) {
        CString text;
        CWnd::FromHandle(state.buddy)->GetWindowText(text);
        // Reading does not update the stored position. Text that does not start with a number
        // gives 0, and "12x" gives 12.
        return std::atoi(text.GetString());
    }
    return state.pos;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    auto& state = ControlData<pv::mfc::RangeState>();
    // Looked up before the handle is overwritten. A handle is stored rather than the object
    // pointer, which lets GetPos test whether the window still exists.
    CWnd* previous = FromHandle(state.buddy);
    state.buddy = buddy ? buddy->m_hWnd : nullptr;
    return previous;
}

BOOL CProgressCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create("msctls_progress32", "", style, rect, parent, id);
}

void CProgressCtrl::SetRange32(int lower, int upper) {
    auto& state = ControlData<pv::mfc::RangeState>();
    state.SetRange(lower, upper);
    // The position goes through MoveTo again once the new range is in place; the spin control's
    // SetRange32 leaves its position untouched.
    state.MoveTo(state.pos);
}

void CProgressCtrl::GetRange(int& lower, int& upper) const {
    ControlData<pv::mfc::RangeState>().GetRange(lower, upper);
}

int CProgressCtrl::SetPos(int pos) { return ControlData<pv::mfc::RangeState>().MoveTo(pos); }

int CProgressCtrl::GetPos() const { return ControlData<pv::mfc::RangeState>().pos; }

BOOL CScrollBar::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create("ScrollBar", "", style, rect, parent, id);
}

// ---- tab control ----

BOOL CTabCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create("SysTabControl32", "", style, rect, parent, id);
}

LONG CTabCtrl::InsertItem(int index, LPCTSTR text) {
    TCITEM item;
    // The mask limits the other overload to the text, so the fields left unset here are not read.
    item.mask = TCIF_TEXT;
    // TCITEM wants a writable pointer, but the insertion only reads through it.
    item.pszText = const_cast<LPSTR>(text);
    return InsertItem(index, &item);
}

LONG CTabCtrl::InsertItem(int index, TCITEM* item) {
    auto& state = Tabs();
    if (!item || index < 0) return -1;
    // Unlike ItemList::Insert, a position past the end is accepted and means append.
    index = std::min(index, static_cast<int>(state.tabs.size()));
    pv::mfc::TabState::Tab tab;
    if ((item->mask & TCIF_TEXT) && item->pszText) tab.text = item->pszText;
    if (item->mask & TCIF_IMAGE) tab.image = item->iImage;
    if (item->mask & TCIF_PARAM) tab.data = item->lParam;
    state.tabs.insert(state.tabs.begin() + index, tab);
    // The first tab added becomes current. Later insertions at or before the current tab shift it:
    // with current 0, inserting at 0 makes it 1.
    if (state.current < 0) {
        state.current = 0;
    } else if (state.current >= index) {
        ++state.current;
    }
    return index;
}

BOOL CTabCtrl::DeleteItem(int index) {
    auto& state = Tabs();
    if (index < 0 || index >= static_cast<int>(state.tabs.size())) return FALSE;
    state.tabs.erase(state.tabs.begin() + index);
    if (state.current == index) {
        // Removing the current tab falls back to the first one, or to -1 when none is left.
        state.current = state.tabs.empty() ? -1 : 0;
    } else if (state.current > index) {
        --state.current;
    }
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
    Tabs().tabs.clear();
    Tabs().current = -1;
    return TRUE;
}

int CTabCtrl::GetItemCount() const { return static_cast<int>(Tabs().tabs.size()); }

// The caller's mask chooses which fields are filled, and for text the caller also supplies the
// buffer and its size.
BOOL CTabCtrl::GetItem(int index, TCITEM* item) const {
    const auto& tabs = Tabs().tabs;
    if (!item || index < 0 || index >= static_cast<int>(tabs.size())) return FALSE;
    const auto& tab = tabs[static_cast<size_t>(index)];
    if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
        // The size includes the terminator: "General" with cchTextMax 4 yields "Gen" and a null.
        const int length = std::min(tab.text.GetLength(), item->cchTextMax - 1);
        std::memcpy(item->pszText, tab.text.GetString(), static_cast<size_t>(length));
        item->pszText[length] = '\0';
    }
    if (item->mask & TCIF_IMAGE) item->iImage = tab.image;
    if (item->mask & TCIF_PARAM) item->lParam = tab.data;
    return TRUE;
}

BOOL CTabCtrl::SetItem(int index, TCITEM* item) {
    auto& tabs = Tabs().tabs;
    if (!item || index < 0 || index >= static_cast<int>(tabs.size())) return FALSE;
    auto& tab = tabs[static_cast<size_t>(index)];
    // Fields outside the mask keep their values, and a null text pointer leaves the label
    // unchanged.
    if ((item->mask & TCIF_TEXT) && item->pszText) tab.text = item->pszText;
    if (item->mask & TCIF_IMAGE) tab.image = item->iImage;
    if (item->mask & TCIF_PARAM) tab.data = item->lParam;
    return TRUE;
}

CString CTabCtrl::GetItemText(int index) const {
    const auto& tabs = Tabs().tabs;
    return index >= 0 && index < static_cast<int>(tabs.size()) ? tabs[static_cast<size_t>(index)].text : CString();
}

int CTabCtrl::GetCurSel() const { return Tabs().current; }

// Returns the previously current tab. A bad index returns -1 and, unlike in the combo and list
// boxes, leaves the selection alone.
int CTabCtrl::SetCurSel(int index) {
    auto& state = Tabs();
    if (index < 0 || index >= static_cast<int>(state.tabs.size())) return -1;
    return std::exchange(state.current, index);
}

CImageList* CTabCtrl::SetImageList(CImageList* images) { return std::exchange(images_, images); }
