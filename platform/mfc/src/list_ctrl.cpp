/*
 * Holds a list's columns, rows, selection and label edit in one ListViewState and answers the list
 * view calls from it. Methods reach that state through List(); the header control stores no
 * columns and asks its parent list instead. Selection, focus and check changes go through
 * SetItemState, removals through DeleteItem, widths through SetColumnWidth, and label edits
 * through EditLabel and EndEditLabelNow, and these tell the parent window what happens. Such a
 * notification runs the parent's code, which may change the rows or destroy the window, so an
 * index or reference taken before it may no longer hold.
 */
#include "mfc/list_ctrl.h"

#include "label_editor.h"
#include "mfc/label_edit.h"
#include "window_record.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace pv::mfc {
// selectionMark and editItem are indexes into rows, with -1 for none, so inserting or deleting a
// row has to shift them along with it.
struct ListViewState : ControlState {
    struct Column {
        CString text;
        int format = LVCFMT_LEFT;
        int width = 0;
    };
    struct Row {
        std::vector<CString> texts;  // one per column at least for column 0
        int image = 0;
        DWORD_PTR data = 0;
        // LVIS_ bits: selection and focus in the low bits, the check box image number from bit 12
        // up.
        UINT state = 0;
    };
    std::vector<Column> columns;
    std::vector<Row> rows;
    DWORD extendedStyle = 0;
    // Index of the first row drawn under the header; GetItemRect and HitTest count from it.
    int top = 0;
    int selectionMark = -1;
    // One slot per image list kind, 0 to 2. The pointers are borrowed: the list never deletes
    // them.
    CImageList* images[3] = {nullptr, nullptr, nullptr};
    LabelEditor labelEditor;
    int editItem = -1;

    bool Valid(int index) const { return index >= 0 && index < static_cast<int>(rows.size()); }
};
}  // namespace pv::mfc

using pv::mfc::ListViewState;

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

namespace {
// Copies at most length - 1 characters and always ends the buffer with a null, so "Hello" into a
// buffer of 4 gives "Hel" and returns 3. A null or empty buffer is left alone and gives 0.
int CopyText(const CString& text, LPTSTR buffer, int length) {
    if (!buffer || length <= 0) return 0;
    const int count = std::min(text.GetLength(), length - 1);
    std::memcpy(buffer, text.GetString(), static_cast<size_t>(count));
    buffer[count] = '\0';
    return count;
}
}  // namespace

BOOL CListCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create("SysListView32", "", style, rect, parent, id);
}

ListViewState& CListCtrl::List() const { return ControlData<ListViewState>(); }

int CListCtrl::InsertColumn(int index, LPCTSTR heading, int format, int width, int subItem) {
    LVCOLUMN column;
    // A negative width or sub-item leaves its flag out of the mask, so the column keeps the
    // default width of 0 instead of taking the negative value.
    column.mask = LVCF_TEXT | LVCF_FMT | (width >= 0 ? LVCF_WIDTH : 0u) | (subItem >= 0 ? LVCF_SUBITEM : 0u);
    column.pszText = const_cast<LPSTR>(heading);
    column.fmt = format;
    column.cx = width;
    column.iSubItem = subItem;
    return InsertColumn(index, &column);
}

int CListCtrl::InsertColumn(int index, const LVCOLUMN* column) {
    auto& list = List();
    if (!column || index < 0) return -1;
    // An index past the end appends: 5 in a list of two columns becomes 2, and that is the index
    // returned.
    index = std::min(index, static_cast<int>(list.columns.size()));
    ListViewState::Column added;
    if ((column->mask & LVCF_TEXT) && column->pszText) added.text = column->pszText;
    if (column->mask & LVCF_FMT) added.format = column->fmt;
    if (column->mask & LVCF_WIDTH) added.width = column->cx;
    // A row may hold fewer texts than there are columns. Only rows whose texts reach the new
    // position get a blank put in; shorter ones already read as empty there.
    list.columns.insert(list.columns.begin() + index, added);
    // Sub-item texts follow their column.
    for (auto& row : list.rows)
        if (index > 0 && index <= static_cast<int>(row.texts.size()))
            row.texts.insert(row.texts.begin() + index, CString());
    return index;
}

