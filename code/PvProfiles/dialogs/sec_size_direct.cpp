// The rules of the size grid: adding, changing and deleting sizes of the shown type.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "PvProfiles/SecSizeNameDlg.h"
#include "kinds/size_rules.h"
#include "mfc/app.h"
#include "sec_size_grid.h"
#include "size_use.h"

using pv::profiles::IsSizeUsed;
using pv::profiles::ShowSizeInUse;

namespace {

// Half of the last decimal kept: 0.0005 still rounds up to 0.001, while 0.0004 would become 0.000,
// which is no dimension.
constexpr double kSmallestValue = 0.0005;

// A cell's number kept to three decimals, as text.
CString Rounded(const CString& text) {
    // Rounds half up: 12.3456 becomes 12345.6, then 12346 after adding 0.5 and cutting, and so
    // "12.346". Text that is no number gives "0.000".
    const double value = std::floor(std::atof(text.GetString()) * 1000.0 + 0.5) * 0.001;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    return buffer;
}

// A size the user defined is stored with a leading blank, which tells it from the
// catalogue's own sizes.
CString UserSizeName(const CString& name) { return !name.IsEmpty() && name[0] == ' ' ? name : " " + name; }

// For names that are shown or compared, where the blank that marks a user's size must not count.
CString WithoutLeadingBlanks(CString name) {
    name.TrimLeft(' ');
    return name;
}

// Whether a size's name still says what its dimensions are: the name its type makes of
// them, or that name with a suffix of its own. "H300*200*8*12" begins with the
// "H300*200*8*1" of flanges 1 thick, but says 12: a suffix never continues the last number.
bool NameSaysDimensions(const CString& name, const CString& generated) {
    // An empty generated name would be found at the start of any name, so it is refused first.
    if (generated.IsEmpty() || name.Find(generated.GetString()) != 0) return false;
    if (name.GetLength() == generated.GetLength()) return true;
    const char next = name[generated.GetLength()];
    // With a generated name ending in "*8", the name ending in "*8.5" is refused because the point
    // continues the number, while "*8A" is accepted as a suffix.
    const char last = generated[generated.GetLength() - 1];
    const bool continuesNumber = std::isdigit(static_cast<unsigned char>(last)) &&
                                 (std::isdigit(static_cast<unsigned char>(next)) || next == '.');
    return !continuesNumber;
}

// Candidates come from NewSteelSec, so they go back through its counterpart and not through a
// plain delete.
struct CandidateDeleter {
    void operator()(PvSteelSec* size) const { PvSteelSecType::DeleteSteelSec(size); }
};
using Candidate = std::unique_ptr<PvSteelSec, CandidateDeleter>;

}  // namespace

// The new row lives in the grid alone. The type gets a size from it once CtrlChange finds all its
// dimensions filled in.
long CSecSizeDirect::CtrlNew(CCtrlBase*) {
    if (!m_pGrid) return 0;
    const int row = m_pGrid->NewSizeRow();
    // Row 0 holds the headings, so 0 can serve as the answer for "no row made".
    if (row <= 0) return 0;
    m_pGrid->SetFocus();
    const int first = m_pGrid->GetFixedColumnCount();
    m_pGrid->SetFocusCell(row, first);
    m_pGrid->SetSelectedRange(row, first, row, first);
    m_pGrid->EnsureVisible(row, first);
    m_pGrid->Invalidate();
    return 0;
}

// Use is tested before origin. A row not stored yet skips the use test, since its item data is the
// new-row mark and no size id.
bool CSecSizeDirect::MayDelete(int row) const {
    const PvSteelSecType* type = m_pGrid->ShownType();
    PvSteelSec* size = nullptr;
    CString usedBy;
    if (type && m_pGrid->GetItemData(row, 0) != CSecSizeGrid::kNewRow &&
        type->GetSecSize(m_pGrid->RowSizeId(row), size) && IsSizeUsed(*type, *size, usedBy)) {
        ShowSizeInUse(size->SizeName(), usedBy, true);
        return false;
    }
    if (!m_pGrid->IsUserRow(row)) {
        AfxMessageBox(m_pGrid->GetItemText(row, 0) + "截面是系统定义截面，不能删除");
        return false;
    }
    return true;
}

// Removes the size from the type first, because its id is read from the row that goes next. The
// result is true just when a stored size was removed; writing the catalogue is left to the caller.
bool CSecSizeDirect::DeleteRow(int row, int column) {
    PvSteelSecType* type = m_pGrid->ShownType();
    if (!type) return false;
    const bool stored = m_pGrid->GetItemData(row, 0) != CSecSizeGrid::kNewRow;
    const bool removed = stored && type->RemoveSecSize(m_pGrid->RowSizeId(row));
    m_pGrid->DeleteRow(row);
    if (row != 0 && m_pGrid->GetRowCount() > m_pGrid->GetFixedRowCount()) {
        // Focus stays at the same position, or moves to the new last row: deleting row 4 of rows 0
        // to 4 leaves rows 0 to 3 and puts it on row 3.
        const int at = std::min(row, m_pGrid->GetRowCount() - 1);
        m_pGrid->SetFocusCell(at, column);
        m_pGrid->SetSelectedRange(at, column, at, column);
    }
    m_pGrid->Invalidate();
    return removed;
}

