/*
 * Keeps the solid of a steel object's body and the figures measured on it, both derived from the
 * owner's data and built or measured at first need. One solid stands in the body's own mode and is
 * filed; solids in other modes stand aside, each stamped with the change count it was built at.
 * Kept figures carry the change count and mode they belong to, so a marked change makes them stale
 * without touching them. Builds come from within, through EnsureSolid and AsideSolidOf, or from
 * outside, where TakeStaleSolid gives up the old solid and AdoptBuilt takes in the new one. A
 * record holds the version, the body's own solid and then the figures, and reading must follow the
 * same order.
 */
#include "PvEntities/SolidBody.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "PvEntities/ObjAxisPos.h"
#include "PvEntities/SolidGlobal.h"
#include "PvEntities/SteelNode.h"
#include "PvSolids/SolidFactory.h"
#include "PvToolbox/SolidTools.h"
#include "acdb/dwg_filer.h"
#include "acdb/gi_world_draw.h"
#include "aced/system_variables.h"
#include "acrx/acut.h"
#include "acsolid/solid3d.h"
#include "built_count.h"
#include "filing.h"
#include "value_checks.h"

namespace {
// Written at the head of a record and compared on reading with the thresholds below: a record of
// version 6 passes them all, one of version 5 only the first two.
constexpr Adesk::UInt16 kSolidBodyVersion = 6;
// The first version whose records end with the kept figures.
constexpr Adesk::UInt16 kFiguresVersion = 2;
// The first version whose solids and figures are built and measured as now. Version 2
// bodies stood a bar's section aslant on an arc and measured its length across it, and
// took a tapered web's volume for part of its surface: what they filed is not taken.
constexpr Adesk::UInt16 kMeasuresVersion = 3;
// The first version whose curved bars stand and are cut as now: what an older record
// filed of a bar along an arc or a polyline is not taken, its owner has its solid built
// again and the figures go with the change. Version 3 swept an outline off the path
// along a moved copy of it, so a bar set off its arc, its plates and its skins stood
// otherwise; version 4 stood the section of a curve leaving upright by the world's
// axes, as a column's, and a node's cut took the steel near the node's end in space, a
// nearly closed ring's far end with it; version 5 stood an arc's section by where its
// start lay, so an arch past the half circle turned its steel outside its path and an
// arc in a leaning plane stood otherwise from either end.
constexpr Adesk::UInt16 kCurvedStanceVersion = 6;

// Shared by all bodies of the process, hence atomic.
std::atomic<unsigned long long> gSolidsBuilt{0};

// True when the current view looks along the Z axis.
bool IsPlanView() {
    // A view direction that can't be read counts as plan, so the solid is still drawn.
    resbuf value{};
    if (acedGetVar("VIEWDIR", &value) != RTNORM) return true;
    const AcGeVector3d direction(value.resval.rpoint[0], value.resval.rpoint[1], value.resval.rpoint[2]);
    // Parallel holds in either sense: a view from below, along (0, 0, -1), counts as plan too.
    return direction.isParallelTo(AcGeVector3d::kZAxis, AcGeTol(1e-10, 0.0001));
}
}  // namespace

// Relaxed order is enough, since the number is a plain tally and no other data is published
// through it.
void pventities::CountBuiltSolid() { gSolidsBuilt.fetch_add(1, std::memory_order_relaxed); }

// The status is written only when the job reports a failure, so a caller can set it to eOk once
// and pass it through several jobs without a later success hiding an earlier failure. A solid may
// come back together with a failure status. An empty job gives null and leaves the status as it
// was.
AcDb3dSolid* pventities::RunSolidJob(const SolidJob& job, int* status) {
    if (!job) return nullptr;
    int united = static_cast<int>(Acad::eOk);
    AcDb3dSolid* made = job(united);
    if (status != nullptr && united != static_cast<int>(Acad::eOk)) *status = united;
    return made;
}

// The mode in force at creation becomes the body's own, and the body starts with a pending change
// so that the first need builds it.
PvSolidBody::PvSolidBody(PvSteelData* owner) : PvBody(owner) {
    SetSolidModeValue(SolidFactory::GetMode());
    MarkChange(kSolidChanged);
}

// Only the body's own solid is held by a raw pointer; the aside solids are freed by their own
// holders.
PvSolidBody::~PvSolidBody() { delete solid_; }

// A null solid has no mode. The two special classes are tested first, and what is neither counts
// as a host solid.
std::optional<SolidFactory::Mode> PvSolidBody::ClassifyMode(const AcDb3dSolid* solid) {
    if (solid == nullptr) return std::nullopt;
    if (solid->isKindOf(PV3dBody::desc())) return SolidFactory::kLightBody;
    if (solid->isKindOf(AsdkBody::desc())) return SolidFactory::kFacetBody;
    return SolidFactory::kHostSolid;
}

// Includes attempts that gave no solid, as both Build and AdoptBuilt count before they know the
// result.
unsigned long long PvSolidBody::SolidsBuilt() { return gSolidsBuilt.load(std::memory_order_relaxed); }

