/*
 * Shows the sizes of one catalogue type as rows under a heading row, with the name in column 0 and
 * one parameter in each further column. ShowType rebuilds the grid, adds the stored sizes and
 * sorts them by value. The item data of column 0 ties a row to its size id, or marks it as not
 * stored yet, and the text colour of the value cells tells the user's sizes from the catalogue's.
 * Editing and deleting rely on both, so they must stay with their row.
 */
#include "sec_size_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CSecSizeGrid, CEnterGrid)

namespace {

// More than decoration: IsUserRow reads this colour back to decide whether a row is the user's.
constexpr COLORREF kUserSizeColour = RGB(255, 0, 0);
constexpr double kSameValue = 0.000001;

double CellNumber(const CString& text) { return std::atof(text.GetString()); }

}  // namespace

// Looks the type up by id on each call instead of keeping a pointer, which would dangle once the
// catalogue is cleared. Null when the type is gone.
PvSteelSecType* CSecSizeGrid::ShownType() const {
    PvSteelSecType* type = nullptr;
    return PvSteelSecMgr::FindSecType(m_shownTypeId, type) ? type : nullptr;
}

int CSecSizeGrid::ShownParamCount(const PvSteelSecType& type) const {
    return type.GetParamTableCount(PvSteelSecType::AllShown);
}

// An unknown id leaves the grid as it was.
void CSecSizeGrid::ShowType(const PvSecTypeID& id) {
    PvSteelSecType* type = nullptr;
    if (!PvSteelSecMgr::FindSecType(id, type)) return;
    // Must be set before rows are added, because AddSizeRow and RefreshRowValues find the type
    // through it.
    m_shownTypeId = id;
    const int params = ShownParamCount(*type);
    // Shrinking to the heading row drops the sizes of the type shown before.
    SetRowCount(1);
    SetColumnCount(params + 1);
    SetFixedRowCount(1);
    SetFixedColumnCount(1);
    SetItemText(0, 0, "规格名称");
    for (int col = 1; col <= params; ++col) {
        CString shown;
        type->GetShowName(col - 1, shown);
        SetItemText(0, col, shown);
    }
    for (int col = 0; col <= params; ++col) {
        SetItemState(0, col, GetItemState(0, col) | GVIS_READONLY);
        SetItemFormat(0, col, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    const PvSteelSec* size = nullptr;
    for (bool more = type->GetFirstSecSize(size); more; more = type->GetNextSecSize(*size, size)) AddSizeRow(*size);
    SortRows();
    AutoSizeColumns();
    if (GetRowCount() > 1) EnsureVisible(1, 0);
}

// The leading blank that marks a user's size is not shown but turned into the colour. Other sizes
// get read-only cells instead. Returns 0, the heading row, when no type is shown.
int CSecSizeGrid::AddSizeRow(const PvSteelSec& size, int at) {
    if (!ShownType()) return 0;
    CString shown = size.SizeName();
    const bool user = !shown.IsEmpty() && shown[0] == ' ';
    shown.TrimLeft(' ');
    const int row = InsertRow(shown, at);
    SetItemData(row, 0, size.SectionID().GetSecSizeID());
    for (int col = 1; col < GetColumnCount(); ++col) {
        if (user) {
            SetItemFgColour(row, col, kUserSizeColour);
        } else {
            SetItemState(row, col, GetItemState(row, col) | GVIS_READONLY);
        }
    }
    RefreshRowValues(row, size);
    EnsureVisible(row, 0);
    return row;
}

int CSecSizeGrid::NewSizeRow() {
    if (!ShownType()) return 0;
    const int row = InsertRow("New SecSize");
    SetItemData(row, 0, kNewRow);
    // Zeros keep the row from being stored until each dimension has been entered.
    for (int col = 1; col < GetColumnCount(); ++col) SetItemText(row, col, "0");
    EnsureVisible(row, 0);
    return row;
}

// Column 0 is not touched, so a changed name has to be set separately.
bool CSecSizeGrid::RefreshRowValues(int row, const PvSteelSec& size) {
    const PvSteelSecType* type = ShownType();
    if (!type || row < 0 || row >= GetRowCount()) return false;
    for (int col = 1; col < GetColumnCount(); ++col) {
        CString name;
        CString value;
        type->GetParamName(col - 1, name);
        size.GetParamValue(name, value);
        SetItemText(row, col, value);
    }
    return true;
}

void CSecSizeGrid::MarkUserRow(int row) {
    for (int col = 1; col < GetColumnCount(); ++col) SetItemFgColour(row, col, kUserSizeColour);
}

// Column 1 is enough, since the colour is set on all value columns together.
bool CSecSizeGrid::IsUserRow(int row) const { return GetItemFgColour(row, 1) == kUserSizeColour; }

// The first column that differs decides: 300, 200, 8 against 300, 200, 10 is settled by the third.
// Values are compared as numbers, as text would put "10" before "8".
bool CSecSizeGrid::RowGreater(int a, int b) const {
    for (int col = 1; col < GetColumnCount(); ++col) {
        const double left = CellNumber(GetItemText(a, col));
        const double right = CellNumber(GetItemText(b, col));
        if (std::fabs(left - right) >= kSameValue) return left > right;
    }
    return false;
}

// The item data moves along with the text; otherwise a row would show one size and delete another.
void CSecSizeGrid::SwapRows(int a, int b) {
    for (int col = 0; col < GetColumnCount(); ++col) {
        const CString text = GetItemText(a, col);
        const COLORREF colour = GetItemFgColour(a, col);
        const UINT state = GetItemState(a, col);
        const LPARAM data = GetItemData(a, col);
        SetItemText(a, col, GetItemText(b, col));
        SetItemFgColour(a, col, GetItemFgColour(b, col));
        SetItemState(a, col, GetItemState(b, col));
        SetItemData(a, col, GetItemData(b, col));
        SetItemText(b, col, text);
        SetItemFgColour(b, col, colour);
        SetItemState(b, col, state);
        SetItemData(b, col, data);
    }
}

// After each outer pass row i holds the smallest of the remaining rows: 300, 200, 100 becomes 100,
// 300, 200 and then 100, 200, 300.
void CSecSizeGrid::SortRows() {
    for (int i = GetFixedRowCount(); i < GetRowCount(); ++i) {
        for (int j = i + 1; j < GetRowCount(); ++j) {
            if (RowGreater(i, j)) SwapRows(i, j);
        }
    }
    Invalidate();
}

void CSecSizeGrid::SelectSizeRow(short sizeId) {
    for (int row = GetFixedRowCount(); row < GetRowCount(); ++row) {
        // A new row's data is a mark and not an id, so it must not match by chance.
        if (RowSizeId(row) != sizeId || GetItemData(row, 0) == kNewRow) continue;
        EnsureVisible(row, 0);
        SetFocusCell(row, GetFixedColumnCount());
        SetSelectedRange(row, 0, row, GetColumnCount() - 1);
        return;
    }
}

// Appends the rows in ascending order without clearing the list, and leaves out the heading row.
// CtrlDel depends on this order when it deletes from the end.
void CSecSizeGrid::GetSelectedRows(std::vector<int>& rows) const {
    const CCellRange range = GetSelectedCellRange();
    if (!range.IsValid()) return;
    for (int row = std::max(range.GetMinRow(), GetFixedRowCount()); row <= range.GetMaxRow(); ++row)
        rows.push_back(row);
}