// For a control other than the grid this only saves the catalogue.
BOOL CSecSizeDirect::CtrlDel(CCtrlBase* control) {
    if (!m_pGrid || control != m_pGrid) return PvSteelSecMgr::Save();
    if (m_pGrid->GetRowCount() <= m_pGrid->GetFixedRowCount()) return TRUE;
    const CCellID focus = m_pGrid->GetFocusCell();
    if (!focus.IsValid() || focus.row < m_pGrid->GetFixedRowCount()) return FALSE;
    const CCellRange range = m_pGrid->GetSelectedCellRange();
    if (range.IsValid() && range.GetMinRow() != range.GetMaxRow()) {
        std::vector<int> rows;
        m_pGrid->GetSelectedRows(rows);
        // All selected rows are tested before the question is asked, so a single row that must
        // stay keeps the whole selection in place.
        for (int row : rows) {
            if (!MayDelete(row)) return FALSE;
        }
        if (AfxMessageBox("真的删除所选择的多个截面规格吗?", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
            // Goes from the bottom up, as the rows come in ascending order and each deletion moves
            // the rows below it. Deleting 3 before 4 would turn the old row 4 into row 3.
            for (auto row = rows.rbegin(); row != rows.rend(); ++row) DeleteRow(*row, focus.col);
        }
    } else {
        if (!MayDelete(focus.row)) return FALSE;
        if (AfxMessageBox("真的删除选中的截面规格吗?", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
            DeleteRow(focus.row, focus.col);
    }
    // Reached after a "no" as well, in which case the catalogue is saved with its sizes unchanged.
    return PvSteelSecMgr::Save();
}

// Restores the edited cell only; the rounding that RoundRow did in the row's other cells remains.
void CSecSizeDirect::PutBack(int row, int column, const CString& oldText) {
    m_pGrid->SetItemText(row, column, oldText);
    m_pGrid->Invalidate();
}

// Column 0 is left out because it holds the size's name.
void CSecSizeDirect::RoundRow(int row) {
    for (int col = 1; col < m_pGrid->GetColumnCount(); ++col)
        m_pGrid->SetItemText(row, col, Rounded(m_pGrid->GetItemText(row, col)));
}

// True means the edit is refused and the cell already restored, so the caller only has to return.
bool CSecSizeDirect::RefusedAsSame(const PvSteelSec& candidate, int row, int column, const CString& oldText) {
    PvSectionID same;
    if (!PvSteelSecMgr::GetSameParamValueSecID(candidate, same)) return false;
    AfxMessageBox("参数相同");
    PutBack(row, column, oldText);
    return true;
}

bool CSecSizeDirect::RefusedAsImpossible(const PvSteelSecType& type, const PvSteelSec& candidate, int row, int column,
                                         const CString& oldText) {
    const std::optional<CString> reason = pv::profiles::ImpossibleSizeReason(type, candidate);
    if (!reason) return false;
    PutBack(row, column, oldText);
    AfxMessageBox(*reason);
    return true;
}

bool CSecSizeDirect::AskFreeName(const PvSteelSecType& type, CString& name) {
    CString typeName;
    type.GetSecTypeName(typeName);
    return CEditSecSizeNameDlg::AskFreeName(typeName, name, m_pGrid);
}

// Builds a size from the row without touching the type, so an edit can be tested before anything
// is stored. Gives null as soon as one value is not above zero; otherwise the caller owns the
// result.
PvSteelSec* CSecSizeDirect::BuildCandidate(const PvSteelSecType& type, int row) const {
    PvSteelSec* size = nullptr;
    PvSteelSecType::NewSteelSec(size);
    Candidate candidate(size);
    PvSectionID id;
    id.SetSecTypeID(type.TypeID());
    candidate->SetSectionID(id);
    for (int col = 1; col < m_pGrid->GetColumnCount(); ++col) {
        CString name;
        // Column 0 is the name, so grid column col shows parameter col - 1.
        type.GetParamName(col - 1, name);
        const double value = std::atof(Rounded(m_pGrid->GetItemText(row, col)).GetString());
        if (value <= 0) return nullptr;
        candidate->SetParamValue(name, value);
    }
    return candidate.release();
}

// The control passes the row, the column, the new text and the old text as parameters 0 to 3. The
// edit then goes to a row not stored yet or to an existing size.
BOOL CSecSizeDirect::CtrlChange(CCtrlBase* control) {
    if (!m_pGrid || control != m_pGrid) return TRUE;
    const int row = std::atoi(control->GetParam(0).GetString());
    const int column = std::atoi(control->GetParam(1).GetString());
    const CString newText = control->GetParam(2);
    const CString oldText = control->GetParam(3);
    if (newText == oldText) return TRUE;
    if (std::atof(newText.GetString()) < kSmallestValue) {
        PutBack(row, column, oldText);
        AfxMessageBox("请输入大于0的数字");
        return FALSE;
    }
    PvSteelSecType* type = m_pGrid->ShownType();
    if (!type) {
        PutBack(row, column, oldText);
        return FALSE;
    }
    PvSteelSec* size = nullptr;
    // The mark is tested first so that it is not taken for a size id. A row whose size can't be
    // found is treated as new too.
    if (m_pGrid->GetItemData(row, 0) == CSecSizeGrid::kNewRow || !type->GetSecSize(m_pGrid->RowSizeId(row), size))
        return ApplyToNewRow(*type, row, oldText, column);
    return ApplyToSize(*type, *size, row, oldText, column);
}

// Runs after each edit of a row not stored yet, and turns it into a size of the type once it is
// complete and accepted.
BOOL CSecSizeDirect::ApplyToNewRow(PvSteelSecType& type, int row, const CString& oldText, int column) {
    RoundRow(row);
    m_pGrid->MarkUserRow(row);
    Candidate candidate(BuildCandidate(type, row));
    // The row is still incomplete, so the entered value stays. A new row starts with zeros: with
    // four dimensions, the first three edits end here and the fourth goes on.
    if (!candidate) return FALSE;
    if (RefusedAsImpossible(type, *candidate, row, column, oldText)) return FALSE;
    if (RefusedAsSame(*candidate, row, column, oldText)) return FALSE;
    type.GenSecSizeName(*candidate);
    CString name = candidate->SizeName();
    // When the candidate still has this name, the type's prefix is offered as the start of a name
    // instead.
    if (name == "New kind") name = type.GetTypePreName() ? type.GetTypePreName() : "";
    name = UserSizeName(name);
    if (!AskFreeName(type, name)) {
        PutBack(row, column, oldText);
        return FALSE;
    }
    PvSteelSec* added = candidate.release();
    if (!type.InsertSecSize(added)) return FALSE;
    // The blank is put in front again in case the name came back from the dialog without it; a
    // name that has it stays as it is.
    added->SetSizeName(UserSizeName(name));
    // Replaces the new-row mark, so the next edit of this row goes to ApplyToSize and deleting it
    // removes the stored size.
    m_pGrid->SetItemData(row, 0, added->SectionID().GetSecSizeID());
    m_pGrid->SetItemText(row, 0, WithoutLeadingBlanks(added->SizeName()));
    m_pGrid->RefreshRowValues(row, *added);
    m_pGrid->Invalidate();
    return PvSteelSecMgr::Save();
}

// Changes a stored size in place. The checks and the question for a name come before the first
// write to the size, so a refused or cancelled edit leaves it as it was.
BOOL CSecSizeDirect::ApplyToSize(PvSteelSecType& type, PvSteelSec& size, int row, const CString& oldText, int column) {
    CString usedBy;
    if (IsSizeUsed(type, size, usedBy)) {
        ShowSizeInUse(size.SizeName(), usedBy, false);
        PutBack(row, column, oldText);
        return FALSE;
    }
    RoundRow(row);
    Candidate candidate(BuildCandidate(type, row));
    if (!candidate) {
        PutBack(row, column, oldText);
        return FALSE;
    }
    if (RefusedAsImpossible(type, *candidate, row, column, oldText)) return FALSE;
    if (RefusedAsSame(*candidate, row, column, oldText)) return TRUE;
    type.GenSecSizeName(*candidate);
    const CString generated = WithoutLeadingBlanks(candidate->SizeName());
    // A name that still fits, with or without a suffix, is kept and nothing is asked.
    if (!NameSaysDimensions(WithoutLeadingBlanks(size.SizeName()), generated)) {
        CString name = UserSizeName(generated);
        if (!AskFreeName(type, name)) {
            PutBack(row, column, oldText);
            return TRUE;
        }
        size.SetSizeName(UserSizeName(name));
        m_pGrid->SetItemText(row, 0, WithoutLeadingBlanks(size.SizeName()));
    }
    // Only the values are taken over: the stored size keeps its id, and the candidate is deleted
    // on return.
    size.CopyParamValue(*candidate);
    m_pGrid->RefreshRowValues(row, size);
    m_pGrid->Invalidate();
    return PvSteelSecMgr::Save();
}
