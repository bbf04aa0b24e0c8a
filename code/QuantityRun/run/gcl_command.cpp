/*
 * Opens the calculation dialog as a modeless window and, on its OK, carries a run from the chosen
 * range and kinds to the completion message. One static pointer owns the dialog, so it outlives
 * the command that created it until the next command or the unload drops it. OnOK copies the
 * controls into members first, then hands the dialog to CCalRun, whose outcome line goes to the
 * completion dialog with the elapsed time.
 */
#include "gcl_command.h"

#include <memory>

#include "PVHeapWatch/exception_info.h"
#include "PvBaseTools/ModuleResources.h"
#include "PvWidgets/PvTreeCtrl.h"
#include "QuantityRun/ReportStart.h"
#include "aced/command_line.h"
#include "aced/main_frame.h"
#include "PvBaseTools/AxisLock.h"
#include "acrx/acut.h"
#include "cal_quantity_dlg.h"
#include "cal_run.h"
#include "completion_dlg.h"
#include "mfc/control_bar.h"

namespace quantityrun {

namespace {

// The dialog of the last "gcl": it stays, hidden, after its run until the next "gcl".
std::unique_ptr<CCalQuantityDlg>& HeldDialog() {
    static std::unique_ptr<CCalQuantityDlg> dialog;
    return dialog;
}

void CentreOver(CWnd& window, const CWnd& frame) {
    CRect outer;
    CRect inner;
    frame.GetWindowRect(&outer);
    window.GetWindowRect(&inner);
    const int left = CentredStart(outer.left, outer.Width(), inner.Width());
    const int top = CentredStart(outer.top, outer.Height(), inner.Height());
    window.MoveWindow(left, top, inner.Width(), inner.Height(), TRUE);
}

}  // namespace

void CalculateQuantities() {
    CloseReport();
    CModuleResourceScope resources(reinterpret_cast<const void*>(&CalculateQuantities));
    // The old dialog is destroyed before the new one is constructed; the assignment alone would
    // construct the new one first.
    HeldDialog().reset();
    HeldDialog() = std::make_unique<CCalQuantityDlg>();
    CCalQuantityDlg& dialog = *HeldDialog();
    CMDIFrameWnd* frame = acedGetAcadFrame();
    if (!dialog.Create(CCalQuantityDlg::IDD, frame)) {
        acutPrintf("创建对话框失败");
        return;
    }
    CentreOver(dialog, *frame);
    // Disabled only once Create has succeeded, so the failure return above leaves the main window
    // usable.
    frame->EnableWindow(FALSE);
    dialog.ShowWindow(SW_SHOWNORMAL);
    dialog.EnableWindow(TRUE);
    dialog.SetFocus();
}

void DestroyCalculationDialog() { HeldDialog().reset(); }

}  // namespace quantityrun

void CCalQuantityDlg::OnOK() {
    m_nRange = static_cast<CComboBox*>(GetDlgItem(kRangeList))->GetCurSel();
    m_leafDirs.RemoveAll();
    CPvTreeCtrl::GetLeafDirs(m_treeKinds, "钢结构", m_treeKinds.GetRootItem(), m_leafDirs, TRUE);
    CStringArray everyKind;
    CPvTreeCtrl::GetLeafDirs(m_treeKinds, "钢结构", m_treeKinds.GetRootItem(), everyKind, FALSE);
    // The two walks differ only in their last flag; equal counts set m_everyKind, also when both
    // lists are empty.
    m_everyKind = everyKind.GetSize() == m_leafDirs.GetSize();
    CDialog::OnOK();

    const std::int64_t start = quantityrun::CalClockNow();
    // Cleared before the run, so that the flag read after it tells of this run and not an earlier
    // one.
    globalExceptionInfo.SetMissCalFlag(false);
    // The axis grid must not move under a long run; the lock goes back as found once the
    // completion dialog is closed.
    const CCheckAxisLock axisLock;
    CString outcome;
    {
        // The run is destroyed at the end of this block, before the completion dialog opens;
        // OutcomeLine returns a reference into it, hence the copy.
        CCalRun run;
        run.SetDialog(this);
        run.Run();
        outcome = run.OutcomeLine();
    }

    CModuleResourceScope resources(reinterpret_cast<const void*>(&quantityrun::CalculateQuantities));
    // Measured before DoModal, so the time the completion dialog stays open is not counted.
    const std::int64_t elapsed = quantityrun::CalClockNow() - start;
    ComsvrDlg completion(quantityrun::ElapsedTimeLine(elapsed), outcome);
    if (globalExceptionInfo.GetMissCalFlag()) completion.m_lines.Add("有计算出错，请查看计算日志！");
    completion.DoModal();
    // Whatever the command line held while the dialogs were up is cancelled.
    if (CWnd* commandLine = acedGetAcadDockCmdLine()) commandLine->PostMessage(WM_CHAR, VK_ESCAPE, 0);
}
