#include "bill_files.h"

#include <filesystem>
#include <iostream>

#include "SheetFacts/SheetFacts.h"
#include "ShareFacts/ComData.h"
#include "bill_event.h"
#include "win32/paths.h"

namespace sheetviewer {
namespace {

using memberbrowser::bills::BillKind;

template <typename Record>
std::vector<Record*> Rows(void (*get)(CTypedPtrArray<CObArray, Record*>&)) {
    CTypedPtrArray<CObArray, Record*> records;
    get(records);
    std::vector<Record*> rows;
    for (INT_PTR i = 0; i < records.GetSize(); ++i) rows.push_back(records.GetAt(i));
    return rows;
}

}  // namespace

bool WriteBillFiles(const std::string& folder, gridreport::ExportKind kind, const CString& title, std::string& error) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        error = "cannot make the folder " + folder + ": " + made.message();
        return false;
    }
    const memberbrowser::bills::BillRows rows{Rows(&ISheetFacts::GetDataForSWL), Rows(&ISheetFacts::GetDataForGCHZ),
                                              Rows(&ISheetFacts::GetDataForGJCL), Rows(&ISheetFacts::GetDataForLSLM)};
    for (const BillKind bill : {BillKind::QuantitySummary, BillKind::ComponentMaterial, BillKind::SteelSummary,
                                BillKind::BoltStatistics, BillKind::PlateMaterial}) {
        auto report = memberbrowser::bills::LoadBillReport(bill, CComData::GetComParSysDir(), error);
        if (!report) return false;
        memberbrowser::bills::CBillEvent sink(*report, bill, title, rows, true);
        const std::string path = pv::path::Join(
            folder, report->Template().title + (kind == gridreport::ExportKind::Xlsx ? ".xlsx" : ".pdf"));
        if (!report->Export(kind, path)) {
            error = report->LastError();
            return false;
        }
        std::cout << path << "\n";
    }
    std::cout.flush();
    return true;
}

}  // namespace sheetviewer