// The result of BuildSolid is not passed on: the caller judges by the pointer, which it then owns.
// The attempt is counted before it is made.
AcDb3dSolid* PvSolidBody::Build(SolidFactory::Mode mode) const {
    pventities::CountBuiltSolid();
    AcDb3dSolid* built = nullptr;
    BuildSolid(mode, built);
    return built;
}

// The own solid is judged by its pointer and pending bits, an aside one by its built mark and
// change count. The two differ after a failed build: a missing own solid is tried again at each
// need, while an aside slot marked built with no solid in it counts as current until the next
// change.
bool PvSolidBody::NeedsBuild(SolidFactory::Mode mode) const {
    if (mode == GetSolidMode()) return solid_ == nullptr || IsPending(kSolidChanged) || IsPending(kInsertChanged);
    const AsideSolid& aside = aside_[static_cast<std::size_t>(mode)];
    return !aside.built || aside.changeCount != GetChangeCount();
}

// Fills the aside slot from the shape of the body's own solid, which spares a build. It works only
// while that solid is current; a stale one is not rebuilt for the purpose, and false tells the
// caller to build in the wanted mode itself.
bool PvSolidBody::ShareAsideSolid(SolidFactory::Mode mode) const {
    if (mode == GetSolidMode() || solid_ == nullptr || NeedsBuild(GetSolidMode())) return false;
    std::unique_ptr<AcDb3dSolid> shared(SolidFactory::NewSolid(mode));
    if (!shared) return false;
    shared->shareShapeOf(*solid_);
    // Stamped with the present count, so NeedsBuild holds the slot current until the next marked
    // change.
    aside_[static_cast<std::size_t>(mode)] = AsideSolid{std::move(shared), GetChangeCount(), true};
    return true;
}

// Takes ownership of a solid built elsewhere, from the first line on and whatever the mode. A null
// solid is accepted: for the own mode it leaves the body without a solid, so the next need builds
// again.
void PvSolidBody::AdoptBuilt(SolidFactory::Mode mode, AcDb3dSolid* solid) {
    std::unique_ptr<AcDb3dSolid> built(solid);
    pventities::CountBuiltSolid();
    if (mode != GetSolidMode()) {
        aside_[static_cast<std::size_t>(mode)] = AsideSolid{std::move(built), GetChangeCount(), true};
        return;
    }
    // Only the two bits that a new solid settles are cleared; other pending changes stay.
    ClearPending(kSolidChanged | kInsertChanged);
    delete solid_;
    solid_ = built.release();
    MarkFiledChange();
    // Figures kept so far may have been measured on the solid just deleted.
    ForgetExtents();
}

// Hands the caller a solid that is due to be replaced, and null when the solid is current or there
// is none. The slot stays in need of a build afterwards: the own pointer is now null, and an aside
// slot keeps its outdated built mark and count.
std::unique_ptr<AcDb3dSolid> PvSolidBody::TakeStaleSolid(SolidFactory::Mode mode) {
    if (!NeedsBuild(mode)) return nullptr;
    if (mode == GetSolidMode()) {
        // The own solid is part of the record, so giving it up changes what would be filed; an
        // aside solid is not filed and needs no mark.
        MarkFiledChange();
        return std::unique_ptr<AcDb3dSolid>(std::exchange(solid_, nullptr));
    }
    return std::move(aside_[static_cast<std::size_t>(mode)].solid);
}

// Const for its callers, though it fills the cache: reading methods can call it freely. After a
// failed build the body has no solid and the next call tries again.
void PvSolidBody::EnsureSolid() const {
    if (!NeedsBuild(GetSolidMode())) return;
    // The cache is derived from the owner's data; building it changes no filed field.
    // The pending word is cleared first, so that a change marked during the build
    // stays pending.
    const_cast<PvSolidBody*>(this)->ClearPending(kSolidChanged | kInsertChanged);
    // The old solid stays in place until the build has returned. It is then replaced even by null,
    // so a failed build does not leave an outdated solid behind.
    AcDb3dSolid* built = Build(GetSolidMode());
    delete solid_;
    solid_ = built;
    MarkFiledChange();
}

// Meant for a mode other than the body's own, since for the own mode NeedsBuild looks at solid_
// and not at this slot. Sharing the own shape is tried before a full build. The slot keeps
// ownership of the pointer returned, which is good until the slot is filled again or dropped.
const AcDb3dSolid* PvSolidBody::AsideSolidOf(SolidFactory::Mode mode) const {
    AsideSolid& aside = aside_[static_cast<std::size_t>(mode)];
    // The change count moves with every marked change, and the pending word may be
    // cleared by the body's own build meanwhile: only the count tells a stale solid.
    if (NeedsBuild(mode) && !ShareAsideSolid(mode))
        aside = AsideSolid{std::unique_ptr<AcDb3dSolid>(Build(mode)), GetChangeCount(), true};
    return aside.solid.get();
}

// Resetting the whole entry clears its built mark as well, so the next need fills the slot again
// even if the change count has not moved.
void PvSolidBody::DropAsideSolids() const {
    for (AsideSolid& aside : aside_) aside = AsideSolid{};
}

