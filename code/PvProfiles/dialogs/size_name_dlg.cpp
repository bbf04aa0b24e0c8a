// The size-name suffix dialog.
#include "PvProfiles/SecSizeNameDlg.h"

#include "PvProfiles/SteelSecMgr.h"
#include "section_resources.h"

IMPLEMENT_DYNAMIC(CEditSecSizeNameDlg, CDialog)

BEGIN_MESSAGE_MAP(CEditSecSizeNameDlg, CDialog)
ON_EN_CHANGE(IDC_NAME_SUFFIX, OnSuffixChange)
END_MESSAGE_MAP()

namespace {

constexpr const char* kDigits = "1234567890";

// The name before its first digit; the whole name when it has none.
CString BeforeFirstDigit(const CString& name) {
    // "HN300*150" has its first digit at index 2 and gives "HN".
    const int digit = name.FindOneOf(kDigits);
    return digit >= 0 ? name.Left(digit) : name;
}

bool HasDigit(const CString& name) { return name.FindOneOf(kDigits) >= 0; }

}  // namespace

CEditSecSizeNameDlg::CEditSecSizeNameDlg(CWnd* parent) : CDialog(kSizeNameDialog, parent) {}

BOOL CEditSecSizeNameDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The caption first: emptying the suffix already cuts the name to its prefix.
    SetWindowText(m_strName + "已经存在");
    CWnd* suffix = GetDlgItem(IDC_NAME_SUFFIX);
    suffix->SetWindowText("");
    suffix->SetFocus();
    m_strName = BeforeFirstDigit(m_strName);
    SetDlgItemText(IDC_NAME_RESULT, m_strName);
    // FALSE keeps the focus set above; TRUE would let Windows move it to the first control in tab
    // order.
    return FALSE;
}

// m_strName stays the bare prefix while the label shows the composed name, so successive edits do
// not pile up: with "HN", typing "2" and then "20" shows "HN2" and "HN20". A suffix that starts
// with something else leaves the label unchanged.
void CEditSecSizeNameDlg::OnSuffixChange() {
    CString suffix;
    GetDlgItemText(IDC_NAME_SUFFIX, suffix);
    if (suffix.IsEmpty()) {
        m_strName = BeforeFirstDigit(m_strName);
        SetDlgItemText(IDC_NAME_RESULT, m_strName);
    } else if (suffix[0] >= '0' && suffix[0] <= '9') {
        SetDlgItemText(IDC_NAME_RESULT, m_strName + suffix);
    }
}

void CEditSecSizeNameDlg::OnOK() {
    GetDlgItemText(IDC_NAME_RESULT, m_strName);
    // A name shorter than two characters keeps the dialog open.
    if (m_strName.GetLength() >= 2) EndDialog(IDOK);
}

bool CEditSecSizeNameDlg::AskFreeName(const CString& typeName, CString& name, CWnd* parent) {
    const PvSteelSec* taken = nullptr;
    // Asks until the name is both free in the type and contains a digit, so confirming the bare
    // prefix "HN" brings the prompt up again. On Cancel, name keeps the last value tried.
    while (PvSteelSecMgr::GetSectionIDFromName(typeName, name, taken) || !HasDigit(name)) {
        CEditSecSizeNameDlg dialog(parent);
        dialog.SetName(name);
        if (dialog.DoModal() != IDOK) return false;
        name = dialog.GetName();
    }
    return true;
}