BOOL CListCtrl::DeleteColumn(int index) {
    auto& list = List();
    if (index < 0 || index >= static_cast<int>(list.columns.size())) return FALSE;
    list.columns.erase(list.columns.begin() + index);
    for (auto& row : list.rows)
        if (index < static_cast<int>(row.texts.size())) row.texts.erase(row.texts.begin() + index);
    return TRUE;
}

int CListCtrl::GetColumnCount() const { return static_cast<int>(List().columns.size()); }

int CListCtrl::GetColumnWidth(int index) const {
    const auto& columns = List().columns;
    return index >= 0 && index < static_cast<int>(columns.size()) ? columns[static_cast<size_t>(index)].width : 0;
}

BOOL CListCtrl::SetColumnWidth(int index, int width) {
    auto& columns = List().columns;
    if (index < 0 || index >= static_cast<int>(columns.size())) return FALSE;
    // Setting the width a column already has succeeds without any notification.
    if (columns[static_cast<size_t>(index)].width == width) return TRUE;
    CHeaderCtrl* header = GetHeaderCtrl();
    HDITEM item;
    item.mask = HDI_WIDTH;
    item.cxy = width;
    NMHEADER notify;
    notify.iItem = index;
    notify.pitem = &item;
    notify.hdr.code = HDN_ITEMCHANGING;
    // The parent of the header is asked first, and a nonzero answer to HDN_ITEMCHANGING refuses
    // the new width. HDN_ITEMCHANGED follows only once the width is stored. A list without a
    // header changes its width silently.
    if (header && header->SendNotifyToParent(notify.hdr) != 0) return FALSE;
    List().columns[static_cast<size_t>(index)].width = width;
    notify.hdr.code = HDN_ITEMCHANGED;
    if (header && header->IsWindow()) header->SendNotifyToParent(notify.hdr);
    return TRUE;
}

// The header is found among the child windows by its type, not remembered, so the result is null
// for a list that was created without one.
CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        if (auto* header = dynamic_cast<CHeaderCtrl*>(child)) return header;
    return nullptr;
}

// The count comes from the parent list; under any other parent the header has no items.
int CHeaderCtrl::GetItemCount() const {
    auto* list = dynamic_cast<CListCtrl*>(GetParent());
    return list ? list->GetColumnCount() : 0;
}

BOOL CHeaderCtrl::GetItem(int index, HDITEM* item) const {
    auto* list = dynamic_cast<CListCtrl*>(GetParent());
    if (!list || !item || index < 0 || index >= list->GetColumnCount()) return FALSE;
    if (item->mask & HDI_WIDTH) item->cxy = list->GetColumnWidth(index);
    if (item->mask & HDI_TEXT) CopyText(list->GetColumnText(index), item->pszText, item->cchTextMax);
    return TRUE;
}

BOOL CHeaderCtrl::SetItem(int index, HDITEM* item) {
    auto* list = dynamic_cast<CListCtrl*>(GetParent());
    if (!list || !item) return FALSE;
    // Only a width can be set here. It goes through SetColumnWidth, so the parent can refuse it
    // and is told of it as for a direct call.
    return (item->mask & HDI_WIDTH) ? list->SetColumnWidth(index, item->cxy) : index < list->GetColumnCount();
}

BOOL CHeaderCtrl::GetItemRect(int index, CRect* rect) const {
    auto* list = dynamic_cast<CListCtrl*>(GetParent());
    if (!list || !rect || index < 0 || index >= list->GetColumnCount()) return FALSE;
    int left = 0;
    // The left edge is the sum of the widths before the column: with widths 50, 80 and 30, column
    // 2 runs from 130 to 160.
    for (int i = 0; i < index; ++i) left += list->GetColumnWidth(i);
    *rect = CRect(left, 0, left + list->GetColumnWidth(index), CListCtrl::kRowHeight);
    return TRUE;
}

CString CListCtrl::GetColumnText(int index) const {
    const auto& columns = List().columns;
    return index >= 0 && index < static_cast<int>(columns.size()) ? columns[static_cast<size_t>(index)].text
                                                                  : CString();
}

int CListCtrl::InsertItem(int index, LPCTSTR text) {
    LVITEM item;
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = const_cast<LPSTR>(text);
    return InsertItem(&item);
}

