/*
 * Lays out the tree dialog, registers its template and fills the tree from m_names when the window
 * opens, so the caller must add the names before DoModal. The template and the tree's control id
 * also serve CAttNameChangeDlg, so a change to the layout shows in both dialogs.
 */
#include "name_tree_dialog.h"

#include "mfc/data_exchange.h"

namespace {

using pv::mfc::ControlKind;

const pv::mfc::DialogTemplate kTemplate{pvfinder::kNameTreeDialog,
                                        "名称更换",
                                        0,
                                        0,
                                        141,
                                        190,
                                        {
                                            {pvfinder::kNameTree, ControlKind::TreeView, "", 13, 7, 114, 155,
                                             TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT},
                                            {IDOK, ControlKind::DefPushButton, "确定", 17, 166, 50, 14},
                                            {IDCANCEL, ControlKind::PushButton, "取消", 79, 166, 50, 14},
                                        }};
const pv::mfc::DialogTemplateRegistration nameTreeDialogRegistration(kTemplate);

}  // namespace

void CGuoLvQiDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, pvfinder::kNameTree, tree_);
}

BOOL CGuoLvQiDlg::OnInitDialog() {
    // The base call runs DoDataExchange, which binds tree_ to its control; inserting items has to
    // wait for it.
    CDialog::OnInitDialog();
    if (m_names.GetSize() > 0) {
        const HTREEITEM root = tree_.InsertItem(m_names[0]);
        for (int i = 1; i < m_names.GetSize(); ++i) tree_.InsertItem(m_names[i], root);
    }
    return TRUE;
}

void CGuoLvQiDlg::OnOK() { CDialog::OnOK(); }
