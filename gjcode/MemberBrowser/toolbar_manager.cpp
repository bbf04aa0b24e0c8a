#include "toolbar_manager.h"

#include "main_frame.h"

namespace memberbrowser {

namespace {

const pv::mfc::DialogTemplate kDialog{CDlgToolBarSetting::kTemplateId,
                                      "工具栏设置",
                                      0,
                                      0,
                                      160,
                                      140,
                                      {{IDOK, pv::mfc::ControlKind::DefPushButton, "确定", 20, 118, 50, 14},
                                       {IDCANCEL, pv::mfc::ControlKind::PushButton, "取消", 90, 118, 50, 14}}};
const pv::mfc::DialogTemplateRegistration kRegistration(kDialog);

}  // namespace

BOOL CDlgToolBarSetting::OnInitDialog() {
    CDialog::OnInitDialog();
    CRect client;
    GetClientRect(&client);
    const std::vector<int> tops = CheckBoxTops(client.Height(), static_cast<int>(toolbars_.size()));
    for (std::size_t i = 0; i < toolbars_.size(); ++i) {
        auto box = std::make_unique<CButton>();
        const CRect place(20, tops[i], client.right - 20, tops[i] + 20);
        box->Create(toolbars_[i].name, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, place, this,
                    kFirstCheckBox + static_cast<UINT>(i));
        box->SetCheck(toolbars_[i].shown ? BST_CHECKED : BST_UNCHECKED);
        checkBoxes_.push_back(std::move(box));
    }
    return TRUE;
}

void CDlgToolBarSetting::OnOK() {
    for (std::size_t i = 0; i < toolbars_.size() && i < checkBoxes_.size(); ++i)
        toolbars_[i].shown = checkBoxes_[i]->GetCheck() == BST_CHECKED;
    CDialog::OnOK();
}

CString CToolBarMng::FilePath() const {
    return frame_ ? frame_->GetModuleDir() + "GjData\\ToolBar\\ToolBar.xml" : CString();
}

void CToolBarMng::Build() {
    if (frame_ == nullptr || frame_->GetCmdMng() == nullptr) return;
    toolbars_ = ReadToolBarFile(FilePath(), *frame_->GetCmdMng());
}

bool CToolBarMng::EditSettings() {
    std::vector<ToolBarEntry> chosen = toolbars_;
    CDlgToolBarSetting dialog(chosen);
    if (dialog.DoModal() != IDOK) return false;
    toolbars_ = std::move(chosen);
    WriteToolBarShowFlags(FilePath(), toolbars_);
    return true;
}

}  // namespace memberbrowser
