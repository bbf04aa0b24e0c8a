/*
 * Holds the process's single import dialog and resolves a typed text to one of its names, then
 * notifies the owner by message.
 */
#include "TipPopup/ImportDlg.h"

#include <memory>

namespace {

std::unique_ptr<CTipImportDlg>& Instance() {
    static std::unique_ptr<CTipImportDlg> dialog;
    return dialog;
}

}  // namespace

void CTipImportDlg::SetLists(const CStringArray& names, const CStringArray& keys) {
    names_.assign(names.begin(), names.end());
    keys_.assign(keys.begin(), keys.end());
}

bool CTipImportDlg::Choose(const CString& nameOrKey) {
    if (!shown_) return false;
    std::size_t found = names_.size();
    for (std::size_t i = 0; i < names_.size() && found == names_.size(); ++i)
        if (names_[i] == nameOrKey) found = i;
    // Keys are tried only after no name matched: with names A, B and keys B, 7, the text B picks
    // the second entry by name.
    for (std::size_t i = 0; i < keys_.size() && i < names_.size() && found == names_.size(); ++i)
        if (!keys_[i].IsEmpty() && keys_[i] == nameOrKey) found = i;
    if (found == names_.size()) return false;
    chosen_ = names_[found];
    shown_ = false;
    // SendMessage returns only after the owner has handled it, so the chosen name must already be
    // stored.
    if (CWnd* owner = GetOwner()) owner->SendMessage(WM_TIP_CHOSEN, 0, 0);
    return true;
}

CTipImportDlg* CTipPopupFactory::GetImportDlgPtr(CWnd* owner) {
    std::unique_ptr<CTipImportDlg>& dialog = Instance();
    if (!dialog && owner != nullptr) {
        dialog = std::make_unique<CTipImportDlg>();
        dialog->SetOwner(owner);
    }
    return dialog.get();
}

// Pointers handed out earlier dangle after this.
void CTipPopupFactory::Reset() { Instance().reset(); }
