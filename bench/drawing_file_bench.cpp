// Saving and reopening a drawing of 10 000 curve entities (lines, arcs, polylines)
// and 1 000 solids (drilled plates of the three solid modes). Each should take
// under a second on one core; the file's size is reported with the times.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "PvSolids/SolidFactory.h"
#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "scratch_folder.h"

namespace {

constexpr int kCurves = 10000;
constexpr int kSolids = 1000;

// The run's own folder (made in main).
std::filesystem::path gFolder;

// Closing ends the write access; once appended, the entity belongs to the database, so it is not
// deleted here.
void Append(AcDbBlockTableRecord* space, AcDbEntity* entity) {
    space->appendAcDbEntity(entity);
    entity->close();
}

// The index alone fixes kind and place, so each build gives the same curves: 100 to a row, 1000
// apart. For i = 250, x is 50000, y is 2000, and 250 % 3 = 1 makes an arc.
AcDbEntity* NewCurve(int i) {
    const double x = (i % 100) * 1000.0;
    const double y = (i / 100) * 1000.0;
    switch (i % 3) {
        case 0: return new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 800, y + 300, 0));
        case 1: return new AcDbArc(AcGePoint3d(x, y, 0), 400.0, 0.3, 2.5);
        default: {
            auto* pline = new AcDbPolyline;
            // The vertices zigzag between y and y + 200; the bulge of 0.4 at vertex 2 curves the
            // segment from there to vertex 3.
            for (unsigned int v = 0; v < 5; ++v)
                pline->addVertexAt(v, AcGePoint2d(x + v * 150.0, y + (v % 2) * 200.0), v == 2 ? 0.4 : 0.0);
            return pline;
        }
    }
}

// A plate of the mode with a bolt hole, the i-th of a grid.
AcDb3dSolid* NewSolid(int i) {
    AcDb3dSolid* plate = SolidFactory::NewSolid(SolidFactory::kAllModes[i % 3]);
    // The length cycles through seven values, 300 to 420 in steps of 20: i = 10 gives 360.
    plate->createBox(300.0 + i % 7 * 20.0, 200.0, 12.0);
    std::unique_ptr<AcDb3dSolid> bolt(SolidFactory::NewSolid(SolidFactory::kAllModes[i % 3]));
    // Both solids are centred on the origin, so a 40 high cylinder passes right through the 12
    // thick plate.
    bolt->createFrustum(40.0, 11.0, 11.0, 11.0);
    plate->booleanOper(AcDb::kBoolSubtract, bolt.get());
    // Moved only after the cut, while plate and bolt still shared the origin. For i = 85 the plate
    // goes to x = 2500, y = 1000, above the curves, which lie at z = 0.
    plate->transformBy(AcGeMatrix3d::translation(AcGeVector3d((i % 40) * 500.0, (i / 40) * 500.0, 3000.0)));
    return plate;
}

// The drawing, built once.
std::unique_ptr<AcDbDatabase> BuildDrawing() {
    auto db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    AcDbBlockTableRecord* space = nullptr;
    acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i < kCurves; ++i) Append(space, NewCurve(i));
    for (int i = 0; i < kSolids; ++i) Append(space, NewSolid(i));
    space->close();
    return db;
}

// Borrowed from main, which owns the drawing and keeps it alive until the runs are over.
AcDbDatabase* gDrawing = nullptr;

void Save(benchmark::State& state) {
    const std::string path = (gFolder / "save.dwg").string();
    for (auto _ : state) {
        if (gDrawing->saveAs(path.c_str()) != Acad::eOk) state.SkipWithError("saving failed");
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}

void Open(benchmark::State& state) {
    const std::string path = (gFolder / "open.dwg").string();
    // Saved outside the timed loop, so that opening can run alone when a filter leaves out the
    // save benchmark.
    gDrawing->saveAs(path.c_str());
    for (auto _ : state) {
        // Passing false builds no default contents, as readDwgFile needs. The database is also
        // destroyed within the timed pass.
        AcDbDatabase reopened(false);
        if (reopened.readDwgFile(path.c_str()) != Acad::eOk) state.SkipWithError("reopening failed");
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    const pv::bench::ScratchFolder folder("drawing");
    gFolder = folder.path();
    const std::unique_ptr<AcDbDatabase> drawing = BuildDrawing();
    gDrawing = drawing.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("DrawingFile/save", Save)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DrawingFile/open", Open)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Cleared before the drawing is destroyed on return, so the host is not left with a dangling
    // working database.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    return 0;
}
