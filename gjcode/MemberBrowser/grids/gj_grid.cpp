/*
 * Turns model rows into grid rows and styles the cells by their record items. Bind must come
 * first, as it makes the columns and the header; AddRow then inserts a row, gives its cells their
 * types and options, and has FillRow write names, project settings and colours. One class serves
 * steel and bolts: steel_ picks the code mapping, the row length and the cell rules. Focus moves
 * and Delete go out through SelChange and Del.
 */
#include "gj_grid.h"

#include "PvProjectStore/FloorData.h"
#include "active_control.h"
#include "section_helpers.h"

namespace memberbrowser {

IMPLEMENT_DYNAMIC(CGjGrid, CEnterGrid)

BEGIN_MESSAGE_MAP(CGjGrid, CEnterGrid)
ON_WM_SETFOCUS()
ON_WM_KEYDOWN()
ON_NOTIFY_REFLECT_EX(GVN_SELCHANGED, OnFocusMoved)
END_MESSAGE_MAP()

namespace {

// The codes whose value is a "follow the project" code, and that code.
constexpr const char* kFollowMaterial = "6";
constexpr const char* kFollowBoltKind = "6";
// Not a follow code: FillRow treats a bolt row whose kind is "5" as an anchor row.
constexpr const char* kAnchorBoltKind = "5";
constexpr const char* kFollowBoltGrade = "9";
// Passed as the member kind when the project material of a bolt row is looked up, in place of
// memberKind_.
constexpr const char* kAnchorMemberKind = "锚栓";

int RowImageOfState(const CString& state) {
    if (state == "0") return 2;
    if (state == "1") return 1;
    return 0;
}

CString ProjectMaterial(const CString& memberKind) {
    CString material;
    CIFloorData::GetGJCZInfo(memberKind, material);
    return material;
}

}  // namespace

void CGjGrid::OnSetFocus(CWnd* previous) {
    CEnterGrid::OnSetFocus(previous);
    // The edit commands now address this grid.
    SetActiveControl(this);
}

void CGjGrid::OnKeyDown(UINT key, UINT, UINT) {
    if (key == VK_DELETE) Del();
}

BOOL CGjGrid::OnFocusMoved(NMHDR*, LRESULT*) {
    SelChange();
    // FALSE lets the reflected notification go on to the parent window as well.
    return FALSE;
}

void CGjGrid::Bind(const CDataRecord* record) {
    record_ = record;
    const int columns = record ? record->GetCount() : 0;
    // Going to zero rows first drops the old data rows and their ids before the columns change. A
    // null record leaves the grid with no columns.
    SetRowCount(0);
    SetColumnCount(columns);
    SetRowCount(1);
    SetFixedRowCount(1);
    SetFixedColumnCount(columns > 0 ? 1 : 0);
    for (int column = 0; column < columns; ++column) {
        SetItemText(0, column, record->GetAt(column).Name);
        SetItemFormat(0, column, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SetColumnWidth(column, record->GetAt(column).Width);
    }
    AutoSizeColumns();
}

int CGjGrid::CodeOfColumn(int column) const { return steel_ ? SteelCodeOfColumn(column) : BoltCodeOfColumn(column); }
int CGjGrid::ColumnOfCode(int code) const { return steel_ ? SteelColumnOfCode(code) : BoltColumnOfCode(code); }

CString CGjGrid::TextOfCode(int row, int code) const {
    const int column = ColumnOfCode(code);
    // A code that has no column in the bound layout reads as empty text.
    return column < 0 ? CString() : GetItemText(row, column);
}

void CGjGrid::Renumber(int from) {
    CString number;
    // The header row is never numbered, even when from is 0. With one header row the index is also
    // the number shown, so the first data row gets "1".
    for (int row = std::max(from, GetFixedRowCount()); row < GetRowCount(); ++row) {
        number.Format("%i", row);
        SetItemText(row, 0, number);
    }
}

int CGjGrid::AddRow(const CStringArray& strings, INT_PTR first, int at, bool anchor) {
    CString number;
    // An appended row is numbered by the count before it: a header and two data rows make 3, which
    // is the index the new row takes.
    number.Format("%i", at < 0 ? GetRowCount() : at);
    const int row = InsertRow(number, at);
    if (row < 0) return row;
    // A row put in the middle pushes the later ones down, so their numbers must be written again.
    if (at >= 0) Renumber(row);
    SetRowHeight(row, kRowHeight);
    // Styling comes before filling: FillRow decides last which of the bolt grade and material
    // cells is read-only.
    for (int column = 0; column < GetColumnCount(); ++column) StyleCell(row, column, anchor);
    FillRow(strings, first, row);
    EnsureVisible(row, 0);
    Invalidate();
    return row;
}

void CGjGrid::StyleCell(int row, int column, bool anchor) {
    if (record_ == nullptr || column >= record_->GetCount()) return;
    const CFieldItem& item = record_->GetAt(column);
    const int code = CodeOfColumn(column);
    if (item.Type == "COMBO") {
        SetCellType(row, column, RUNTIME_CLASS(CGridCellCombo));
        CStringArray options;
        if (steel_ && code == 3) SteelGradeOptions(options);
        // Bolt material can be chosen for anchor rows alone; on other rows the list stays empty.
        if (!steel_ && code == 1 && anchor) SteelGradeOptions(options);
        if (!steel_ && code == 2) BoltKindOptions(options, anchor);
        if (!steel_ && code == 3) BoltGradeOptions(options, anchor);
        if (!steel_ && code == 4) DiameterOptions(options, anchor);
        // The cast relies on SetCellType above having made this cell a combo.
        static_cast<CGridCellCombo*>(GetCell(row, column))->SetOptions(options);
    } else if (item.Type == "READONLY" && column >= GetFixedColumnCount()) {
        SetItemState(row, column, GetItemState(row, column) | GVIS_READONLY);
        // Kind and size are chosen through the pop-ups, so they are not marked as worked out.
        if (!(steel_ && (item.ID == "RID_SECTYPE" || item.ID == "RID_SECSPEC"))) SetItemBkColour(row, column, kYellow);
    }
}

void CGjGrid::FillRow(const CStringArray& strings, INT_PTR first, int row) {
    // A row that would run past the end of the strings is left unfilled. For steel, first = 13
    // needs at least 26 strings.
    if (first < 0 || first + StringsPerRow() > strings.GetSize()) return;
    // Taken from the row's own kind value, so a refill follows a kind that has changed since
    // AddRow.
    const bool anchor = !steel_ && (strings[first + 2] == kAnchorBoltKind);
    for (int column = 0; column < GetColumnCount(); ++column) {
        const int code = CodeOfColumn(column);
        if (code == 0) {
            // The id is kept as item data on the code 0 cell, and RowId reads it back from column
            // 0. The state is the row's last string: offset 12 for steel, 8 for bolts.
            SetItemData(row, column, std::atol(strings[first].GetString()));
            SetItemImage(row, column, RowImageOfState(strings[first + StringsPerRow() - 1]));
        } else if (steel_) {
            FillSteelCell(row, column, code, strings, first);
        } else {
            FillBoltCell(row, column, code, strings, first, anchor);
        }
    }
    if (steel_) return;
    const int grade = ColumnOfCode(3);
    const int material = ColumnOfCode(1);
    auto setWritable = [this, row](int column, bool writable) {
        if (column < 0) return;
        const UINT state = GetItemState(row, column) & ~(GVIS_FOCUSED | GVIS_SELECTED);
        SetItemState(row, column, writable ? state & ~GVIS_READONLY : state | GVIS_READONLY);
        if (writable) return;
        SetItemText(row, column, "");
        SetItemFgColour(row, column, CLR_DEFAULT);
    };
    // A bolt row has either a grade or a material, never both open: anchors take the material,
    // others the grade. The closed cell is also blanked, so this must follow the loop that filled
    // it.
    setWritable(grade, !anchor);
    setWritable(material, anchor);
}

// Shows the project's value in black when the code equals followCode, otherwise the row's own
// value. For a bolt grade, "9" shows the project grade; another code shows its own name in red.
// With redWhenOwn false the text stays black either way.
void CGjGrid::ShowSetting(int row, int column, const CString& code, const CString& followCode,
                          const CString& projectText, const CString& ownText, bool redWhenOwn) {
    const bool follows = code == followCode;
    SetItemText(row, column, follows ? projectText : ownText);
    SetItemFgColour(row, column, follows || !redWhenOwn ? kBlack : kRed);
}

void CGjGrid::FillSteelCell(int row, int column, int code, const CStringArray& strings, INT_PTR first) {
    const CString& value = strings[first + code];
    switch (code) {
        case 1: SetItemText(row, column, SectionKindNameOfText(value)); break;
        case 3:
            // The project material depends on the member kind, so SetMemberKind has to be called
            // before the rows are filled.
            ShowSetting(row, column, value, kFollowMaterial, ProjectMaterial(memberKind_), SteelGradeNameOfText(value),
                        true);
            break;
        default: SetItemText(row, column, value); break;
    }
}

void CGjGrid::FillBoltCell(int row, int column, int code, const CStringArray& strings, INT_PTR first, bool anchor) {
    const CString& value = strings[first + code];
    switch (code) {
        case 1:
            ShowSetting(row, column, value, kFollowMaterial, ProjectMaterial(kAnchorMemberKind),
                        SteelGradeNameOfText(value), true);
            break;
        case 2: {
            CString projectKind;
            CString projectGrade;
            CIFloorData::GetGJDJInfo(projectKind, projectGrade);
            // An anchor row always has its own kind, "5", so red would mark nothing there and is
            // turned off.
            ShowSetting(row, column, value, kFollowBoltKind, projectKind, BoltKindNameOfText(value), !anchor);
            break;
        }
        case 3: {
            CString projectKind;
            CString projectGrade;
            CIFloorData::GetGJDJInfo(projectKind, projectGrade);
            ShowSetting(row, column, value, kFollowBoltGrade, projectGrade, BoltGradeNameOfText(value), true);
            break;
        }
        default: SetItemText(row, column, value); break;
    }
}

}  // namespace memberbrowser