// The pointer is lent, not given: the body may delete the solid at its next build, release or
// destruction. Null means that the build gave nothing.
const AcDb3dSolid* PvSolidBody::CachedSolid() const {
    EnsureSolid();
    return solid_;
}

// The solid is built even when there is nothing to draw to, so a call with a null draw just fills
// the cache. Returning true tells the host that no drawing per viewport is wanted.
Adesk::Boolean PvSolidBody::worldDraw(AcGiWorldDraw* draw) {
    EnsureSolid();
    if (draw == nullptr || solid_ == nullptr) return true;
    const AcGiRegenType type = draw->regenType();
    // Regeneration types outside this range draw nothing.
    if (type < kAcGiStandardDisplay || type > kAcGiForExplode) return true;
    // In wireframe display and on explode the solid shows in plan view only; the types between
    // them, for hiding, shading and rendering, show it from any direction.
    if ((type == kAcGiStandardDisplay || type == kAcGiForExplode) && !IsPlanView()) return true;
    return solid_->worldDraw(draw);
}

// A null mode asks for the body's own. The caller owns the copy returned and may change or delete
// it without touching the cached solid; null means that no solid could be built.
AcDb3dSolid* PvSolidBody::GetSolid(const SolidFactory::Mode* mode) const {
    const SolidFactory::Mode wanted = mode != nullptr ? *mode : GetSolidMode();
    const AcDb3dSolid* source = nullptr;
    if (wanted == GetSolidMode()) {
        EnsureSolid();
        source = solid_;
    } else {
        source = AsideSolidOf(wanted);
    }
    return source != nullptr ? source->sharedCopy() : nullptr;
}

// Drops the figures together with the solids, unlike ReleaseSolids, which keeps them. No change is
// marked here: the null pointer alone makes NeedsBuild true for the own mode.
void PvSolidBody::DestroySolid() {
    delete solid_;
    solid_ = nullptr;
    MarkFiledChange();
    DropAsideSolids();
    ForgetExtents();
}

// Frees the memory of the solids while the kept figures stay, so questions about size can still be
// answered without a build. The solids are deleted when the local list goes out of scope.
void PvSolidBody::ReleaseSolids() const {
    SolidList dropped;
    ReleaseSolidsInto(dropped);
}

// Moves the solids into the caller's list, which decides when they are deleted. The change count
// does not move, so the kept figures remain current.
void PvSolidBody::ReleaseSolidsInto(SolidList& into) const {
    if (solid_ != nullptr) into.emplace_back(solid_);
    solid_ = nullptr;
    MarkFiledChange();
    for (AsideSolid& aside : aside_) {
        if (aside.solid) into.push_back(std::move(aside.solid));
        aside = AsideSolid{};
    }
}

// Asks only about figures that are filed; a kept matrix, vertices or records answer do not count.
// A figure known to be not found does count. The stamps are compared here directly because
// CurrentExtents would reset stale figures just for being asked.
bool PvSolidBody::HasCurrentFigures() const {
    if (extents_.changeCount != GetChangeCount() || extents_.mode != GetSolidMode()) return false;
    const auto known = [](const KeptFigure& figure) { return figure.known; };
    return extents_.heightKnown || extents_.boxKnown || !extents_.numbers.empty() ||
           std::any_of(extents_.length.begin(), extents_.length.end(), known) ||
           std::any_of(extents_.area.begin(), extents_.area.end(), known);
}

// Builds at once, where BuildAgainAtFirstNeed leaves it to the next caller that needs the solid.
void PvSolidBody::RebuildSolid() {
    BuildAgainAtFirstNeed();
    EnsureSolid();
}

// Marking the change moves the change count too, so whatever is stamped with the old count turns
// stale along with the solid.
void PvSolidBody::BuildAgainAtFirstNeed() {
    DestroySolid();
    MarkChange(kSolidChanged);
    ClearLastFlag();
}

// The figures are tied to the old place and go first. With no solid there is nothing to move and
// that counts as success, as a later build starts from the owner's data.
Acad::ErrorStatus PvSolidBody::transformBy(const AcGeMatrix3d& xform) {
    ForgetExtents();
    return solid_ != nullptr ? solid_->transformBy(xform) : Acad::eOk;
}

// The way to the kept figures for each method that reads or adds one: figures of another change
// count or mode are emptied and stamped anew before they are handed out. The reference is to the
// member itself, so it stays valid while a measure keeps further figures of its own.
PvSolidBody::KeptExtents& PvSolidBody::CurrentExtents() const {
    if (extents_.changeCount != GetChangeCount() || extents_.mode != GetSolidMode()) {
        extents_ = KeptExtents{};
        extents_.changeCount = GetChangeCount();
        extents_.mode = GetSolidMode();
        MarkFiledChange();
    }
    return extents_;
}

// Measures at most once per change count and mode, a failure being kept like a success. The
// outputs are overwritten even when the answer is false, so callers must look at the result first.
bool PvSolidBody::KeptHeightExtent(double& low, double& high,
                                   const std::function<bool(double&, double&)>& measure) const {
    KeptExtents& kept = CurrentExtents();
    if (!kept.heightKnown) {
        MarkFiledChange();
        kept.heightFound = measure(kept.low, kept.high);
        kept.heightKnown = true;
    }
    low = kept.low;
    high = kept.high;
    return kept.heightFound;
}

