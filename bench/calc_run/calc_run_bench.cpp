// The calculation run over the generated building (10 000 members and 2 000 nodes on
// three floors unless PV_BENCH_MEMBERS / PV_BENCH_NODES say otherwise), every kind
// ticked, in a project folder of its own, its drawing saved there under a file name as a
// user's is (so each run saves it first, as "gcl" must). Measured:
//   CalcRun/rounds:  seven rounds, each timing one after the other (CPU time of the
//                    calling thread):
//                      run:    a later run over all floors with the coating item off
//                              (the per-metre path: catalogue rows and plates), the
//                              drawing saved first and the result file written;
//                      direct: the same objects given to their calculators one after
//                              another, without the run's save, guards, tree clean-up,
//                              log, progress and file;
//                      walk:   the baseline a calculation cannot go below, walked as the
//                              strictest user of the library would: each member opened,
//                              its placement curve's length read in place (nothing
//                              copied), its section looked up in the catalogue, its weight
//                              and surface from the catalogue's values per metre over that
//                              length and one row written to a file; each node opened and
//                              a row written.
//                    Its counters "run_per_walk" and "run_per_direct" are the medians of
//                    the rounds' ratios (a drift of the machine moves a round's measure
//                    and its baseline alike); "run", "direct" and "walk" the medians in
//                    ms; the peak memory of the rounds per 10 000 members beside them.
//   CalcRun/write:   the result file alone, as a later run writes it at its end (of
//                    the tree that run leaves);
//   CalcSolid/one_thread, CalcSolid/eight_threads:
//                    the run with the coating item on (skins, node unions,
//                    intersections) over the same building, its bodies built on one
//                    and on eight threads (PV_THREADS), in wall time with the load
//                    average beside it. Each run starts as the first one after every
//                    object changed: no body built, no contact known. A run takes
//                    minutes, so each is done once, and in a program of its own
//                    (scripts/bench.sh filters them), since a later run in the same
//                    program is slower. With PV_BENCH_SOLID_MEMBERS set, they run over
//                    a building of their own of that many members. With
//                    PV_BENCH_STORED_TEXTS naming a file, each writes there every
//                    object's stored rows, to compare the areas of two builds; with
//                    PV_BENCH_KEEP_PROJECT naming a folder, it copies the project
//                    there, for the report program's bills. Beside each: the
//                    calling thread's and the process's CPU time, their ratio (the
//                    serial share: what more threads cannot spread), the peak
//                    memory while it ran and the kernel's booleans per object. The
//                    one-thread run then measures, in the CPU of every thread, a later
//                    solid run with nothing changed and the per-metre run later and
//                    after a change to every object: "later_per_metre" and
//                    "changed_per_metre" are the solid runs over the per-metre ones.
// PV_BENCH_KEEP_RESULT names a file that receives a copy of the first run's result file,
// PV_BENCH_KEEP_LATER_RESULT one that receives it as the first measured run leaves it
// (each run draws new component ids: the file after a count of runs that the timing
// decides would not compare). The peak memory is printed at the end.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MemberModel/FaceUser.h"
#include "PvEntities/BarBody.h"
#include "PvEntities/Body.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelData.h"
#include "PvEntities/SteelNode.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"
#include "QuantityRun/CoatingArea.h"
#include "QuantityRun/Calculator.h"
#include "QuantityRun/CalculatorFactory.h"
#include "QuantityRun/NumberText.h"
#include "ShareFacts/ComData.h"
#include "acdb/open_object.h"
#include "acsolid/boolean_count.h"
#include "generated_model.h"
#include "interleaved_rounds.h"
#include "machine_load.h"
#include "model_calculation.h"
#include "process_usage.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

pv::bench::GeneratedModel model;
const fs::path* solidFolder = nullptr;

