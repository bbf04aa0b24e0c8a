/*
 * Creates the grid cells as child windows, holds their content and reports what the user does to
 * them through one change callback. The methods for user actions update the cell first and raise
 * the event last, so the callback sees the new state. The factory makes the window before it fills
 * in the cell, and gives its own owner, callback and tip to each cell it makes.
 */
#include "CellKit/Cells.h"

IMPLEMENT_DYNAMIC(CCellBase, CWnd)
IMPLEMENT_DYNAMIC(CNameCell, CCellBase)
IMPLEMENT_DYNAMIC(CTextCell, CCellBase)
IMPLEMENT_DYNAMIC(CComboCell, CCellBase)

BOOL CCellBase::Create(const CRect& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Cell", "", WS_CHILD | WS_VISIBLE, rect, parent, id);
}

// Raises no event, so code can fill a cell without the callback taking it for a user's edit.
// Before the window exists only content_ changes; nothing here copies it to the window later,
// which is why Prepare calls Create first.
void CCellBase::SetContent(const CString& content) {
    content_ = content;
    if (IsWindow()) SetWindowText(GetShowText());
}

// Without a callback the event is dropped silently.
void CCellBase::Raise(int event) {
    if (change_) change_(this, event);
}

void CCellBase::UserFocus() {
    SetFocus();
    Raise(kCellFocused);
}

void CCellBase::UserLeave() {
    if (tip_) tip_->Hide();
    Raise(kCellLeft);
}

void CCellBase::UserClick() { Raise(kCellClicked); }

// A refusal changes nothing and raises nothing. Accepted text raises kCellCommitted even when it
// equals the old content.
bool CCellBase::UserType(const CString& text) {
    if (!TakesTyping()) return false;
    SetContent(text);
    Raise(kCellCommitted);
    return true;
}

bool CComboCell::UserPick(int entry) {
    const auto& entries = data_.GetEntries();
    // The negative test must come before the cast below, where -1 would turn into a huge index.
    // With three entries, 0 to 2 are accepted.
    if (entry < 0 || entry >= static_cast<int>(entries.size())) return false;
    // The whole entry is stored, both shown and real part, not just the text the user sees.
    SetContent(entries[static_cast<size_t>(entry)]);
    Raise(kCellCommitted);
    return true;
}

template <class Cell>
Cell* CCellFactory::Prepare(std::unique_ptr<Cell> cell, const CRect& rect, const CString& key,
                            const CString& content) const {
    // On failure the unique_ptr destroys the cell and the caller gets null.
    if (!cell->Create(rect, parent_)) return nullptr;
    cell->SetKey(key);
    cell->SetContent(content);
    cell->SetCellOwner(owner_);
    cell->SetChangeFunc(change_);
    cell->SetTip(tip_);
    // Ownership leaves the unique_ptr here; nothing in the factory frees the cell afterwards.
    return cell.release();
}

CNameCell* CCellFactory::NewNameCell(const CRect& rect, const CString& text) const {
    return Prepare(std::make_unique<CNameCell>(), rect, CString(), text);
}

CTextCell* CCellFactory::NewTextCell(const CRect& rect, const CString& key, const CString& text) const {
    return Prepare(std::make_unique<CTextCell>(), rect, key, text);
}

CComboCell* CCellFactory::NewComboCell(const CRect& rect, const CString& key, const CComboData& data,
                                       const CString& content) const {
    auto cell = std::make_unique<CComboCell>();
    // Prepare makes only the calls common to the cell types, so the combo data goes in beforehand.
    cell->SetComboData(data);
    return Prepare(std::move(cell), rect, key, content);
}
