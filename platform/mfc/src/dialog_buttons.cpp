// Check states of a dialog's buttons by control id.

#include "mfc/wnd.h"
#include "mfc/winuser.h"

void CWnd::CheckDlgButton(int id, UINT check) {
    if (CWnd* button = GetDlgItem(id)) button->SendMessage(BM_SETCHECK, check, 0);
}

// A missing control reads as 0, the same as an unchecked one.
UINT CWnd::IsDlgButtonChecked(int id) const {
    CWnd* button = GetDlgItem(id);
    return button ? static_cast<UINT>(button->SendMessage(BM_GETCHECK, 0, 0)) : 0;
}

// Needs consecutive ids; a checkId outside the range clears the whole group.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
    for (int id = firstId; id <= lastId; ++id) CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

// Returns the lowest checked id, or 0 if none is checked.
int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
    for (int id = firstId; id <= lastId; ++id)
        if (IsDlgButtonChecked(id) == BST_CHECKED) return id;
    return 0;
}