// The peak of the process's memory while the measure ran, per 10 000 members of the
// building (the drawing held meanwhile included), and apart: what the process held when
// the measure began (held) and what the runs added to it at their peak (added).
void CountPeakMemory(benchmark::State& state, double held) {
    const double peak = pv::bench::PeakMemoryMiB();
    state.counters["peak_MiB"] = peak;
    state.counters["peak_MiB_per_10k"] = peak * 10000 / std::max(1, model.members.length());
    state.counters["held_MiB"] = held;
    state.counters["added_MiB"] = peak - held;
}

// With the variable naming a file, a copy of the project's result file as it stands, to
// compare the quantities of two builds.
void KeepResultFile(const char* variable) {
    const char* keep = std::getenv(variable);
    if (keep == nullptr) return;
    std::error_code error;
    fs::copy_file(fs::path(CComData::GetComParPrjDir().GetString()) / "result.gr", keep,
                  fs::copy_options::overwrite_existing, error);
    if (error) std::fprintf(stderr, "The result file is not copied to %s: %s\n", keep, error.message().c_str());
}

// Every member and node of the model opened for read and handed to `use`; false when one
// does not open.
template <class Use>
bool ForEachObject(Use use) {
    for (const AcDbObjectIdArray* ids : {&model.members, &model.nodes}) {
        for (const AcDbObjectId& id : *ids) {
            PvSteelData* steel = nullptr;
            if (acdbOpenObject(steel, id, AcDb::kForRead) != Acad::eOk) return false;
            use(id, *steel);
            steel->close();
        }
    }
    return true;
}

// Each object given to its calculator in turn (each calculator opens its object itself,
// so none stays open meanwhile); false when an object does not open.
bool CalculateDirectly() {
    std::vector<std::pair<AcDbObjectId, int>> objects;
    const bool opened = ForEachObject([&objects](const AcDbObjectId& id, const PvSteelData& steel) {
        objects.emplace_back(id, static_cast<int>(steel.GetKind()));
    });
    if (!opened) return false;
    for (const auto& [id, kind] : objects) {
        const auto calculator = CreateCalculator(kind, id, CCalculator::kModeCalculate);
        AcDbObjectIdArray made;
        if (calculator) calculator->Calculate(made);
    }
    return true;
}

// The length of the bar's placement curve, read where the bar keeps it: no copy made.
double PathLength(const PvProfiledBar& bar) {
    const auto* placement = dynamic_cast<const ObjProfilePos*>(bar.GetObjectPos());
    return placement != nullptr ? PvBarBody::CurveLength(placement->GetCurve()) : 0.0;
}

// The walk and write a calculation cannot do without: every member opened, its section
// looked up in the catalogue, its weight and surface worked out from the catalogue's
// values per metre over its path's length and one row written to a file; every node
// opened and one row written. False when an object does not open or the file fails.
bool WalkAndWrite(std::FILE* out) {
    for (const AcDbObjectId& id : model.members) {
        PvProfiledBar* bar = nullptr;
        if (acdbOpenObject(bar, id, AcDb::kForRead) != Acad::eOk) return false;
        const PvSteelSec* size = nullptr;
        double perMetre = 0, areaPerMetre = 0;
        if (PvSteelSecMgr::GetSection(bar->GetSectionID(), size) && size != nullptr) {
            size->GetWeightPerMeter(perMetre);
            size->GetAreaPerMeter(areaPerMetre);
        }
        const double length = PathLength(*bar);
        std::fprintf(out, "%s\t%s\t%.1f\t%.3f\t%.3f\n", bar->GetAttName().GetString(),
                     size != nullptr ? size->SizeName().GetString() : "", length, perMetre * length * 1e-3,
                     areaPerMetre * length * 1e-3);
        bar->close();
    }
    for (const AcDbObjectId& id : model.nodes) {
        PvSteelNode* node = nullptr;
        if (acdbOpenObject(node, id, AcDb::kForRead) != Acad::eOk) return false;
        const AcGePoint3d at = node->GetNodePoint();
        std::fprintf(out, "%s\t%.1f\t%.1f\t%.1f\n", node->GetAttName().GetString(), at.x, at.y, at.z);
        node->close();
    }
    return std::fflush(out) == 0;
}

