// Connection nodes on a frame of 400 members (and of 4 000 and 20 000, to show that a
// placement costs the same in a larger drawing): 200 HW300*300 columns 1000 apart in a
// row, each with an HN300*150 beam from its flange 3 m up. A node of the shipped
// beam-to-column definition (end plate, ten bolts, beam cut) is placed on every
// column and beam; then every beam is moved 50 up or down, so that the drawing
// reactor places its node again. Measured per node:
//   resolve: what the placement decides and builds before the drawing takes part
//            (matching, variables, geometry, the record with its plate and bolts);
//   place:   the node command's whole placement (the same, and the node entity in
//            the drawing, the member links and cuts);
//   replace: one beam moved and its node placed again through the reactor.
// The ratio place / resolve is what the drawing work adds to the resolution.
//
// The node command over a window of 300 members (150 columns with their beams) for
// the same two-member type tries all 44 850 pairs; a pair that cannot fit should
// stop at the matcher's first checks. Measured per pair tried (combination) against
// one successful placement by itself (single); the ratio is limited to 0.2.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PvAttribStore/InterItem.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "PvJointLayout/BarMember.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "PvToolbox/DbTools.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "acge/matrix3d.h"
#include "acrx/dynamic_linker.h"
#include "placement/node_combinations.h"
#include "placement/node_placement.h"
#include "scratch_folder.h"
#include "steel_project.h"

namespace {

namespace fs = std::filesystem;

constexpr int kNodes = 200;
constexpr int kWindowPairs = 150;
constexpr double kSpacing = 1000.0;
constexpr double kBeamLevel = 3000.0;
constexpr char kAttribute[] = "钢结构\\框架节点\\梁柱节点\\JD-1";

// The entity module's project in the run's folder, and the placement module.
bool OpenProject(const fs::path& folder) {
    return pv::bench::OpenSteelProject(folder) && pv::bench::InputExists(PV_JOINTLAYOUT_MODULE) &&
           acrxDynamicLinker->loadModule(PV_JOINTLAYOUT_MODULE, false);
}

using pv::bench::Drawing;

std::unique_ptr<PvProfiledBar> NewBar(const char* type, const char* size, Object::Kind kind, const AcGePoint3d& from,
                                      const AcGePoint3d& to) {
    auto bar = std::make_unique<PvProfiledBar>();
    bar->SetSectionIDByName(type, size);
    bar->SetKind(kind);
    auto* pos = new ObjXBLIPos();
    const AcDbLine path(from, to);
    pos->SetCurve(&path);
    bar->SetObjectPos(pos);
    return bar;
}

// Column i and its beam, along Y from the column's flange.
struct Pair {
    std::unique_ptr<PvProfiledBar> column, beam;
};

Pair NewPair(int i) {
    const double x = i * kSpacing;
    return {
        NewBar("热轧H型钢（宽翼缘）", "HW300*300", Object::kSteelColumn, {x, 0, 0}, {x, 0, kBeamLevel + 600}),
        NewBar("热轧H型钢（窄翼缘）", "HN300*150", Object::kSteelMainBeam, {x, 0, kBeamLevel}, {x, 6000, kBeamLevel})};
}

struct DrawnPair {
    AcDbObjectId column, beam;
};

std::vector<DrawnPair> DrawFrame(int pairs = kNodes) {
    std::vector<DrawnPair> frame;
    for (int i = 0; i < pairs; ++i) {
        Pair pair = NewPair(i);
        DrawnPair drawn;
        addToModelSpace(drawn.column, pair.column.release());
        addToModelSpace(drawn.beam, pair.beam.release());
        frame.push_back(drawn);
    }
    return frame;
}

// The node command on one column and beam.
bool PlaceNode(const DrawnPair& pair) {
    const auto placer = CNodeTypePlace::CreateNodeTypePlace(kAttribute);
    PvSteelNode* node = nullptr;
    if (!placer || !placer->PlaceNodeOnMembers(AcArray<AcDbObjectId>{pair.column, pair.beam}, kAttribute, node))
        return false;
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOff);
    placer->MemberRememberNode(node->objectId());
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOn);
    node->close();
    return true;
}

