// The four bills of the generated building (10 000 members and 2 000 nodes on three
// floors unless PV_BENCH_MEMBERS / PV_BENCH_NODES say otherwise), calculated once over
// all floors with the coating item off, in a project folder of its own. Measured:
//   Bills/facts: the report program's data read, ISheetFacts::Open on the project
//                (the result file loaded, the four bills built in report order, the
//                tree unloaded again);
//   Bills/load:  the result file alone loaded into the component tree (the baseline);
//   Bills/node:  the component manager's node bill of the whole building on the loaded
//                model: the selection gathered from a new tree over the building, the
//                rows built, and the five bills filled from their templates and written
//                as spreadsheets (items: the bills' rows, so the figure per row shows).
//   Bills/bytes: the baseline that no change of ours moves: the bytes the bills cannot do
//                without, the result file read whole into memory and the four bills'
//                text (every field of every record, made once beforehand) written to a
//                file.
// facts, load and node are each held against bytes: a baseline of our own code would
// move a ratio whenever that code got faster or slower.
// PV_BENCH_BILLS_TEXT names a file that receives the four bills of the building as text
// (every field of every record), written before anything is timed: scripts/bench.sh
// compares its digest with the one kept beside this file, so that the bills of the
// benchmark building stay the same to the byte.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "MemberModel/FaceUser.h"
#include "SheetFacts/SheetFacts.h"
#include "bill_text.h"
#include "bill_event.h"
#include "bill_row_set.h"
#include "bill_selection.h"
#include "tree_model.h"
#include "ShareFacts/ComData.h"
#include "generated_model.h"
#include "model_calculation.h"
#include "scratch_folder.h"

namespace {

void Facts(benchmark::State& state) {
    const CString folder = CComData::GetComParPrjDir();
    for (auto _ : state) ISheetFacts::Open(folder);
    ISheetFacts::Close();
}

void Load(benchmark::State& state) {
    const CString folder = CComData::GetComParPrjDir();
    for (auto _ : state) {
        CFaceUser::Clear();
        if (!CFaceUser2::LoadFile(folder, true)) state.SkipWithError("the result file does not load");
    }
    CFaceUser::Clear();
}

std::string gBillBytes;  // the four bills' text, made once before the measures

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Bytes(benchmark::State& state) {
    const std::filesystem::path folder(CComData::GetComParPrjDir().GetString());
    const std::filesystem::path written = folder / "bills-bytes.txt";
    for (auto _ : state) {
        const std::string input = FileBytes(folder / "result.gr");
        std::FILE* out = std::fopen(written.c_str(), "wb");
        if (input.empty() || out == nullptr ||
            std::fwrite(gBillBytes.data(), 1, gBillBytes.size(), out) != gBillBytes.size() || std::fclose(out) != 0)
            state.SkipWithError("the bytes cannot be read or written");
        benchmark::DoNotOptimize(input.data());
    }
}

// The five bills of the rows as spreadsheets in the folder; the number of rows written.
std::size_t WriteBills(const memberbrowser::bills::CBillRowSet& rowSet, const CString& title,
                       const std::string& folder) {
    using memberbrowser::bills::BillKind;
    const memberbrowser::bills::BillRows rows{rowSet.QuantityRows(), rowSet.SteelSummaryRows(), rowSet.MaterialRows(),
                                              rowSet.BoltRows()};
    std::size_t written = 0;
    for (const BillKind kind : {BillKind::QuantitySummary, BillKind::ComponentMaterial, BillKind::SteelSummary,
                                BillKind::BoltStatistics, BillKind::PlateMaterial}) {
        std::string error;
        auto report = memberbrowser::bills::LoadBillReport(kind, CComData::GetComParSysDir(), error);
        if (!report) throw std::runtime_error(error);
        memberbrowser::bills::CBillEvent sink(*report, kind, title, rows, true);
        report->Generate();
        if (!report->Export(gridreport::ExportKind::Xlsx, folder + "/" + report->Template().title + ".xlsx"))
            throw std::runtime_error(report->LastError());
        written += report->Sheet().rows.size();
    }
    return written;
}

void NodeBill(benchmark::State& state) {
    const CString folder = CComData::GetComParPrjDir();
    CFaceUser::Clear();
    if (!CFaceUser2::LoadFile(folder, true)) state.SkipWithError("the result file does not load");
    CWnd parent;
    parent.Create(nullptr, "", WS_OVERLAPPED, CRect(0, 0, 400, 800), nullptr, 0);
    std::size_t rows = 0;
    try {
        for (auto _ : state) {
            memberbrowser::CMyTreeCtrl tree{memberbrowser::ProjectTreeModel()};
            tree.Create(WS_CHILD | TVS_HASBUTTONS, CRect(0, 0, 300, 700), &parent, 1002);
            CStringArray floors;
            memberbrowser::ProjectTreeModel().FloorRows(floors);
            tree.InsertRows(floors, false);
            const auto request = memberbrowser::bills::RequestNodeBill(tree, tree.GetRootItem());
            memberbrowser::bills::CBillRowSet rowSet;
            rowSet.SetSelection(request.selection);
            rowSet.Gather();
            rows = WriteBills(rowSet, request.title, folder.GetString());
            tree.DestroyWindow();
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rows));
    // A label, not a counter: every counter of a program must be in its first measure for
    // the CSV form `scripts/bench.sh` reads.
    state.SetLabel(std::to_string(rows) + " rows");
    parent.DestroyWindow();
    CFaceUser::Clear();
}

}  // namespace

int main(int argc, char** argv) {
    pv::bench::ScratchFolder folder("bills");
    const pv::bench::ModelDrawingCloser drawingCloser;
    benchmark::Initialize(&argc, argv);
    const pv::bench::ModelSpec spec = pv::bench::ModelSpecFromEnvironment();
    pv::bench::GeneratedModel model;
    if (!pv::bench::OpenModelProject(folder.path()) || !pv::bench::GenerateModel(spec, model) ||
        !pv::bench::SetModelCoating(false)) {
        std::fprintf(stderr, "The generated model for the bills cannot be made\n");
        return 1;
    }
    pv::bench::CalculateModel();
    CFaceUser::Clear();  // each measure reads the result file itself
    const char* given = std::getenv("PV_BENCH_BILLS_TEXT");
    const std::string text = given != nullptr ? std::string(given) : (folder.path() / "bills.txt").string();
    if (!pv::bench::WriteBillText(CComData::GetComParPrjDir(), text)) return 1;
    gBillBytes = FileBytes(text);
    benchmark::RegisterBenchmark("Bills/bytes", Bytes)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Bills/facts", Facts)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Bills/load", Load)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Bills/node", NodeBill)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    pv::bench::CloseModelDrawing();
    return 0;
}
