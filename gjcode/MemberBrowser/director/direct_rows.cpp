// The director's work for the material grids: new, delete, duplicate and move rows,
// and cell edits that store the value and recalculate a steel row's weight and area.

#include <cstdlib>

#include "MemberModel/FaceUser.h"
#include "browser_state.h"
#include "component_tree.h"
#include "director/gj_direct.h"
#include "director/typed_values.h"
#include "grids/gj_grid.h"
#include "section_helpers.h"
#include "tree_nodes.h"

namespace memberbrowser {

namespace {

// No is the default button, so a stray Enter neither deletes rows nor accepts a length that leaves
// the figures at 0.
constexpr UINT kAsk = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
// IsSheetKind compares this with the label of a tree node, so the two texts must stay equal;
// otherwise new steel rows come from GridNew instead of GridNew1.
constexpr const char* kSheetBigKind = "板";

// Steel codes.
constexpr int kSectionKind = 1;
constexpr int kSize = 2;
constexpr int kMaterial = 3;
constexpr int kFormula = 4;
constexpr int kLength = 5;
constexpr int kCount = 6;
constexpr int kSingleWeight = 7;
constexpr int kSingleArea = 9;
// Bolt codes.
constexpr int kBoltMaterial = 1;
// The two sets of codes overlap: 1 is the section kind of a steel row but the material of a bolt
// row, and 3 is a steel material but a bolt grade. A code therefore has meaning only together with
// its grid.
constexpr int kBoltKind = 2;
constexpr int kBoltGrade = 3;
constexpr int kBoltLength = 5;
constexpr int kBoltCount = 6;

CString CodeText(int code) {
    CString text;
    text.Format("%d", code);
    return text;
}

// GridChange works on a local copy, so the caller's text stays as it was whatever the call does to
// it. The callers here ignore the returned text and read the whole row back from the model
// instead.
CString Store(long rowId, int code, const CString& value) {
    CString stored = value;
    CFaceUser::GridChange(rowId, code, stored);
    return stored;
}

// Why a typed text cannot be stored in the column of the code; empty when it can.
CString SteelTypedProblem(int code, const CString& text) {
    // Section kind, size and material fall to the default and pass unchecked; an empty text means
    // the edit may go on.
    switch (code) {
        case kFormula: return FormulaProblem(text);
        case kLength: return DimensionProblem("长度", text, false);
        case kCount: return CountProblem(text);
        default: return CString();
    }
}

// The length check passes true as its last argument where the steel one passes false, so the two
// cannot be merged without keeping that difference.
CString BoltTypedProblem(int code, const CString& text) {
    switch (code) {
        case kBoltLength: return DimensionProblem("长度", text, true);
        case kBoltCount: return CountProblem(text);
        default: return CString();
    }
}

}  // namespace

// True means the edit was refused and the caller must stop. This has to run before the first
// Store: putting the old text back in the cell is then enough, since the model has not changed.
bool CGjDirect::RefuseTyped(CGjGrid& grid, int row, int column, const CString& problem, const CString& oldText) {
    if (problem.IsEmpty()) return false;
    ShowMessage(problem, MB_OK | MB_ICONWARNING);
    grid.SetItemText(row, column, oldText);
    return true;
}

// Callers count on the selection work running once, whether or not the focus moves. DuplicateRow,
// for example, returns to the cell that already has the focus, so CtrlSelChange has to be called
// by hand there.
void CGjDirect::FocusCell(CGjGrid& grid, int row, int column) {
    grid.SetSelectedRange(row, column, row, column);
    const CCellID before = grid.GetFocusCell();
    grid.SetFocusCell(row, column);
    // A move of the focus reports itself; staying on the cell does not.
    if (before == grid.GetFocusCell()) CtrlSelChange(&grid);
}

// The row is rebuilt from the model by the id it holds, so model writes and changes of the row's
// id must come first. The attribute list counts data rows from 0, hence the subtraction: with one
// fixed row, grid row 3 is data row 2.
void CGjDirect::RefillRow(CGjGrid& grid, int row) {
    CStringArray strings;
    CFaceUser::GetGjStrAry(grid.RowId(row), grid.IsSteel() ? PV_STEEL : PV_BOLT, &strings);
    if (grid.IsSteel() && tree_ != nullptr && SelectedItem() != nullptr)
        grid.SetMemberKind(MemberKindOfRow(SelectedItem(), row - grid.GetFixedRowCount()));
    grid.FillRow(strings, 0, row);
}

// A non-null item also proves that tree_ is set, because SelectedItem returns null without a tree.
bool CGjDirect::IsSheetKind() const {
    HTREEITEM item = SelectedItem();
    HTREEITEM big = item ? tree_->BigKindOf(item) : nullptr;
    return big != nullptr && tree_->GetItemText(big) == kSheetBigKind;
}

// The model row is made first, then given its defaults, then read back, so the grid shows what the
// model holds. A selection that is neither of the two accepted component kinds adds nothing.
void CGjDirect::NewRow(CGjGrid& grid) {
    HTREEITEM item = SelectedItem();
    if (item == nullptr) return;
    const int kind = tree_->KindOf(item);
    if (kind != CTreeNode::CCOMPONENT && kind != CTreeNode::CPICCOM) return;
    const long component = tree_->IdOf(item);
    // The parameter counts for the bolt grid alone; atoi turns an empty text into 0, which means
    // an ordinary bolt row.
    const bool anchor = !grid.IsSteel() && std::atoi(grid.GetParam(0).GetString()) != 0;
    long rowId = -1;
    if (grid.IsSteel()) {
        rowId = IsSheetKind() ? CFaceUser::GridNew1(component, PV_STEEL) : CFaceUser::GridNew(component, PV_STEEL);
        grid.SetMemberKind(MemberKindOf(item));
    } else {
        rowId = CFaceUser::GridNew(component, PV_BOLT);
        // These defaults are stored as code numbers, not as the labels a user would pick in the
        // cell. An anchor row gets a kind and a material, another bolt row just a grade.
        if (rowId > 0 && anchor) {
            Store(rowId, kBoltKind, "5");
            Store(rowId, kBoltMaterial, "6");
        } else if (rowId > 0) {
            Store(rowId, kBoltGrade, "9");
        }
    }
    // An id of 0 or less means the model made no row, so neither the grid's rows nor the modified
    // mark may change.
    if (rowId <= 0) return;
    CStringArray strings;
    CFaceUser::GetGjStrAry(rowId, grid.IsSteel() ? PV_STEEL : PV_BOLT, &strings);
    const int row = grid.AddRow(strings, 0, -1, anchor);
    MarkModified(1);
    FocusCell(grid, row, grid.GetFixedColumnCount());
    grid.EnsureVisible(row, 0);
    ShowFigures(item);
}

// An empty grid counts as done and gives TRUE; a focus in the fixed rows or an answer other than
// Yes gives FALSE with nothing deleted.
BOOL CGjDirect::DeleteRows(CGjGrid& grid) {
    if (grid.DataRowCount() == 0) return TRUE;
    const CCellID focus = grid.GetFocusCell();
    if (focus.row < grid.GetFixedRowCount()) return FALSE;
    const CCellRange range = grid.GetSelectedCellRange();
    const char* word = grid.IsSteel() ? "型钢" : "螺栓";
    int first = focus.row;
    int last = focus.row;
    // A range of several rows wins over the focus row. Its start is clipped to the first data row:
    // with one fixed row, a range of 0 to 5 deletes rows 1 to 5.
    if (range.IsValid() && range.GetMaxRow() > range.GetMinRow()) {
        first = std::max(range.GetMinRow(), grid.GetFixedRowCount());
        last = range.GetMaxRow();
    }
    CString question;
    if (first == last) {
        question.Format("真的删除第“%i”%s行吗?", focus.row, word);
    } else {
        question.Format("真的删除所选择的多个%s吗?", word);
    }
    if (ShowMessage(question, kAsk) != IDYES) return FALSE;
    // Going from the bottom up keeps the remaining indexes valid. For rows 2 to 4, deleting 4
    // leaves 3 and 2 in place; starting with 2 would shift old row 3 to 2 and skip it.
    for (int row = last; row >= first; --row) {
        HidePopups();
        ClearSection();
        // The model decides first: a row it will not delete stays in the grid, and the loop goes
        // on with the one above.
        if (!CFaceUser::TreeDel(grid.RowId(row))) continue;
        grid.DeleteRow(row);
        grid.Renumber(row);
        if (grid.DataRowCount() > 0) {
            // After the delete, the following row has moved up to this index. If the last row
            // went, the one above takes the focus: of 5 grid rows, deleting row 4 leaves 4 rows
            // and focuses row 3.
            const int next = row < grid.GetRowCount() ? row : grid.GetRowCount() - 1;
            grid.SetSelectedRange(next, focus.col, next, focus.col);
            grid.SetFocusCell(next, focus.col);
        }
        grid.Invalidate();
        MarkModified(1);
    }
    ShowFigures(SelectedItem());
    return TRUE;
}

// The copy goes where the model keeps it, at the end of the component's rows, so the
// grid shows the order that is saved.
BOOL CGjDirect::DuplicateRow(CGjGrid& grid) {
    if (grid.DataRowCount() == 0) return FALSE;
    const CCellID focus = grid.GetFocusCell();
    if (focus.row < grid.GetFixedRowCount()) return FALSE;
    const long copy = CFaceUser::GridCopy(grid.RowId(focus.row));
    if (copy > 0) {
        CStringArray strings;
        CFaceUser::GetGjStrAry(copy, grid.IsSteel() ? PV_STEEL : PV_BOLT, &strings);
        grid.AddRow(strings, 0, -1, false);
        MarkModified(1);
        ShowFigures(SelectedItem());
    }
    // The focus stays on the source row, not on the copy, even when the model made no copy.
    FocusCell(grid, focus.row, focus.col);
    return TRUE;
}

// Swaps the focused row with its neighbour. The model moves first, and if it refuses, the grid is
// left alone; the first data row cannot go up nor the last one down.
BOOL CGjDirect::MoveRow(CGjGrid& grid, bool up) {
    const CCellID focus = grid.GetFocusCell();
    const int firstRow = grid.GetFixedRowCount();
    if (grid.DataRowCount() < 2 || focus.row < firstRow) return FALSE;
    if ((up && focus.row == firstRow) || (!up && focus.row == grid.GetRowCount() - 1)) return FALSE;
    const long id = grid.RowId(focus.row);
    if (!(up ? CFaceUser::MoveUp(static_cast<int>(id)) : CFaceUser::MoveDown(static_cast<int>(id)))) return FALSE;
    const int other = up ? focus.row - 1 : focus.row + 1;
    // Read before the ids are overwritten. Moving row 3 with id 30 up over row 2 with id 20 leaves
    // id 30 in row 2 and id 20 in row 3, and RefillRow then loads both by their new ids.
    const long otherId = grid.RowId(other);
    // Each row takes the other's model row.
    grid.SetItemData(other, 0, id);
    grid.SetItemData(focus.row, 0, otherId);
    RefillRow(grid, other);
    RefillRow(grid, focus.row);
    MarkModified(1);
    FocusCell(grid, other, focus.col);
    return TRUE;
}

// The grid passes row, column, new text and old text as parameters 0 to 3. The typed text is
// checked and, for a length, confirmed before the first write; then come the stores, the
// recalculated figures and the refill from the model.
BOOL CGjDirect::SteelCellEdit() {
    CGjGrid& grid = *steel_;
    const int row = std::atoi(grid.GetParam(0).GetString());
    const int column = std::atoi(grid.GetParam(1).GetString());
    if (row < grid.GetFixedRowCount() || column < 1 || row >= grid.GetRowCount()) return FALSE;
    const CString newText = grid.GetParam(2);
    const CString oldText = grid.GetParam(3);
    const int code = grid.CodeOfColumn(column);
    const bool changed = newText != oldText;
    if (changed && RefuseTyped(grid, row, column, SteelTypedProblem(code, newText), oldText)) return TRUE;
    const long rowId = grid.RowId(row);
    const CString kind = code == kSectionKind ? newText : grid.TextOfCode(row, kSectionKind);
    CString size = code == kSize ? newText : grid.TextOfCode(row, kSize);
    // A new section kind replaces the size with that kind's default, and the figures below are
    // worked out with it.
    if (code == kSectionKind && changed) size = DefaultSize(newText);
    CString length = code == kLength ? newText : grid.TextOfCode(row, kLength);
    double area = 0;
    double weight = 0;
    // Trial calculation with the new length, before anything is stored, so answering No needs just
    // the cell's old text back.
    if (code == kLength && changed &&
        (!RowSingleArea(area, kind, size, length) || !RowSingleWeight(weight, kind, size, length))) {
        const char* warning = "修改该参数后，可能会导致\n\r单重、总重、单面积、总面\n\r积变为0，是否继续？";
        if (ShowMessage(warning, kAsk) != IDYES) {
            grid.SetItemText(row, column, oldText);
            return TRUE;
        }
    }
    if (changed) {
        // The model keeps kind and material as code numbers, while the other columns are stored as
        // typed.
        CString stored = code == kSectionKind ? CodeText(SectionKindCode(newText))
                         : code == kMaterial  ? CodeText(SteelGradeCode(newText))
                                              : newText;
        Store(rowId, code, stored);
        if (code == kSectionKind) Store(rowId, kSize, size);
        // The formula and the length follow each other; no other column writes twice.
        bool lengthChanged = code == kLength;
        if (code == kFormula) {
            // A formula without a leading length leaves the stored length alone. Otherwise the
            // figures are recalculated only if the model accepted the new length.
            if (CString lead = FormulaLength(newText); !lead.IsEmpty()) {
                lengthChanged = CFaceUser::GridChange(rowId, kLength, lead);
                length = lead;
            }
        } else if (code == kLength) {
            Store(rowId, kFormula, newText);
        }
        if (code == kSectionKind || code == kSize || code == kCount || lengthChanged) {
            // Starts again from 0, since the trial above may have filled one value and skipped the
            // other.
            area = weight = 0;
            const bool areaKnown = RowSingleArea(area, kind, size, length);
            const bool weightKnown = RowSingleWeight(weight, kind, size, length);
            // A figure that cannot be worked out is stored as 0, which is what the warning
            // announces.
            Store(rowId, kSingleArea, FigureText(areaKnown ? area : 0));
            Store(rowId, kSingleWeight, FigureText(weightKnown ? weight : 0));
        }
        MarkModified(1);
        RefillRow(grid, row);
        ShowRowSection(row);
    }
    ShowFigures(SelectedItem());
    // After a kind or a size the focus steps right, even if the text did not change; in the last
    // column it stays.
    if ((code == kSectionKind || code == kSize) && column + 1 < grid.GetColumnCount()) FocusCell(grid, row, column + 1);
    return TRUE;
}

// Takes the same four parameters as the steel edit, but stores just the one column and calculates
// no figures for the row.
BOOL CGjDirect::BoltCellEdit() {
    CGjGrid& grid = *bolt_;
    const int row = std::atoi(grid.GetParam(0).GetString());
    const int column = std::atoi(grid.GetParam(1).GetString());
    if (row < 1 || column < 1 || row >= grid.GetRowCount()) return FALSE;
    const CString newText = grid.GetParam(2);
    const CString oldText = grid.GetParam(3);
    const int code = grid.CodeOfColumn(column);
    const bool changed = newText != oldText;
    if (changed && RefuseTyped(grid, row, column, BoltTypedProblem(code, newText), oldText)) return TRUE;
    if (changed) {
        // Material, kind and grade go to the model as code numbers, length and count as typed
        // text.
        const CString stored = code == kBoltMaterial ? CodeText(SteelGradeCode(newText))
                               : code == kBoltKind   ? CodeText(BoltKindCode(newText))
                               : code == kBoltGrade  ? CodeText(BoltGradeCode(newText))
                                                     : newText;
        Store(grid.RowId(row), code, stored);
        MarkModified(1);
        RefillRow(grid, row);
    }
    ShowFigures(SelectedItem());
    return TRUE;
}

}  // namespace memberbrowser