int CListCtrl::InsertItem(int index, LPCTSTR text, int image) {
    LVITEM item;
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = index;
    item.pszText = const_cast<LPSTR>(text);
    item.iImage = image;
    return InsertItem(&item);
}

// The other two InsertItem overloads end here. Only a whole row can be inserted, so a sub-item is
// refused, and the parent is not notified.
int CListCtrl::InsertItem(const LVITEM* item) {
    if (!item || item->iSubItem != 0 || !IsWindow()) return -1;
    auto& list = List();
    // Out of range positions are clamped: a negative one inserts at the front, a large one
    // appends.
    const int index = std::clamp(item->iItem, 0, static_cast<int>(list.rows.size()));
    ListViewState::Row row;
    // The row gets a text for column 0 even when none was given, so the label exists from the
    // start.
    row.texts.emplace_back((item->mask & LVIF_TEXT) && item->pszText ? item->pszText : "");
    if (item->mask & LVIF_IMAGE) row.image = item->iImage;
    if (item->mask & LVIF_PARAM) row.data = static_cast<DWORD_PTR>(item->lParam);
    if (item->mask & LVIF_STATE) row.state = item->state & item->stateMask;
    list.rows.insert(list.rows.begin() + index, std::move(row));
    // Rows from index on move down by one, and the mark and the edited row follow: a mark on 2
    // becomes 3 when a row goes in at 2. A value of -1 stays, since index is never negative.
    if (list.selectionMark >= index) ++list.selectionMark;
    if (list.editItem >= index) ++list.editItem;
    return index;
}

BOOL CListCtrl::DeleteItem(int index) {
    auto& list = List();
    if (!list.Valid(index)) return FALSE;
    NMLISTVIEW notify;
    notify.hdr.code = LVN_DELETEITEM;
    notify.iItem = index;
    notify.lParam = static_cast<LPARAM>(list.rows[static_cast<size_t>(index)].data);
    // Sent while the row is still in place, with its data in lParam, so the parent can release
    // what the data refers to and still read the item.
    SendNotifyToParent(notify.hdr);
    // The handler may have removed rows itself. When the index no longer exists there is nothing
    // left to erase, and the deletion counts as done.
    if (!List().Valid(index)) return TRUE;
    List().rows.erase(List().rows.begin() + index);
    // Deleting the edited row drops its edit without an LVN_ENDLABELEDIT, as there is no item left
    // to rename. Deleting a row above it shifts the index: an edit on row 3 is on row 2 after row
    // 1 goes.
    if (List().editItem == index) {
        List().editItem = -1;
        List().labelEditor.End(true);
    } else if (List().editItem > index) {
        --List().editItem;
    }
    if (List().selectionMark == index) {
        List().selectionMark = -1;
    } else if (List().selectionMark > index) {
        --List().selectionMark;
    }
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
    // Goes from the last row to the first, so no remaining row has to move, and each row still
    // gets its own LVN_DELETEITEM through DeleteItem.
    while (GetItemCount() > 0)
        if (!DeleteItem(GetItemCount() - 1)) return FALSE;
    List().top = 0;
    return TRUE;
}

int CListCtrl::GetItemCount() const { return static_cast<int>(List().rows.size()); }

CString CListCtrl::GetItemText(int index, int subItem) const {
    const auto& list = List();
    if (!list.Valid(index) || subItem < 0) return CString();
    const auto& texts = list.rows[static_cast<size_t>(index)].texts;
    return subItem < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(subItem)] : CString();
}

int CListCtrl::GetItemText(int index, int subItem, LPTSTR buffer, int length) const {
    return CopyText(GetItemText(index, subItem), buffer, length);
}

BOOL CListCtrl::SetItemText(int index, int subItem, LPCTSTR text) {
    auto& list = List();
    if (!list.Valid(index) || subItem < 0) return FALSE;
    // A sub-item needs its column, as in the list view.
    if (subItem > 0 && subItem >= static_cast<int>(list.columns.size())) return FALSE;
    auto& texts = list.rows[static_cast<size_t>(index)].texts;
    // Texts grow on demand: setting sub-item 3 on a row with only its label makes four texts, with
    // 1 and 2 blank.
    if (subItem >= static_cast<int>(texts.size())) texts.resize(static_cast<size_t>(subItem) + 1);
    texts[static_cast<size_t>(subItem)] = text ? text : "";
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int index) const {
    return List().Valid(index) ? List().rows[static_cast<size_t>(index)].data : 0;
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
    if (!List().Valid(index)) return FALSE;
    List().rows[static_cast<size_t>(index)].data = data;
    return TRUE;
}

