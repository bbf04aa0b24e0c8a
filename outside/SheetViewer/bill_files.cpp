/*
 * Reads the four record lists once, fills each of the five bill templates from them and exports it
 * to a path staged in the caller's BillSets. The first failure ends the run with its reason in
 * `error`. Committing is left to the caller, so that several calls can share one set.
 */
#include "bill_files.h"

#include "SheetFacts/SheetFacts.h"
#include "ShareFacts/ComData.h"
#include "bill_event.h"
#include "win32/paths.h"

namespace sheetviewer {
namespace {

using memberbrowser::bills::BillKind;

// One body serves the four record types, the getter being passed as a function pointer. The vector
// holds the very pointers the getter delivered; nothing here copies or deletes a record.
template <typename Record>
std::vector<Record*> Rows(void (*get)(CTypedPtrArray<CObArray, Record*>&)) {
    CTypedPtrArray<CObArray, Record*> records;
    get(records);
    std::vector<Record*> rows;
    for (INT_PTR i = 0; i < records.GetSize(); ++i) rows.push_back(records.GetAt(i));
    return rows;
}

}  // namespace

bool WriteBillFiles(BillSets& sets, const std::string& folder, gridreport::ExportKind kind, const CString& title,
                    std::string& error) {
    const memberbrowser::bills::BillRows rows{Rows(&ISheetFacts::GetDataForSWL), Rows(&ISheetFacts::GetDataForGCHZ),
                                              Rows(&ISheetFacts::GetDataForGJCL), Rows(&ISheetFacts::GetDataForLSLM)};
    for (const BillKind bill : {BillKind::QuantitySummary, BillKind::ComponentMaterial, BillKind::SteelSummary,
                                BillKind::BoltStatistics, BillKind::PlateMaterial}) {
        auto report = memberbrowser::bills::LoadBillReport(bill, CComData::GetComParSysDir(), error);
        if (!report) return false;
        memberbrowser::bills::CBillEvent sink(*report, bill, title, rows, true);
        const std::string name = report->Template().title + (kind == gridreport::ExportKind::Xlsx ? ".xlsx" : ".pdf");
        const std::string path = sets.StagedPath(folder, name, error);
        if (path.empty()) return false;
        if (!report->Export(kind, path)) {
            // Named as the user knows it, not by its place in the staging folder.
            error = report->LastError();
            const std::string known = pv::path::Join(folder, name);
            // The search resumes behind the inserted text: were the staged path part of the known
            // one, starting at the same place would find it again without end.
            for (std::size_t at = error.find(path); at != std::string::npos; at = error.find(path, at + known.size()))
                error.replace(at, path.size(), known);
            return false;
        }
    }
    return true;
}

}  // namespace sheetviewer