void Resolve(benchmark::State& state, int nodes) {
    std::vector<Pair> frame;
    for (int i = 0; i < nodes; ++i) frame.push_back(NewPair(i));
    AcArray<CVarItemDesc*> varItems;
    CInterItem::GetVarItemDescArray(kAttribute, varItems);
    for (auto _ : state) {
        for (const Pair& pair : frame) {
            const auto placer = CNodeTypePlace::CreateNodeTypePlace(kAttribute);
            CBarMember column(pair.column.get()), beam(pair.beam.get());
            if (!placer || !placer->ResolveOnMembers({&column, &beam}, varItems)) {
                state.SkipWithError("a node does not resolve");
                return;
            }
            placer->AfterPlace();
            benchmark::DoNotOptimize(placer->MakeRecord(varItems));
        }
    }
    state.counters["per_node"] =
        benchmark::Counter(nodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Place(benchmark::State& state, int nodes) {
    for (auto _ : state) {
        state.PauseTiming();
        auto drawing = std::make_unique<Drawing>();
        const std::vector<DrawnPair> frame = DrawFrame(nodes);
        state.ResumeTiming();
        for (const DrawnPair& pair : frame) {
            if (!PlaceNode(pair)) {
                state.SkipWithError("a node is not placed");
                return;
            }
        }
        state.PauseTiming();
        drawing.reset();
        state.ResumeTiming();
    }
    state.counters["per_node"] =
        benchmark::Counter(nodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The beam moved up by `step`: the reactor places its node again on close.
bool MoveBeam(const AcDbObjectId& beam, double step) {
    PvProfiledBar* bar = nullptr;
    if (acdbOpenObject(bar, beam, AcDb::kForWrite) != Acad::eOk) return false;
    bar->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, step)));
    bar->close();
    return true;
}

void Replace(benchmark::State& state) {
    Drawing drawing;
    const std::vector<DrawnPair> frame = DrawFrame();
    for (const DrawnPair& pair : frame) {
        if (!PlaceNode(pair)) {
            state.SkipWithError("a node is not placed");
            return;
        }
    }
    // Up and down, so that every iteration moves the same frame.
    double step = 50.0;
    for (auto _ : state) {
        for (const DrawnPair& pair : frame) {
            if (!MoveBeam(pair.beam, step)) {
                state.SkipWithError("a beam does not open");
                return;
            }
        }
        step = -step;
    }
    state.counters["per_node"] =
        benchmark::Counter(kNodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The node command's selection of a window over the frame: column and beam of each
// pair in the order drawn, with a placer of its own, messages off.
struct Window {
    explicit Window(const std::vector<DrawnPair>& frame) : placer(CNodeTypePlace::CreateNodeTypePlace(kAttribute)) {
        for (const DrawnPair& pair : frame) {
            members.append(pair.column);
            members.append(pair.beam);
        }
        placer->SetOutErrorMessage(false);
        offer = std::make_unique<pvhub::NodeCombinationPlacer>(*placer, kAttribute, members);
    }
    AcDbObjectIdArray members;
    std::unique_ptr<CNodeTypePlace> placer;
    std::unique_ptr<pvhub::NodeCombinationPlacer> offer;
};

std::vector<std::vector<AcDbObjectId>> PairsOf(const AcDbObjectIdArray& members) {
    std::vector<std::vector<AcDbObjectId>> pairs;
    pvhub::ForEachCombination(members.length(), 2, [&](const std::vector<int>& positions) {
        pairs.push_back({members[positions[0] - 1], members[positions[1] - 1]});
        return true;
    });
    return pairs;
}

// One pair of the window per iteration; a fresh drawing when all are tried.
void Combination(benchmark::State& state) {
    std::unique_ptr<Drawing> drawing;
    std::unique_ptr<Window> window;
    std::vector<std::vector<AcDbObjectId>> pairs;
    size_t next = 0;
    for (auto _ : state) {
        if (next == pairs.size()) {
            state.PauseTiming();
            window.reset();
            drawing.reset();  // before the next, which becomes the working drawing
            drawing = std::make_unique<Drawing>();
            window = std::make_unique<Window>(DrawFrame(kWindowPairs));
            pairs = PairsOf(window->members);
            next = 0;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(window->offer->Offer(pairs[next++]));
    }
}

// One successful placement per iteration; a fresh drawing when every pair has its node.
void Single(benchmark::State& state) {
    std::unique_ptr<Drawing> drawing;
    std::vector<DrawnPair> frame;
    size_t next = 0;
    for (auto _ : state) {
        if (next == frame.size()) {
            state.PauseTiming();
            drawing.reset();  // before the next, which becomes the working drawing
            drawing = std::make_unique<Drawing>();
            frame = DrawFrame(kWindowPairs);
            next = 0;
            state.ResumeTiming();
        }
        if (!PlaceNode(frame[next++])) {
            state.SkipWithError("a node is not placed");
            return;
        }
    }
}

// The window gives every column and its beam a node, and no other pair one.
bool WindowPlacesEveryPair() {
    Drawing drawing;
    Window window(DrawFrame(kWindowPairs));
    int placed = 0;
    for (const std::vector<AcDbObjectId>& pair : PairsOf(window.members)) placed += window.offer->Offer(pair) ? 1 : 0;
    return placed == kWindowPairs;
}

// The node of the first beam must stand where the moved beam puts it.
bool ReplacementFollows() {
    Drawing drawing;
    const std::vector<DrawnPair> frame = DrawFrame();
    if (!PlaceNode(frame[0]) || !MoveBeam(frame[0].beam, 50.0)) return false;
    PvProfiledBar* beam = nullptr;
    if (acdbOpenObject(beam, frame[0].beam, AcDb::kForRead) != Acad::eOk) return false;
    const AcDbObjectIdArray nodes = beam->GetNodeIdArray();
    beam->close();
    PvSteelNode* node = nullptr;
    if (nodes.length() != 1 || acdbOpenObject(node, nodes[0], AcDb::kForRead) != Acad::eOk) return false;
    const CNodeLocalize* record = node->GetNodeLocalize();
    const bool placed = record != nullptr && record->GetPlateNum() == 1 &&
                        record->GetPlate(0)->GetRealPlate() != nullptr &&
                        node->GetNodePoint().isEqualTo(AcGePoint3d(0, 0, kBeamLevel + 50.0));
    node->close();
    return placed;
}

}  // namespace

int main(int argc, char** argv) {
    const pv::bench::ScratchFolder folder("nodes");
    if (!OpenProject(folder.path())) {
        std::fprintf(stderr, "The project for the nodes cannot be opened\n");
        return 1;
    }
    if (!ReplacementFollows()) {
        std::fprintf(stderr, "A moved beam's node is not placed again\n");
        return 1;
    }
    if (!WindowPlacesEveryPair()) {
        std::fprintf(stderr, "The window does not give each column and its beam one node\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    // The same nodes in drawings of growing size: a placement should not cost more
    // because the drawing holds more.
    for (const int nodes : {kNodes, 2000, 10000}) {
        const std::string size = "NodePlacement/" + std::to_string(nodes);
        benchmark::RegisterBenchmark((size + "/resolve").c_str(), Resolve, nodes)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((size + "/place").c_str(), Place, nodes)->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("NodePlacement/replace", Replace)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("NodeCommand/combination", Combination)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("NodeCommand/single", Single)->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