BOOL CListCtrl::GetItem(LVITEM* item) const {
    if (!item || !List().Valid(item->iItem)) return FALSE;
    const auto& row = List().rows[static_cast<size_t>(item->iItem)];
    if (item->mask & LVIF_TEXT) CopyText(GetItemText(item->iItem, item->iSubItem), item->pszText, item->cchTextMax);
    if (item->mask & LVIF_IMAGE) item->iImage = row.image;
    if (item->mask & LVIF_PARAM) item->lParam = static_cast<LPARAM>(row.data);
    if (item->mask & LVIF_STATE) item->state = row.state & item->stateMask;
    return TRUE;
}

BOOL CListCtrl::SetItem(const LVITEM* item) {
    if (!item || !List().Valid(item->iItem)) return FALSE;
    // The text goes first: when its column does not exist, the image, data and state stay
    // untouched.
    if ((item->mask & LVIF_TEXT) && !SetItemText(item->iItem, item->iSubItem, item->pszText)) return FALSE;
    auto& row = List().rows[static_cast<size_t>(item->iItem)];
    if (item->mask & LVIF_IMAGE) row.image = item->iImage;
    if (item->mask & LVIF_PARAM) row.data = static_cast<DWORD_PTR>(item->lParam);
    // State goes last and through SetItemState, which applies the selection rules and notifies the
    // parent. The row reference is not used after it, since a handler may change the rows.
    if (item->mask & LVIF_STATE) SetItemState(item->iItem, item->state, item->stateMask);
    return TRUE;
}

UINT CListCtrl::GetItemState(int index, UINT mask) const {
    return List().Valid(index) ? (List().rows[static_cast<size_t>(index)].state & mask) : 0;
}

// Tells the parent about a state that has already been stored. Equal states send nothing, so
// selecting a selected item again is silent.
void CListCtrl::NotifyStateChange(int index, UINT oldState, UINT newState) {
    if (oldState == newState) return;
    NMLISTVIEW notify;
    notify.hdr.code = LVN_ITEMCHANGED;
    notify.iItem = index;
    notify.uOldState = oldState;
    notify.uNewState = newState;
    notify.uChanged = LVIF_STATE;
    notify.lParam = static_cast<LPARAM>(GetItemData(index));
    SendNotifyToParent(notify.hdr);
}

// Only the bits in mask change. With mask LVIS_SELECTED and state 0 the item is deselected and
// keeps its focus. Setting the selection or focus may also clear that bit on other rows, and each
// row that really changed gets its own LVN_ITEMCHANGED.
BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
    auto& list = List();
    // An index of -1 means every row, one after another. Selecting all in a single selection list
    // therefore leaves just the last row selected.
    if (index == -1) {
        for (int i = 0; i < GetItemCount(); ++i) SetItemState(i, state, mask);
        return TRUE;
    }
    if (!list.Valid(index)) return FALSE;
    // Another item taking the selection ends a label edit first, with the text typed
    // so far, as the edit losing its focus does.
    if ((mask & state & LVIS_SELECTED) && list.labelEditor.Active() && list.editItem != index) {
        EndEditLabelNow(FALSE);
        // Ending the edit notifies the parent, which may have destroyed the list or removed the
        // row.
        if (!IsWindow() || !List().Valid(index)) return FALSE;
    }
    // One selected item only, unless the list allows more; one focused item always.
    const bool single = (GetStyle() & LVS_SINGLESEL) != 0;
    // Old states of the other rows that lose a bit. Notifications wait until all rows are updated,
    // so a handler that asks for the selection sees the final one, not a half-made one.
    std::vector<std::pair<int, UINT>> changes;
    for (int i = 0; i < GetItemCount(); ++i) {
        if (i == index) continue;
        UINT clear = 0;
        if ((mask & state & LVIS_FOCUSED)) clear |= LVIS_FOCUSED;
        if (single && (mask & state & LVIS_SELECTED)) clear |= LVIS_SELECTED;
        const UINT before = list.rows[static_cast<size_t>(i)].state;
        if (before & clear) changes.emplace_back(i, before);
        list.rows[static_cast<size_t>(i)].state &= ~clear;
    }
    auto& row = list.rows[static_cast<size_t>(index)];
    const UINT before = row.state;
    // Clears the masked bits, then sets those asked for: a state of 3 with mask 2 and state 0
    // becomes 1.
    row.state = (row.state & ~mask) | (state & mask);
    // The mark follows the row last selected; deselecting a row does not move it.
    if (mask & state & LVIS_SELECTED) list.selectionMark = index;
    for (const auto& [i, old] : changes) NotifyStateChange(i, old, List().rows[static_cast<size_t>(i)].state);
    if (List().Valid(index)) NotifyStateChange(index, before, List().rows[static_cast<size_t>(index)].state);
    return TRUE;
}

