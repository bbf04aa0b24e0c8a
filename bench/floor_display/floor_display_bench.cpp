// The floor display over the generated building (10 000 members and 2 000 nodes on three
// floors unless PV_BENCH_MEMBERS / PV_BENCH_NODES say otherwise), in a project folder of
// its own; no calculation is run. Measured per pass over model space:
//   FloorDisplay/floors:  the display pass the floor commands run ("lcxl" when a tick
//                         changes, "sxlc"), with the middle floor of three ticked: every
//                         model-space entity opened for write, a steel entity tested
//                         against the ticked floor's slab, its visibility set;
//   FloorDisplay/redraw:  the redraw of all steel entities ("xssx"): the steel types
//                         selected, each opened for write and its colour set again;
//   FloorDisplay/walk:    the baseline, model space walked, each entity opened for read
//                         and closed.
// floors / walk is the display pass's cost (limit in docs/performance/floor-display.md);
// redraw / walk is only reported.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "PvEntities/SteelData.h"
#include "PvProjectStore/FloorData.h"
#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "display_commands.h"
#include "floor_display.h"
#include "generated_model.h"
#include "scratch_folder.h"

namespace {

pv::bench::GeneratedModel model;

// Ticks the floor at `index` alone, as the quick bar's floor list does; false when the
// floors cannot be read or stored.
bool TickOneFloor(int index) {
    FloorInfoArray floors;
    CIFloorData::GetAllFloorInfo(floors);
    const bool found = index < floors.GetSize();
    for (INT_PTR i = 0; i < floors.GetSize(); ++i) floors[i]->m_nChecked = i == index ? 1 : 0;
    const bool stored = found && CIFloorData::SetAllFloorInfo(floors);
    CIFloorData::DeleteFloorInfo(floors);
    return stored;
}

// Every model-space entity opened for read and handed to `use`; the count of entities,
// or -1 when model space does not open.
template <class Use>
int WalkModelSpace(Use use) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTableRecord* space = nullptr;
    if (db == nullptr || acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return -1;
    AcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    int count = 0;
    for (; it != nullptr && !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, AcDb::kForRead) != Acad::eOk) continue;
        use(*entity);
        entity->close();
        ++count;
    }
    delete it;
    space->close();
    return count;
}

struct Shown {
    int entities = 0;
    int steel = 0;
    int visibleSteel = 0;
};

Shown CountShown() {
    Shown shown;
    shown.entities = WalkModelSpace([&shown](const AcDbEntity& entity) {
        if (PvSteelData::cast(&entity) == nullptr) return;
        ++shown.steel;
        if (entity.visibility() == AcDb::kVisible) ++shown.visibleSteel;
    });
    return shown;
}

void Floors(benchmark::State& state) {
    for (auto _ : state) pvhub::ShowByFloorAndDepth(AcDbObjectIdArray(), true);
    state.counters["entities"] = CountShown().entities;
}

void Redraw(benchmark::State& state) {
    for (auto _ : state) pvhub::RedrawSteel();
    state.counters["entities"] = CountShown().entities;
}

void Walk(benchmark::State& state) {
    int count = 0;
    for (auto _ : state) {
        count = WalkModelSpace([](const AcDbEntity& entity) { benchmark::DoNotOptimize(&entity); });
        if (count < 0) {
            state.SkipWithError("model space does not open");
            return;
        }
    }
    state.counters["entities"] = count;
}

}  // namespace

int main(int argc, char** argv) {
    pv::bench::ScratchFolder folder("floor-display");
    const pv::bench::ModelDrawingCloser drawingCloser;
    benchmark::Initialize(&argc, argv);

    const pv::bench::ModelSpec spec = pv::bench::ModelSpecFromEnvironment();
    if (!pv::bench::OpenModelProject(folder.path()) || !pv::bench::GenerateModel(spec, model)) {
        std::fprintf(stderr, "The generated model for the floor display cannot be made\n");
        return 1;
    }
    std::fprintf(stderr, "generated %d members and %d nodes\n", model.members.length(), model.nodes.length());

    // The middle floor ticked alone; one pass before timing checks that it shows some of
    // the steel entities and hides the others.
    if (!TickOneFloor(spec.floors / 2)) {
        std::fprintf(stderr, "The floor ticks cannot be stored\n");
        return 1;
    }
    // That first pass also builds every member's body (kept for the timed passes after it).
    const auto start = std::chrono::steady_clock::now();
    pvhub::ShowByFloorAndDepth(AcDbObjectIdArray(), true);
    const std::chrono::duration<double, std::milli> first = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "first display pass, bodies built: %.0f ms\n", first.count());
    const Shown shown = CountShown();
    std::fprintf(stderr, "one floor of %d shows %d of %d steel entities (%d entities in model space)\n", spec.floors,
                 shown.visibleSteel, shown.steel, shown.entities);
    if (shown.visibleSteel == 0 || (spec.floors > 1 && shown.visibleSteel == shown.steel)) {
        std::fprintf(stderr, "The floor display does not pick out one floor\n");
        return 1;
    }

    benchmark::RegisterBenchmark("FloorDisplay/floors", Floors)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FloorDisplay/redraw", Redraw)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FloorDisplay/walk", Walk)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    pv::bench::CloseModelDrawing();
    return 0;
}
