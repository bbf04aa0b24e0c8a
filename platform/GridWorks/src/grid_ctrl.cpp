/*
 * Stores the grid's cells and runs its edits. Each row owns its cells, and the row heights and
 * column widths are kept in step with the rows and columns, so every change of shape has to update
 * them together. Focus and selection are held as positions, not in the cells, and are shifted or
 * cleared when rows move. An edit passes from EditCell through the parent's notifications to
 * OnEndEditCell, which derived grids extend.
 */
#include <algorithm>

#include "GridWorks/GridCtrl.h"

IMPLEMENT_DYNAMIC(CGridCellBase, CObject)
IMPLEMENT_DYNCREATE(CGridCell, CGridCellBase)
IMPLEMENT_DYNCREATE(CGridCellCombo, CGridCell)
IMPLEMENT_DYNAMIC(CGridCtrl, CWnd)

void CGridCellBase::CopyFrom(const CGridCellBase& other) {
    // Only the fields shared by all cell types are copied; a combo's options and style are not.
    m_text = other.m_text;
    m_data = other.m_data;
    m_state = other.m_state;
    m_format = other.m_format;
    m_image = other.m_image;
    m_fgColour = other.m_fgColour;
    m_bkColour = other.m_bkColour;
}

void CGridCellCombo::SetOptions(const CStringArray& options) {
    options_.clear();
    for (INT_PTR i = 0; i < options.GetSize(); ++i) options_.push_back(options[i]);
}

bool CGridCellCombo::Accepts(const CString& text) const {
    // Both low bits set mean a pure list; any other style takes free text.
    if ((style_ & 0x3u) != 0x3u) return true;
    // The text must equal an option exactly, so a list without options takes nothing, and empty
    // text passes only if it is an option.
    return std::find(options_.begin(), options_.end(), text) != options_.end();
}

// The shape comes first because a fixed count larger than the grid enlarges it: one row with two
// fixed rows ends up as two rows.
CGridCtrl::CGridCtrl(int rows, int columns, int fixedRows, int fixedColumns) {
    SetColumnCount(columns);
    SetRowCount(rows);
    SetFixedRowCount(fixedRows);
    SetFixedColumnCount(fixedColumns);
}

CGridCtrl::~CGridCtrl() = default;

BOOL CGridCtrl::Create(const CRect& rect, CWnd* parent, UINT id, DWORD style) {
    return CWnd::Create("MFCGridCtrl", "", style, rect, parent, id);
}

std::unique_ptr<CGridCellBase> CGridCtrl::MakeCell(int row, int col) const {
    auto cell = std::make_unique<CGridCell>();
    // The flag follows the fixed counts at the time of creation; the SetFixed methods mark
    // existing cells again when those counts change.
    if (row < fixedRows_ || col < fixedColumns_) cell->m_state |= GVIS_FIXED;
    return cell;
}

bool CGridCtrl::IsValid(int row, int col) const {
    return row >= 0 && row < GetRowCount() && col >= 0 && col < columns_;
}

CGridCellBase* CGridCtrl::GetCell(int row, int col) const {
    return IsValid(row, col) ? rows_[static_cast<size_t>(row)][static_cast<size_t>(col)].get() : nullptr;
}

// A focus or selection that no longer fits is dropped, not moved to the nearest cell. Testing the
// maximum is enough, as a valid range never has a minimum above it.
void CGridCtrl::ClampFocusAndSelection() {
    if (!IsValid(focus_.row, focus_.col)) focus_ = CCellID();
    if (selection_.IsValid() && (selection_.GetMaxRow() >= GetRowCount() || selection_.GetMaxCol() >= columns_))
        selection_ = CCellRange();
}

BOOL CGridCtrl::SetRowCount(int rows) {
    if (rows < 0) return FALSE;
    const int before = GetRowCount();
    rows_.resize(static_cast<size_t>(rows));
    rowHeights_.resize(static_cast<size_t>(rows), defaultHeight_);
    // The new rows are still empty after the resize, so each gets exactly columns_ cells.
    // Shrinking destroys the cells of the removed rows.
    for (int r = before; r < rows; ++r)
        for (int c = 0; c < columns_; ++c) rows_[static_cast<size_t>(r)].push_back(MakeCell(r, c));
    fixedRows_ = std::min(fixedRows_, rows);
    ClampFocusAndSelection();
    return TRUE;
}