// Lengths and areas share this, with one slot per mode. Being static it can't mark the filed
// change itself, so callers do that inside the measure they pass, which runs only when the figure
// is not yet known.
bool PvSolidBody::KeptFigureOf(std::array<KeptFigure, kModes>& figures, SolidFactory::Mode mode, double& value,
                               const std::function<bool(double&)>& measure) {
    KeptFigure& kept = figures[static_cast<std::size_t>(mode)];
    if (!kept.known) {
        kept.found = measure(kept.value);
        kept.known = true;
    }
    value = kept.value;
    return kept.found;
}

// The mark is set inside the wrapped measure, so reading a length already kept does not make the
// body look changed.
bool PvSolidBody::KeptLength(SolidFactory::Mode mode, double& length,
                             const std::function<bool(double&)>& measure) const {
    // A figure measured is a figure kept, and filed.
    return KeptFigureOf(CurrentExtents().length, mode, length, [this, &measure](double& measured) {
        MarkFiledChange();
        return measure(measured);
    });
}

// Keeps one matrix, that of the last direction asked for; callers alternating between two
// directions measure each time. It is not filed, so no filed change is marked.
bool PvSolidBody::KeptMatrix(const AcGeVector3d& from, AcGeMatrix3d& matrix,
                             const std::function<bool(AcGeMatrix3d&)>& measure) const {
    KeptExtents& kept = CurrentExtents();
    // Compared bit for bit: an equal value gives the same matrix.
    if (!kept.matrixKnown || std::memcmp(&kept.matrixFrom, &from, sizeof from) != 0) {
        // Back to identity first, so that nothing of the matrix for the earlier direction reaches
        // the new measure.
        kept.matrix = AcGeMatrix3d();
        kept.matrixFound = measure(kept.matrix);
        kept.matrixFrom = from;
        kept.matrixKnown = true;
    }
    matrix = kept.matrix;
    return kept.matrixFound;
}

// The answer depends on the drawing as well as on the body, so it is kept under the drawing state
// too and worked out again when either moves. A negative answer is kept as well.
bool PvSolidBody::KeptRecordsBear(Adesk::UInt64 drawingState, const std::function<bool()>& work) const {
    KeptExtents& kept = CurrentExtents();
    if (!kept.recordsKnown || kept.recordsState != drawingState) {
        kept.recordsBear = work();
        kept.recordsKnown = true;
        kept.recordsState = drawingState;
    }
    return kept.recordsBear;
}

// Returns the kept array itself, not a copy, so the pointer is good only until the figures are
// next reset. The flag is set even when null is returned for vertices not found.
const AcGePoint3dArray* PvSolidBody::KeptDataVertices(
    bool& flag, const std::function<bool(AcGePoint3dArray&, bool&)>& measure) const {
    KeptExtents& kept = CurrentExtents();
    if (!kept.verticesKnown) {
        kept.verticesFound = measure(kept.vertices, kept.verticesFlag);
        // A measure that failed halfway may have added points; they are dropped so that they can't
        // pass for a result.
        if (!kept.verticesFound) kept.vertices.setLogicalLength(0);
        kept.verticesKnown = true;
    }
    flag = kept.verticesFlag;
    return kept.verticesFound ? &kept.vertices : nullptr;
}

// Each key has its own set of numbers, kept with whether it was found. A key must stand for the
// same question throughout, since a known key returns its set without looking at the measure.
bool PvSolidBody::KeptNumbers(int key, std::vector<double>& numbers,
                              const std::function<bool(std::vector<double>&)>& measure) const {
    auto& sets = CurrentExtents().numbers;
    auto kept = sets.find(key);
    if (kept == sets.end()) {
        MarkFiledChange();
        // Measured into a local vector, so a set enters the map only when it is complete.
        std::vector<double> measured;
        const bool found = measure(measured);
        kept = sets.emplace(key, std::make_pair(found, std::move(measured))).first;
    }
    numbers = kept->second.second;
    return kept->second.first;
}

namespace {

// The extents of the placed box's eight corners: a box's vertices are its corners, and a
// box of plane faces reaches no farther than they do.
AcDbExtents CornerExtents(const AcGeMatrix3d& frame, double x, double y, double z) {
    // The frame's origin is the centre of the box, so corners lie half a side each way: a cube of
    // side 40 placed at x = 100 runs from 80 to 120.
    AcDbExtents box;
    for (const double i : {-0.5, 0.5})
        for (const double j : {-0.5, 0.5})
            for (const double k : {-0.5, 0.5}) box.addPoint(AcGePoint3d(i * x, j * y, k * z).transformBy(frame));
    return box;
}

}  // namespace

