// Members made by the placement commands' creation step, against the same bars made
// directly. 10 000 members per run (and 100 000, to show that a member costs the same in
// a larger drawing), alternately HW300*300 columns of the shipped component "GZ-1" on a
// 100 grid and HN beams of "GL-1" along X, 3300 up. Measured per member:
//   step:   the creation step (the insertion-point bar read, kind, attribute with its
//           section, placement, insertion point, member layer, body, appended);
//   direct: the bare bar made the same way (construct, attribute, placement, append).
// The ratio step / direct is what the step adds to making the bar itself.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvHub/InsertPtDlg.h"
#include "PvToolbox/DbTools.h"
#include "acdbgeom/line.h"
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

}  // namespace

int main(int argc, char** argv) {
    const pv::bench::ScratchFolder folder("members");
    if (!pv::bench::OpenSteelProject(folder.path())) {
        std::fprintf(stderr, "The project for the members cannot be opened\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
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
