/*
 * Gives the report tests a template and a sink that answers a fetch with fixed rows. A test writes
 * kMaterialTemplate to a file, loads it and advises a RowSink; generating the report then calls
 * OnFetchRecord, which posts the rows to the detail recordset. The template has to be loaded
 * first, because the sink sets its fields by name.
 */
#pragma once
// A loaded report whose sink posts the rows it is given, counting the fetches.

#include <string>
#include <vector>

#include "GridReport/report.h"
#include "temp_dir.h"

namespace gridreport::test {

// A field line holds name, width, type, decimals for a number, and caption. RowSink uses the same
// names, so change both together.
inline constexpr const char* kMaterialTemplate =
    "gridreport 1\n"
    "title 构件材料明细表\n"
    "paper A4 portrait\n"
    "parameter PrjName\n"
    "field Number 8 text 编号\n"
    "field Spec 14 text 规格\n"
    "field Length 10 number 1 长度(mm)\n"
    "field Weight 12 number 3 重量(kg)\n";

struct MaterialRow {
    std::string number;
    std::string spec;
    double length;
    double weight;
};

class RowSink : public IGridppReportEvents {
public:
    RowSink(Report& report, std::vector<MaterialRow> rows) : report_(report), rows_(std::move(rows)) {}
    void OnFetchRecord() override {
        ++fetches;
        Recordset& records = report_.DetailRecordset();
        for (const MaterialRow& row : rows_) {
            records.Append();
            records.FieldByName("Number")->SetAsString(row.number);
            records.FieldByName("Spec")->SetAsString(row.spec);
            records.FieldByName("Length")->SetAsFloat(row.length);
            records.FieldByName("Weight")->SetAsFloat(row.weight);
            records.Post();
        }
    }
    int fetches = 0;

private:
    Report& report_;
    std::vector<MaterialRow> rows_;
};

// `count` rows numbered "1.1", "1.2", ...
inline std::vector<MaterialRow> NumberedRows(std::size_t count) {
    std::vector<MaterialRow> rows;
    // Row 2 is "1.2" with weight 284.6.
    for (std::size_t i = 1; i <= count; ++i)
        rows.push_back({"1." + std::to_string(i), "钢板 12*300", 6000, 282.6 + static_cast<double>(i)});
    return rows;
}

}  // namespace gridreport::test