BOOL CGridCtrl::SetColumnCount(int columns) {
    if (columns < 0) return FALSE;
    for (int r = 0; r < GetRowCount(); ++r) {
        auto& cells = rows_[static_cast<size_t>(r)];
        cells.resize(static_cast<size_t>(columns));
        // The resize leaves null pointers in the new slots, and they must be filled because other
        // methods use a valid cell without a null check. columns_ still holds the old count here
        // and changes only after the loop.
        for (int c = columns_; c < columns; ++c) cells[static_cast<size_t>(c)] = MakeCell(r, c);
    }
    columns_ = columns;
    columnWidths_.resize(static_cast<size_t>(columns), defaultWidth_);
    fixedColumns_ = std::min(fixedColumns_, columns);
    ClampFocusAndSelection();
    return TRUE;
}

namespace {
void MarkFixed(CGridCellBase* cell, bool fixed) {
    if (!cell) return;
    if (fixed) {
        cell->m_state |= GVIS_FIXED;
    } else {
        cell->m_state &= ~GVIS_FIXED;
    }
}
}  // namespace

BOOL CGridCtrl::SetFixedRowCount(int rows) {
    if (rows < 0) return FALSE;
    if (rows > GetRowCount()) SetRowCount(rows);
    fixedRows_ = rows;
    // Each cell is marked again, since a cell outside the fixed rows may still lie in a fixed
    // column. Going from two fixed rows to one frees row 1 except in its fixed columns.
    for (int r = 0; r < GetRowCount(); ++r)
        for (int c = 0; c < columns_; ++c) MarkFixed(GetCell(r, c), IsCellFixed(r, c));
    return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int columns) {
    if (columns < 0) return FALSE;
    if (columns > columns_) SetColumnCount(columns);
    fixedColumns_ = columns;
    for (int r = 0; r < GetRowCount(); ++r)
        for (int c = 0; c < columns_; ++c) MarkFixed(GetCell(r, c), IsCellFixed(r, c));
    return TRUE;
}

int CGridCtrl::InsertRow(LPCTSTR heading, int before) {
    // Without columns there is no cell to hold the heading.
    if (columns_ == 0) return -1;
    // A position that is negative or past the end appends.
    const int row = (before < 0 || before > GetRowCount()) ? GetRowCount() : before;
    std::vector<std::unique_ptr<CGridCellBase>> cells;
    for (int c = 0; c < columns_; ++c) cells.push_back(MakeCell(row, c));
    cells.front()->m_text = heading ? heading : "";
    rows_.insert(rows_.begin() + row, std::move(cells));
    rowHeights_.insert(rowHeights_.begin() + row, defaultHeight_);
    // The focus stays with its cell: inserting at row 2 moves a focus in row 5 to row 6. The
    // selection is cleared instead, and neither change notifies the parent.
    if (focus_.IsValid() && focus_.row >= row) ++focus_.row;
    selection_ = CCellRange();
    Invalidate();
    return row;
}

BOOL CGridCtrl::DeleteRow(int row) {
    if (row < 0 || row >= GetRowCount()) return FALSE;
    rows_.erase(rows_.begin() + row);
    rowHeights_.erase(rowHeights_.begin() + row);
    // Removing a header row lowers the fixed count, so the row that moves up does not become
    // fixed.
    if (row < fixedRows_) --fixedRows_;
    // The focus goes with its deleted row; a focus further down moves up by one to stay on its
    // cell.
    if (focus_.row == row) {
        focus_ = CCellID();
    } else if (focus_.row > row) {
        --focus_.row;
    }
    selection_ = CCellRange();
    Invalidate();
    return TRUE;
}

void CGridCtrl::DeleteNonFixedRows() {
    while (GetRowCount() > fixedRows_) DeleteRow(GetRowCount() - 1);
}

BOOL CGridCtrl::DeleteAllItems() {
    // The columns go as well, so InsertRow returns -1 until SetColumnCount has been called again.
    rows_.clear();
    rowHeights_.clear();
    columnWidths_.clear();
    columns_ = fixedRows_ = fixedColumns_ = 0;
    focus_ = CCellID();
    selection_ = CCellRange();
    return TRUE;
}

