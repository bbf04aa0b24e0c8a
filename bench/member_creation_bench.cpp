// Members made by the placement commands' creation step, against the same bars made
// directly. 10 000 members per run (and 100 000, to show that a member costs the same in
// a larger drawing), alternately HW300*300 columns of the shipped component "GZ-1" on a
// 100 grid and HN beams of "GL-1" along X, 3300 up. Measured per member:
//   step:   the creation step (the insertion-point bar read, kind, attribute with its
//           section, placement, insertion point, member layer, body, appended);
//   direct: the bare bar made the same way (construct, attribute, placement, append).
// The ratio step / direct is what the step adds to making the bar itself.
//
// The column placement "zjbz" over a window of 100 axis crossings (HW300*300 columns of
// "GZ-1" on a 6000 grid, 0 to 3300), against the same columns made and drawn once, in
// seven rounds that time the two one after the other, each in a drawing of its own
// (CPU time of the calling thread):
//   zjbz:      a command bracket around the columns made by the creation step and handed
//              to the insertion-point bar, as the command hands each window's (the bar
//              applies its values and flushes the display), and the command's end;
//   mesh_once: the same columns made by the creation step, then each drawn once (its
//              body meshed once), without a command.
// Drawing the columns is most of the command: the counter "zjbz_per_mesh", the median of
// the rounds' ratios, near 1 says each new column's body is meshed once, near 2 that it
// is meshed at the flush and again at the end; "meshes_per_column" counts the meshes the
// command made (acsolid::meshesRun), which the machine's load cannot move. Measured
// first, so that the program's table of counters holds its counters.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvHub/InsertPtDlg.h"
#include "PvToolbox/DbTools.h"
#include "acdb/database.h"
#include "acdb/gi_recording_draw.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "acsolid/mesh_count.h"
#include "interleaved_rounds.h"
#include "scratch_folder.h"
#include "steel_project.h"
#include "placement/member_creation.h"

namespace {

constexpr int kMembers = 10000;
constexpr int kLargeMembers = 100000;
constexpr double kLevel = 3300.0;
constexpr char kColumn[] = "钢结构\\柱\\钢柱\\GZ-1";
constexpr char kBeam[] = "钢结构\\梁\\主梁\\GL-1";

AcGePoint2d GridPoint(int i) { return AcGePoint2d((i % 100) * 100.0, (i / 100) * 100.0); }

std::unique_ptr<ObjDJBZPos> ColumnPlacement(int i) {
    auto placement = std::make_unique<ObjDJBZPos>();
    placement->SetPoint(GridPoint(i));
    placement->SetBottom(0.0);
    placement->SetTop(kLevel);
    return placement;
}

AcDbLine BeamPath(int i) {
    const AcGePoint2d p = GridPoint(i);
    return AcDbLine(AcGePoint3d(p.x, p.y, kLevel), AcGePoint3d(p.x + 6000.0, p.y, kLevel));
}

AcDbObjectId StepMember(int i, CInsertPtDlg& insertBar) {
    if (i % 2 == 0) return pvhub::CreateMember(kColumn, pvhub::kColumnKind, ColumnPlacement(i), insertBar);
    const AcDbLine path = BeamPath(i);
    return pvhub::CreateMember(kBeam, Object::kSteelMainBeam, std::make_unique<ObjXBLIPos>(), insertBar,
                               pvhub::MemberPath{&path, nullptr});
}

AcDbObjectId DirectMember(int i) {
    auto* bar = new PvProfiledBar();
    if (i % 2 == 0) {
        bar->SetAttName(kColumn);
        bar->SetObjectPos(ColumnPlacement(i).release());
    } else {
        bar->SetAttName(kBeam);
        auto* placement = new ObjXBLIPos();
        const AcDbLine path = BeamPath(i);
        placement->SetCurve(&path);
        bar->SetObjectPos(placement);
    }
    AcDbObjectId id;
    addToModelSpace(id, bar);
    return id;
}

template <class Make>
void MakeMembers(benchmark::State& state, int members, Make make) {
    for (auto _ : state) {
        state.PauseTiming();
        auto drawing = std::make_unique<pv::bench::Drawing>();
        state.ResumeTiming();
        for (int i = 0; i < members; ++i) {
            if (make(i).isNull()) {
                state.SkipWithError("a member is not appended");
                return;
            }
        }
        state.PauseTiming();
        drawing.reset();
        state.ResumeTiming();
    }
    state.counters["per_member"] =
        benchmark::Counter(members, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Step(benchmark::State& state, int members) {
    CInsertPtDlg insertBar(CString("bench"), nullptr);
    insertBar.SetDefaultInsPt(8);
    MakeMembers(state, members, [&insertBar](int i) { return StepMember(i, insertBar); });
}

void Direct(benchmark::State& state, int members) { MakeMembers(state, members, DirectMember); }

constexpr int kCrossings = 100;  // a window over 10 x 10 axis crossings

AcDbObjectIdArray MakeColumnsAtCrossings(CInsertPtDlg& insertBar) {
    AcDbObjectIdArray columns;
    for (int i = 0; i < kCrossings; ++i) {
        auto placement = std::make_unique<ObjDJBZPos>();
        placement->SetPoint(AcGePoint2d((i % 10) * 6000.0, (i / 10) * 6000.0));
        placement->SetBottom(0.0);
        placement->SetTop(kLevel);
        columns.append(pvhub::CreateMember(kColumn, pvhub::kColumnKind, std::move(placement), insertBar));
    }
    return columns;
}

// Each entity drawn once, as the display draws a new one.
bool DrawOnce(const AcDbObjectIdArray& ids) {
    for (int i = 0; i < ids.length(); ++i) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, ids[i], AcDb::kForRead) != Acad::eOk) return false;
        AcGiRecordingWorldDraw drawing;
        entity->worldDraw(&drawing);
        entity->close();
        if (drawing.primitives().empty()) return false;
    }
    return true;
}

