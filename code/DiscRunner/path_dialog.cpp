/*
 * Lets the user type or browse for the set-up program's path, and hands the text back through
 * RunPathDialog. The path lives in the edit field while the dialog is open: OnInitDialog fills it,
 * OnBrowse replaces it and OnOK copies it to m_chosenPath. Whether the file exists is left to the
 * caller.
 */
#include "path_dialog.h"

#include "about_dialog.h"
#include "mfc/data_exchange.h"
#include "mfc/file_dialog.h"
#include "resource.h"

namespace {

using pv::mfc::ControlKind;
using namespace pv::discrunner;

const pv::mfc::DialogTemplate kPathTemplate{
    kPathDialog,
    "DiscRunner",
    0,
    0,
    320,
    63,
    {
        {IDOK, ControlKind::DefPushButton, "确定", 263, 7, 50, 16},
        {IDCANCEL, ControlKind::PushButton, "取消", 263, 25, 50, 16},
        {kNoOwnId, ControlKind::Static, "未找到配套多媒体安装程序,请重新选择路径!", 17, 7, 202, 8},
        {kSetupPathEdit, ControlKind::Edit, "", 17, 24, 203, 14, ES_AUTOHSCROLL},
        {kBrowseButton, ControlKind::PushButton, "...", 231, 24, 16, 14},
        {kDownloadLink, ControlKind::Static, "网上下载", 19, 48, 33, 8},
    },
    WS_POPUP | WS_CAPTION | WS_SYSMENU};
const pv::mfc::DialogTemplateRegistration pathDialogRegistration(kPathTemplate);

}  // namespace

BEGIN_MESSAGE_MAP(CDiscRunnerDlg, CDialog)
ON_BN_CLICKED(kBrowseButton, OnBrowse)
ON_MESSAGE(WM_SYSCOMMAND, OnSysCommand)
END_MESSAGE_MAP()

CDiscRunnerDlg::CDiscRunnerDlg(const CString& initialPath, CWnd* parent)
    : CDialog(kPathDialog, parent), m_initialPath(initialPath) {}

void CDiscRunnerDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kDownloadLink, m_downloadLink);
}

// The base call comes first because it runs the data exchange that attaches m_downloadLink to its
// control, which SetURL then works on.
BOOL CDiscRunnerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(kSetupPathEdit, m_initialPath);
    m_downloadLink.SetURL(kDownloadAddress);
    return TRUE;
}

// Cancelling the file dialog leaves the field as it was. The starting folder is the initial path,
// not what has been typed since.
void CDiscRunnerDlg::OnBrowse() {
    CFileDialog dialog(TRUE, nullptr, "*.exe", OFN_HIDEREADONLY);
    dialog.m_ofn.lpstrTitle = "打开";
    dialog.m_ofn.lpstrInitialDir = m_initialPath;
    if (dialog.DoModal() == IDOK) SetDlgItemText(kSetupPathEdit, dialog.GetPathName());
}

void CDiscRunnerDlg::OnOK() {
    // Read while the field is still there; the dialog ends right after.
    CString path;
    GetDlgItemText(kSetupPathEdit, path);
    CDialog::OnOK();
    m_chosenPath = path;
}

// The system uses the low four bits of a WM_SYSCOMMAND command itself, so they are masked off
// before comparing: 0xF012 becomes 0xF010. Other commands must reach DefWindowProc, or moving and
// closing the window would stop working.
LRESULT CDiscRunnerDlg::OnSysCommand(WPARAM command, LPARAM position) {
    if ((command & 0xFFF0u) == kAboutCommand) {
        CAboutDlg about;
        about.DoModal();
        return 0;
    }
    return DefWindowProc(WM_SYSCOMMAND, command, position);
}

namespace pv::discrunner {

// Any result but IDOK counts as cancelled. An empty field confirmed with OK gives an empty string
// instead, which is still a value.
std::optional<std::string> RunPathDialog(const std::string& initialPath) {
    CDiscRunnerDlg dialog(initialPath.c_str());
    if (dialog.DoModal() != IDOK) return std::nullopt;
    return std::string(dialog.GetChosenPath());
}

}  // namespace pv::discrunner