BOOL CGridCtrl::SetCellType(int row, int col, const CRuntimeClass* cellClass) {
    if (!IsValid(row, col) || !cellClass || !cellClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase))) return FALSE;
    auto* made = static_cast<CGridCellBase*>(cellClass->CreateObject());
    // CreateObject gives null for a class declared without dynamic creation, such as CGridCellBase
    // itself.
    if (!made) return FALSE;
    std::unique_ptr<CGridCellBase> cell(made);
    auto& slot = rows_[static_cast<size_t>(row)][static_cast<size_t>(col)];
    // The new cell takes over text, data, state and looks before the old one is destroyed.
    // Pointers from an earlier GetCell for this position are invalid afterwards, and combo options
    // have to be set on the new cell.
    cell->CopyFrom(*slot);
    slot = std::move(cell);
    return TRUE;
}

BOOL CGridCtrl::SetItemText(int row, int col, LPCTSTR text) {
    CGridCellBase* cell = GetCell(row, col);
    if (!cell) return FALSE;
    cell->m_text = text ? text : "";
    return TRUE;
}

CString CGridCtrl::GetItemText(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->m_text : CString();
}

BOOL CGridCtrl::SetItemData(int row, int col, LPARAM data) { return SetField(row, col, &CGridCellBase::m_data, data); }

LPARAM CGridCtrl::GetItemData(int row, int col) const { return GetField(row, col, &CGridCellBase::m_data, LPARAM(0)); }

// Replaces the whole state: passing only GVIS_READONLY also clears GVIS_MODIFIED.
BOOL CGridCtrl::SetItemState(int row, int col, UINT state) {
    CGridCellBase* cell = GetCell(row, col);
    if (!cell) return FALSE;
    // Fixed is the grid's to say.
    cell->m_state = (state & ~GVIS_FIXED) | (IsCellFixed(row, col) ? GVIS_FIXED : 0u);
    return TRUE;
}

UINT CGridCtrl::GetItemState(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    if (!cell) return 0;
    UINT state = cell->m_state;
    // Focus and selection are added from the grid's own positions, so moving them needs no change
    // to the cells.
    if (focus_ == CCellID(row, col)) state |= GVIS_FOCUSED;
    if (selection_.InRange(row, col)) state |= GVIS_SELECTED;
    return state;
}

BOOL CGridCtrl::SetItemFormat(int row, int col, UINT format) {
    return SetField(row, col, &CGridCellBase::m_format, format);
}

BOOL CGridCtrl::SetItemFgColour(int row, int col, COLORREF colour) {
    return SetField(row, col, &CGridCellBase::m_fgColour, colour);
}

COLORREF CGridCtrl::GetItemFgColour(int row, int col) const {
    return GetField(row, col, &CGridCellBase::m_fgColour, COLORREF(CLR_DEFAULT));
}

BOOL CGridCtrl::SetItemBkColour(int row, int col, COLORREF colour) {
    return SetField(row, col, &CGridCellBase::m_bkColour, colour);
}

BOOL CGridCtrl::SetItemImage(int row, int col, int image) { return SetField(row, col, &CGridCellBase::m_image, image); }

int CGridCtrl::GetItemImage(int row, int col) const { return GetField(row, col, &CGridCellBase::m_image, int(-1)); }

bool CGridCtrl::IsCellEditable(int row, int col) const {
    const CGridCellBase* cell = GetCell(row, col);
    // The grid, the cell's position and its own state must all permit the edit; a cell that does
    // not exist is not editable.
    return cell && editable_ && !IsCellFixed(row, col) && !(cell->m_state & GVIS_READONLY);
}

BOOL CGridCtrl::SetRowHeight(int row, int height) {
    if (row < 0 || row >= GetRowCount()) return FALSE;
    rowHeights_[static_cast<size_t>(row)] = height;
    return TRUE;
}

int CGridCtrl::GetRowHeight(int row) const {
    return row >= 0 && row < GetRowCount() ? rowHeights_[static_cast<size_t>(row)] : 0;
}

BOOL CGridCtrl::SetColumnWidth(int col, int width) {
    if (col < 0 || col >= columns_) return FALSE;
    columnWidths_[static_cast<size_t>(col)] = width;
    return TRUE;
}

int CGridCtrl::GetColumnWidth(int col) const {
    return col >= 0 && col < columns_ ? columnWidths_[static_cast<size_t>(col)] : 0;
}

