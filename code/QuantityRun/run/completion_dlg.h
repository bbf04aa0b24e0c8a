#pragma once
// The end of a calculation: the completion dialog with the time the run took, and the
// arithmetic of that line and of centring a window over another.

#include <cstdint>

#include "mfc/arrays.h"
#include "mfc/controls.h"
#include "mfc/dialog.h"

class ComsvrDlg : public CDialog {
    DECLARE_DYNAMIC(ComsvrDlg)
public:
    static constexpr UINT IDD = 204;
    static constexpr UINT kLineList = 203;

    // `outcome` is "计算完成！" unless the run was refused, broken off or its results were
    // not saved; the caption says which (quantityrun::CompletionCaption).
    explicit ComsvrDlg(CString text, CString outcome = "计算完成！", CWnd* parent = nullptr);

    CListBox m_list;
    CStringArray m_lines;  // shown before the outcome; the list sorts them all
    CString m_text;
    CString m_outcome;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
};

namespace quantityrun {

// The outcome of a run the user broke off: its dialog is captioned "计算被中断".
inline constexpr const char* kRunBrokenOutcome = "计算被中断，结果文件保持原样！";

// The completion dialog's caption: the outcome's first clause ("计算完成" of "计算完成！",
// "计算没有进行" of "计算没有进行，结果文件保持原样！"), so that a run that was refused, broken
// off or not saved is never captioned as completed.
CString CompletionCaption(const CString& outcome);

// "计算花费的时间 : 1小时2分钟5秒" for 3725 seconds; every whole hour counts.
CString ElapsedTimeLine(std::int64_t seconds);

// The left (or top) that centres a window of `inner` extent over `outer`: the half
// is dropped toward zero, so a window 3 wider than its frame starts 1 left of it.
int CentredStart(int outerStart, int outerExtent, int innerExtent);

// Calendar time in whole seconds, or the fixed reading of PV_CALC_CLOCK when it is set.
std::int64_t CalClockNow();

}  // namespace quantityrun
