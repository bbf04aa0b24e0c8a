#pragma once
// 选项: the project's display options (the labels members draw and their text height)
// and member snap options.

#include "mfc/dialog.h"

namespace pvhub {
constexpr UINT kOptionDialog = 230;
}  // namespace pvhub

class COptionDlg : public CDialog {
public:
    explicit COptionDlg(CWnd* parent = nullptr) : CDialog(pvhub::kOptionDialog, parent) {}

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
