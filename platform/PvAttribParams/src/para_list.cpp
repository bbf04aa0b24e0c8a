/*
 * Shows parameters as rows of a two-column list, caption and value, built from a flat array of
 * strings in groups of four. SetContent keeps the array and makes one cell per whole group; edits
 * change the cells, and GetContent puts the cell texts back into a copy of the array. Changes
 * reach the screen through ShowCells, which does nothing while there is no window, so content may
 * be set before Create.
 */
#include "PvAttribParams/PvParaList.h"

#include "PvAttribParams/DropText.h"

IMPLEMENT_DYNAMIC(PvParaList, CListCtrl)

namespace {

constexpr std::size_t kGroupSize = 4;
constexpr std::size_t kValueSlot = 2;

}  // namespace

PvParaList::Cell::Cell(CString kind, CString caption, CString key)
    : kind_(std::move(kind)), caption_(std::move(caption)), key_(std::move(key)) {}

void PvParaList::Cell::SetText(const CString& text) { text_ = text; }

// Text that is not in drop-down form becomes the plain value, and the choices of an earlier text
// are dropped with it.
void PvParaList::Cell::SetDropText(const CString& dropText) {
    pv::params::DropValue drop;
    if (pv::params::ParseDropText(dropText, drop)) {
        text_ = drop.value;
        choices_.Copy(drop.choices);
        dropDown_ = true;
    } else {
        text_ = dropText;
        choices_.RemoveAll();
        dropDown_ = false;
    }
}

void PvParaList::SetContent(const std::vector<std::string>& groups) {
    content_ = groups;
    cells_.clear();
    // A tail of fewer than four strings gets no cell: with 10 strings the groups start at 0 and 4,
    // and the last two stay in content_ alone.
    for (std::size_t first = 0; first + kGroupSize <= groups.size(); first += kGroupSize) {
        auto cell = std::make_unique<Cell>(groups[first], groups[first + 1], groups[first + 3]);
        cell->SetDropText(groups[first + kValueSlot]);
        cells_.push_back(std::move(cell));
    }
    ShowCells();
}

BOOL PvParaList::Create(const CRect& rect, CWnd* parent, UINT id) {
    if (!CListCtrl::Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, rect,
                           parent, id))
        return FALSE;
    InsertColumn(0, "", LVCFMT_LEFT, 100);
    InsertColumn(1, "", LVCFMT_LEFT, 100);
    ShowCells();
    return TRUE;
}

void PvParaList::ShowCells() {
    if (!IsWindow()) return;
    // Same rows: only the texts change, so the selection stays.
    if (GetItemCount() != GetCellCount()) {
        DeleteAllItems();
        for (int i = 0; i < GetCellCount(); ++i) InsertItem(i, "");
    }
    for (int i = 0; i < GetCellCount(); ++i) {
        SetItemText(i, 0, cells_[static_cast<std::size_t>(i)]->GetCaption());
        SetItemText(i, 1, cells_[static_cast<std::size_t>(i)]->GetText());
    }
}

void PvParaList::GetContent(std::vector<std::string>& groups) const {
    groups = content_;
    // Cell i came from the group at i * 4, so cell 1 writes slot 1 * 4 + 2 = 6. The other three
    // slots keep what SetContent was given.
    for (std::size_t i = 0; i < cells_.size(); ++i) groups[i * kGroupSize + kValueSlot] = cells_[i]->GetText().str();
}

PvParaList::Cell* PvParaList::GetCell(int index) {
    return index >= 0 && index < GetCellCount() ? cells_[static_cast<std::size_t>(index)].get() : nullptr;
}

const PvParaList::Cell* PvParaList::GetCell(int index) const {
    return index >= 0 && index < GetCellCount() ? cells_[static_cast<std::size_t>(index)].get() : nullptr;
}

bool PvParaList::EditCell(int index, const CString& text) {
    Cell* cell = GetCell(index);
    if (!cell) return false;
    cell->SetText(text);
    modified_ = true;
    // The rows are refreshed before the callbacks run, so a callback that looks at the list finds
    // the new value.
    ShowCells();
    if (onUpdate_) onUpdate_(cell->GetVarKey(), text);
    if (cell->IsDropDown() && onDropSelChg_) onDropSelChg_(cell->GetVarKey(), this);
    return true;
}

void PvParaList::Invalidate(BOOL erase) {
    ++redrawCount_;
    lastRedrawErased_ = erase != FALSE;
    ShowCells();
    CListCtrl::Invalidate(erase);
}