// A body that is an exact box gets its area from its sides without a solid: a cube of side 40
// gives 2 * (1600 + 1600 + 1600) = 9600.
bool PvSolidBody::KeptSolidArea(SolidFactory::Mode mode, double& area) const {
    return KeptFigureOf(CurrentExtents().area, mode, area, [this, mode](double& measured) {
        MarkFiledChange();
        measured = 0;
        if (PlacedBox exact; ExactBox(exact)) {
            measured = 2 * (exact.x * exact.y + exact.y * exact.z + exact.z * exact.x);
            return true;
        }
        // Other bodies are measured on a solid of the very mode the figure is kept under. The copy
        // belongs to this call and is freed with it.
        const std::unique_ptr<AcDb3dSolid> solid(GetSolid(&mode));
        return solid && solid->getArea(measured) == Acad::eOk;
    });
}

// Takes a height range that a caller has come upon by other means, sparing a later measure. What
// is already known stands, even if it is a failure.
void PvSolidBody::KeepHeightExtentFound(double low, double high) const {
    KeptExtents& kept = CurrentExtents();
    if (kept.heightKnown) return;
    MarkFiledChange();
    kept.low = low;
    kept.high = high;
    kept.heightFound = kept.heightKnown = true;
}

// The same for the box. Only a success can be entered this way, so callers must not pass a box
// they failed to measure.
void PvSolidBody::KeepGeomExtentsFound(const AcDbExtents& box) const {
    KeptExtents& kept = CurrentExtents();
    if (kept.boxKnown) return;
    MarkFiledChange();
    kept.box = box;
    kept.boxStatus = Acad::eOk;
    kept.boxKnown = true;
}

// On failure the caller's extents are left as they were and the kept status is returned again
// until the next change, without a new measure.
Acad::ErrorStatus PvSolidBody::KeptGeomExtents(AcDbExtents& extents,
                                               const std::function<Acad::ErrorStatus(AcDbExtents&)>& measure) const {
    KeptExtents& kept = CurrentExtents();
    if (!kept.boxKnown) {
        MarkFiledChange();
        kept.boxStatus = measure(kept.box);
        kept.boxKnown = true;
    }
    if (kept.boxStatus == Acad::eOk) extents = kept.box;
    return kept.boxStatus;
}

// Read afresh from the own solid at each call, unlike KeptDataVertices.
bool PvSolidBody::GetSolidVertices(AcGePoint3dArray& vertices) const {
    const AcDb3dSolid* solid = CachedSolid();
    return solid != nullptr && CPvBrep::GetSolidVertices(solid, vertices);
}

// Needs no solid. When the body is no exact box the outputs stay untouched, so the caller can go
// on to measure by other means.
bool PvSolidBody::ExactHeightExtent(double& low, double& high) const {
    PlacedBox exact;
    if (!ExactBox(exact)) return false;
    const AcDbExtents box = CornerExtents(exact.frame, exact.x, exact.y, exact.z);
    low = box.minPoint().z;
    high = box.maxPoint().z;
    return true;
}

bool PvSolidBody::ExactExtents(AcDbExtents& box) const {
    PlacedBox exact;
    if (!ExactBox(exact)) return false;
    box = CornerExtents(exact.frame, exact.x, exact.y, exact.z);
    return true;
}

// The exact box comes first because it spares building the solid, which is then made only for
// bodies of other shapes.
bool PvSolidBody::GetHeightExtent(double& low, double& high) const {
    return KeptHeightExtent(low, high, [this](double& l, double& h) {
        if (ExactHeightExtent(l, h)) return true;
        const AcDb3dSolid* solid = CachedSolid();
        return solid != nullptr && CSolidGlobal::GetSolidHeightExtent(solid, l, h);
    });
}

// Without a solid the text is left as it was.
bool PvSolidBody::GetAxisPos(CString& text) const {
    const AcDb3dSolid* solid = CachedSolid();
    if (solid == nullptr) return false;
    CIObjAxisPos::getObjectPosition(solid, text);
    return true;
}

// The output is cleared before anything can fail, so it is false whenever the status is not eOk.
Acad::ErrorStatus PvSolidBody::CheckInterference(const AcDb3dSolid* solid, bool& interferes) const {
    interferes = false;
    const AcDb3dSolid* own = CachedSolid();
    if (own == nullptr || solid == nullptr) return Acad::eInvalidInput;
    Adesk::Boolean shared = false;
    AcDb3dSolid* common = nullptr;
    // The second argument asks for no common solid, only for the answer; deleting the null pointer
    // afterwards does nothing.
    const Acad::ErrorStatus es = own->checkInterference(solid, false, shared, common);
    delete common;
    if (es == Acad::eOk) interferes = shared;
    return es;
}

bool PvSolidBody::IsInterSolid(const AcDb3dSolid* solid) const {
    bool interferes = false;
    // A test that fails tells nothing about interference.
    return CheckInterference(solid, interferes) == Acad::eOk && interferes;
}

