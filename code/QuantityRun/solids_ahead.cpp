#include "solids_ahead.h"

#include <deque>
#include <map>
#include <set>
#include <utility>

#include "PvEntities/BodyBatch.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "PvSolids/SolidFactory.h"
#include "acdb/open_object.h"

namespace quantityrun {

namespace {

// Each batch of objects the run works out ahead is a generation of its own.
using Generation = unsigned long long;

struct Made {
    ModeSolid solid;
    double area = 0;  // a node's
    Generation generation = 0;
};

struct Skin {
    double thickness = 0;
    CoatingSkinAhead made;
    Generation generation = 0;
};

using ModeKey = std::pair<AcDbObjectId, SolidMode>;

struct KeptSolids {
    std::map<ModeKey, Made> nodes;
    std::map<ModeKey, Made> faces;
    std::map<AcDbObjectId, Skin> coatings;
    // Solids made ahead twice (a member's face solid made for each node it meets), to be
    // freed with the next solids forgotten, on every core.
    std::vector<Solid> spare;
    Generation generation = 0;
};

// Present while a run keeps solids made ahead.
std::optional<KeptSolids>& SolidsStore() {
    static std::optional<KeptSolids> store;
    return store;
}

// One solid to make: its job prepared on the calling thread, what it made filled where
// it runs.
struct Work {
    enum class Kind { kNode, kFace, kCoating };
    Work(Kind of, const AcDbObjectId& object, pventities::SolidJob prepared, double skin = 0)
        : kind(of), id(object), job(std::move(prepared)), thickness(skin) {}