void CGridCtrl::AutoSizeColumn(int col) {
    if (col < 0 || col >= columns_) return;
    int widest = 0;
    for (int r = 0; r < GetRowCount(); ++r) widest = std::max(widest, GetItemText(r, col).GetLength());
    // A longest text of 10 bytes gives 88 pixels, and an empty column gets 8. Header rows are
    // measured too.
    columnWidths_[static_cast<size_t>(col)] = widest * 8 + 8;
}

void CGridCtrl::AutoSizeColumns() {
    for (int c = 0; c < columns_; ++c) AutoSizeColumn(c);
}

CCellID CGridCtrl::SetFocusCell(int row, int col) {
    const CCellID previous = focus_;
    // An invalid position clears the focus.
    focus_ = IsValid(row, col) ? CCellID(row, col) : CCellID();
    // The parent is told only of a real change, and after focus_ is set, so its handler reads the
    // new cell.
    if (!(previous == focus_)) SendGridNotify(GVN_SELCHANGED, focus_.row, focus_.col);
    return previous;
}

void CGridCtrl::SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol, BOOL) {
    if (singleRow_ && minRow != maxRow) maxRow = minRow;
    const CCellRange wanted(minRow, minCol, maxRow, maxCol);
    const bool inside = wanted.IsValid() && IsValid(minRow, minCol) && IsValid(maxRow, maxCol);
    // A range reaching outside the grid clears the selection; it is not clipped.
    selection_ = inside ? wanted : CCellRange();
}

void CGridCtrl::EnsureVisible(int row, int) {
    if (row < fixedRows_ || row >= GetRowCount()) return;
    CRect client;
    GetClientRect(&client);
    int height = 0;
    for (int r = 0; r < fixedRows_; ++r) height += GetRowHeight(r);
    // Counts the rows that fit below the headers at the default height, whatever their own
    // heights. A client height of 200 with one 20-pixel header row leaves room for 9.
    const int room = std::max(1, (client.Height() - height) / std::max(1, defaultHeight_));
    if (row < topRow_) topRow_ = row;
    // Scrolls just far enough to make the row the last visible one: with room for 9, row 15 gives
    // top row 7, showing rows 7 to 15.
    if (row >= topRow_ + room) topRow_ = row - room + 1;
    topRow_ = std::max(topRow_, fixedRows_);
}

void CGridCtrl::SetModified(BOOL modified, int row, int col) {
    // A negative row addresses the flag of the grid as a whole.
    if (row < 0) {
        modified_ = modified != FALSE;
        return;
    }
    if (CGridCellBase* cell = GetCell(row, col)) {
        if (modified) {
            cell->m_state |= GVIS_MODIFIED;
        } else {
            cell->m_state &= ~GVIS_MODIFIED;
        }
    }
}

LRESULT CGridCtrl::SendGridNotify(UINT code, int row, int col) {
    // Without a window the answer is 0, which callers read as consent, so edits also work before
    // the control is created.
    if (!IsWindow()) return 0;
    NM_GRIDVIEW notify;
    notify.hdr.code = code;
    notify.iRow = row;
    notify.iColumn = col;
    return SendNotifyToParent(notify.hdr);
}

bool CGridCtrl::EditCell(int row, int col, const CString& text) {
    if (!IsCellEditable(row, col) || !GetCell(row, col)->Accepts(text)) return false;
    // The focus moves before the parent is asked, so it stays on this cell even if the edit is
    // refused.
    SetFocusCell(row, col);
    if (SendGridNotify(GVN_BEGINLABELEDIT, row, col) < 0) return false;
    // Read after the begin notification, so text the parent set in its handler is what a later
    // refusal restores.
    const CString old = GetItemText(row, col);
    SetItemText(row, col, text);
    SetModified(TRUE, row, col);
    modified_ = true;
    // The result is ignored: EditCell returns true even if the parent had the old text put back,
    // and the modified marks stay set.
    OnEndEditCell(row, col, old);
    return true;
}

bool CGridCtrl::OnEndEditCell(int row, int col, const CString& oldText) {
    // The new text is already in the cell, so the parent can read it from the grid before
    // answering; a negative answer rejects it.
    const bool kept = SendGridNotify(GVN_ENDLABELEDIT, row, col) >= 0;
    if (!kept) SetItemText(row, col, oldText);
    Invalidate();
    return kept;
}
