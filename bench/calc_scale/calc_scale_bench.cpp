// The calculation, the result file and the bills as the building grows, and the first
// run after the project is opened again. Two buildings, each made in a project folder of
// its own: the benchmark building (PV_BENCH_MEMBERS, 10 000 members and 2 000 nodes
// unless given) and one ten times its size (PV_BENCH_LARGE_MEMBERS, nodes in the same
// share), both with the repeated members and nodes whose components merge. Measured on
// each, after one untimed run over all floors with the coating item off:
//   CalcScale/run/<size>:   a later run over all floors;
//   CalcScale/load/<size>:  the result file loaded into the component tree;
//   CalcScale/bills/<size>: the report program's four bills of the project;
// large / small is the growth (limit 12, for ten times the objects). On the small one:
//   CalcFirst/first:        the first run after the drawing was saved, closed and opened
//                           again (the component tree unloaded, as in a new session);
//   CalcFirst/run:          a later run of the drawing so opened, the baseline (limit 1.3):
//                           like the first, it saves the drawing under its file name
//                           before it calculates (a drawing never saved has none).
// Every measure is the median of five repetitions, the large building's run of three, and
// the bills' of nine.
// The peak memory is printed at the end.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "MemberModel/FaceUser.h"
#include "SheetFacts/SheetFacts.h"
#include "ShareFacts/ComData.h"
#include "generated_model.h"
#include "model_calculation.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

const fs::path* gFolder = nullptr;
pv::bench::ModelSpec gSpecs[2];
int gBuilt = -1;  // the size whose building is the working drawing, -1 for none

// The building of the size (0 small, 1 large) made and calculated once, unless it is the
// one in hand; false when it cannot be made.
bool Building(int size) {
    if (gBuilt == size) return true;
    gBuilt = -1;
    pv::bench::GeneratedModel model;
    const fs::path folder = *gFolder / (size == 0 ? "small" : "large");
    if (!pv::bench::OpenModelProject(folder) || !pv::bench::GenerateModel(gSpecs[size], model) ||
        !pv::bench::SetModelCoating(false))
        return false;
    std::fprintf(stderr, "generated %d members and %d nodes\n", model.members.length(), model.nodes.length());
    pv::bench::CalculateModel();
    gBuilt = size;
    return true;
}

void Run(benchmark::State& state, int size) {
    if (!Building(size)) return state.SkipWithError("the building cannot be made");
    for (auto _ : state) pv::bench::CalculateModel();
}

void Load(benchmark::State& state, int size) {
    if (!Building(size)) return state.SkipWithError("the building cannot be made");
    const CString folder = CComData::GetComParPrjDir();
    for (auto _ : state) {
        state.PauseTiming();
        CFaceUser::Clear();
        state.ResumeTiming();
        if (!CFaceUser2::LoadFile(folder, true)) state.SkipWithError("the result file does not load");
    }
}

void Bills(benchmark::State& state, int size) {
    if (!Building(size)) return state.SkipWithError("the building cannot be made");
    const CString folder = CComData::GetComParPrjDir();
    for (auto _ : state) ISheetFacts::Open(folder);
    ISheetFacts::Close();
}

// The drawing saved and opened again, the tree unloaded: what a user has after opening
// the project in a new session.
void FirstRun(benchmark::State& state) {
    if (!Building(0)) return state.SkipWithError("the building cannot be made");
    if (!pv::bench::ReopenModelDrawing(*gFolder / "small" / "building.dwg"))
        return state.SkipWithError("the drawing cannot be opened again");
    CFaceUser::Clear();
    for (auto _ : state) pv::bench::CalculateModel();
}

// One pass a repetition, the median of the repetitions reported: a small building's
// load of a few milliseconds moves by half from one pass to the next, so three passes
// left its median, and the growth figure with it, to chance.
void Repeated(benchmark::internal::Benchmark* bench, int repetitions) {
    bench->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(repetitions)->ReportAggregatesOnly(true);
}

// The bills' passes of one program differ by up to twice, with the state the heap is left
// in by the pass before: five left the median of either building, and the growth with it,
// to chance.
constexpr int kBillsRepetitions = 9;

}  // namespace

int main(int argc, char** argv) {
    pv::bench::ScratchFolder folder("calc-scale");
    const pv::bench::ModelDrawingCloser drawingCloser;
    const fs::path root = folder.path();
    gFolder = &root;
    benchmark::Initialize(&argc, argv);
    gSpecs[0] = pv::bench::ModelSpecFromEnvironment();
    gSpecs[1] = gSpecs[0];
    gSpecs[1].members = pv::bench::EnvCount("PV_BENCH_LARGE_MEMBERS", gSpecs[0].members * 10);
    gSpecs[1].nodes = static_cast<int>(static_cast<double>(gSpecs[0].nodes) * gSpecs[1].members / gSpecs[0].members);

    // The small building's measures first, the first run after opening and the later
    // runs of the opened drawing last of them, then the large building's.
    Repeated(benchmark::RegisterBenchmark("CalcScale/run/small", Run, 0), 5);
    Repeated(benchmark::RegisterBenchmark("CalcScale/load/small", Load, 0), 5);
    Repeated(benchmark::RegisterBenchmark("CalcScale/bills/small", Bills, 0), kBillsRepetitions);
    Repeated(benchmark::RegisterBenchmark("CalcFirst/first", FirstRun), 5);
    Repeated(benchmark::RegisterBenchmark("CalcFirst/run", Run, 0), 5);
    // A run of the large building takes seconds: a median of three.
    Repeated(benchmark::RegisterBenchmark("CalcScale/run/large", Run, 1), 3);
    Repeated(benchmark::RegisterBenchmark("CalcScale/load/large", Load, 1), 5);
    Repeated(benchmark::RegisterBenchmark("CalcScale/bills/large", Bills, 1), kBillsRepetitions);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    pv::bench::CloseModelDrawing();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "peak memory %ld KiB\n", usage.ru_maxrss);
    return 0;
}