// The walk into a file of the project's folder; false when an object does not open or a
// row is not written whole.
bool Walk() {
    const fs::path file = fs::path(CComData::GetComParPrjDir().GetString()) / "walk.txt";
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (out == nullptr) return false;
    const bool walked = WalkAndWrite(out);
    return std::fclose(out) == 0 && walked;
}

constexpr int kRounds = 7;

void Rounds(benchmark::State& state) {
    pv::bench::ResetPeakMemory();
    const double held = pv::bench::ResidentMemoryMiB();
    bool kept = std::getenv("PV_BENCH_KEEP_LATER_RESULT") == nullptr;
    for (auto _ : state) {
        std::vector<double> run, direct, walk, perWalk, perDirect;
        for (int round = 0; round < kRounds; ++round) {
            bool ok = true;
            walk.push_back(pv::bench::ThreadCpuMs([&ok] { ok = Walk(); }));
            run.push_back(pv::bench::ThreadCpuMs([] { pv::bench::CalculateModel(); }));
            // The direct calculations file their results beside the run's, without its
            // clean-up (four times the bytes): the tree goes back to what the run left, so
            // that the next run starts from the tree a user's next "gcl" meets.
            CFaceUser::KeepTree();
            direct.push_back(pv::bench::ThreadCpuMs([&ok] { ok = CalculateDirectly() && ok; }));
            ok = CFaceUser::PutBackKeptTree() && ok;
            if (!ok)
                return state.SkipWithError(
                    "an object does not open, a walk's row is not written or the run's tree does not come back");
            perWalk.push_back(run.back() / walk.back());
            perDirect.push_back(run.back() / direct.back());
            std::fprintf(stderr, "round %d: run %.1f ms, direct %.1f ms, walk %.2f ms\n", round + 1, run.back(),
                         direct.back(), walk.back());
            if (kept) continue;
            // The tree a later run leaves must be the one the first run made.
            KeepResultFile("PV_BENCH_KEEP_LATER_RESULT");
            kept = true;
        }
        state.counters["run_per_walk"] = pv::bench::Median(perWalk);
        state.counters["run_per_direct"] = pv::bench::Median(perDirect);
        state.counters["run"] = pv::bench::Median(run);
        state.counters["direct"] = pv::bench::Median(direct);
        state.counters["walk"] = pv::bench::Median(walk);
    }
    state.counters["objects"] = model.members.length() + model.nodes.length();
    CountPeakMemory(state, held);
}

void Write(benchmark::State& state) {
    // The tree a later run leaves (the rounds put it back after their direct
    // calculations, which file their results beside the run's without its clean-up).
    pv::bench::CalculateModel();
    for (auto _ : state)
        if (!CFaceUser::WriteResultFile()) state.SkipWithError("the result file is not written");
}

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool Prepare(const fs::path& folder, const pv::bench::ModelSpec& spec) {
    model = {};
    return pv::bench::OpenModelProject(folder) && pv::bench::GenerateModel(spec, model);
}

// The building of the solid runs: the per-metre one with the coating item on, or one
// of its own when PV_BENCH_SOLID_MEMBERS asks for a size; made once, before the first
// solid run is timed. False when it cannot be made.
bool SolidModel() {
    static const bool ready = [] {
        if (std::getenv("PV_BENCH_SOLID_MEMBERS") != nullptr) {
            pv::bench::ModelSpec spec;
            spec.members = pv::bench::EnvCount("PV_BENCH_SOLID_MEMBERS", spec.members);
            spec.nodes = spec.members / 5;
            if (!Prepare(*solidFolder, spec)) return false;
        }
        return pv::bench::SetModelCoating(true);
    }();
    return ready;
}

// Every body of the building waits to be built again and no contact is known, as after
// a change to every object.
void ForgetBodiesAndContacts() {
    ForEachObject([](const AcDbObjectId&, const PvSteelData& steel) {
        if (PvBody* body = steel.GetBody()) body->MarkChange(PvBody::kSolidChanged);
    });
    ClearCoveredAreas();
}