// An empty solid, or one whose box is not finite, has no extents: a failure, never an
// unset box reported as success.
Acad::ErrorStatus PvSolidBody::getGeomExtents(AcDbExtents& extents) const {
    return KeptGeomExtents(extents, [this](AcDbExtents& box) {
        // An exact box is answered before the solid is asked for, so such a body can give its
        // extents without a build.
        if (ExactExtents(box)) return Acad::eOk;
        const AcDb3dSolid* solid = CachedSolid();
        if (solid == nullptr) return Acad::eInvalidInput;
        // Checked ahead of the solid's own extents call, so an empty solid gives a definite
        // status.
        if (solid->isNull()) return Acad::eInvalidExtents;
        const Acad::ErrorStatus es = solid->getGeomExtents(box);
        if (es != Acad::eOk) return es;
        if (!acdbIsFinite(box.minPoint()) || !acdbIsFinite(box.maxPoint())) return Acad::eInvalidExtents;
        return Acad::eOk;
    });
}

Acad::ErrorStatus PvSolidBody::getOsnapPoints(AcDb::OsnapMode mode, Adesk::IntPtr marker, const AcGePoint3d& pick,
                                              const AcGePoint3d& last, const AcGeMatrix3d& view,
                                              AcGePoint3dArray& points, AcDbIntArray& geomIds) const {
    const AcDb3dSolid* solid = CachedSolid();
    if (solid == nullptr) return Acad::eInvalidInput;
    return solid->getOsnapPoints(mode, marker, pick, last, view, points, geomIds);
}

// Works on the solid as it stands and does not build one, since a solid not yet made has nothing
// on screen to highlight.
Acad::ErrorStatus PvSolidBody::highlight() const {
    return solid_ != nullptr ? solid_->highlight() : Acad::eNotApplicable;
}

Acad::ErrorStatus PvSolidBody::unhighlight() const {
    return solid_ != nullptr ? solid_->unhighlight() : Acad::eNotApplicable;
}

// Writes a presence byte, then the mode and the solid's own fields; ReadSolidRecord reads in this
// order. The mode is taken from the class of the solid, so that the reader creates an object of
// the kind whose fields follow.
Acad::ErrorStatus PvSolidBody::WriteSolidRecord(AcDbDwgFiler* filer, const AcDb3dSolid* solid) {
    if (solid == nullptr) {
        filer->writeInt8(0);
        return filer->filerStatus();
    }
    filer->writeInt8(1);
    filer->writeInt8(static_cast<Adesk::Int8>(ClassifyMode(solid).value_or(SolidFactory::kHostSolid)));
    return solid->dwgOutFields(filer);
}

// A null solid with eOk means the record held none. The mode is changed only when a solid was
// read, and the caller owns that solid.
Acad::ErrorStatus PvSolidBody::ReadSolidRecord(AcDbDwgFiler* filer, AcDb3dSolid*& solid, SolidFactory::Mode& mode) {
    solid = nullptr;
    Adesk::Int8 hasSolid = 0;
    filer->readInt8(&hasSolid);
    if (filer->filerStatus() != Acad::eOk || hasSolid == 0) return filer->filerStatus();
    Adesk::Int8 filedMode = 0;
    filer->readInt8(&filedMode);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    SolidFactory::Mode read = SolidFactory::kHostSolid;
    // The fields that follow depend on the class of the solid, so reading can't go on past an
    // unknown mode.
    if (!SolidFactory::ModeOfNumber(filedMode, read)) return pventities::Refuse(filer, Acad::eDwgObjectImproperlyRead);
    std::unique_ptr<AcDb3dSolid> made(SolidFactory::NewSolid(read));
    if (made->dwgInFields(filer) != Acad::eOk) return pventities::Refuse(filer, Acad::eDwgObjectImproperlyRead);
    solid = made.release();
    mode = read;
    return Acad::eOk;
}

namespace {
// Lengths take bits 4, 8 and 16 and areas 32, 64 and 128, one for each mode. That fills the byte:
// one more mode would run the lengths into the areas and need a wider field.
enum KeptFigureBit : Adesk::UInt8 { kHeightBit = 1, kBoxBit = 2, kFirstLengthBit = 4, kFirstAreaBit = 32 };
// Bounds of a filed record's kept number sets, beyond which it is refused as damaged.
constexpr Adesk::Int32 kMostNumberSets = 1024, kMostNumbersInSet = 64;

// The order of the byte and the number must match ReadFigure.
void WriteFigure(AcDbDwgFiler* filer, bool found, double value) {
    filer->writeInt8(found ? 1 : 0);
    filer->writeDouble(value);
}

// False, the filer refused, for a figure that is not a found and finite number.
bool ReadFigure(AcDbDwgFiler* filer, bool& found, double& value) {
    // A figure filed as not found is taken as well, but its number must still be finite, which is
    // why the writer checks the number whether or not the figure was found.
    Adesk::Int8 filedFound = 0;
    filer->readInt8(&filedFound);
    filer->readDouble(&value);
    found = filedFound != 0;
    return acdbCheckedRead(filer, std::isfinite(value)) == Acad::eOk;
}
}  // namespace