    Kind kind;
    AcDbObjectId id;
    pventities::SolidJob job;
    double thickness = 0;
    ModeSolid made;
    double area = 0;
    bool skinMade = false;  // a coating's, whose solid is dropped once measured
    bool done = false;
};

// The object opened for read and closed again: its data are read after closing, as the
// coating areas read the drawing's other objects.
template <class T>
T* ClosedObject(const AcDbObjectId& id) {
    T* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return nullptr;
    object->close();
    return object;
}

void Run(Work& work) {
    int status = static_cast<int>(Acad::eOk);
    work.made.solid.reset(work.job ? work.job(status) : nullptr);
    work.made.errors = status;
    if (work.kind == Work::Kind::kNode) work.area = SolidArea(work.made.solid.get());
    if (work.kind == Work::Kind::kCoating) {
        // Only its area is kept: the skin is freed where it was made, off the calling
        // thread, whose own work bounds what more threads can give.
        work.skinMade = work.made.solid != nullptr;
        if (work.skinMade) work.area = SkinFacesArea(work.made.solid.get());
        work.made.solid.reset();
    }
    work.done = true;
}

// Run where the pool takes it. Kernel failures come back as errors; anything else
// (memory) leaves the solid to its object, made when it is asked for.
void RunCaught(Work& work) {
    try {
        Run(work);
    } catch (...) {
        work.made.solid.reset();
        work.done = false;
    }
}

void Keep(Work& work, SolidMode mode) {
    KeptSolids& kept = *SolidsStore();
    switch (work.kind) {
        case Work::Kind::kNode: kept.nodes[{work.id, mode}] = {std::move(work.made), work.area, kept.generation}; break;
        case Work::Kind::kFace: kept.faces[{work.id, mode}] = {std::move(work.made), 0, kept.generation}; break;
        case Work::Kind::kCoating: {
            Skin& skin = kept.coatings[work.id];
            skin.thickness = work.thickness;
            skin.made.area = work.skinMade ? std::optional<double>(work.area) : std::nullopt;
            skin.generation = kept.generation;
            break;
        }
    }
}

// The solids made ahead before the generation, taken out to be freed.
void Drop(std::map<ModeKey, Made>& made, Generation before, std::vector<Solid>& dropped) {
    for (auto one = made.begin(); one != made.end();) {
        if (one->second.generation >= before) {
            ++one;
            continue;
        }
        dropped.push_back(std::move(one->second.solid.solid));
        one = made.erase(one);
    }
}

}  // namespace

void OpenSolidsAhead() { SolidsStore().emplace(); }

void CloseSolidsAhead() {
    if (!SolidsStore()) return;
    const Generation all = SolidsStore()->generation + 1;
    std::vector<Solid> dropped = std::exchange(SolidsStore()->spare, {});
    Drop(SolidsStore()->nodes, all, dropped);
    Drop(SolidsStore()->faces, all, dropped);
    SolidsStore().reset();
    pventities::FreeOnThreads(dropped);
}

void BeginSolidsAhead() {
    if (SolidsStore()) ++SolidsStore()->generation;
}

void ForgetSolidsAhead() {
    if (!SolidsStore()) return;
    const Generation latest = SolidsStore()->generation;
    std::vector<Solid> dropped = std::exchange(SolidsStore()->spare, {});
    Drop(SolidsStore()->faces, latest, dropped);
    pventities::FreeOnThreads(dropped);
    std::erase_if(SolidsStore()->coatings, [latest](const auto& kept) { return kept.second.generation < latest; });
}

void MakeSolidsAhead(const SolidsWanted& wanted, SolidMode mode, int threads) {
    if (!SolidsStore()) return;
    std::set<std::pair<int, AcDbObjectId>> seen;
    auto wants = [&seen](Work::Kind kind, const AcDbObjectId& id) {
        return seen.emplace(static_cast<int>(kind), id).second;
    };
    std::vector<std::pair<AcDbObjectId, const PvSteelNode*>> nodes;
    std::vector<const PvSteelData*> plates;
    for (const AcDbObjectId& id : wanted.nodes) {
        if (SolidsStore()->nodes.count({id, mode}) > 0 || !wants(Work::Kind::kNode, id)) continue;
        if (const PvSteelNode* node = ClosedObject<PvSteelNode>(id)) {
            nodes.emplace_back(id, node);
            node->UnitedPlates(plates);
        }
    }
    // The plates' boxes are their bodies' solids, built on the pool before the nodes'
    // jobs take them.
    pventities::BuildBodies(plates, mode, threads);
    // Each job goes to the pool as soon as it is prepared; the deque keeps the work in
    // place while more is added.
    std::deque<Work> work;
    pventities::JobStream stream(threads);
    auto start = [&work, &stream](Work::Kind kind, const AcDbObjectId& id, pventities::SolidJob job, double skin = 0) {
        Work& one = work.emplace_back(kind, id, std::move(job), skin);
        stream.Add([&one] { RunCaught(one); });
    };
    for (const auto& [id, node] : nodes) start(Work::Kind::kNode, id, node->PrepareAllUniteSolid(mode));
    for (const AcDbObjectId& id : wanted.faces) {
        if (SolidsStore()->faces.count({id, mode}) > 0 || !wants(Work::Kind::kFace, id)) continue;
        if (const PvProfiledBar* bar = ClosedObject<PvProfiledBar>(id))
            start(Work::Kind::kFace, id, bar->PrepareFaceSolidUnite(mode));
    }
    for (const AcDbObjectId& id : wanted.coatings) {
        if (SolidsStore()->coatings.count(id) > 0 || !wants(Work::Kind::kCoating, id)) continue;
        const PvProfiledBar* bar = ClosedObject<PvProfiledBar>(id);
        if (bar == nullptr) continue;
        double thickness = 0;
        if (!bar->GetTucengThick(thickness)) thickness = 0;
        start(Work::Kind::kCoating, id, bar->PrepareOffsetSkin(thickness, kPreciseSolidMode), thickness);
    }
    stream.Finish();
    for (Work& one : work)
        if (one.done) Keep(one, mode);
}

void KeepFaceSolidAhead(const AcDbObjectId& bar, ModeSolid made) {
    if (!SolidsStore()) return;
    const auto [kept, added] = SolidsStore()->faces.try_emplace({bar, kSimpleSolidMode});
    if (added)
        kept->second = {std::move(made), 0, SolidsStore()->generation};
    else if (made.solid)
        SolidsStore()->spare.push_back(std::move(made.solid));
}

namespace {

// What was made ahead for the object, among the nodes' or the faces': in the mode, else
// in the simple mode, whose solid is the other mode's shape (see `Of`); null when nothing
// was.
const Made* Found(std::map<ModeKey, Made> KeptSolids::*which, const AcDbObjectId& id, SolidMode mode) {
    if (!SolidsStore()) return nullptr;
    const std::map<ModeKey, Made>& made = (*SolidsStore()).*which;
    auto found = made.find({id, mode});
    if (found == made.end() && mode != kSimpleSolidMode) found = made.find({id, kSimpleSolidMode});
    return found != made.end() ? &found->second : nullptr;
}

// A copy of the solid made ahead, in the mode's class. The solid modes differ in the
// class of the solid made alone: every piece of a mode's solid is made by the same
// kernel steps from the same data (a body's solids of the two modes share one shape),
// so the simple mode's solid and its errors are the other mode's too, and one is made
// for both.
ModeSolid Of(const ModeSolid& made, SolidMode mode) {
    ModeSolid copy;
    if (made.solid) copy.solid.reset(SolidFactory::NewSolid(mode));
    if (copy.solid) copy.solid->shareShapeOf(*made.solid);
    copy.errors = made.errors;
    return copy;
}

}  // namespace

std::optional<ModeSolid> NodeSolidAhead(const AcDbObjectId& node, SolidMode mode) {
    const Made* made = Found(&KeptSolids::nodes, node, mode);
    return made != nullptr ? std::optional<ModeSolid>(Of(made->solid, mode)) : std::nullopt;
}

std::optional<double> NodeAreaAhead(const AcDbObjectId& node, SolidMode mode) {
    const Made* made = Found(&KeptSolids::nodes, node, mode);
    return made != nullptr ? std::optional<double>(made->area) : std::nullopt;
}

std::optional<ModeSolid> FaceSolidAhead(const AcDbObjectId& bar, SolidMode mode) {
    const Made* made = Found(&KeptSolids::faces, bar, mode);
    return made != nullptr ? std::optional<ModeSolid>(Of(made->solid, mode)) : std::nullopt;
}

std::optional<CoatingSkinAhead> CoatingSkinOf(const AcDbObjectId& bar, double thickness) {
    if (!SolidsStore()) return std::nullopt;
    const auto found = SolidsStore()->coatings.find(bar);
    if (found == SolidsStore()->coatings.end() || found->second.thickness != thickness) return std::nullopt;
    return found->second.made;
}

}  // namespace quantityrun