// The command's insertion-point bar, made in the drawing it places in and gone before it as
// in "zjbz": the bar remembers its marker in the drawing while it lives.
struct InsertBar : CInsertPtDlg {
    InsertBar() : CInsertPtDlg(CString("zjbz"), nullptr) { SetDefaultInsPt(8); }
};

// One window's columns placed as "zjbz" places them; false when one is not made or not
// drawn.
bool PlaceByCommand() {
    pv::bench::Drawing drawing;
    InsertBar insertBar;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    db->beginCommand("zjbz");
    const AcDbObjectIdArray columns = MakeColumnsAtCrossings(insertBar);
    insertBar.AttachBars(columns);
    db->endCommand();
    for (int i = 0; i < columns.length(); ++i)
        if (db->lastDrawing(columns[i]) == nullptr) return false;
    return true;
}

bool MakeAndDrawOnce() {
    pv::bench::Drawing drawing;
    InsertBar insertBar;
    return DrawOnce(MakeColumnsAtCrossings(insertBar));
}

constexpr int kRounds = 7;

void ColumnRounds(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<double> command, once, ratios;
        double meshes = 0.0;
        for (int round = 0; round < kRounds; ++round) {
            bool ok = true;
            const std::uint64_t meshesBefore = acsolid::meshesRun();
            command.push_back(pv::bench::ThreadCpuMs([&] { ok = PlaceByCommand(); }));
            meshes = static_cast<double>(acsolid::meshesRun() - meshesBefore) / kCrossings;
            once.push_back(pv::bench::ThreadCpuMs([&] { ok = MakeAndDrawOnce() && ok; }));
            if (!ok) return state.SkipWithError("a column is not made or not drawn");
            ratios.push_back(command.back() / once.back());
            std::fprintf(stderr, "round %d: zjbz %.0f ms, mesh once %.0f ms\n", round + 1, command.back(), once.back());
        }
        state.counters["zjbz_per_mesh"] = pv::bench::Median(ratios);
        // The same told exactly: the meshes the command made a column (the last round's).
        state.counters["meshes_per_column"] = meshes;
        state.counters["zjbz"] = pv::bench::Median(command);
        state.counters["mesh_once"] = pv::bench::Median(once);
        // The command's CPU seconds a column, as the other measures give theirs.
        state.counters["per_member"] = pv::bench::Median(command) / 1000.0 / kCrossings;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const pv::bench::ScratchFolder folder("members");
    if (!pv::bench::OpenSteelProject(folder.path())) {
        std::fprintf(stderr, "The project for the members cannot be opened\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("ColumnPlacement/rounds", ColumnRounds)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(1);
    // The creation step asks the drawing whether it has the member already: that must
    // not cost more because the drawing holds more.
    for (const int members : {kMembers, kLargeMembers}) {
        const std::string size = "MemberCreation/" + std::to_string(members);
        benchmark::RegisterBenchmark((size + "/step").c_str(), Step, members)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((size + "/direct").c_str(), Direct, members)->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
