// The coating run's booleans against the same booleans made directly in the kernel, over
// nodes of the generated building (PV_BENCH_CONTACT_NODES of them, 200 unless given, taken
// evenly through its node list so that beam-to-column nodes and column bases both come;
// the building as PV_BENCH_MEMBERS / PV_BENCH_NODES say). Measured in seven rounds over
// every node, each node timed both ways in the CPU of the calling thread, one after the
// other (the first of the two taking turns from node to node):
//   ours: each node's parts united by the node's own job (PvSteelNode::PrepareAllUniteSolid,
//         prepared untimed, as the run prepares it on the calling thread) and the solid's
//         area, then every contact of the node as the contacts worked out ahead take it:
//         the lumps of the member's face solid the node may reach, told from boxes
//         (NodeReach), and the area of the node's solid's common with each, from their
//         faces when both are convex, else by SolidIntersect;
//   raw:  the same parts' shapes united in one BRepAlgoAPI_Fuse and its area, and the
//         face shape of each contact whose box more than touches the node's intersected
//         with it in one BRepAlgoAPI_Common and its area (BRepGProp::SurfaceProperties),
//         each boolean with the solid layer's fuzzy value, not parallel, without history
//         and without looking for inverted solids, as a user of the kernel who knows the
//         shapes sets them on one core.
// The parts and the members' face solids are made before any round (their cost is the
// member body's and the face skin's, measured in their own programs); both sides take
// the very same shapes. Every round checks that each node's area and each contact's area
// agree to 1e-9; a difference fails the measure and the program (exit 1).
// "ours_per_raw" is the median of the rounds' ratios; "ours_ms" and "raw_ms" the medians
// of their times.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopTools_ListOfShape.hxx>

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SolidBody.h"
#include "PvEntities/SteelNode.h"
#include "PvToolbox/SolidTools.h"
#include "acdb/open_object.h"
#include "acsolid/boolean_fuzz.h"
#include "acsolid/solid3d.h"
#include "generated_model.h"
#include "interleaved_rounds.h"
#include "node_reach.h"
#include "machine_load.h"
#include "scratch_folder.h"
#include "shape.h"