// The check box is a state image number kept from bit 12 up: 1 is unchecked, 2 is checked and 0
// means no box. So 0x2000 shifted down by 12 gives 2, and a row whose check was never set reads as
// unchecked.
BOOL CListCtrl::GetCheck(int index) const { return (GetItemState(index, LVIS_STATEIMAGEMASK) >> 12) == 2; }

BOOL CListCtrl::SetCheck(int index, BOOL check) {
    return SetItemState(index, static_cast<UINT>(check ? 2 : 1) << 12, LVIS_STATEIMAGEMASK);
}

// Looks at the rows after start, so -1 begins with row 0. When both flags are given a row must
// meet both; with neither, the next row is returned. There is no wrapping round: -1 means the end
// was reached.
int CListCtrl::GetNextItem(int start, int flags) const {
    const auto& rows = List().rows;
    for (int i = start + 1; i < static_cast<int>(rows.size()); ++i) {
        const UINT state = rows[static_cast<size_t>(i)].state;
        if ((flags & LVNI_SELECTED) && !(state & LVIS_SELECTED)) continue;
        if ((flags & LVNI_FOCUSED) && !(state & LVIS_FOCUSED)) continue;
        return i;
    }
    return -1;
}

UINT CListCtrl::GetSelectedCount() const {
    const auto& rows = List().rows;
    return static_cast<UINT>(
        std::count_if(rows.begin(), rows.end(), [](const auto& row) { return (row.state & LVIS_SELECTED) != 0; }));
}

// A position is the selected item's index plus one; null ends the walk.
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    const int first = GetNextItem(-1, LVNI_SELECTED);
    // Adding one keeps row 0 apart from null, which means no selection.
    return first < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<UINT_PTR>(first + 1));
}

// Returns the row the position names and moves the position to the next selected one. With rows 0
// and 3 selected, the position goes 1, 4, null and the calls return 0 and 3. The next row is
// looked up before returning, so the caller may deselect the returned row during the walk;
// deleting it shifts the later indexes.
int CListCtrl::GetNextSelectedItem(POSITION& position) const {
    const int index = static_cast<int>(reinterpret_cast<UINT_PTR>(position)) - 1;
    const int next = GetNextItem(index, LVNI_SELECTED);
    position = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<UINT_PTR>(next + 1));
    return index;
}

int CListCtrl::GetSelectionMark() const { return List().selectionMark; }
int CListCtrl::SetSelectionMark(int index) { return std::exchange(List().selectionMark, index); }

BOOL CListCtrl::EnsureVisible(int index, BOOL) {
    auto& list = List();
    if (!list.Valid(index)) return FALSE;
    // At least one row, because with a page of 0 the formula below would scroll to the row after
    // index.
    const int page = std::max(1, GetCountPerPage());
    if (index < list.top) {
        list.top = index;
    } else if (index >= list.top + page) {
        // Scrolls just far enough to make index the last full row: with five rows a page, row 7
        // gives a top of 3, showing 3 to 7.
        list.top = index - page + 1;
    }
    return TRUE;
}

int CListCtrl::GetCountPerPage() const {
    CRect client;
    GetClientRect(&client);
    // The header row takes one row in report view.
    const bool header = (GetStyle() & LVS_NOCOLUMNHEADER) == 0;
    // Only whole rows count: a client area ten and a half rows high holds nine under a header.
    return std::max(0, client.Height() / kRowHeight - (header ? 1 : 0));
}

