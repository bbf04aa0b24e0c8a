/*
 * Keeps one yes/no choice in an ini file, hands it to CFaceUser and lets the user change it in a
 * two-button dialog. CMatShowSetting owns the value and the path; the dialog works on its own
 * copy, which is taken over only after OK. SetFolder has to run before Apply or Edit, since both
 * reach the file through the path it builds.
 */
#include "mat_show_setting.h"

#include <array>

#include "MemberModel/FaceUser.h"
#include "mfc/app.h"
#include "win32/files.h"
#include "win32/profile.h"

namespace memberbrowser {

namespace {

constexpr const char* kSection = "setting";
constexpr const char* kKey = "acccomshow";

using pv::mfc::ControlKind;
const pv::mfc::DialogTemplate kDialog{CDlgMatShowSetting::kTemplateId,
                                      "材料表显示设置",
                                      0,
                                      0,
                                      180,
                                      80,
                                      {{CDlgMatShowSetting::kShowButton, ControlKind::RadioButton, "显示\"节点\"材料",
                                        20, 14, 120, 12, WS_GROUP, "IDC_RADIO_SHOW"},
                                       {CDlgMatShowSetting::kHideButton, ControlKind::RadioButton, "隐藏\"节点\"材料",
                                        20, 32, 120, 12, 0, "IDC_RADIO_HIDE"},
                                       {IDOK, ControlKind::DefPushButton, "确定", 30, 56, 50, 14},
                                       {IDCANCEL, ControlKind::PushButton, "取消", 100, 56, 50, 14}}};
const pv::mfc::DialogTemplateRegistration kRegistration(kDialog);

}  // namespace

BOOL CDlgMatShowSetting::OnInitDialog() {
    CDialog::OnInitDialog();
    CheckRadioButton(kShowButton, kHideButton, show_ ? kShowButton : kHideButton);
    return TRUE;
}

void CDlgMatShowSetting::OnOK() {
    // Only OK changes the dialog's copy; after Cancel, Shows() still tells the value the dialog
    // was opened with.
    show_ = IsDlgButtonChecked(kShowButton) != 0;
    CDialog::OnOK();
}

// The folder is joined as it stands, so it must already end with a backslash.
void CMatShowSetting::SetFolder(const CString& moduleFolder) { path_ = moduleFolder + "GjData\\matshowsetting.ini"; }

bool CMatShowSetting::Read() const {
    std::array<char, 260> value{};
    GetPrivateProfileString(kSection, kKey, "", value.data(), static_cast<DWORD>(value.size()), path_);
    return CString(value.data()) == "1";
}

void CMatShowSetting::Apply() {
    show_ = Read();
    CFaceUser::SetShowAllAccPic(show_);
}

void CMatShowSetting::Write() const {
    // A read-only file would refuse the write, so its attributes are reset first. A file that does
    // not exist yet also fails here but is no error: the write below creates it.
    if (!SetFileAttributes(path_, FILE_ATTRIBUTE_NORMAL) && GetFileAttributes(path_) != INVALID_FILE_ATTRIBUTES)
        AfxMessageBox("材料表显示配置文件属性错误!");
    // The choice stays in force for this run either way; the user learns it will not last.
    if (!WritePrivateProfileString(kSection, kKey, show_ ? "1" : "0", path_))
        AfxMessageBox("材料表显示配置文件不能保存!");
}

bool CMatShowSetting::Edit(CWnd* owner) {
    CDlgMatShowSetting dialog(show_, owner);
    if (dialog.DoModal() != IDOK) return false;
    show_ = dialog.Shows();
    CFaceUser::SetShowAllAccPic(show_);
    Write();
    return true;
}

}  // namespace memberbrowser
