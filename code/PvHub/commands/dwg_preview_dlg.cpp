/*
 * Runs a modal dialog that previews a drawing file in a child control placed over a picture frame.
 * The path lives in m_strPath: data exchange moves it to and from the edit box, and ShowDrawing
 * loads whatever it holds. Opening the dialog and pressing the refresh button both end in
 * ShowDrawing.
 */
#include "dwg_preview_dlg.h"

#include "mfc/data_exchange.h"

namespace {

using pv::mfc::ControlKind;

constexpr UINT kFrame = 242;
constexpr UINT kPathBox = 201;
constexpr UINT kRefresh = 241;
// The preview window is created in code, so its id must differ from those of the template's
// controls.
constexpr UINT kPreviewId = 3001;

const pv::mfc::DialogTemplate kTemplate{CDwgPreviewDlg::IDD,
                                        "Dwg文件预览",
                                        0,
                                        0,
                                        313,
                                        215,
                                        {
                                            {IDOK, ControlKind::DefPushButton, "确定", 123, 194, 50, 14},
                                            {IDCANCEL, ControlKind::PushButton, "取消", 215, 194, 50, 14},
                                            {kFrame, ControlKind::Picture, "", 17, 7, 282, 160, SS_BLACKFRAME},
                                            {kPathBox, ControlKind::Edit, "", 27, 170, 261, 17, ES_AUTOHSCROLL},
                                            {kRefresh, ControlKind::PushButton, "刷新", 36, 193, 51, 15},
                                        }};
// Must stay below kTemplate: objects at namespace scope in one source file are initialised in the
// order they are defined.
const pv::mfc::DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

BEGIN_MESSAGE_MAP(CDwgPreviewDlg, CDialog)
ON_BN_CLICKED(kRefresh, OnRefresh)
END_MESSAGE_MAP()

CDwgPreviewDlg::CDwgPreviewDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CDwgPreviewDlg::DoDataExchange(CDataExchange* exchange) {
    CDialog::DoDataExchange(exchange);
    DDX_Text(exchange, kPathBox, m_strPath);
}

BOOL CDwgPreviewDlg::OnInitDialog() {
    // The base call comes first because it runs the data exchange that fills the path box.
    CDialog::OnInitDialog();
    CRect place;
    GetDlgItem(kFrame)->GetWindowRect(&place);
    // GetWindowRect gives screen coordinates, while a child window is placed in its parent's
    // client coordinates.
    ScreenToClient(&place);
    preview_.Create(AfxRegisterWndClass(0), "DwgPreWnd", WS_CHILD | WS_VISIBLE, place, this, kPreviewId);
    preview_.ShowWindow(SW_SHOW);
    ShowDrawing();
    return TRUE;
}

void CDwgPreviewDlg::OnRefresh() {
    // Copies the typed text into m_strPath; without it ShowDrawing would load the former path
    // again.
    UpdateData(TRUE);
    ShowDrawing();
}

void CDwgPreviewDlg::ShowDrawing() {
    // No path is no drawing yet, not a file to complain about; an unreadable file is
    // reported by the control, which then shows an empty drawing.
    if (m_strPath.IsEmpty())
        preview_.Init(static_cast<AcDbDatabase*>(nullptr));
    else
        preview_.Init(m_strPath);
    // Runs after either branch, so each newly loaded drawing gets its own zoom.
    preview_.ZoomE();
}
