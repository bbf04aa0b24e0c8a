// The director's pop-ups over the steel grid: the tip window that offers section kinds
// and sizes, the parameter grid for a plate's size, and the section display.

#include <cctype>
#include <cstdlib>

#include "GridEntry/GridEntry.h"
#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvProfiles/SteelSecType.h"
#include "TipPopup/ImportDlg.h"
#include "component_tree.h"
#include "director/gj_direct.h"
#include "director/plate_params.h"
#include "director/section_display.h"
#include "director/typed_values.h"
#include "grids/gj_grid.h"
#include "section_helpers.h"

namespace memberbrowser {

namespace {

// These are column codes, matched through CodeOfColumn and TextOfCode, and not column positions.
constexpr int kSectionKind = 1;
constexpr int kSize = 2;

// Kinds of the sheet big kind: profiled sheet, sandwich panel, daylighting panel.
bool IsSheetSection(int code) { return code == 35 || code == 36 || code == 37; }

// What the user may type for a size instead of its name: its digits, with a decimal
// part only when that part is not all zeros ("HN300*150*6.5*9" -> "3001506.59").
CString SizeKey(const CString& name) {
    // A decimal part is kept whole or dropped whole: "6.50" stays "6.50", while "10.0" becomes
    // "10".
    std::string key;
    const std::string_view text = name.view();
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            key += c;
        } else if (c == '.') {
            std::size_t end = at + 1;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
            const std::string_view fraction = text.substr(at + 1, end - at - 1);
            if (fraction.find_first_not_of('0') != std::string_view::npos) key += "." + std::string(fraction);
            // Stops one short because the loop's own step moves on; a point with no digits after
            // it is simply skipped.
            at = end - 1;
        }
    }
    return CString(key.c_str());
}

}  // namespace

// Starts with a rectangle of the cell's size at the origin and shifts it by the columns and rows
// before it. With widths 40 and 60, column 1 spans 40 to 100. The result is in screen coordinates
// only when the grid has a window.
CRect CGjDirect::CellRect(const CGjGrid& grid, int row, int column) const {
    CRect rect(0, 0, grid.GetColumnWidth(column), grid.GetRowHeight(row));
    for (int c = 0; c < column; ++c) rect.OffsetRect(grid.GetColumnWidth(c), 0);
    for (int r = 0; r < row; ++r) rect.OffsetRect(0, grid.GetRowHeight(r));
    if (grid.IsWindow()) grid.ClientToScreen(&rect);
    return rect;
}

void CGjDirect::SteelSelChange() {
    // Hiding comes before every early return, so a pop-up of the previous cell closes even when
    // the new cell offers nothing.
    HidePopups();
    if (steel_ == nullptr || steel_->DataRowCount() == 0) return;
    const CCellID focus = steel_->GetFocusCell();
    if (focus.row < steel_->GetFixedRowCount()) return;
    // The section display follows the row whichever column has the focus; the two offers depend on
    // the column's code.
    ShowRowSection(focus.row);
    const int code = steel_->CodeOfColumn(focus.col);
    if (code == kSectionKind) OfferKinds(focus.row, focus.col);
    if (code == kSize) OfferSizes(focus.row, focus.col);
}

void CGjDirect::OfferKinds(int row, int column) {
    CTipImportDlg* tip = CTipPopupFactory::GetImportDlgPtr(frame_);
    if (tip == nullptr) return;
    const bool sheet = IsSheetKind();
    CStringArray names;
    CStringArray codes;
    for (const SecKindEntry& entry : GetSecKindTable()) {
        const int code = static_cast<int>(entry.code);
        // Sheet sections are offered only for the sheet big kind and all other sections only
        // outside it; an entry with code -1 is never offered.
        if (code == -1 || IsSheetSection(code) != sheet) continue;
        names.Add(entry.name);
        CString text;
        text.Format("%d", code);
        codes.Add(text);
    }
    tip->SetLists(names, codes);
    tip->SetOwner(frame_);
    tip->PlaceAt(CellRect(*steel_, row, column));
    tip->Show();
}