// With PV_BENCH_STORED_TEXTS naming a file, every object's stored rows as texts, one
// object a line, so that the rows of two builds can be compared.
void WriteStoredTexts() {
    const char* file = std::getenv("PV_BENCH_STORED_TEXTS");
    if (file == nullptr) return;
    std::FILE* out = std::fopen(file, "w");
    if (out == nullptr) {
        std::fprintf(stderr, "the stored rows cannot be written to %s\n", file);
        return;
    }
    for (const AcDbObjectIdArray* ids : {&model.members, &model.nodes}) {
        for (const AcDbObjectId& id : *ids) {
            CStringArray steel, bolt, calc;
            CFaceUser::GetPicComponent(HandleToText(id), &steel, &bolt, &calc);
            std::fprintf(out, "%s", HandleToText(id).GetString());
            for (const CStringArray* texts : {&steel, &bolt, &calc})
                for (INT_PTR i = 0; i < texts->GetSize(); ++i) std::fprintf(out, "|%s", (*texts)[i].GetString());
            std::fprintf(out, "\n");
        }
    }
    std::fclose(out);
}

// With PV_BENCH_KEEP_PROJECT naming a folder, a copy of the project (its drawing and
// result file) there, for the report program to bill after the program ends.
void KeepProject() {
    const char* folder = std::getenv("PV_BENCH_KEEP_PROJECT");
    if (folder == nullptr) return;
    std::error_code error;
    fs::copy(fs::path(CComData::GetComParPrjDir().GetString()), folder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error) std::fprintf(stderr, "The project is not copied to %s: %s\n", folder, error.message().c_str());
}

// The process's CPU time of one run over every kind.
double RunProcessCpu() {
    const double before = pv::bench::ProcessCpuSeconds();
    pv::bench::CalculateModel();
    return pv::bench::ProcessCpuSeconds() - before;
}

// The solid run's targets as ratios to the per-metre run in the same program, in the CPU
// of every thread: the run after a change to every object (`firstCpu`, just measured)
// over the per-metre run after the same change, and a later solid run with nothing
// changed over a later per-metre run. The coating item is on again when it returns.
void CountAgainstPerMetre(benchmark::State& state, double firstCpu) {
    const double laterSolid = RunProcessCpu();
    if (!pv::bench::SetModelCoating(false)) return state.SkipWithError("the coating item cannot be switched off");
    RunProcessCpu();  // the first per-metre run after the solid ones files their records
    const double laterPerMetre = RunProcessCpu();
    ForgetBodiesAndContacts();
    const double changedPerMetre = RunProcessCpu();
    if (!pv::bench::SetModelCoating(true)) return state.SkipWithError("the coating item cannot be switched on");
    state.counters["later_s"] = laterSolid;
    state.counters["per_metre_later_s"] = laterPerMetre;
    state.counters["per_metre_changed_s"] = changedPerMetre;
    state.counters["later_per_metre"] = laterPerMetre > 0 ? laterSolid / laterPerMetre : 0;
    state.counters["changed_per_metre"] = changedPerMetre > 0 ? firstCpu / changedPerMetre : 0;
}

