// The calculation, the result file and the bills as the building grows, and the first
// run after the project is opened again. Two buildings, each made in a project folder of
// its own and its drawing saved there: the benchmark building (PV_BENCH_MEMBERS, 10 000
// members and 2 000 nodes unless given) and one ten times its size
// (PV_BENCH_LARGE_MEMBERS, nodes in the same share), both with the repeated members and
// nodes whose components merge, the coating item off.
//
//   CalcScale/growth: seven rounds, each measuring both buildings in turn, the building
//       open from the round before first (the other's project and drawing then opened,
//       as a user switches projects, and run once untimed), CPU time of the calling thread:
//         a later run over all floors (three passes a round on the small building, one on
//         the large),
//         the result file loaded into the component tree (five passes; three),
//         the report program's four bills of the project (five passes; three).
//       Its counters "run", "load" and "bills" are the growth large / small of the medians
//       of all passes (limit 12, for ten times the objects), "run_small" ... the medians in
//       ms; each round's medians go to standard error. Its own time is all the rounds'.
//   CalcFirst/rounds: three rounds of the three first runs a user meets, each against a
//       steady later run (CPU time of every thread of the process: the bodies a first run
//       builds go on worker threads, and a machine without idle cores waits for all of
//       it; each run saves the drawing under its file name first, as "gcl" does). The
//       steady run is the median of three later runs after one untimed (the run right
//       after a first still files the records the first one made):
//         modelled: the first run after the building of the small size was modelled in a
//           project of its own (a drawing saved empty under its file name, then drawn);
//         unsaved: the first run after such a building was saved before it was ever
//           calculated, closed and opened again (the component tree unloaded);
//         reopened: the first run after the small building, calculated, was saved, closed
//           and opened again (the component tree unloaded, as when the program starts
//           anew).
//       Its counters "modelled", "unsaved" and "reopened" are the medians of the rounds'
//       ratios first / steady, "<name>_first" and "<name>_later" the medians in ms of
//       process CPU, "<name>_thread" the same ratio in the calling thread's CPU time.
//
// The buildings are measured in turn, seconds apart, over the same minutes: a pass on this
// machine may take half as long again as the pass before, and when all passes of one
// building followed all of the other's, the growth of one build ranged from 8.5 to 16.7.
// The peak memory is printed at the end.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "MemberModel/FaceUser.h"
#include "SheetFacts/SheetFacts.h"
#include "ShareFacts/ComData.h"
#include "bench_project.h"
#include "generated_model.h"
#include "interleaved_rounds.h"
#include "model_calculation.h"
#include "process_usage.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSmall = 0, kLarge = 1;
const char* const kSizeNames[] = {"small", "large"};

const fs::path* gFolder = nullptr;
pv::bench::ModelSpec gSpecs[2];
bool gMade[2] = {false, false};
int gOpen = -1;  // the size whose project and drawing are open and calculated, -1 for none

fs::path BuildingFolder(int size) { return *gFolder / kSizeNames[size]; }
fs::path DrawingFile(int size) { return BuildingFolder(size) / "building.dwg"; }

// Makes the building of the size in a project of its own and saves its drawing there;
// it stays open, calculated once. False when it cannot be made.
bool Make(int size) {
    pv::bench::GeneratedModel model;
    if (!pv::bench::OpenModelProject(BuildingFolder(size)) || !pv::bench::GenerateModel(gSpecs[size], model) ||
        !pv::bench::SetModelCoating(false) || !pv::bench::ReopenModelDrawing(DrawingFile(size)))
        return false;
    std::fprintf(stderr, "generated %d members and %d nodes\n", model.members.length(), model.nodes.length());
    pv::bench::CalculateModel();
    gMade[size] = true;
    return true;
}

// The building of the size open, made first when it is not yet: the project open
// before is closed as a user's switch closes it. False when it cannot be made or opened.
bool Open(int size) {
    if (gOpen == size) return true;
    gOpen = -1;
    if (!gMade[size]) {
        if (!Make(size)) return false;
    } else {
        if (!pv::bench::OpenBenchProject(BuildingFolder(size)) || !pv::bench::OpenModelDrawing(DrawingFile(size)))
            return false;
    }
    gOpen = size;
    return true;
}