DWORD CListCtrl::GetExtendedStyle() const { return List().extendedStyle; }
DWORD CListCtrl::SetExtendedStyle(DWORD style) { return std::exchange(List().extendedStyle, style); }

CImageList* CListCtrl::SetImageList(CImageList* images, int kind) {
    if (kind < 0 || kind > 2) return nullptr;
    // Returns the list set before, so the caller can put it back or release it.
    return std::exchange(List().images[kind], images);
}

BOOL CListCtrl::GetItemRect(int index, CRect* rect, UINT) const {
    if (!rect || !List().Valid(index)) return FALSE;
    const bool header = (GetStyle() & LVS_NOCOLUMNHEADER) == 0;
    // Client position after scrolling, one row lower when there is a header: row 4 with a top of 2
    // starts at three row heights. Rows above top land on or above the header.
    const int top = (index - List().top + (header ? 1 : 0)) * kRowHeight;
    int width = 0;
    // A row is as wide as its columns together. With no columns, or all of width 0, the rectangle
    // is empty and HitTest cannot find the row.
    for (const auto& column : List().columns) width += column.width;
    *rect = CRect(0, top, width, top + kRowHeight);
    return TRUE;
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
    LVHITTESTINFO info;
    info.pt = point;
    const int index = HitTest(&info);
    if (flags) *flags = info.flags;
    return index;
}

int CListCtrl::HitTest(LVHITTESTINFO* info) const {
    if (!info) return -1;
    info->flags = LVHT_NOWHERE;
    info->iItem = -1;
    // Starts at the first visible row, so rows scrolled off the top are never hit even though
    // their rectangles may overlap the header.
    for (int i = List().top; i < GetItemCount(); ++i) {
        CRect rect;
        GetItemRect(i, &rect, 0);
        if (rect.PtInRect(info->pt)) {
            info->flags = LVHT_ONITEMLABEL;
            info->iItem = i;
            return i;
        }
    }
    return -1;
}

// Searches after start without wrapping, so -1 covers the whole list.
int CListCtrl::FindItem(LVFINDINFO* find, int start) const {
    if (!find) return -1;
    const auto& rows = List().rows;
    for (int i = start + 1; i < static_cast<int>(rows.size()); ++i) {
        const auto& row = rows[static_cast<size_t>(i)];
        // LVFI_PARAM decides alone: the text is not looked at, even when psz is set.
        if (find->flags & LVFI_PARAM) {
            if (row.data == static_cast<DWORD_PTR>(find->lParam)) return i;
            continue;
        }
        if (!find->psz) continue;
        const CString wanted(find->psz);
        const CString& text = row.texts.front();
        // Compares the label in column 0 without regard to case. LVFI_PARTIAL matches a beginning,
        // so "ap" finds "Apple" but not "Grape".
        const bool match = (find->flags & LVFI_PARTIAL) ? text.Left(wanted.GetLength()).CompareNoCase(wanted) == 0
                                                        : text.CompareNoCase(wanted) == 0;
        if (match) return i;
    }
    return -1;
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR data) {
    if (!compare) return FALSE;
    auto& rows = List().rows;
    const int markedIndex = List().selectionMark;
    const DWORD_PTR markedData = List().Valid(markedIndex) ? rows[static_cast<size_t>(markedIndex)].data : 0;
    // The callback gets the data of the two rows, not their indexes, so rows need data that tells
    // them apart. Rows it calls equal keep their order, and selection and focus move with the row
    // because the state is part of it.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        return compare(static_cast<LPARAM>(a.data), static_cast<LPARAM>(b.data), static_cast<LPARAM>(data)) < 0;
    });
    if (markedIndex >= 0) {
        // The mark is an index and would now name another row, so the marked row is found again by
        // its data. If several rows share that data, the first one gets the mark.
        auto it =
            std::find_if(rows.begin(), rows.end(), [markedData](const auto& row) { return row.data == markedData; });
        List().selectionMark = it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
    }
    return TRUE;
}

