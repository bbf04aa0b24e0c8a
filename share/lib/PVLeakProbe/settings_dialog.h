#pragma once
// The probe's settings dialog: which of the listed modules are tested, and the COM choice.

#include "mfc/dialog.h"

namespace pv::leakprobe {

enum : UINT {
    IDD_LEAK_SETTINGS = 103,
    IDC_TEST_COM = 200,
    IDC_NO_COM = 201,
    IDC_UNTESTED = 205,
    IDC_TESTED = 206,
    IDC_TO_TESTED = 207,
    IDC_TO_UNTESTED = 208,
};

}  // namespace pv::leakprobe

class CSettingDLG : public CDialog {
public:
    explicit CSettingDLG(CWnd* parent = nullptr) : CDialog(pv::leakprobe::IDD_LEAK_SETTINGS, parent) {}

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    afx_msg void OnToTested();
    afx_msg void OnToUntested();

    DECLARE_MESSAGE_MAP()
};