namespace {

using Solid = std::unique_ptr<AcDb3dSolid>;

// The coating run's solids are of the simple mode.
constexpr SolidFactory::Mode kMode = SolidFactory::kHostSolid;
constexpr int kRounds = 7;
constexpr double kAgreement = 1e-9;

const TopoDS_Shape& ShapeOf(const AcDb3dSolid& solid) { return solid.shape().value; }

// A contact of a node: the member's face solid, made once; whether its box does more than
// touch the node's, and how many of its lumps ours finds the node may reach.
struct ContactCase {
    Solid face;
    bool intersected = false;
    std::size_t reached = 0;
};

struct NodeCase {
    AcDbObjectId node;
    std::vector<Solid> parts;  // what the node's job unites, in its order
    std::vector<ContactCase> contacts;
};

std::vector<NodeCase> gCases;
// Set when a round's boolean failed or its areas differed: the program then exits 1, so
// that scripts/bench.sh stops rather than pass over a figure that was never taken.
bool gFailed = false;

// ---- Ours ----

// The node's job, prepared on the calling thread as the run prepares it (the node read
// after it is closed, as the run reads it); empty when the node does not open.
pventities::SolidJob PreparedJob(const AcDbObjectId& id) {
    PvSteelNode* node = nullptr;
    if (acdbOpenObject(node, id, AcDb::kForRead) != Acad::eOk) return {};
    node->close();
    return node->PrepareAllUniteSolid(kMode);
}

double AreaOf(const AcDb3dSolid* solid) {
    double area = 0;
    return solid != nullptr && solid->getArea(area) == Acad::eOk ? area : 0;
}

// The node's solid by its job and its area, then each contact's covered area (0 when the
// node reaches no lump of the face), appended to `areas`; false when the union or an
// intersection fails.
bool OursNode(const NodeCase& node, const pventities::SolidJob& job, std::vector<double>& areas) {
    int status = static_cast<int>(Acad::eOk);
    const Solid solid(job ? job(status) : nullptr);
    if (!solid || status > 0) return false;
    areas.push_back(AreaOf(solid.get()));
    quantityrun::NodeReach reach(*solid);
    for (const ContactCase& contact : node.contacts) {
        bool read = false;
        const std::optional<double> common = reach.CommonArea(*contact.face, read);
        if (!common) return false;
        areas.push_back(*common);
    }
    return true;
}

// ---- Raw ----

double ShapeArea(const TopoDS_Shape& shape) {
    if (shape.IsNull()) return 0;
    GProp_GProps props;
    BRepGProp::SurfaceProperties(shape, props);
    return props.Mass();
}

// One boolean of the kernel, as its user sets it up on one core; false when it fails.
bool RawBoolean(BRepAlgoAPI_BooleanOperation& operation, const TopoDS_Shape& argument,
                const TopTools_ListOfShape& tools, TopoDS_Shape& result) {
    TopTools_ListOfShape arguments;
    arguments.Append(argument);
    operation.SetArguments(arguments);
    operation.SetTools(tools);
    operation.SetFuzzyValue(acsolid::booleanFuzz());
    operation.SetRunParallel(false);
    operation.SetToFillHistory(false);
    operation.SetCheckInverted(false);
    operation.Build();
    if (!operation.IsDone() || operation.HasErrors()) return false;
    result = operation.Shape();
    return true;
}

bool RawNode(const NodeCase& node, std::vector<double>& areas) {
    TopoDS_Shape united = ShapeOf(*node.parts.front());
    if (node.parts.size() > 1) {
        TopTools_ListOfShape tools;
        for (std::size_t i = 1; i < node.parts.size(); ++i) tools.Append(ShapeOf(*node.parts[i]));
        BRepAlgoAPI_Fuse fuse;
        if (!RawBoolean(fuse, united, tools, united)) return false;
    }
    areas.push_back(ShapeArea(united));
    for (const ContactCase& contact : node.contacts) {
        if (!contact.intersected) {
            areas.push_back(0);
            continue;
        }
        TopTools_ListOfShape tools;
        tools.Append(ShapeOf(*contact.face));
        BRepAlgoAPI_Common common;
        TopoDS_Shape shared;
        if (!RawBoolean(common, united, tools, shared)) return false;
        areas.push_back(ShapeArea(shared));
    }
    return true;
}

// ---- The cases ----

// The solids the node's job unites, gathered as the job gathers them: its link bars, its
// valid plates, its bolts' washer plates; null pieces left out.
std::vector<Solid> NodePartsOf(const CNodeLocalize& record) {
    const SolidFactory::Mode mode = kMode;
    std::vector<Solid> parts;
    auto add = [&parts](AcDb3dSolid* piece) {
        if (piece != nullptr && !piece->isNull())
            parts.emplace_back(piece);
        else
            delete piece;
    };
    for (int i = 0; i < record.GetLinkBarNum(); ++i)
        if (const PvProfiledBar* bar = record.GetLinkBar(i)->GetRealLinkBar()) add(bar->GetSolid(&mode));
    for (int i = 0; i < record.GetPlateNum(); ++i) {
        const CPlateLocalize* plate = record.GetPlate(i);
        if (plate->IsValid() && plate->GetRealPlate() != nullptr) add(plate->GetRealPlate()->GetSolid(&mode));
    }
    for (int i = 0; i < record.GetBoltNum(); ++i)
        if (const PvBolt* bolt = record.GetBolt(i)->GetRealBolt()) add(bolt->GetDianBanSolid(&mode));
    return parts;
}

// The face solids of the node's members, each member once, those made with errors left
// out as the contacts ahead leave them out.
std::vector<ContactCase> ContactsOf(const CNodeLocalize& record) {
    std::vector<ContactCase> contacts;
    std::set<const CMemberLocalize*> seen;
    for (int k = 0; k < record.GetMemberNum(); ++k) {
        const CMemberLocalize* member = record.GetMember(k);
        if (member == nullptr || !seen.insert(member).second) continue;
        const PvProfiledBar* bar = member->GetRealMember();
        const pventities::SolidJob job = bar != nullptr ? bar->PrepareFaceSolidUnite(kMode) : nullptr;
        if (!job) continue;
        int errors = static_cast<int>(Acad::eOk);
        Solid face(job(errors));
        if (face && !face->isNull() && errors <= 0) contacts.push_back({std::move(face), false, 0});
    }
    return contacts;
}

// The node's case, with the contacts its solid's box more than touches marked; false
// (the node left out, as the run leaves it to the coating areas) when the node does not
// open or its union fails.
bool MakeCase(const AcDbObjectId& id, NodeCase& made) {
    PvSteelNode* node = nullptr;
    if (acdbOpenObject(node, id, AcDb::kForRead) != Acad::eOk) return false;
    node->close();
    const CNodeLocalize* record = node->GetNodeLocalize();
    if (record == nullptr) return false;
    made.node = id;
    made.parts = NodePartsOf(*record);
    made.contacts = ContactsOf(*record);
    int status = static_cast<int>(Acad::eOk);
    const Solid solid(pventities::RunSolidJob(node->PrepareAllUniteSolid(kMode), &status));
    if (made.parts.empty() || !solid || status > 0) return false;
    AcDbExtents nodeBox, faceBox;
    if (solid->getGeomExtents(nodeBox) != Acad::eOk) return false;
    quantityrun::NodeReach reach(*solid);
    for (ContactCase& contact : made.contacts) {
        contact.intersected =
            contact.face->getGeomExtents(faceBox) != Acad::eOk || !BoxesShareNoVolume(nodeBox, faceBox);
        contact.reached = reach.LumpsReached(*contact.face).size();
    }
    return true;
}

// The nodes taken evenly through the model's list.
bool MakeCases(const AcDbObjectIdArray& nodes, int wanted) {
    const int count = std::min(wanted, nodes.length());
    for (int i = 0; i < count; ++i) {
        NodeCase made;
        if (MakeCase(nodes[static_cast<int>(static_cast<long>(i) * nodes.length() / count)], made))
            gCases.push_back(std::move(made));
    }
    return !gCases.empty();
}

// ---- The rounds ----

// One round over every case: ours and the kernel's CPU time of the calling thread (ms),
// node by node, the first of the two taking turns from node to node, so that a drift of
// the loaded machine over seconds moves both alike; the areas of each, in the cases'
// order. False when a union or an intersection fails.
struct Round {
    double oursMs = 0, rawMs = 0;
    std::vector<double> oursAreas, rawAreas;
};

bool RunRound(Round& round) {
    std::vector<pventities::SolidJob> jobs;
    for (const NodeCase& node : gCases) jobs.push_back(PreparedJob(node.node));
    bool ok = true;
    auto ours = [&](std::size_t i) {
        round.oursMs += pv::bench::ThreadCpuMs([&] { ok = OursNode(gCases[i], jobs[i], round.oursAreas) && ok; });
    };
    auto raw = [&](std::size_t i) {
        round.rawMs += pv::bench::ThreadCpuMs([&] { ok = RawNode(gCases[i], round.rawAreas) && ok; });
    };
    for (std::size_t i = 0; i < gCases.size() && ok; ++i) {
        if (i % 2 == 0) {
            ours(i);
            raw(i);
        } else {
            raw(i);
            ours(i);
        }
    }
    return ok;
}

// Whether every area of the two passes agrees; the first that does not is printed.
bool Agree(const std::vector<double>& ours, const std::vector<double>& raw) {
    if (ours.size() != raw.size()) {
        std::fprintf(stderr, "ours gave %zu areas, the kernel %zu\n", ours.size(), raw.size());
        return false;
    }
    for (std::size_t i = 0; i < ours.size(); ++i) {
        if (std::abs(ours[i] - raw[i]) > kAgreement * std::max(std::abs(raw[i]), 1.0)) {
            std::fprintf(stderr, "area %zu differs: ours %.12g, kernel %.12g mm2\n", i, ours[i], raw[i]);
            return false;
        }
    }
    return true;
}

void Rounds(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<double> ours, raw, ratio;
        for (int at = 0; at < kRounds; ++at) {
            Round round;
            const bool ok = RunRound(round);
            gFailed = !ok || !Agree(round.oursAreas, round.rawAreas);
            if (gFailed)
                return state.SkipWithError(ok ? "ours and the kernel's areas differ"
                                              : "a union or an intersection failed");
            ours.push_back(round.oursMs);
            raw.push_back(round.rawMs);
            ratio.push_back(round.oursMs / round.rawMs);
            std::fprintf(stderr, "round %d: ours %.1f ms, kernel %.1f ms\n", at + 1, round.oursMs, round.rawMs);
        }
        state.counters["ours_per_raw"] = pv::bench::Median(ratio);
        state.counters["ours_ms"] = pv::bench::Median(ours);
        state.counters["raw_ms"] = pv::bench::Median(raw);
    }
    std::size_t parts = 0, contacts = 0, intersected = 0, lumps = 0;
    for (const NodeCase& node : gCases) {
        parts += node.parts.size();
        contacts += node.contacts.size();
        for (const ContactCase& contact : node.contacts) {
            intersected += contact.intersected ? 1 : 0;
            lumps += contact.reached;
        }
    }
    state.counters["nodes"] = static_cast<double>(gCases.size());
    state.counters["parts"] = static_cast<double>(parts);
    state.counters["contacts"] = static_cast<double>(contacts);
    state.counters["intersected"] = static_cast<double>(intersected);
    state.counters["lumps"] = static_cast<double>(lumps);
    state.counters["fuzz"] = acsolid::booleanFuzz();
    state.counters["load_avg"] = pv::bench::LoadAverage();
}

}  // namespace

int main(int argc, char** argv) {
    pv::bench::ScratchFolder folder("contact-kernel");
    const pv::bench::ModelDrawingCloser drawingCloser;
    benchmark::Initialize(&argc, argv);
    pv::bench::GeneratedModel model;
    if (!pv::bench::OpenModelProject(folder.path()) ||
        !pv::bench::GenerateModel(pv::bench::ModelSpecFromEnvironment(), model)) {
        std::fprintf(stderr, "The generated model cannot be made\n");
        return 1;
    }
    if (!MakeCases(model.nodes, pv::bench::EnvCount("PV_BENCH_CONTACT_NODES", 200))) {
        std::fprintf(stderr, "No node of the generated model gives a solid\n");
        return 1;
    }
    // One pass of its rounds: the rounds are its repetitions.
    benchmark::RegisterBenchmark("ContactKernel/rounds", Rounds)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gCases.clear();
    pv::bench::CloseModelDrawing();
    return gFailed ? 1 : 0;
}
