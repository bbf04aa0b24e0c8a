// Saving and reopening a drawing of 10 000 member bars with their bodies built
// (HN300*150 beams 6 m long in a grid, sections of the system catalogue), as a
// calculated building's drawing is saved and opened:
//   BarDrawing/first_save: saveAs of the drawing just after every body was built anew
//                          (marked changed and built again before each save, untimed):
//                          the save that files bodies no file has held yet, which writes
//                          their B-reps on worker threads: its figure is the time the user
//                          waits (wall), the CPU of every thread (in ms and in s, the
//                          figure checked) and that of the calling thread are counters
//                          (the program runs on every core for it);
//   BarDrawing/save:       saveAs of the drawing saved before (the bodies' bytes kept);
//   BarDrawing/open:       readDwgFile of the saved file, without a regeneration;
//   BarDrawing/open_save:  the file reopened and saved again, as a user does who opens
//                          a drawing and saves it;
// each should stay under a second. The program checks first that every bar has a body
// and that the reopened drawing saved again is the same file, byte for byte.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "PvEntities/BodyBatch.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SolidBody.h"
#include "acdb/open_object.h"
#include "PvToolbox/DbTools.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdbgeom/line.h"
#include "scratch_folder.h"
#include "steel_project.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBars = 10000;

fs::path gFolder;
AcDbObjectIdArray gBars;

// Bar i of a grid of 100 rows, along X.
PvProfiledBar* NewBar(int i) {
    auto* bar = new PvProfiledBar();
    bar->SetSectionIDByName("热轧H型钢（窄翼缘）", "HN300*150");
    bar->SetKind(Object::kSteelMainBeam);
    auto* pos = new ObjXBLIPos();
    const double x = (i % 100) * 7000.0;
    const double y = (i / 100) * 1000.0;
    const AcDbLine path(AcGePoint3d(x, y, 3000), AcGePoint3d(x + 6000, y, 3000));
    pos->SetCurve(&path);
    bar->SetObjectPos(pos);
    return bar;
}

// The drawing with every bar's body built; false when a bar has none.
bool BuildBars(AcDbDatabase& db) {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    for (int i = 0; i < kBars; ++i) {
        PvProfiledBar* bar = NewBar(i);
        const auto* body = dynamic_cast<PvSolidBody*>(bar->GetBody());
        if (body == nullptr || body->CachedSolid() == nullptr) {
            delete bar;
            return false;
        }
        AcDbObjectId id;
        addToModelSpace(id, bar);
        gBars.append(id);
    }
    return true;
}

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reopened and saved again, the file is the same bytes.
bool SavedAgainIsTheSame(const fs::path& saved) {
    AcDbDatabase reopened(false);
    const fs::path again = gFolder / "again.dwg";
    return reopened.readDwgFile(saved.c_str()) == Acad::eOk && reopened.saveAs(again.c_str()) == Acad::eOk &&
           FileBytes(saved) == FileBytes(again);
}

AcDbDatabase* gDrawing = nullptr;

void Save(benchmark::State& state) {
    const fs::path path = gFolder / "save.dwg";
    for (auto _ : state) {
        if (gDrawing->saveAs(path.c_str()) != Acad::eOk) state.SkipWithError("saving failed");
    }
    state.counters["file_MB"] = static_cast<double>(fs::file_size(path)) / 1e6;
}

// Every bar's body built again, as after a change to every bar.
bool RebuildBodies() {
    for (const AcDbObjectId& id : gBars) {
        PvProfiledBar* bar = nullptr;
        if (acdbOpenObject(bar, id, AcDb::kForRead) != Acad::eOk) return false;
        bar->GetBody()->MarkChange(PvBody::kSolidChanged);
        bar->close();
    }
    return pventities::BuildBodies(gBars) == gBars.length();
}

double CpuMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The save makes the new bodies' bytes on worker threads: its figure is the wall time, and
// the CPU of every thread (process) and of the calling thread are counters of their own.
void FirstSave(benchmark::State& state) {
    const fs::path path = gFolder / "first-save.dwg";
    double callingThreadMs = 0;
    double processMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool built = RebuildBodies();
        state.ResumeTiming();
        const double threadBefore = CpuMs(CLOCK_THREAD_CPUTIME_ID);
        const double processBefore = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
        if (!built || gDrawing->saveAs(path.c_str()) != Acad::eOk) state.SkipWithError("building or saving failed");
        callingThreadMs += CpuMs(CLOCK_THREAD_CPUTIME_ID) - threadBefore;
        processMs += CpuMs(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
    }
    state.counters["calling_thread_ms"] = benchmark::Counter(callingThreadMs, benchmark::Counter::kAvgIterations);
    state.counters["process_cpu_ms"] = benchmark::Counter(processMs, benchmark::Counter::kAvgIterations);
    // The CPU of every thread in seconds, the figure the first save is held to: it does not
    // fall with idle cores as the wall time does.
    state.counters["process_cpu_s"] = benchmark::Counter(processMs / 1e3, benchmark::Counter::kAvgIterations);
}

void Open(benchmark::State& state) {
    const fs::path path = gFolder / "bars.dwg";
    for (auto _ : state) {
        AcDbDatabase reopened(false);
        if (reopened.readDwgFile(path.c_str()) != Acad::eOk) state.SkipWithError("reopening failed");
    }
}

void OpenSave(benchmark::State& state) {
    const fs::path path = gFolder / "bars.dwg";
    const fs::path again = gFolder / "open-save.dwg";
    for (auto _ : state) {
        AcDbDatabase reopened(false);
        if (reopened.readDwgFile(path.c_str()) != Acad::eOk || reopened.saveAs(again.c_str()) != Acad::eOk)
            state.SkipWithError("reopening or saving failed");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const pv::bench::ScratchFolder folder("bar-drawing");
    gFolder = folder.path();
    if (!pv::bench::OpenSteelProject(gFolder)) return 1;
    auto drawing = std::make_unique<AcDbDatabase>();
    if (!BuildBars(*drawing)) {
        std::fprintf(stderr, "A bar of the drawing has no body\n");
        return 1;
    }
    gDrawing = drawing.get();
    const fs::path saved = gFolder / "bars.dwg";
    if (drawing->saveAs(saved.c_str()) != Acad::eOk || !SavedAgainIsTheSame(saved)) {
        std::fprintf(stderr, "The drawing of bars reopened and saved again is not the same file\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    // Each save of new bodies first builds them, untimed: a few iterations.
    benchmark::RegisterBenchmark("BarDrawing/first_save", FirstSave)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BarDrawing/save", Save)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BarDrawing/open", Open)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BarDrawing/open_save", OpenSave)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    return 0;
}
