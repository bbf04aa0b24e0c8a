/*
 * Shows a set of bills in one viewer, with a tab for each, and writes the bill on show to a file.
 * The tab index ties everything together: it selects the entry in kTabs, the report and the sink.
 * ShowBill is the centre, getting the report from ReportOf, which loads it on demand, and giving
 * it to the viewer. The merging state belongs to the dialog and is passed on to the sinks, which
 * use it when their report is generated. Printing and export work on whatever report the viewer
 * holds.
 */
#include "report_dlg.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "ShareFacts/ComData.h"
#include "bill_export.h"
#include "mfc/app.h"
#include "win32/paths.h"

namespace memberbrowser::report {
namespace {

using bills::BillKind;

// merges tells whether the merge button applies to the bill: where it is false the button is
// disabled and a later change of merging is not passed to the sink.
struct BillTab {
    const char* caption;
    BillKind kind;
    bool merges;
};

// The order here is the order of the tabs, and the index also addresses reports_ and sinks_. The
// caption doubles as part of the export file's name.
constexpr BillTab kTabs[CReportDlg::kBillCount] = {
    {"实物量汇总表", BillKind::QuantitySummary, true}, {"构件材料明细表", BillKind::ComponentMaterial, true},
    {"钢材分类汇总表", BillKind::SteelSummary, false}, {"螺栓螺帽统计表", BillKind::BoltStatistics, false},
    {"板材料明细表", BillKind::PlateMaterial, true},
};

// The caption names what the next click does, not the present state: this one, offering to stop
// merging, shows while merging is on. The template starts with it because merging_ starts true.
constexpr const char* kMergeOn = "不合并相同项";
constexpr const char* kMergeOff = "合并相同项";

using pv::mfc::ControlKind;
const pv::mfc::DialogTemplate kDialog{CReportDlg::kTemplateId,
                                      "",
                                      0,
                                      0,
                                      555,
                                      562,
                                      {{IDCANCEL, ControlKind::PushButton, "关闭", 370, 3, 50, 14},
                                       {CReportDlg::kTab, ControlKind::Tab, "", 0, 20, 555, 542},
                                       {CReportDlg::kExport, ControlKind::PushButton, "输出到EXCEL", 300, 3, 60, 14},
                                       {CReportDlg::kNextPage, ControlKind::PushButton, "下一页", 165, 3, 50, 14},
                                       {CReportDlg::kPriorPage, ControlKind::PushButton, "上一页", 232, 3, 50, 14},
                                       {CReportDlg::kPrint, ControlKind::PushButton, "打印", 100, 3, 50, 14},
                                       {CReportDlg::kMerge, ControlKind::PushButton, kMergeOn, 33, 3, 60, 14},
                                       {CReportDlg::kViewer, ControlKind::Custom, "", 0, 34, 555, 528, 0, nullptr, true,
                                        gridreport::kDisplayViewerClassId}}};
const pv::mfc::DialogTemplateRegistration kRegistration(kDialog);

}  // namespace

BEGIN_MESSAGE_MAP(CReportDlg, CDialog)
ON_WM_SIZE()
ON_NOTIFY(TCN_SELCHANGE, CReportDlg::kTab, OnTabChange)
ON_BN_CLICKED(CReportDlg::kNextPage, OnNextPage)
ON_BN_CLICKED(CReportDlg::kPriorPage, OnPriorPage)
ON_BN_CLICKED(CReportDlg::kPrint, OnPrint)
ON_BN_CLICKED(CReportDlg::kMerge, OnMerge)
ON_BN_CLICKED(CReportDlg::kExport, OnExport)
END_MESSAGE_MAP()

CReportDlg::CReportDlg(const CString& title, const bills::BillRows& rows, CWnd* owner)
    : CDialog(kTemplateId, owner), title_(title), rows_(rows) {}

// A sink's destructor calls its report, so the sinks have to go while the reports are alive.
CReportDlg::~CReportDlg() {
    // Sinks leave their reports before the reports go.
    for (auto& sink : sinks_) sink.reset();
    // viewer_ is declared before reports_ and so is destroyed after them; without this it would be
    // left holding a pointer to a deleted report.
    viewer_.Viewer().SetReport(nullptr);
}

BOOL CReportDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    tab_.SubclassDlgItem(kTab, this);
    viewer_.SubclassDlgItem(kViewer, this);
    for (int i = 0; i < kBillCount; ++i) tab_.InsertItem(i, kTabs[i].caption);
    SetWindowText(title_ + "的报表");
    // The controls are attached and the tabs inserted by now, so the layout can place them before
    // the first bill is loaded and shown.
    Layout();
    tab_.SetCurSel(0);
    ShowBill(0);
    return TRUE;
}

// Places the controls by fixed pixel offsets, overriding the template's positions. The tab control
// starts 30 below the top and the viewer 50, which leaves a strip of 20 for the tab captions: in a
// client area 600 high they get heights of 570 and 550.
void CReportDlg::Layout() {
    CRect client;
    GetClientRect(&client);
    tab_.MoveWindow(client.left, client.top + 30, client.Width(), client.Height() - 30);
    const std::pair<int, int> buttons[] = {{kMerge, 50},      {kPrint, 150},  {kNextPage, 250},
                                           {kPriorPage, 350}, {kExport, 450}, {IDCANCEL, 550}};
    for (const auto& [id, left] : buttons) {
        CWnd* button = GetDlgItem(id);
        if (button == nullptr) continue;
        // The rectangle is in screen coordinates, so only its width and height are used; the
        // buttons keep the template's size.
        CRect at;
        button->GetWindowRect(&at);
        button->MoveWindow(client.left + left, client.top + 5, at.Width(), at.Height());
    }
    viewer_.MoveWindow(client.left, client.top + 50, client.Width(), client.Height() - 50);
}

