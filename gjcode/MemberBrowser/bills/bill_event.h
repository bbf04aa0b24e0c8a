#pragma once
// The sink of one bill's report: when the report is generated it fills the report's
// parameter and detail records with the bill's rows, numbering afresh each time.

#include <memory>
#include <string>
#include <vector>

#include "GridReport/report.h"
#include "bill_table.h"

namespace memberbrowser::bills {

// The report template of a bill in the system folder: "\grf\shiwuliang.grf" ...
const char* BillTemplateFile(BillKind kind);

// Loads the bill's template from the system folder into a new report object; null with
// the reason when the template cannot be used.
std::unique_ptr<gridreport::Report> LoadBillReport(BillKind kind, const CString& systemFolder, std::string& error);

struct BillRows {
    std::vector<CRecord_SWL*> quantities;
    std::vector<CRecord_GCHZ*> steel;
    std::vector<CRecord_GJCL*> materials;
    std::vector<CRecord_LSLM*> bolts;
};

class CBillEvent final : public gridreport::IGridppReportEvents, private IBillReport {
public:
    // The rows stay the caller's and are read in place, so they must outlive the sink;
    // the sink connects itself to the report and leaves it when it goes.
    CBillEvent(gridreport::Report& report, BillKind kind, const CString& title, const BillRows& rows, bool merging);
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
    BillKind kind_;
    CString title_;
    const BillRows& rows_;
    bool merging_;
};

}  // namespace memberbrowser::bills
