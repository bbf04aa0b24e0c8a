#pragma once
// The bill dialog: the five bills of the components picked in the tree, one tab each,
// shown in the display viewer, paged, printed (a PDF in the user data folder, sent on
// to the printer PV_PRINTER names, when it names one) and exported as a spreadsheet.
// Reports and sinks are made the first time their tab shows.

#include <array>
#include <memory>

#include "GridReport/viewer_ctrl.h"
#include "bill_event.h"
#include "mfc/controls.h"
#include "mfc/dialog.h"

namespace memberbrowser::report {

class CReportDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 211;
    static constexpr int kTab = 1011;
    static constexpr int kViewer = 1012;
    static constexpr int kExport = 1015;
    static constexpr int kNextPage = 1016;
    static constexpr int kPriorPage = 1017;
    static constexpr int kPrint = 1018;
    static constexpr int kMerge = 1019;
    static constexpr int kBillCount = 5;

    // The title path: the labels from the root down to the picked item, each with "\".
    CReportDlg(const CString& title, const bills::BillRows& rows, CWnd* owner = nullptr);
    ~CReportDlg() override;

    bool Merging() const { return merging_; }
    const gridreport::DisplayViewer& Viewer() const { return viewer_.Viewer(); }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnTabChange(NMHDR* header, LRESULT* result);
    afx_msg void OnNextPage();
    afx_msg void OnPriorPage();
    afx_msg void OnPrint();
    afx_msg void OnMerge();
    afx_msg void OnExport();
    DECLARE_MESSAGE_MAP()

private:
    void Layout();
    void ShowBill(int tab);
    // The report of the tab, made and loaded on first use; null when its template
    // cannot be read (the user has been told why).
    gridreport::Report* ReportOf(int tab);
    // Writes the shown bill beside the other exports; tells where, or why not.
    void WriteShownBill(const char* extension, bool print);

    CString title_;
    bills::BillRows rows_;
    bool merging_ = true;
    CTabCtrl tab_;
    gridreport::CDisplayViewerCtrl viewer_;
    std::array<std::unique_ptr<gridreport::Report>, kBillCount> reports_;
    std::array<std::unique_ptr<bills::CBillEvent>, kBillCount> sinks_;
};

}  // namespace memberbrowser::report
