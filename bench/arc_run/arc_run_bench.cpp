// A later calculation over arcs against one over straight members of the same section:
// PV_BENCH_ARCS (300 unless given) main beams GL-1 (HN300*150 hung by the top middle of
// its section) along half circles of radius 3000 in upright planes, and as many GL-1
// along lines 8 954 long (a half circle's length along its centroid, 2850 pi), in one
// drawing of a project of their own, saved under a file name as a user's is. Each is
// calculated once; then, measured:
//   ArcRun/rounds: seven rounds, each a later "gcl" over the arcs picked and one over the
//                  straight members picked, with nothing changed (CPU time of the calling
//                  thread, one after the other). Its counter "arc_per_straight" is the
//                  median of the rounds' ratios (a drift of the machine moves both runs of
//                  a round alike); "arcs" and "straight" the medians in ms, and
//                  "arc_member_ms" and "straight_member_ms" those per member.
// The two runs are the functions ArcRun and StraightRun, so that a profile of the program
// (callgrind's inclusive counts of each) gives their instructions, which no load moves.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "PvEntities/ObjectPos.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "env_count.h"
#include "generated_model.h"
#include "interleaved_rounds.h"
#include "model_calculation.h"
#include "placement/member_creation.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr char kMainBeam[] = "钢结构\\梁\\主梁\\GL-1";
constexpr double kPi = 3.14159265358979323846;
constexpr double kRadius = 3000.0;
// The half circle's centroid runs 150 inside it (HN300*150 hung by its top).
constexpr double kStraightLength = 2850.0 * kPi;
constexpr double kSpacing = 1000.0;  // between two members' planes
constexpr short kTopMiddle = 3;

AcDbObjectIdArray arcs, straight;

AcDbObjectId Beam(const AcDbCurve& path) {
    return pvhub::CreateMember(kMainBeam, pvhub::kMainBeamKind, std::make_unique<ObjXBLIPos>(),
                               pvhub::InsertionValues{kTopMiddle}, pvhub::MemberPath{&path});
}

// The arcs in upright planes facing along Y, one every kSpacing, from a foot at level 0
// over the crown to the other foot; the straight members level beside them.
bool MakeMembers(int count) {
    for (int i = 0; i < count; ++i) {
        const double y = i * kSpacing;
        AcDbArc arc(AcGePoint3d(kRadius, y, 0), AcGeVector3d(0, -1, 0), kRadius, 0, kPi);
        const AcDbLine line(AcGePoint3d(10000, y, 3000), AcGePoint3d(10000 + kStraightLength, y, 3000));
        const AcDbObjectId a = Beam(arc), s = Beam(line);
        if (a.isNull() || s.isNull()) return false;
        arcs.append(a);
        straight.append(s);
    }
    return true;
}

[[gnu::noinline]] void ArcRun() { pv::bench::CalculatePicked(arcs); }
[[gnu::noinline]] void StraightRun() { pv::bench::CalculatePicked(straight); }

constexpr int kRounds = 7;

void Rounds(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<double> arc, line, ratio;
        for (int round = 0; round < kRounds; ++round) {
            arc.push_back(pv::bench::ThreadCpuMs(ArcRun));
            line.push_back(pv::bench::ThreadCpuMs(StraightRun));
            ratio.push_back(arc.back() / line.back());
            std::fprintf(stderr, "round %d: arcs %.1f ms, straight %.1f ms\n", round + 1, arc.back(), line.back());
        }
        state.counters["arc_per_straight"] = pv::bench::Median(ratio);
        state.counters["arcs"] = pv::bench::Median(arc);
        state.counters["straight"] = pv::bench::Median(line);
        state.counters["arc_member_ms"] = pv::bench::Median(arc) / arcs.length();
        state.counters["straight_member_ms"] = pv::bench::Median(line) / straight.length();
    }
    state.counters["members"] = arcs.length() + straight.length();
}

}  // namespace

int main(int argc, char** argv) {
    pv::bench::ScratchFolder folder("arc-run");
    const pv::bench::ModelDrawingCloser drawingCloser;
    benchmark::Initialize(&argc, argv);
    pv::bench::ModelSpec spec;
    spec.floors = 1;
    const fs::path drawing = folder.path() / "arcs" / "arcs.dwg";
    if (!pv::bench::OpenModelProject(folder.path() / "arcs") || !pv::bench::SetModelFloors(spec) ||
        !MakeMembers(pv::bench::CountFrom("PV_BENCH_ARCS", 300)) || !pv::bench::SetModelCoating(false) ||
        !pv::bench::SaveModelDrawing(drawing)) {
        std::fprintf(stderr, "The arcs and straight members cannot be made\n");
        return 1;
    }
    // Each calculated once: the rounds' runs are later ones.
    pv::bench::CalculateModel();
    AcDbObjectIdArray all = arcs;
    all.append(straight);
    if (!pv::bench::CalculatedWithoutFailure(all)) {
        std::fprintf(stderr, "The arcs and straight members are not calculated\n");
        return 1;
    }
    benchmark::RegisterBenchmark("ArcRun/rounds", Rounds)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    pv::bench::CloseModelDrawing();
    return 0;
}
