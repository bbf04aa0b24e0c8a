#pragma once
// Writes the rows of a bill into a report: the "PrjName" parameter and one detail
// record a shown row. Decides which rows show, how counted rows show, how rows are
// numbered and how numbers are written. Every fill starts its numbering afresh.

#include <vector>

#include "SheetFacts/BillRecords.h"
#include "mfc/cstring.h"

namespace memberbrowser::bills {

// The report side of a fill: parameters by name and the detail record set.
class IBillReport {
public:
    virtual ~IBillReport() = default;
    virtual void SetParameter(const CString& name, const CString& value) = 0;
    virtual void AppendRecord() = 0;
    virtual void SetText(const CString& field, const CString& value) = 0;
    virtual void SetNumber(const CString& field, double value) = 0;
    virtual void PostRecord() = 0;
};

enum class MaterialBill { Components, Plates };

// With merging on, a row that counts equal rows shows for all of them and the rows
// counted on it are left out; with merging off every row shows as it is.
void FillQuantitySummary(IBillReport& report, const CString& title, const std::vector<CRecord_SWL*>& rows,
                         bool merging);
// The component bill leaves sheets out; the plate bill shows only sheets and plates.
void FillMaterialDetail(IBillReport& report, const CString& title, const std::vector<CRecord_GJCL*>& rows, bool merging,
                        MaterialBill bill);
void FillSteelSummary(IBillReport& report, const CString& title, const std::vector<CRecord_GCHZ*>& rows);
void FillBoltStatistics(IBillReport& report, const CString& title, const std::vector<CRecord_LSLM*>& rows);

}  // namespace memberbrowser::bills