LRESULT CListCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            // A report list has its header from the start, unless it asks for none.
            if ((GetStyle() & LVS_REPORT) && !(GetStyle() & LVS_NOCOLUMNHEADER)) {
                // The header window comes to own its object, as the label edit does, so the object
                // lasts as long as the window. If Create fails the pointer frees it here, and the
                // list goes on without a header.
                auto header = std::make_unique<CHeaderCtrl>();
                CRect client;
                GetClientRect(&client);
                if (header->Create("SysHeader32", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, client.Width(), kRowHeight),
                                   this, 0))
                    header->Record()->defaultObject = std::move(header);
            }
            return 0;
        // The two halves of lParam pass through short, so that a point left of or above the client
        // area stays negative: 0xFFFF is -1, not 65535.
        case WM_RBUTTONDOWN: {
            // The right button picks the item under it, as the left one does.
            const int index = HitTest(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
            SetFocus();
            if (index < 0) return 0;
            // SetItemState clears other selected rows only in single selection lists, so they are
            // cleared here for the other lists too.
            for (int i = 0; i < GetItemCount(); ++i)
                if (i != index && GetItemState(i, LVIS_SELECTED)) SetItemState(i, 0, LVIS_SELECTED);
            SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            SetSelectionMark(index);
            return 0;
        }
        case LVM_GETITEMCOUNT: return GetItemCount();
        case LVM_GETCOLUMNWIDTH: return GetColumnWidth(static_cast<int>(wParam));
        case LVM_SETCOLUMNWIDTH: return SetColumnWidth(static_cast<int>(wParam), static_cast<int>(LOWORD(lParam)));
        default: return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

CEdit* CListCtrl::EditLabel(int index) {
    // A running edit is cancelled first; its typed text is dropped and the parent hears of it
    // before the new edit begins.
    EndEditLabelNow(TRUE);
    if (!(GetStyle() & LVS_EDITLABELS) || !List().Valid(index)) return nullptr;
    NMLVDISPINFO begin;
    begin.hdr.code = LVN_BEGINLABELEDIT;
    begin.item.mask = LVIF_TEXT | LVIF_PARAM;
    begin.item.iItem = index;
    begin.item.lParam = static_cast<LPARAM>(GetItemData(index));
    // A copy, because pszText must point to writable characters that last through the
    // notification. The edit itself is filled from the item's own text afterwards, so what a
    // handler writes here is not used.
    std::string text = GetItemText(index, 0).str();
    begin.item.pszText = text.data();
    // A nonzero answer refuses the edit. The window and the row are checked again because the
    // handler may have removed either.
    if (SendNotifyToParent(begin.hdr) != 0 || !IsWindow() || !List().Valid(index)) return nullptr;
    // Scrolling comes before GetItemRect, since the place of the edit depends on top.
    EnsureVisible(index, FALSE);
    CRect place;
    GetItemRect(index, &place, 0);
    CEdit* edit = List().labelEditor.Begin(*this, place, GetItemText(index, 0));
    if (edit != nullptr) List().editItem = index;
    return edit;
}

CEdit* CListCtrl::GetEditControl() const { return List().labelEditor.Edit(); }

// editItem counts only while the edit exists, so the edit is checked first.
int CListCtrl::GetEditItem() const { return List().labelEditor.Active() ? List().editItem : -1; }

// Returns whether there was an edit to end, not whether the text was accepted. A cancelled edit
// still sends LVN_ENDLABELEDIT, with a null pszText.
BOOL CListCtrl::EndEditLabelNow(BOOL cancel) {
    ListViewState& list = List();
    if (!list.labelEditor.Active()) return FALSE;
    const int index = list.editItem;
    // Cleared before the edit is destroyed: losing the window can bring another call here, which
    // then finds no active edit and returns.
    list.editItem = -1;
    const std::optional<CString> typed = list.labelEditor.End(cancel != FALSE);
    if (!list.Valid(index)) return TRUE;
    NMLVDISPINFO end;
    end.hdr.code = LVN_ENDLABELEDIT;
    end.item.mask = LVIF_TEXT | LVIF_PARAM;
    end.item.iItem = index;
    end.item.lParam = static_cast<LPARAM>(GetItemData(index));
    std::string text = typed ? typed->str() : std::string();
    end.item.pszText = typed ? text.data() : nullptr;
    // The typed text becomes the label only when the parent answers nonzero. It is stored from
    // typed, not from the buffer the parent saw, so changes made there are not kept.
    if (SendNotifyToParent(end.hdr) != 0 && typed && IsWindow() && List().Valid(index)) SetItemText(index, 0, *typed);
    return TRUE;
}