// The CPU time of the calling thread of `passes` calls of `measured`, each after an
// untimed call of `prepare`, appended to `times`; their median returned.
double TimePasses(int passes, const std::function<void()>& prepare, const std::function<void()>& measured,
                  std::vector<double>& times) {
    std::vector<double> mine;
    for (int pass = 0; pass < passes; ++pass) {
        prepare();
        mine.push_back(pv::bench::ThreadCpuMs(measured));
    }
    times.insert(times.end(), mine.begin(), mine.end());
    return pv::bench::Median(std::move(mine));
}

struct Passes {
    std::vector<double> run, load, bills;  // ms, every pass of every round
};

struct Figures {
    double run = 0, load = 0, bills = 0;  // ms
};

// The open building's passes of one round, their medians returned. A building just opened
// is run once untimed first, so that every timed run is a later run. The small building's
// measures, short, are passed more often: its load of a few milliseconds moves by half
// from one pass to the next.
Figures Measure(int size, bool justOpened, Passes& passes) {
    const bool small = size == kSmall;
    const CString folder = CComData::GetComParPrjDir();
    const auto nothing = [] {};
    if (justOpened) pv::bench::CalculateModel();
    Figures figures;
    figures.run = TimePasses(
        small ? 3 : 1, nothing, [] { pv::bench::CalculateModel(); }, passes.run);
    const auto load = [&folder] {
        if (!CFaceUser2::LoadFile(folder, true)) std::fprintf(stderr, "the result file does not load\n");
    };
    figures.load = TimePasses(
        small ? 5 : 3, [] { CFaceUser::Clear(); }, load, passes.load);
    figures.bills = TimePasses(
        small ? 5 : 3, nothing, [&folder] { ISheetFacts::Open(folder); }, passes.bills);
    ISheetFacts::Close();
    // The tree as a later run finds it.
    load();
    return figures;
}

constexpr int kRounds = 7;

void Growth(benchmark::State& state) {
    // Both buildings made before the rounds, untimed.
    for (const int size : {kSmall, kLarge})
        if (!gMade[size] && !Open(size)) return state.SkipWithError("the building cannot be made");
    for (auto _ : state) {
        Passes passes[2];
        for (int round = 0; round < kRounds; ++round) {
            // The building open from the round before first: one switch a round.
            const int first = gOpen == kLarge ? kLarge : kSmall;
            Figures figures[2];
            for (const int size : {first, 1 - first}) {
                const bool switching = gOpen != size;
                if (!Open(size)) return state.SkipWithError("the building cannot be opened again");
                figures[size] = Measure(size, switching, passes[size]);
            }
            const Figures& s = figures[kSmall];
            const Figures& l = figures[kLarge];
            std::fprintf(stderr, "round %d: run %.1f / %.1f ms, load %.2f / %.2f ms, bills %.1f / %.1f ms\n", round + 1,
                         l.run, s.run, l.load, s.load, l.bills, s.bills);
        }
        const auto figure = [&state](const char* name, const std::vector<double>& small,
                                     const std::vector<double>& large) {
            const double smallMs = pv::bench::Median(small), largeMs = pv::bench::Median(large);
            state.counters[name] = largeMs / smallMs;
            state.counters[std::string(name) + "_small"] = smallMs;
            state.counters[std::string(name) + "_large"] = largeMs;
        };
        figure("run", passes[kSmall].run, passes[kLarge].run);
        figure("load", passes[kSmall].load, passes[kLarge].load);
        figure("bills", passes[kSmall].bills, passes[kLarge].bills);
    }
}

// The first run a user meets and a steady later run, each in ms of CPU time: of the
// whole process, and of the calling thread.
struct FirstAndLater {
    double first = 0, later = 0;
    double firstThread = 0, laterThread = 0;
};

constexpr int kSteadyRuns = 3;

FirstAndLater TimeFirstAndLater() {
    FirstAndLater times;
    const auto run = [] { pv::bench::CalculateModel(); };
    const double threadStart = pv::bench::ThreadCpuSeconds();
    times.first = pv::bench::ProcessCpuMs(run);
    times.firstThread = (pv::bench::ThreadCpuSeconds() - threadStart) * 1e3;
    run();
    std::vector<double> later, laterThread;
    for (int i = 0; i < kSteadyRuns; ++i) {
        const double start = pv::bench::ThreadCpuSeconds();
        later.push_back(pv::bench::ProcessCpuMs(run));
        laterThread.push_back((pv::bench::ThreadCpuSeconds() - start) * 1e3);
    }
    times.later = pv::bench::Median(later);
    times.laterThread = pv::bench::Median(laterThread);
    return times;
}

