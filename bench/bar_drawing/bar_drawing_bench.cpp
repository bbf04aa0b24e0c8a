// Saving and reopening a drawing of 10 000 member bars (PV_BENCH_BARS when given) with
// their bodies built
// (HN300*150 beams 6 m long in a grid, sections of the system catalogue), as a
// calculated building's drawing is saved and opened:
//   BarDrawing/first_save: saveAs of the drawing just after every body was built anew
//                          (marked changed and built again before each save, untimed):
//                          the save that files bodies no file has held yet, which writes
//                          their B-reps on worker threads: its figure is the time the user
//                          waits (wall), the CPU of every thread (in ms and in s, the
//                          figure checked) and that of the calling thread are counters
//                          (the program runs on every core for it);
//   BarDrawing/fresh_save: the same save as a user meets it: the first save of a program
//                          that has just built the bars' bodies, in a program of its own
//                          (this one started again with PV_BENCH_FRESH_SAVE set, which
//                          builds the bars, saves once and prints its CPU), three times;
//                          the counters are the medians of the three programs: the CPU of
//                          every thread (process_cpu_s, the figure checked), of the
//                          calling thread and the wall time, in ms;
//   BarDrawing/save:       saveAs of the drawing saved before (the bodies' bytes kept);
//   BarDrawing/open:       readDwgFile of the saved file, without a regeneration;
//   BarDrawing/open_save:  the file reopened and saved again, as a user does who opens
//                          a drawing and saves it;
//   BarDrawing/open_draw:  the file reopened and drawn, as the host's OPEN regenerates
//                          it: the kernel reads every body's bytes (checked as they are
//                          read) and meshes it;
// each should stay under a second. The program checks first that every bar has a body
// and that the reopened drawing saved again is the same file, byte for byte.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "PvEntities/BodyBatch.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SolidBody.h"
#include "acdb/open_object.h"
#include "PvToolbox/DbTools.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdbgeom/line.h"
#include "env_count.h"
#include "scratch_folder.h"
#include "steel_project.h"

namespace {

namespace fs = std::filesystem;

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
bool BuildBars(AcDbDatabase& db, int count) {
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    for (int i = 0; i < count; ++i) {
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

// The program's own first save, as FreshSave's child: the bars built, one save timed,
// "fresh-save <process CPU ms> <calling thread ms> <wall ms>" on standard output. 0 when
// it saved.
int SaveOnceFresh(AcDbDatabase& drawing) {
    const fs::path path = gFolder / "fresh-save.dwg";
    const double wallBefore = CpuMs(CLOCK_MONOTONIC);
    const double threadBefore = CpuMs(CLOCK_THREAD_CPUTIME_ID);
    const double processBefore = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
    if (drawing.saveAs(path.c_str()) != Acad::eOk) {
        std::fprintf(stderr, "The drawing of bars cannot be saved\n");
        return 1;
    }
    std::printf("fresh-save %.3f %.3f %.3f\n", CpuMs(CLOCK_PROCESS_CPUTIME_ID) - processBefore,
                CpuMs(CLOCK_THREAD_CPUTIME_ID) - threadBefore, CpuMs(CLOCK_MONOTONIC) - wallBefore);
    return 0;
}

constexpr int kFreshPrograms = 3;

void FreshSave(benchmark::State& state) {
    std::vector<double> process, thread, wall;
    // The shell popen starts would be /proc/self/exe itself: the program's path first.
    std::error_code failed;
    const fs::path self = fs::read_symlink("/proc/self/exe", failed);
    if (failed) return state.SkipWithError("the program's own path is not known");
    const std::string command = "PV_BENCH_FRESH_SAVE=1 '" + self.string() + "'";
    for (auto _ : state) {
        for (int i = 0; i < kFreshPrograms; ++i) {
            FILE* child = popen(command.c_str(), "r");
            double figures[3] = {0, 0, 0};
            bool read = false;
            char line[256];
            while (child != nullptr && std::fgets(line, sizeof line, child) != nullptr)
                read = read || std::sscanf(line, "fresh-save %lf %lf %lf", &figures[0], &figures[1], &figures[2]) == 3;
            if (child == nullptr || pclose(child) != 0 || !read) return state.SkipWithError("the fresh save failed");
            process.push_back(figures[0]);
            thread.push_back(figures[1]);
            wall.push_back(figures[2]);
            std::fprintf(stderr, "fresh save %d: process CPU %.0f ms, calling thread %.0f ms, wall %.0f ms\n", i + 1,
                         figures[0], figures[1], figures[2]);
        }
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0 : values[values.size() / 2];
    };
    state.counters["process_cpu_s"] = median(process) / 1e3;
    state.counters["calling_thread_ms"] = median(thread);
    state.counters["wall_ms"] = median(wall);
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

void OpenDraw(benchmark::State& state) {
    const fs::path path = gFolder / "bars.dwg";
    for (auto _ : state) {
        AcDbDatabase reopened(false);
        if (reopened.readDwgFile(path.c_str()) != Acad::eOk) state.SkipWithError("reopening failed");
        acdbHostApplicationServices()->setWorkingDatabase(&reopened);
        reopened.regenerateAll();
        acdbHostApplicationServices()->setWorkingDatabase(gDrawing);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int bars = pv::bench::CountFrom("PV_BENCH_BARS", 10000);
    if (bars <= 0) {
        std::fprintf(stderr, "PV_BENCH_BARS takes a positive whole number\n");
        return 1;
    }
    const pv::bench::ScratchFolder folder("bar-drawing");
    gFolder = folder.path();
    if (!pv::bench::OpenSteelProject(gFolder)) return 1;
    auto drawing = std::make_unique<AcDbDatabase>();
    if (!BuildBars(*drawing, bars)) {
        std::fprintf(stderr, "A bar of the drawing has no body\n");
        return 1;
    }
    gDrawing = drawing.get();
    if (std::getenv("PV_BENCH_FRESH_SAVE") != nullptr) return SaveOnceFresh(*drawing);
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
    benchmark::RegisterBenchmark("BarDrawing/fresh_save", FreshSave)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(1);
    benchmark::RegisterBenchmark("BarDrawing/save", Save)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BarDrawing/open", Open)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BarDrawing/open_save", OpenSave)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BarDrawing/open_draw", OpenDraw)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    return 0;
}
