#pragma once
// The sink of one bill's report: when the report is generated it fills the report's
// parameter and detail records with the bill's rows, numbering afresh each time.

#include <vector>

#include "GridReport/report.h"
#include "bill_table.h"

namespace memberbrowser::report {

struct BillRows {
    std::vector<CRecord_SWL*> quantities;
    std::vector<CRecord_GCHZ*> steel;
    std::vector<CRecord_GJCL*> materials;
    std::vector<CRecord_LSLM*> bolts;
};

class CBillEvent final : public gridreport::IGridppReportEvents, private bills::IBillReport {
public:
    // The rows stay the caller's; the sink connects itself to the report and leaves it
    // when it goes.
    CBillEvent(gridreport::Report& report, bills::BillKind kind, const CString& title, const BillRows& rows,
               bool merging);
    ~CBillEvent() override;
    CBillEvent(const CBillEvent&) = delete;
    CBillEvent& operator=(const CBillEvent&) = delete;

    void SetMerging(bool merging) { merging_ = merging; }
    bool Merging() const { return merging_; }

    void OnFetchRecord() override;

private:
    void SetParameter(const CString& name, const CString& value) override;
    void AppendRecord() override;
    void SetText(const CString& field, const CString& value) override;
    void SetNumber(const CString& field, double value) override;
    void PostRecord() override;

    gridreport::Report& report_;
    bills::BillKind kind_;
    CString title_;
    BillRows rows_;
    bool merging_;
};

}  // namespace memberbrowser::report