// A kind that PlateSectionParams accepts gets the parameter grid, prefilled from the cell's
// present size; any other kind gets a list of its named sizes.
void CGjDirect::OfferSizes(int row, int column) {
    const CString kind = steel_->TextOfCode(row, kSectionKind);
    CStringArray pairs;
    if (PlateSectionParams(kind, steel_->TextOfCode(row, kSize), pairs)) {
        // The parameter grid is created on first use and kept for later cells, so only its values
        // and place change.
        if (!entry_) {
            entry_.reset(IGridEntryCreator::CreatePtr());
            entry_->SetOwner(frame_);
        }
        entry_->SetParams(pairs);
        entry_->PlaceAt(CellRect(*steel_, row, column));
        entry_->Show();
        return;
    }
    CTipImportDlg* tip = CTipPopupFactory::GetImportDlgPtr(frame_);
    if (tip == nullptr) return;
    CStringArray names;
    CStringArray keys;
    PvSteelSecType* type = nullptr;
    const int code = SectionKindCode(kind);
    // A kind with no known section type leaves both lists empty, and the tip is still shown with
    // nothing to choose.
    if (code >= 0 && PvSteelSecMgr::GetSecTypeFromEnum(static_cast<secTypeAttdId>(code), type) && type != nullptr) {
        const PvSteelSec* size = nullptr;
        for (bool more = type->GetFirstSecSize(size); more && size != nullptr;
             more = type->GetNextSecSize(*size, size)) {
            CString name;
            // A size without a name is left out of both lists, which must stay equal in length
            // because a key belongs to the name at the same index.
            if (!size->GetSizeName(name)) continue;
            names.Add(name);
            keys.Add(SizeKey(name));
        }
    }
    tip->SetLists(names, keys);
    tip->SetOwner(frame_);
    tip->PlaceAt(CellRect(*steel_, row, column));
    tip->Show();
}

void CGjDirect::ShowRowSection(int row) {
    if (section_ == nullptr || steel_ == nullptr) return;
    section_->ShowSection(steel_->TextOfCode(row, kSectionKind), steel_->TextOfCode(row, kSize));
}

// Callers must have checked that steel_ is set and that a data cell has the focus.
void CGjDirect::ReportFocusCellChange(const CString& newText) {
    const CCellID focus = steel_->GetFocusCell();
    // The old text is read before the cell is overwritten, as the change is reported as row,
    // column, new text and old text, in that order.
    const CString current = steel_->GetItemText(focus.row, focus.col);
    steel_->SetItemText(focus.row, focus.col, newText);
    CStringArray params;
    for (const CString& text :
         {CString(std::to_string(focus.row).c_str()), CString(std::to_string(focus.col).c_str()), newText, current})
        params.Add(text);
    steel_->Change(params);
}

void CGjDirect::ApplyTipChoice(const CString& chosen) {
    if (steel_ == nullptr) return;
    const CCellID focus = steel_->GetFocusCell();
    if (focus.row < steel_->GetFixedRowCount() || !focus.IsValid()) return;
    const int code = steel_->CodeOfColumn(focus.col);
    if (code != kSectionKind && code != kSize) return;
    // An empty choice reports the cell's present text again, so the change handling still runs but
    // the text stays.
    ReportFocusCellChange(chosen.IsEmpty() ? steel_->GetItemText(focus.row, focus.col) : chosen);
}

void CGjDirect::ApplyParamInput() {
    if (!entry_ || steel_ == nullptr) return;
    const CCellID focus = steel_->GetFocusCell();
    if (focus.row < steel_->GetFixedRowCount() || !focus.IsValid()) return;
    CStringArray pairs;
    entry_->GetParams(pairs);
    // Hidden before the values are checked, so the grid is gone by the time a refusal message
    // appears.
    entry_->Hide();
    // Names and values alternate, and a last name without a value is passed over. All pairs are
    // checked before the size is built, so a single refused value leaves the cell untouched.
    for (INT_PTR at = 0; at + 1 < pairs.GetSize(); at += 2) {
        // A plate of no size, or of a size no plate has, keeps the size it had.
        const CString problem = DimensionProblem(pairs[at].GetString(), pairs[at + 1], false);
        if (!problem.IsEmpty()) {
            ShowMessage(problem, MB_OK | MB_ICONWARNING);
            return;
        }
    }
    const CString size = PlateSizeOfParams(steel_->TextOfCode(focus.row, kSectionKind), pairs);
    // Only a plate's size is made from parameters.
    if (!size.IsEmpty()) ReportFocusCellChange(size);
}

}  // namespace memberbrowser