void SolidRun(benchmark::State& state, const char* threads) {
    if (!SolidModel()) {
        state.SkipWithError("the generated model for the solid path cannot be made");
        return;
    }
    const char* before = std::getenv("PV_THREADS");
    const std::string kept = before != nullptr ? before : "";
    setenv("PV_THREADS", threads, 1);
    double callerCpu = 0, processCpu = 0;
    acsolid::BooleanCounts booleans;
    pv::bench::ResetPeakMemory();
    const double held = pv::bench::ResidentMemoryMiB();
    for (auto _ : state) {
        state.PauseTiming();
        ForgetBodiesAndContacts();
        state.ResumeTiming();
        const double caller = pv::bench::ThreadCpuSeconds(), process = pv::bench::ProcessCpuSeconds();
        const acsolid::BooleanCounts before = acsolid::booleanCounts();
        pv::bench::CalculateModel();
        callerCpu += pv::bench::ThreadCpuSeconds() - caller;
        processCpu += pv::bench::ProcessCpuSeconds() - process;
        const acsolid::BooleanCounts after = acsolid::booleanCounts();
        booleans.unions += after.unions - before.unions;
        booleans.subtractions += after.subtractions - before.subtractions;
        booleans.intersections += after.intersections - before.intersections;
    }
    if (before != nullptr)
        setenv("PV_THREADS", kept.c_str(), 1);
    else
        unsetenv("PV_THREADS");
    const double objects = model.members.length() + model.nodes.length();
    state.counters["objects"] = objects;
    state.counters["load_avg"] = pv::bench::LoadAverage();
    // What the run asked of the kernel, per object: a count that no load moves.
    state.counters["unions_per_object"] = static_cast<double>(booleans.unions) / objects;
    state.counters["subtractions_per_object"] = static_cast<double>(booleans.subtractions) / objects;
    state.counters["intersections_per_object"] = static_cast<double>(booleans.intersections) / objects;
    // The work left on the calling thread (the drawing, the classes, the component tree;
    // the pool's jobs run on threads of their own) against all the work: the serial
    // share, which bounds what more threads can give.
    state.counters["caller_cpu_s"] = callerCpu;
    state.counters["process_cpu_s"] = processCpu;
    state.counters["serial_share"] = processCpu > 0 ? callerCpu / processCpu : 0;
    CountPeakMemory(state, held);
    if (!pv::bench::CalculatedWithoutFailure(model.tapered)) return state.SkipWithError("the tapered members failed");
    WriteStoredTexts();
    KeepProject();
    if (threads[0] == '1') CountAgainstPerMetre(state, processCpu);
}

}  // namespace

int main(int argc, char** argv) {
    pv::bench::ScratchFolder folder("calc-run");
    const pv::bench::ModelDrawingCloser drawingCloser;
    const fs::path solid = folder.path() / "solid";
    solidFolder = &solid;
    benchmark::Initialize(&argc, argv);

    const pv::bench::ModelSpec spec = pv::bench::ModelSpecFromEnvironment();
    // Saved under a file name, as a user's drawing is: each run then saves it first.
    const fs::path drawing = folder.path() / "per-metre" / "building.dwg";
    if (!Prepare(folder.path() / "per-metre", spec) || !pv::bench::SetModelCoating(false) ||
        !pv::bench::SaveModelDrawing(drawing)) {
        std::fprintf(stderr, "The generated model for the calculation run cannot be made\n");
        return 1;
    }
    std::fprintf(stderr, "generated %d members (%d tapered) and %d nodes\n", model.members.length(),
                 model.tapered.length(), model.nodes.length());
    pv::bench::CalculateModel();  // the result file exists before anything is timed
    if (model.tapered.isEmpty() || !pv::bench::CalculatedWithoutFailure(model.tapered)) {
        std::fprintf(stderr, "The tapered members of the generated model are not calculated\n");
        return 1;
    }
    KeepResultFile("PV_BENCH_KEEP_RESULT");
    // One pass of its seven rounds: the rounds are its repetitions.
    benchmark::RegisterBenchmark("CalcRun/rounds", Rounds)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(1);
    benchmark::RegisterBenchmark("CalcRun/write", Write)->Unit(benchmark::kMillisecond);
    // Last: they switch the coating item on. Wall time, since eight threads work.
    for (const char* threads : {"1", "8"})
        benchmark::RegisterBenchmark(threads[0] == '1' ? "CalcSolid/one_thread" : "CalcSolid/eight_threads", SolidRun,
                                     threads)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1)
            ->Repetitions(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    pv::bench::CloseModelDrawing();
    std::fprintf(stderr, "peak memory %ld KiB\n", PeakMemoryKiB());
    return 0;
}
