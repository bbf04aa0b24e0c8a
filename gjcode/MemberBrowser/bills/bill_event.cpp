/*
 * Loads the report template of a bill and fills the report with the bill's rows when it is
 * generated. LoadBillReport yields the report, on which a CBillEvent is then built. On a fetch the
 * sink passes itself to FillBill, whose calls come back through the private overrides and end in
 * the report's parameters and detail record set.
 */
#include "bill_event.h"

#include "PvProjectStore/FileDigests.h"
#include "win32/file_io.h"
#include "win32/paths.h"

namespace memberbrowser::bills {

namespace {

// A bill's template is a page of text.
constexpr std::size_t kMaxTemplateBytes = 1 * pv::win32::kMiB;

}  // namespace

const char* BillTemplateFile(BillKind kind) {
    switch (kind) {
        case BillKind::QuantitySummary: return "\\grf\\shiwuliang.grf";
        case BillKind::ComponentMaterial: return "\\grf\\gjcl.grf";
        case BillKind::PlateMaterial: return "\\grf\\bancl.grf";
        case BillKind::SteelSummary: return "\\grf\\gchz.grf";
        // Leaves the switch for the return below, which also serves a value outside the
        // enumeration, so the result is never null.
        case BillKind::BoltStatistics: break;
    }
    return "\\grf\\lslm.grf";
}

std::unique_ptr<gridreport::Report> LoadBillReport(BillKind kind, const CString& systemFolder, std::string& error) {
    auto report = gridreport::CreateReportObject(gridreport::kReportClassId);
    const std::string path = pv::path::ToNative((systemFolder + BillTemplateFile(kind)).GetString());
    const pv::win32::FileContents file = pv::win32::ReadWholeFile(path, kMaxTemplateBytes);
    if (!file.exists || file.error != 0) {
        error = "cannot " + std::string(file.exists ? "read " : "open ") + path + ": " + file.Problem();
        return nullptr;
    }
    // The template decides which figure each column prints, and how: a field renamed
    // would leave its column empty, a place changed would print it rounded otherwise.
    CString name = BillTemplateFile(kind) + 1;
    // The + 1 above drops the leading backslash, so "\grf\gjcl.grf" is looked up as
    // "grf/gjcl.grf".
    name.Replace('\\', '/');
    // Only a differing digest refuses the template; other outcomes go on to loading. The bytes
    // checked are the very ones parsed below, as the file is not read again.
    if (CheckSystemFileDigest(systemFolder, name, file.bytes) == FileDigestCheck::kDiffers) {
        error = path + ": 已损坏，" + SystemDigestMismatch().str() + "；" + SystemDigestWayOut(systemFolder).str();
        return nullptr;
    }
    if (report->LoadFromText(file.bytes, path)) return report;
    error = report->LastError();
    return nullptr;
}

CBillEvent::CBillEvent(gridreport::Report& report, BillKind kind, const CString& title, const BillRows& rows,
                       bool merging)
    : report_(report), kind_(kind), title_(title), rows_(rows), merging_(merging) {
    // Connects only once the members are set, since OnFetchRecord reads them all.
    report_.Advise(this);
}

// Uses the report, so the report must outlive the sink.
CBillEvent::~CBillEvent() { report_.Unadvise(this); }

// Rows and merging are read at each fetch, so a SetMerging call shows the next time the report is
// generated.
void CBillEvent::OnFetchRecord() {
    FillBill(*this, kind_, title_, rows_.quantities, rows_.materials, rows_.steel, rows_.bolts, merging_);
}

// A name the template lacks is left out, as the template decides what the bill shows.
void CBillEvent::SetParameter(const CString& name, const CString& value) {
    if (gridreport::Parameter* parameter = report_.ParameterByName(name.GetString()))
        parameter->SetAsString(value.GetString());
}

void CBillEvent::AppendRecord() { report_.DetailRecordset().Append(); }

void CBillEvent::SetText(const CString& field, const CString& value) {
    if (gridreport::Field* cell = report_.DetailRecordset().FieldByName(field.view())) cell->SetAsString(value.view());
}

void CBillEvent::SetNumber(const CString& field, double value) {
    if (gridreport::Field* cell = report_.DetailRecordset().FieldByName(field.view())) cell->SetAsFloat(value);
}

void CBillEvent::PostRecord() { report_.DetailRecordset().Post(); }

}  // namespace memberbrowser::bills