// A building of the small size modelled anew in a project of its own below the folder,
// its drawing given its file name first (saved empty) as a user's project gives it one;
// with `saveAndReopen`, saved before it is ever calculated, closed and opened again. The
// open building is then this one. False when a step fails.
bool ModelAnew(const fs::path& folder, bool saveAndReopen) {
    gOpen = -1;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    pv::bench::GeneratedModel model;
    const fs::path drawing = folder / "building.dwg";
    if (!pv::bench::OpenModelProject(folder) || !pv::bench::SetModelCoating(false) ||
        !pv::bench::SaveModelDrawing(drawing) || !pv::bench::GenerateModel(gSpecs[kSmall], model))
        return false;
    if (!saveAndReopen) return true;
    if (!pv::bench::ReopenModelDrawing(drawing)) return false;
    CFaceUser::Clear();
    return true;
}

// The small building, calculated, saved and opened again with its tree unloaded.
bool ReopenCalculated() {
    if (!Open(kSmall)) return false;
    pv::bench::CalculateModel();
    if (!pv::bench::ReopenModelDrawing(DrawingFile(kSmall))) return false;
    CFaceUser::Clear();
    return true;
}

constexpr int kFirstRounds = 3;

void FirstRuns(benchmark::State& state) {
    const char* const names[] = {"modelled", "unsaved", "reopened"};
    for (auto _ : state) {
        std::vector<double> first[3], later[3], ratio[3], threadRatio[3];
        for (int round = 0; round < kFirstRounds; ++round) {
            for (int kind = 0; kind < 3; ++kind) {
                const bool ready =
                    kind == 2 ? ReopenCalculated() : ModelAnew(*gFolder / ("first-" + std::to_string(kind)), kind == 1);
                if (!ready) return state.SkipWithError("the building cannot be made or opened again");
                const FirstAndLater times = TimeFirstAndLater();
                first[kind].push_back(times.first);
                later[kind].push_back(times.later);
                ratio[kind].push_back(times.first / times.later);
                threadRatio[kind].push_back(times.firstThread / times.laterThread);
                std::fprintf(
                    stderr,
                    "round %d, %s: first %.0f ms, steady later %.0f ms (process CPU); calling thread %.0f, %.0f ms\n",
                    round + 1, names[kind], times.first, times.later, times.firstThread, times.laterThread);
            }
        }
        for (int kind = 0; kind < 3; ++kind) {
            state.counters[names[kind]] = pv::bench::Median(ratio[kind]);
            state.counters[std::string(names[kind]) + "_first"] = pv::bench::Median(first[kind]);
            state.counters[std::string(names[kind]) + "_later"] = pv::bench::Median(later[kind]);
            state.counters[std::string(names[kind]) + "_thread"] = pv::bench::Median(threadRatio[kind]);
        }
    }
}

// One pass a repetition, the median of the repetitions reported.
void Repeated(benchmark::internal::Benchmark* bench, int repetitions) {
    bench->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(repetitions)->ReportAggregatesOnly(true);
}

}  // namespace

int main(int argc, char** argv) {
    pv::bench::ScratchFolder folder("calc-scale");
    const pv::bench::ModelDrawingCloser drawingCloser;
    const fs::path root = folder.path();
    gFolder = &root;
    benchmark::Initialize(&argc, argv);
    gSpecs[kSmall] = pv::bench::ModelSpecFromEnvironment();
    gSpecs[kLarge] = gSpecs[kSmall];
    gSpecs[kLarge].members = pv::bench::EnvCount("PV_BENCH_LARGE_MEMBERS", gSpecs[kSmall].members * 10);
    gSpecs[kLarge].nodes =
        static_cast<int>(static_cast<double>(gSpecs[kSmall].nodes) * gSpecs[kLarge].members / gSpecs[kSmall].members);

    // The growth first: its counters head the figures, which the measures after it lack.
    Repeated(benchmark::RegisterBenchmark("CalcScale/growth", Growth), 1);
    Repeated(benchmark::RegisterBenchmark("CalcFirst/rounds", FirstRuns), 1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    pv::bench::CloseModelDrawing();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "peak memory %ld KiB\n", usage.ru_maxrss);
    return 0;
}
