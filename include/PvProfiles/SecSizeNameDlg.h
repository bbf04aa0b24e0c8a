#pragma once
// Asks for a suffix to a size name that is taken or has no digit: the part of the
// name before its first digit stays, the suffix must start with a digit, and OK
// gives back the whole name in m_strName.

#include "PvProfiles_export.h"
#include "mfc/dialog.h"

class PVPROFILES_EXPORT CEditSecSizeNameDlg : public CDialog {
    DECLARE_DYNAMIC(CEditSecSizeNameDlg)
public:
    explicit CEditSecSizeNameDlg(CWnd* parent = nullptr);

    void SetName(const CString& name) { m_strName = name; }
    const CString& GetName() const { return m_strName; }

    // In: the rejected name; while open: its prefix; after OK: prefix and suffix.
    CString m_strName;

    // Runs the dialog until the name is free in the type and has a digit; false when
    // the user cancels. The name in and out.
    static bool AskFreeName(const CString& typeName, CString& name, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSuffixChange();
    DECLARE_MESSAGE_MAP()
};
