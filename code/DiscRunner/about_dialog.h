#pragma once
// The launcher's about box: its name, version and rights notice.
#include "mfc/dialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
};