// Stale figures are written as an empty block, a zero byte and a count of no sets, so the layout
// stays the same for the reader. Matrix, vertices and the records answer are left out and worked
// out again after reading.
void PvSolidBody::WriteKeptFigures(AcDbDwgFiler* filer) const {
    const bool current = extents_.changeCount == GetChangeCount() && extents_.mode == GetSolidMode();
    // Only what the reader takes back is written (a figure not written is measured again
    // at first need): finite numbers, and number sets within the reader's bounds.
    const auto fileable = [](const KeptFigure& figure) { return figure.known && std::isfinite(figure.value); };
    Adesk::UInt8 known = 0;
    // Pointers to the map's own entries, which holds as nothing changes the map before they are
    // written. Collecting them first gives the count that must precede them.
    std::vector<const std::pair<const int, std::pair<bool, std::vector<double>>>*> sets;
    if (current) {
        if (extents_.heightKnown && std::isfinite(extents_.low) && std::isfinite(extents_.high)) known |= kHeightBit;
        // A failed box is worth filing too, as its status spares measuring it again; its corners
        // need no check because they are not written.
        if (extents_.boxKnown && (extents_.boxStatus != Acad::eOk ||
                                  (acdbIsFinite(extents_.box.minPoint()) && acdbIsFinite(extents_.box.maxPoint()))))
            known |= kBoxBit;
        for (const SolidFactory::Mode mode : SolidFactory::kAllModes) {
            if (fileable(extents_.length[static_cast<std::size_t>(mode)])) known |= kFirstLengthBit << mode;
            if (fileable(extents_.area[static_cast<std::size_t>(mode)])) known |= kFirstAreaBit << mode;
        }
        for (const auto& entry : extents_.numbers) {
            const std::vector<double>& values = entry.second.second;
            const bool finite = std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
            if (finite && values.size() <= static_cast<std::size_t>(kMostNumbersInSet) &&
                sets.size() < static_cast<std::size_t>(kMostNumberSets))
                sets.push_back(&entry);
        }
    }
    filer->writeUInt8(known);
    if (known & kHeightBit) {
        WriteFigure(filer, extents_.heightFound, extents_.low);
        filer->writeDouble(extents_.high);
    }
    if (known & kBoxBit) {
        const bool found = extents_.boxStatus == Acad::eOk;
        filer->writeInt32(static_cast<Adesk::Int32>(extents_.boxStatus));
        // A failed box still writes two points, so the reader takes the same number of fields in
        // both cases.
        filer->writePoint3d(found ? extents_.box.minPoint() : AcGePoint3d::kOrigin);
        filer->writePoint3d(found ? extents_.box.maxPoint() : AcGePoint3d::kOrigin);
    }
    // All lengths come before all areas, in the order of the modes. The area of mode 1, for
    // example, is written if bit 32 << 1 = 64 is set.
    for (const auto& [figures, firstBit] :
         {std::pair{&extents_.length, kFirstLengthBit}, {&extents_.area, kFirstAreaBit}}) {
        for (const SolidFactory::Mode mode : SolidFactory::kAllModes) {
            const KeptFigure& figure = (*figures)[static_cast<std::size_t>(mode)];
            if (known & (firstBit << mode)) WriteFigure(filer, figure.found, figure.value);
        }
    }
    filer->writeInt32(static_cast<Adesk::Int32>(sets.size()));
    for (const auto* entry : sets) {
        filer->writeInt32(entry->first);
        filer->writeInt8(entry->second.first ? 1 : 0);
        filer->writeInt32(static_cast<Adesk::Int32>(entry->second.second.size()));
        for (const double value : entry->second.second) filer->writeDouble(value);
    }
}

// The body's mode and pending changes must be settled before this call, because the figures are
// stamped with the mode and change count of the moment.
Acad::ErrorStatus PvSolidBody::ReadKeptFigures(AcDbDwgFiler* filer) {
    Adesk::UInt8 known = 0;
    filer->readUInt8(&known);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // Read where they are kept: a staged copy would cost a second set of kept figures.
    KeptExtents& read = extents_;
    // Without these stamps the next CurrentExtents would take the figures read for stale and drop
    // them.
    read.changeCount = GetChangeCount();
    read.mode = GetSolidMode();
    // Every failure after this point leaves through here, so a record read in part leaves no
    // figures behind.
    const auto forget = [this, filer] {
        extents_ = KeptExtents{};
        return filer->filerStatus();
    };
    if (known & kHeightBit) {
        read.heightKnown = true;
        if (!ReadFigure(filer, read.heightFound, read.low)) return forget();
        filer->readDouble(&read.high);
        if (acdbCheckedRead(filer, std::isfinite(read.high)) != Acad::eOk) return forget();
    }
    if (known & kBoxBit) {
        Adesk::Int32 status = 0;
        AcGePoint3d low, high;
        filer->readInt32(&status);
        filer->readPoint3d(&low);
        filer->readPoint3d(&high);
        if (acdbCheckedRead(filer, acdbIsFinite(low) && acdbIsFinite(high)) != Acad::eOk) return forget();
        read.boxKnown = true;
        read.boxStatus = static_cast<Acad::ErrorStatus>(status);
        // With a failure status the two points are only fillers and are not taken as a box.
        if (read.boxStatus == Acad::eOk) read.box.set(low, high);
    }
    for (const auto& [figures, firstBit] : {std::pair{&read.length, kFirstLengthBit}, {&read.area, kFirstAreaBit}}) {
        for (const SolidFactory::Mode mode : SolidFactory::kAllModes) {
            KeptFigure& figure = (*figures)[static_cast<std::size_t>(mode)];
            if (!(known & (firstBit << mode))) continue;
            figure.known = true;
            if (!ReadFigure(filer, figure.found, figure.value)) return forget();
        }
    }
    // Each set: its key, whether it was found and its count of numbers.
    Adesk::Int32 sets = 0;
    if (acdbReadCount(filer, sets, 3 * kAcDbLeastValueBytes) != Acad::eOk) return forget();
    if (acdbCheckedRead(filer, sets <= kMostNumberSets) != Acad::eOk) return forget();
    for (Adesk::Int32 i = 0; i < sets; ++i) {
        Adesk::Int32 key = 0, count = 0;
        Adesk::Int8 found = 0;
        filer->readInt32(&key);
        filer->readInt8(&found);
        if (acdbReadCount(filer, count, kAcDbLeastValueBytes) != Acad::eOk) return forget();
        // Checked before the vector is sized, so a damaged count can't ask for more than 64
        // numbers.
        if (acdbCheckedRead(filer, count <= kMostNumbersInSet) != Acad::eOk) return forget();
        std::vector<double> values(static_cast<std::size_t>(count));
        for (double& value : values) filer->readDouble(&value);
        const bool finite = std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
        if (acdbCheckedRead(filer, finite) != Acad::eOk) return forget();
        // A key that occurs twice in the record keeps its later set.
        read.numbers[key] = {found != 0, std::move(values)};
    }
    MarkFiledChange();
    return Acad::eOk;
}