void CReportDlg::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // A size message can arrive before OnInitDialog has attached the controls. The viewer is
    // attached last, so its handle shows that the tab control is ready too.
    if (viewer_.m_hWnd) Layout();
}

void CReportDlg::OnTabChange(NMHDR*, LRESULT* result) {
    ShowBill(tab_.GetCurSel());
    *result = 0;
}

gridreport::Report* CReportDlg::ReportOf(int tab) {
    if (reports_[tab]) return reports_[tab].get();
    std::string error;
    // A failed load leaves the slot null, so showing the tab again tries again and repeats the
    // message if it still fails.
    reports_[tab] = bills::LoadBillReport(kTabs[tab].kind, CComData::GetComParSysDir(), error);
    if (!reports_[tab]) {
        AfxMessageBox(CString("报表模板不能使用: ") + error.c_str());
        return nullptr;
    }
    // The sink must be connected before the viewer starts the report, since it supplies the rows.
    // It is made with the merging state of this moment.
    sinks_[tab] = std::make_unique<bills::CBillEvent>(*reports_[tab], kTabs[tab].kind, title_, rows_, merging_);
    return reports_[tab].get();
}

void CReportDlg::ShowBill(int tab) {
    if (tab < 0 || tab >= kBillCount) return;
    gridreport::DisplayViewer& viewer = viewer_.Viewer();
    // The viewer is stopped before its report is exchanged, and started again only with the new
    // one in place.
    viewer.Stop();
    gridreport::Report* report = ReportOf(tab);
    // A bill shown again takes the dialog's merging, so the button always tells the
    // state of the bill on show.
    if (report && kTabs[tab].merges) sinks_[tab]->SetMerging(merging_);
    viewer.SetReport(report);
    viewer.Start();
    if (CWnd* merge = GetDlgItem(kMerge)) merge->EnableWindow(kTabs[tab].merges ? TRUE : FALSE);
}

void CReportDlg::OnNextPage() { viewer_.Viewer().NextPage(); }

void CReportDlg::OnPriorPage() { viewer_.Viewer().PriorPage(); }

void CReportDlg::OnMerge() {
    merging_ = !merging_;
    SetDlgItemText(kMerge, merging_ ? kMergeOn : kMergeOff);
    const int tab = tab_.GetCurSel();
    // Only the bill on show is told here; the others receive the state in ShowBill when their tab
    // is next chosen. The sink is null when the tab's template could not be loaded.
    if (tab >= 0 && tab < kBillCount && kTabs[tab].merges && sinks_[tab]) sinks_[tab]->SetMerging(merging_);
    viewer_.Viewer().Refresh();
}

void CReportDlg::OnExport() { WriteShownBill(".xlsx", false); }

void CReportDlg::OnPrint() { WriteShownBill(".pdf", true); }

// Printing goes through the viewer and export through the report itself, so the error text comes
// from a different place in each case. Either way the user gets exactly one message.
void CReportDlg::WriteShownBill(const char* extension, bool print) {
    gridreport::DisplayViewer& viewer = viewer_.Viewer();
    gridreport::Report* report = viewer.GetReport();
    if (report == nullptr || !viewer.IsRunning()) {
        AfxMessageBox("没有显示的报表，未输出。");
        return;
    }
    const CString folder = CComData::GetComParUserDir();
    std::error_code failed;
    // The error_code overloads report a failure through the variable instead of throwing out of
    // the button handler.
    std::filesystem::create_directories(pv::path::ToNative(folder.GetString()), failed);
    // The message names the file wherever the program was started.
    // Named by the bill shown too: the node's other bills keep their files.
    CString billName;
    // report is not null here, so the empty slots of tabs not yet opened cannot match.
    for (int tab = 0; tab < kBillCount; ++tab)
        if (reports_[tab].get() == report) billName = kTabs[tab].caption;
    const std::string path =
        std::filesystem::absolute(bills::ExportPath(folder, title_, billName, extension), failed).string();
    std::string error;
    bool written = false;
    if (print) {
        // getenv gives null for an unset variable, which must not reach a std::string; the empty
        // text stands for no printer named.
        const char* printer = std::getenv("PV_PRINTER");
        written = viewer.Print({path, printer ? printer : ""}, error);
    } else {
        written = report->Export(gridreport::ExportKind::Xlsx, path);
        if (!written) error = report->LastError();
    }
    if (written)
        AfxMessageBox(CString(print ? "报表已打印到 " : "报表已输出到 ") + path.c_str(), MB_ICONINFORMATION);
    else
        AfxMessageBox(CString(print ? "报表未能打印: " : "报表未能输出: ") + error.c_str(), MB_ICONEXCLAMATION);
}

}  // namespace memberbrowser::report
