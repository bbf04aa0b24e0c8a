// Saving and reopening a drawing of 10 000 member bars with their bodies built
// (HN300*150 beams 6 m long in a grid, sections of the system catalogue), as a
// calculated building's drawing is saved and opened. Measured on one core:
//   BarDrawing/save:       saveAs of the drawing whose bodies were built in the session
//                          (their bytes are made at the first save, whose time is
//                          printed apart, and kept);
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

#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SolidBody.h"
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
    // The first save makes every body's bytes; later saves of the session file them as
    // they are. Its CPU time is printed beside the table.
    const fs::path saved = gFolder / "bars.dwg";
    const std::clock_t start = std::clock();
    const bool firstSaved = drawing->saveAs(saved.c_str()) == Acad::eOk;
    std::fprintf(stderr, "BarDrawing/first_save %.0f ms CPU\n", 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC);
    if (!firstSaved || !SavedAgainIsTheSame(saved)) {
        std::fprintf(stderr, "The drawing of bars reopened and saved again is not the same file\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("BarDrawing/save", Save)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BarDrawing/open", Open)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BarDrawing/open_save", OpenSave)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    return 0;
}