// The solid keeps a mark of its own for its shape, and the record contains that solid, so the
// later of the two marks counts.
Adesk::UInt64 PvSolidBody::FiledChangeMark() const {
    const Adesk::UInt64 own = PvBody::FiledChangeMark();
    return solid_ != nullptr ? std::max(own, solid_->shapeChangeMark()) : own;
}

// Files the solid as it stands, without building one. A body with no solid files an empty solid
// record, and reading that marks it for a build.
Acad::ErrorStatus PvSolidBody::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeUInt16(kSolidBodyVersion);
    if (WriteSolidRecord(filer, solid_) != Acad::eOk) return filer->filerStatus();
    WriteKeptFigures(filer);
    return filer->filerStatus();
}

// The version and the solid are read into locals first: if either fails, the body keeps the solid
// and figures it had.
Acad::ErrorStatus PvSolidBody::dwgInFields(AcDbDwgFiler* filer) {
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
    AcDb3dSolid* solid = nullptr;
    SolidFactory::Mode mode = GetSolidMode();
    if (filer->filerStatus() != Acad::eOk || ReadSolidRecord(filer, solid, mode) != Acad::eOk)
        return filer->filerStatus();
    // The data read with the solid may be other data than the aside solids were built of.
    DestroySolid();
    MarkFiledChange();
    if (solid == nullptr) {
        // With no filed solid the first need builds one. The mark moves the change count, so it
        // must come before the figures are read and stamped.
        MarkChange(kSolidChanged);
        ClearLastFlag();
    } else {
        solid_ = solid;
        pventities::OwnFiledSolid(solid_, GetOwner());
        // The body takes on the mode of the filed solid, again ahead of the figures, which are
        // kept under it.
        SetSolidModeValue(mode);
        // The filed solid is the one the filed data give.
        ClearPending();
        ClearLastFlag();
    }
    // A version 5 record sets this mark and keeps its figures here. A version 2 record has its
    // figures read, which moves the filer past them, and then forgotten; a version 1 record has
    // none to read.
    olderRecord_ = version < kCurvedStanceVersion;
    const Acad::ErrorStatus status = version >= kFiguresVersion ? ReadKeptFigures(filer) : Acad::eOk;
    // Measured again at first need.
    if (version < kMeasuresVersion) ForgetExtents();
    return status;
}

// A node shows as a cube of side 40 centred on its point; createBox centres it on the origin and
// the translation moves it there. What the output pointer held is deleted first, so it must be
// null or owned. Without a node the result is false and the output holds a new solid with no box
// made in it.
bool PvNodeBody::BuildSolid(SolidFactory::Mode mode, AcDb3dSolid*& out) const {
    delete out;
    out = SolidFactory::NewSolid(mode);
    const auto* node = PvSteelNode::cast(GetOwner());
    if (node == nullptr || out == nullptr) return false;
    if (out->createBox(40, 40, 40) != Acad::eOk) {
        delete out;
        out = nullptr;
        return false;
    }
    out->transformBy(AcGeMatrix3d::translation(node->GetNodePoint().asVector()));
    return true;
}

// Must describe the same cube as BuildSolid, since extents and area are taken from here without
// looking at the solid. A node at height 100 so reaches from 80 to 120.
bool PvNodeBody::ExactBox(PlacedBox& box) const {
    const auto* node = PvSteelNode::cast(GetOwner());
    if (node == nullptr) return false;
    box.frame = AcGeMatrix3d::translation(node->GetNodePoint().asVector());
    box.x = box.y = box.z = 40;
    return true;
}
