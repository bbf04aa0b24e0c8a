#pragma once
// The dialog that shows the attribute names of the previous selection's members:
// the first name as the root, every further one as its child.
#include "mfc/arrays.h"
#include "mfc/dialog.h"
#include "mfc/tree_ctrl.h"

namespace pvfinder {

constexpr UINT kNameTreeDialog = 202;
constexpr UINT kNameTree = 201;

}  // namespace pvfinder

class CGuoLvQiDlg : public CDialog {
public:
    CGuoLvQiDlg() : CDialog(pvfinder::kNameTreeDialog) {}

    CStringArray m_names;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CTreeCtrl tree_;
};
