/*
 * Fills the dialog that ends a calculation and does the arithmetic for its text and for centring a
 * window. The constructor only stores the strings; OnInitDialog puts them into the list, so
 * entries for m_lines have to be added before DoModal. The caption is cut from the same outcome
 * string that the list shows.
 */
#include "completion_dlg.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <utility>

#include "mfc/data_exchange.h"

namespace {

using pv::mfc::ControlKind;

const pv::mfc::DialogTemplate kCompletionTemplate{
    ComsvrDlg::IDD,
    "计算完成",
    0,
    0,
    326,
    113,
    {
        {IDOK, ControlKind::DefPushButton, "确定", 104, 92, 50, 14, WS_TABSTOP},
        {IDCANCEL, ControlKind::PushButton, "取消", 179, 92, 50, 14, WS_TABSTOP},
        {ComsvrDlg::kLineList, ControlKind::ListBox, "", 7, 7, 312, 75,
         LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, "IDC_LINES"},
    }};
const pv::mfc::DialogTemplateRegistration kCompletionRegistration(kCompletionTemplate);

}  // namespace

IMPLEMENT_DYNAMIC(ComsvrDlg, CDialog)

ComsvrDlg::ComsvrDlg(CString text, CString outcome, CWnd* parent)
    : CDialog(IDD, parent), m_text(std::move(text)), m_outcome(std::move(outcome)) {}

void ComsvrDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kLineList, m_list);
}

BOOL ComsvrDlg::OnInitDialog() {
    // The base call runs the data exchange that binds m_list to its control, so it has to precede
    // the AddString calls.
    CDialog::OnInitDialog();
    SetWindowText(quantityrun::CompletionCaption(m_outcome));
    for (INT_PTR i = 0; i < m_lines.GetSize(); ++i) m_list.AddString(m_lines[i]);
    m_list.AddString(m_outcome);
    m_list.AddString(m_text);
    return TRUE;
}

namespace quantityrun {

// An absent mark gives npos, which min passes over, so the earliest mark wins and an outcome
// without one is used whole. An end of 0, from an empty outcome or one that starts with a mark,
// falls back to the fixed caption.
CString CompletionCaption(const CString& outcome) {
    const std::string_view text = outcome.view();
    std::size_t end = text.size();
    for (const std::string_view mark : {"，", "！", "!"}) end = std::min(end, text.find(mark));
    return end == 0 ? CString("计算完成") : CString(std::string(text.substr(0, end)));
}

CString ElapsedTimeLine(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600;
    // For 3725 seconds, 62 whole minutes less 60 for the one hour leave 2, and 3725 - 3720 leaves
    // 5 seconds.
    const std::int64_t minutes = seconds / 60 - 60 * hours;
    const std::int64_t rest = seconds - 60 * (seconds / 60);
    CString line;
    line.Format("计算花费的时间 : %d小时%d分钟%d秒", static_cast<int>(hours), static_cast<int>(minutes),
                static_cast<int>(rest));
    return line;
}

int CentredStart(int outerStart, int outerExtent, int innerExtent) {
    return outerStart + (outerExtent - innerExtent) / 2;
}

std::int64_t CalClockNow() {
    // A fixed reading from the environment lets scripted runs show one elapsed time.
    if (const char* fixed = std::getenv("PV_CALC_CLOCK"); fixed != nullptr && *fixed != '\0') return std::atoll(fixed);
    return static_cast<std::int64_t>(std::time(nullptr));
}

}  // namespace quantityrun
