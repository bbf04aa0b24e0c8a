#pragma once
// A filled bill held as a table: the five bills' columns (field, caption, width, text
// or number with its decimals) and the records a fill posted, cell by field.

#include <map>
#include <string>
#include <vector>

#include "bill_fill.h"

namespace memberbrowser::bills {

enum class BillKind { QuantitySummary, ComponentMaterial, PlateMaterial, SteelSummary, BoltStatistics };

struct BillColumn {
    const char* field;
    const char* caption;
    double width;  // in characters
    int decimals;  // -1: a text column
};

struct BillLayout {
    const char* title;
    std::vector<BillColumn> columns;
};

const BillLayout& LayoutOf(BillKind kind);

struct BillCell {
    CString text;
    double number = 0;
    bool isNumber = false;
};

class CBillTable final : public IBillReport {
public:
    void SetParameter(const CString& name, const CString& value) override;
    void AppendRecord() override;
    void SetText(const CString& field, const CString& value) override;
    void SetNumber(const CString& field, double value) override;
    void PostRecord() override;

    CString Parameter(const CString& name) const;
    // Posted records only: a record appended and never posted is not part of the bill.
    const std::vector<std::map<std::string, BillCell>>& Records() const { return posted_; }

private:
    std::map<std::string, CString> parameters_;
    std::map<std::string, BillCell> pending_;
    std::vector<std::map<std::string, BillCell>> posted_;
};

// Fills a report (a table, or a report object through its sink) with the bill's rows.
void FillBill(IBillReport& table, BillKind kind, const CString& title, const std::vector<CRecord_SWL*>& quantities,
              const std::vector<CRecord_GJCL*>& materials, const std::vector<CRecord_GCHZ*>& steel,
              const std::vector<CRecord_LSLM*>& bolts, bool merging);

}  // namespace memberbrowser::bills
