// The four bills of the generated building (10 000 members and 2 000 nodes on three
// floors unless PV_BENCH_MEMBERS / PV_BENCH_NODES say otherwise), calculated once over
// all floors with the coating item off, in a project folder of its own. Measured:
//   Bills/facts: the report program's data read, ISheetFacts::Open on the project
//                (the result file loaded, the four bills built in report order, the
//                tree unloaded again);
//   Bills/load:  the result file alone loaded into the component tree (the baseline).
// facts / load is what building the bills adds to reading the results (limit 3).

#include <benchmark/benchmark.h>

#include <cstdio>

#include "MemberModel/FaceUser.h"
#include "SheetFacts/SheetFacts.h"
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

}  // namespace

int main(int argc, char** argv) {
    pv::bench::ScratchFolder folder("bills");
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
    benchmark::RegisterBenchmark("Bills/facts", Facts)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Bills/load", Load)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    pv::bench::CloseModelDrawing();
    return 0;
}
