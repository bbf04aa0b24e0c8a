/*
 * Makes the solids and the measured figures (box and height range) of a steel plate, a bolt and a
 * bolt group from the data of the object that owns each body. Sizes and placements come from small
 * helpers that the solid builders and the figure calculations share, so both describe the same
 * shape and must change together. Figures are worked out from the data where that suffices, and
 * from the built solids otherwise. The bolt keeps its parts in its own array, filled by
 * EnsureParts, while the group draws and measures one cached prism moved from bolt to bolt. Build
 * jobs carry copied values, so they no longer need the owner once prepared.
 */
#include "PvEntities/PartBodies.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "PvEntities/GeCut.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/SolidGlobal.h"
#include "PvEntities/SteelNode.h"
#include "PvSolids/SolidFactory.h"
#include "PvToolbox/PVToolKit.h"
#include "PvToolbox/SolidTools.h"
#include "acdb/database.h"
#include "acdb/dwg_filer.h"
#include "acdb/host_services.h"
#include "acdb/gi_world_draw.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "acsolid/solid3d.h"
#include "built_count.h"
#include "filing.h"

namespace {

// Written first in a bolt's record. dwgInFields compares it with kBoltFiguresVersion to know
// whether figures follow the solids, so a change of the record's layout needs a new number here
// and a matching branch there.
constexpr Adesk::UInt16 kBoltBodyVersion = 2;
// The first version whose records end with the kept figures.
constexpr Adesk::UInt16 kBoltFiguresVersion = 2;
// The height of both heads, and also the step between them: on a washer 4 thick the first head
// spans 4 to 10 above the bolt's plane and the second 10 to 16.
constexpr double kHeadHeight = 6.0;

// Maps local coordinates to the world: the local origin goes to `origin` and the local axes to x,
// y and z exactly as given. Nothing is normalised here, so a vector that is not of unit length
// would scale the solid.
AcGeMatrix3d Frame(const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y, const AcGeVector3d& z) {
    AcGeMatrix3d matrix;
    matrix.setCoordSystem(origin, x, y, z);
    return matrix;
}

// A regular hexagon 2s across flats in the XY plane, as a region of the mode.
AcDbRegion* Hexagon(double s, SolidFactory::Mode mode) {
    // Half of the hexagon's side. For s = 13, r is about 7.51: the corners on the x axis lie at
    // about 15.01 either way, and the flats at y = 13 and y = -13, 26 apart.
    const double r = s / std::sqrt(3.0);
    const AcGePoint3d corners[6] = {{-2 * r, 0, 0}, {-r, s, 0}, {r, s, 0}, {2 * r, 0, 0}, {r, -s, 0}, {-r, -s, 0}};
    AcDbLine sides[6];
    AcDbVoidPtrArray curves;
    for (int i = 0; i < 6; ++i) {
        sides[i].setStartPoint(corners[i]);
        // The remainder brings the sixth side back to corner 0, which closes the loop that the
        // region needs.
        sides[i].setEndPoint(corners[(i + 1) % 6]);
        // The array only borrows the addresses of the lines on the stack, so the region has to be
        // formed before this function returns.
        curves.append(&sides[i]);
    }
    return PVToolKit::FormRegionFromCurve(curves, &mode);
}

// The corners of Hexagon(s) at heights 0 and `height`: the vertices of HexPrism(s, height).
std::vector<AcGePoint3d> HexPrismCorners(double s, double height) {
    // Has to stay in step with Hexagon: ReachOf and PrismCorners take their figures from these
    // corners without building a solid, so a change in one place alone would give figures the
    // solid does not have.
    const double r = s / std::sqrt(3.0);
    std::vector<AcGePoint3d> corners;
    for (const double z : {0.0, height})
        for (const AcGePoint2d& c : {AcGePoint2d(-2 * r, 0), AcGePoint2d(-r, s), AcGePoint2d(r, s),
                                     AcGePoint2d(2 * r, 0), AcGePoint2d(r, -s), AcGePoint2d(-r, -s)})
            corners.emplace_back(c.x, c.y, z);
    return corners;
}

// The hexagon of s extruded by height into a new solid of the mode; null on failure.
AcDb3dSolid* HexPrism(double s, double height, SolidFactory::Mode mode) {
    // The region is needed for the extrusion only and is freed on return. The prism is released to
    // the caller only once the extrusion has succeeded, so a failure leaks neither.
    std::unique_ptr<AcDbRegion> region(Hexagon(s, mode));
    std::unique_ptr<AcDb3dSolid> prism(SolidFactory::NewSolid(mode));
    if (!region || !prism || prism->extrude(region.get(), height) != Acad::eOk) return nullptr;
    return prism.release();
}

// The bolt's frame: the normal turned upwards, the foot of the point on the plane and
// two axes across.
struct BoltFrame {
    AcGeVector3d n, p, q;
    AcGePoint3d g;
    explicit BoltFrame(const PvBolt& bolt) {
        const AcGePlane plane = bolt.GetPlane();
        n = plane.normal();
        // A normal with z = 0 keeps the direction the plane gives it; only one that points down is
        // reversed.
        if (n.z < 0) n = -n;
        n = n.normal();
        // The signed distance is measured along the plane's own normal, so its sign is turned when
        // n was reversed. With the plane z = 0, normal (0, 0, -1) and the point at z = 5, the
        // distance is -5 and the factor -1, which gives 5 - 5 = 0, on the plane.
        g = bolt.GetPoint() - n * plane.signedDistanceTo(bolt.GetPoint()) * (plane.normal().dotProduct(n) > 0 ? 1 : -1);
        p = n.perpVector().normal();
        // In this order p, q and n form a right-handed set, so a frame made of them turns a solid
        // without mirroring it.
        q = n.crossProduct(p);
    }
};

// Where each part of the bolt, made at the origin, is put: the heads' prisms, the
// washer's box (then turned by washerTurn) and the shank's cylinder.
struct BoltPlaces {
    AcGeMatrix3d headA, headB, washer, washerTurn, shank;
    BoltPlaces(const PvBolt::Fields& b, const BoltFrame& f) {
        headA = Frame(f.g + f.n * b.washerThickness, f.p, f.q, f.n);
        AcGeVector3d turned = f.p;
        // atan(1) is an eighth of a turn, so the second head stands 45 degrees round from the
        // first and the two hexagons do not line up.
        turned.rotateBy(std::atan(1.0), f.n);
        headB = Frame(f.g + f.n * (b.washerThickness + kHeadHeight), turned, f.n.crossProduct(turned), f.n);
        // The box is made centred on its origin, so raising it by half its thickness rests its
        // underside on the bolt's plane.
        const AcGePoint3d washerCentre = f.g + f.n * (b.washerThickness / 2);
        washer = Frame(washerCentre, f.p, f.q, f.n);
        // Works on world coordinates, so it has to be applied after `washer`. It turns about the
        // washer's centre, which therefore stays where it is.
        washerTurn = AcGeMatrix3d::rotation(b.washerAngle, AcGeVector3d::kZAxis, washerCentre);
        // The cylinder too is centred on its origin, and this puts its upper end 24 above the
        // washer. With length 80 and washer 4 the centre lies 40 - 4 - 24 = 12 below the plane,
        // and the shank runs from -52 to 28.
        shank = Frame(f.g - f.n * (b.length / 2 - b.washerThickness - 24), f.p, f.q, f.n);
    }
};

// A box of the sizes in the mode placed by the matrix; null when the kernel refuses the
// sizes. Touches nothing but its arguments, so that it may run on a worker thread.
AcDb3dSolid* BoxAt(double x, double y, double z, const AcGeMatrix3d& place, SolidFactory::Mode mode) {
    std::unique_ptr<AcDb3dSolid> box(SolidFactory::NewSolid(mode));
    if (!box || box->createBox(x, y, z) != Acad::eOk) return nullptr;
    box->transformBy(place);
    return box.release();
}

// Gives the washer before its turn; BuildParts applies washerTurn to the result itself. The caller
// owns the solid, which is null when the sizes are refused.
AcDb3dSolid* WasherBox(const PvBolt& bolt, const BoltFrame& f, SolidFactory::Mode mode) {
    const PvBolt::Fields& b = bolt.GetFields();
    return BoxAt(b.washerLength, b.washerWidth, b.washerThickness, BoltPlaces(b, f).washer, mode);
}

// What the bolt's parts reach, from its data as BuildParts builds them: the extents of
// the heads' and the washer's corners (their vertices), the ends of the shank's seam (the
// cylinder's only vertices: at its local x axis, where the kernel starts a circle) and
// the shank's own box. False for sizes the kernel refuses, whose parts the solids answer for.
struct BoltReach {
    AcDbExtents vertices, box;
};

// Builds no solid, so the sizes and the order of the placements here must match those of
// BuildParts. `reach` is expected to come in empty, since points are only added to it.
bool ReachOf(const PvBolt& bolt, BoltReach& reach) {
    const PvBolt::Fields& b = bolt.GetFields();
    const double s = b.diameter / 2 + 3, r = b.diameter / 2;
    // Written as a negated "all greater than zero" so that a NaN is refused as well, its
    // comparisons being false. One sum is enough for the second test, because any infinite or NaN
    // term makes the sum so.
    if (!(r > 0 && b.length > 0 && b.washerLength > 0 && b.washerWidth > 0 && b.washerThickness > 0) ||
        !std::isfinite(s + b.length + b.washerLength + b.washerWidth + b.washerThickness + b.washerAngle))
        return false;
    const BoltPlaces place(b, BoltFrame(bolt));
    for (const AcGePoint3d& corner : HexPrismCorners(s, kHeadHeight)) {
        reach.vertices.addPoint(AcGePoint3d(corner).transformBy(place.headA));
        reach.vertices.addPoint(AcGePoint3d(corner).transformBy(place.headB));
    }
    // The eight corners of a box centred on the origin: a length of 40 gives x = -20 and 20. Each
    // is placed first and then turned, as the washer's solid is.
    for (const double i : {-0.5, 0.5})
        for (const double j : {-0.5, 0.5})
            for (const double k : {-0.5, 0.5})
                reach.vertices.addPoint(AcGePoint3d(i * b.washerLength, j * b.washerWidth, k * b.washerThickness)
                                            .transformBy(place.washer)
                                            .transformBy(place.washerTurn));
    // The two extents part here: `vertices` gains only the ends of the seam, while `box` gains the
    // whole round of the cylinder.
    reach.box = reach.vertices;
    const AcGePoint3d centre = AcGePoint3d(AcGePoint3d::kOrigin).transformBy(place.shank);
    const AcGeVector3d axis = AcGeVector3d(AcGeVector3d::kZAxis).transformBy(place.shank).normal();
    for (const double end : {-0.5, 0.5})
        reach.vertices.addPoint(AcGePoint3d(r, 0, end * b.length).transformBy(place.shank));
    // A circle of radius r across the axis reaches r * sqrt(1 - a^2) along a world axis
    // the bolt's axis makes a cosine a with.
    const double across[3] = {r * std::sqrt(std::max(0.0, 1 - axis.x * axis.x)),
                              r * std::sqrt(std::max(0.0, 1 - axis.y * axis.y)),
                              r * std::sqrt(std::max(0.0, 1 - axis.z * axis.z))};
    // Half the cylinder's size along each world axis: the share of its half length plus the reach
    // of its end circle. For axis (0.6, 0, 0.8), length 100 and r = 10 this gives x = 30 + 8 = 38,
    // y = 0 + 10 = 10 and z = 40 + 6 = 46. The std::max above keeps a square rounded just over 1
    // from turning the root into NaN.
    const AcGeVector3d half(std::abs(axis.x) * b.length / 2 + across[0], std::abs(axis.y) * b.length / 2 + across[1],
                            std::abs(axis.z) * b.length / 2 + across[2]);
    reach.box.addPoint(centre - half);
    reach.box.addPoint(centre + half);
    return true;
}

// `any` carries over from call to call: the first box found replaces what `all` held, and later
// ones widen it. A solid that is null or has no extents is passed over, leaving both as they were.
void Extend(AcDbExtents& all, bool& any, const AcDb3dSolid* solid) {
    AcDbExtents box;
    if (solid == nullptr || solid->getGeomExtents(box) != Acad::eOk) return;
    if (any) {
        all.addExt(box);
    } else {
        all = box;
        any = true;
    }
}

}  // namespace

// ---- Plate

bool PvPlateBody::GetCuts(CutList& cuts) const {
    // The list receives pointers to cuts that stay with the record and the plate, the record's
    // first. False means only that the owner is not a plate; a plate without cuts gives true and
    // adds nothing.
    const auto* plate = PvSteelPlate::cast(GetOwner());
    if (plate == nullptr) return false;
    // A plate lives in its node's record, which holds its cuts.
    const CPlateLocalize* own = plate->GetPlateLocalize();
    for (int i = 0; own != nullptr && i < own->GetCutNum(); ++i) {
        CGeCut* cut = nullptr;
        if (own->GetCut(i, cut)) cuts.push_back(cut);
    }
    for (int i = 0; i < plate->GetCutNum(); ++i) {
        CGeCut* cut = nullptr;
        if (plate->GetCut(i, cut)) cuts.push_back(cut);
    }
    return true;
}

// Local x runs along the plate's length and z through its thickness, with y derived from the two.
// Vectors that are zero or parallel span no frame, and `frame` is then left untouched.
bool PvPlateBody::FrameOf(const PvSteelPlate& plate, AcGeMatrix3d& frame) {
    const AcGeVector3d len = plate.GetLenVec().normal();
    const AcGeVector3d thick = plate.GetThickVec().normal();
    if (len.isZeroLength() || thick.isZeroLength() || len.isParallelTo(thick)) return false;
    frame = Frame(plate.GetCenterPoint(), len, thick.crossProduct(len).normal(), thick);
    return true;
}

// Answers only for a plate that is a plain box, with no cuts. `box` may already hold a frame or
// sizes when the answer is false, so it is to be read only after true.
bool PvPlateBody::ExactBox(PlacedBox& box) const {
    const auto* plate = PvSteelPlate::cast(GetOwner());
    CutList cuts;
    if (plate == nullptr || !FrameOf(*plate, box.frame) || !GetCuts(cuts) || !cuts.empty()) return false;
    // A plate whose node's record cannot be reached now (the node is open for write) may
    // have cuts it cannot see: its solid, built with them, answers.
    if (!plate->GetNodeHandle().isNull() && plate->GetPlateLocalize() == nullptr) return false;
    box.x = plate->GetLen();
    box.y = plate->GetWidth();
    box.z = plate->GetThick();
    // Sizes the box refuses build no solid, which has no figures.
    return box.x > 0 && box.y > 0 && box.z > 0 && std::isfinite(box.x + box.y + box.z);
}

// Deletes whatever `out` points to, so it must come in null or owned by the caller. True means
// that the build was run; `out` may still be null when the box's sizes were refused.
bool PvPlateBody::BuildSolid(SolidFactory::Mode mode, AcDb3dSolid*& out) const {
    delete out;
    out = nullptr;
    const BuildJob job = PrepareBuild(mode);
    if (!job) return false;
    out = job();
    return true;
}

// Reads everything from the plate now and captures values only, so the job does not look at the
// plate or its node's record when it runs. An empty job means no plate or no usable frame.
PvSolidBody::BuildJob PvPlateBody::PrepareBuild(SolidFactory::Mode mode) const {
    const auto* plate = PvSteelPlate::cast(GetOwner());
    AcGeMatrix3d frame;
    if (plate == nullptr || !FrameOf(*plate, frame)) return {};
    // The cuts are the record's and the plate's: the job takes copies of their planes.
    CutList cuts;
    // The result needs no check: it is false only for an owner that is not a plate, which has been
    // ruled out above.
    GetCuts(cuts);
    auto planes = std::make_shared<std::vector<CGeCut>>();
    planes->reserve(cuts.size());
    for (const CGeCut* cut : cuts) planes->emplace_back(cut->GetPlanes());
    return [x = plate->GetLen(), y = plate->GetWidth(), z = plate->GetThick(), frame, planes, mode] {
        AcDb3dSolid* box = BoxAt(x, y, z, frame, mode);
        // Made inside the job because it points at the elements of `planes`, which the capture
        // keeps alive as long as the job.
        CutList list;
        for (const CGeCut& cut : *planes) list.push_back(&cut);
        ApplyCutList(box, list, mode);
        return box;
    };
}

// ---- Bolt

PvBoltBody::~PvBoltBody() { ClearParts(); }

// The change is marked only for parts really dropped, so calling this on an empty set marks
// nothing.
void PvBoltBody::ClearParts() const {
    for (AcDb3dSolid*& part : parts_) {
        if (part == nullptr) continue;
        MarkFiledChange();
        delete part;
        part = nullptr;
    }
}

// The greatest of the body's own mark and those of its parts, so a change made directly to a
// part's solid shows even if the body was not marked.
Adesk::UInt64 PvBoltBody::FiledChangeMark() const {
    Adesk::UInt64 mark = PvSolidBody::FiledChangeMark();
    for (const AcDb3dSolid* part : parts_)
        if (part != nullptr) mark = std::max(mark, part->shapeChangeMark());
    return mark;
}

// Overwrites the array without deleting what it held, so the caller has to empty it first, as
// EnsureParts does. The new solids are the caller's. A part that the kernel refuses stays null
// while the result is still true; false means that the owner is not a bolt.
bool PvBoltBody::BuildParts(SolidFactory::Mode mode, AcDb3dSolid* (&parts)[kPartCount]) const {
    for (AcDb3dSolid*& part : parts) part = nullptr;
    const auto* bolt = PvBolt::cast(GetOwner());
    if (bolt == nullptr) return false;
    const PvBolt::Fields& b = bolt->GetFields();
    const BoltFrame f(*bolt);
    const BoltPlaces place(b, f);
    const double s = b.diameter / 2 + 3;
    if (AcDb3dSolid* prism = HexPrism(s, kHeadHeight, mode)) {
        // One prism serves both heads. The copy has to be taken before the prism moves to the
        // second head's place, or the first head would carry both placements.
        parts[kHeadA] = prism->sharedCopy();
        if (parts[kHeadA] != nullptr) parts[kHeadA]->transformBy(place.headA);
        prism->transformBy(place.headB);
        parts[kHeadB] = prism;
    }
    parts[kWasher] = WasherBox(*bolt, f, mode);
    if (parts[kWasher] != nullptr) {
        parts[kWasher]->transformBy(place.washerTurn);
        parts[kWasher]->setColorIndex(255);
    }
    std::unique_ptr<AcDb3dSolid> shank(SolidFactory::NewSolid(mode));
    const double r = b.diameter / 2;
    // Equal radii at the foot and the top make the frustum a cylinder.
    if (shank && shank->createFrustum(b.length, r, r, r) == Acad::eOk) {
        shank->transformBy(place.shank);
        shank->setColorIndex(200);
        parts[kShank] = shank.release();
    }
    return true;
}

// The first head stands for the whole set: while it is null, each call builds all the parts again,
// and once it is there only a pending kSolidChanged does so.
void PvBoltBody::EnsureParts() const {
    if (parts_[kHeadA] != nullptr && !IsPending(kSolidChanged)) return;
    const_cast<PvBoltBody*>(this)->ClearPending(kSolidChanged | kInsertChanged);
    ClearParts();
    pventities::CountBuiltSolid();
    BuildParts(GetSolidMode(), parts_);
    // Needed besides the marks of ClearParts, which makes none when there were no earlier parts to
    // drop.
    MarkFiledChange();
}

// The solid stays the body's: the pointer holds only until the parts are next cleared, rebuilt or
// released. It is null for a part that could not be built.
const AcDb3dSolid* PvBoltBody::GetPart(Part part) const {
    EnsureParts();
    return parts_[part];
}

// Runs the job at once. The solid is a new one for the caller to delete, not the washer kept among
// the parts.
AcDb3dSolid* PvBoltBody::GetWasherSolid(const SolidFactory::Mode* mode) const {
    const BuildJob job = PrepareWasherSolid(mode);
    return job ? job() : nullptr;
}

// A null mode means the body's own, which is read now rather than when the job runs. The job
// captures sizes and placement by value and keeps no pointer to the bolt.
PvSolidBody::BuildJob PvBoltBody::PrepareWasherSolid(const SolidFactory::Mode* mode) const {
    const auto* bolt = PvBolt::cast(GetOwner());
    if (bolt == nullptr) return {};
    const PvBolt::Fields& b = bolt->GetFields();
    return
        [x = b.washerLength, y = b.washerWidth, z = b.washerThickness, place = BoltPlaces(b, BoltFrame(*bolt)).washer,
         wanted = mode != nullptr ? *mode : GetSolidMode()] { return BoxAt(x, y, z, place, wanted); };
}

Adesk::Boolean PvBoltBody::worldDraw(AcGiWorldDraw* draw) {
    EnsureParts();
    if (draw == nullptr || PvBolt::cast(GetOwner()) == nullptr) return false;
    const AcGiRegenType type = draw->regenType();
    // Other kinds of regeneration draw nothing, but the parts have been brought up to date by
    // then.
    if (type < kAcGiStandardDisplay || type > kAcGiForExplode) return true;
    // Indexed by part, so the order has to follow that of the Part values. These are set on the
    // drawing context and are separate from the colour indexes BuildParts stores in the solids.
    const int colours[kPartCount] = {41, 41, 255, 6};
    for (int i = 0; i < kPartCount; ++i) {
        if (parts_[i] == nullptr) continue;
        PvSteelData::SetModeColor(colours[i], draw, false, false, CString(), false);
        parts_[i]->worldDraw(draw);
    }
    return true;
}

void PvBoltBody::DestroySolid() {
    PvSolidBody::DestroySolid();
    ClearParts();
}

// Hands the parts over without deleting them. The slots are set to null so that the body does not
// delete them later and the next EnsureParts builds a new set.
void PvBoltBody::ReleaseSolidsInto(SolidList& into) const {
    PvSolidBody::ReleaseSolidsInto(into);
    for (AcDb3dSolid*& part : parts_) {
        if (part != nullptr) into.emplace_back(part);
        part = nullptr;
    }
}

// The parts are gone after the first step, so EnsureParts builds at once and takes the
// kSolidChanged mark off again.
void PvBoltBody::RebuildSolid() {
    DestroySolid();
    MarkChange(kSolidChanged);
    ClearLastFlag();
    EnsureParts();
}

bool PvBoltBody::GetSolidVertices(AcGePoint3dArray& vertices) const {
    EnsureParts();
    bool any = false;
    // The call stands left of the || so that it runs for each part; the other way round, the first
    // part with vertices would stop the rest from adding theirs.
    for (const AcDb3dSolid* part : parts_) any = CPvBrep::GetSolidVertices(part, vertices) || any;
    return any;
}

bool PvBoltBody::GetHeightExtent(double& low, double& high) const {
    return KeptHeightExtent(low, high, [this](double& l, double& h) {
        const auto* bolt = PvBolt::cast(GetOwner());
        if (BoltReach reach; bolt != nullptr && ReachOf(*bolt, reach)) {
            // Heights come from the vertices, not from the box: the round side of a slanted shank
            // may reach beyond them. The box was found on the way and is kept too, sparing
            // getGeomExtents the same work.
            l = reach.vertices.minPoint().z;
            h = reach.vertices.maxPoint().z;
            KeepGeomExtentsFound(reach.box);
            return true;
        }
        // Reached only when the data gives no answer, so measuring a bolt of ordinary sizes builds
        // no solids.
        EnsureParts();
        AcArray<AcDb3dSolid*> solids;
        for (AcDb3dSolid* part : parts_) {
            if (part != nullptr) solids.append(part);
        }
        return CSolidGlobal::GetSolidsHeightExtent(solids, l, h);
    });
}

Acad::ErrorStatus PvBoltBody::getGeomExtents(AcDbExtents& extents) const {
    return KeptGeomExtents(extents, [this](AcDbExtents& box) {
        const auto* bolt = PvBolt::cast(GetOwner());
        if (BoltReach reach; bolt != nullptr && ReachOf(*bolt, reach)) {
            box = reach.box;
            KeepHeightExtentFound(reach.vertices.minPoint().z, reach.vertices.maxPoint().z);
            return Acad::eOk;
        }
        EnsureParts();
        bool any = false;
        for (const AcDb3dSolid* part : parts_) Extend(box, any, part);
        return any ? Acad::eOk : Acad::eInvalidInput;
    });
}

Acad::ErrorStatus PvBoltBody::getOsnapPoints(AcDb::OsnapMode mode, Adesk::IntPtr marker, const AcGePoint3d& pick,
                                             const AcGePoint3d& last, const AcGeMatrix3d& view,
                                             AcGePoint3dArray& points, AcDbIntArray& geomIds) const {
    EnsureParts();
    // The array may already hold points from the caller, so success is judged by its growth. A
    // part that offers none does not fail the call.
    const int before = points.length();
    for (const AcDb3dSolid* part : parts_) {
        if (part != nullptr) part->getOsnapPoints(mode, marker, pick, last, view, points, geomIds);
    }
    return points.length() > before ? Acad::eOk : Acad::eInvalidInput;
}

// The order is version, count, solids, figures, and dwgInFields has to read it the same way. Parts
// are written as they stand, without being built first.
Acad::ErrorStatus PvBoltBody::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeUInt16(kBoltBodyVersion);
    filer->writeInt8(kPartCount);
    for (const AcDb3dSolid* part : parts_) {
        if (WriteSolidRecord(filer, part) != Acad::eOk) return filer->filerStatus();
    }
    WriteKeptFigures(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus PvBoltBody::dwgInFields(AcDbDwgFiler* filer) {
    Adesk::UInt16 version = 0;
    Adesk::Int8 count = 0;
    filer->readUInt16(&version);
    filer->readInt8(&count);
    if (acdbCheckedCount(filer, count, kAcDbLeastValueBytes) != Acad::eOk) return filer->filerStatus();
    // The count bounds the writes into `read`, so a larger one has to be refused before the loop.
    // A smaller one leaves the remaining slots null.
    if (count > kPartCount) return pventities::Refuse(filer, Acad::eDwgObjectImproperlyRead);
    // Solids are gathered here first, so a record that breaks off among them leaves the body's
    // present parts in place and only the new ones are deleted.
    AcDb3dSolid* read[kPartCount] = {};
    SolidFactory::Mode mode = GetSolidMode();
    for (int i = 0; i < count; ++i) {
        if (ReadSolidRecord(filer, read[i], mode) != Acad::eOk) {
            for (AcDb3dSolid* solid : read) delete solid;
            return filer->filerStatus();
        }
    }
    ClearParts();
    // Has to come before the record's own figures are read at the end, or it would drop them
    // again.
    ForgetExtents();
    for (int i = 0; i < kPartCount; ++i) {
        parts_[i] = read[i];
        pventities::OwnFiledSolid(parts_[i], GetOwner());
    }
    SetSolidModeValue(mode);
    // The same test as in EnsureParts: a record without the first head leaves the body marked, and
    // the parts are built when next asked for.
    if (parts_[kHeadA] != nullptr) {
        ClearPending();
    } else {
        MarkChange(kSolidChanged);
    }
    ClearLastFlag();
    // An older record ends after its solids; reading figures from it would run into whatever data
    // follows.
    return version >= kBoltFiguresVersion ? ReadKeptFigures(filer) : Acad::eOk;
}

// ---- Bolt group

bool PvBoltGroupBody::Prism(double& s, double& h, AcGeMatrix3d& place) const {
    // Takes size and direction from the first bolt alone; the prism reaches 20 beyond it at both
    // ends. With diameter 20, start at z = 0 and end at z = 50, s = 13, h = 90 and the prism spans
    // z from -20 to 70. False when there is no group or it has no bolts.
    const auto* group = PvBoltGroup::cast(GetOwner());
    if (group == nullptr || group->GetBoltNum() == 0) return false;
    const PvBoltGroup::BoltDef& first = group->GetBoltDef(0);
    s = group->GetDiam() / 2 + 3;
    h = first.start.distanceTo(first.end) + 40;
    const AcGeVector3d d = (first.end - first.start).normal();
    const AcGeVector3d p = d.perpVector().normal();
    place = Frame(first.start - d * 20, p, d.crossProduct(p), d);
    return true;
}

bool PvBoltGroupBody::BuildSolid(SolidFactory::Mode mode, AcDb3dSolid*& out) const {
    delete out;
    out = nullptr;
    double s = 0, h = 0;
    AcGeMatrix3d place;
    // A group without bolts is a success with no solid; only an owner that is not a group fails
    // here.
    if (!Prism(s, h, place)) return PvBoltGroup::cast(GetOwner()) != nullptr;
    out = HexPrism(s, h, mode);
    if (out == nullptr) return false;
    out->transformBy(place);
    return true;
}

bool PvBoltGroupBody::PrismCorners(AcDbExtents& box) const {
    double s = 0, h = 0;
    AcGeMatrix3d place;
    // A prism the kernel refuses has no figures: the solid answers for it.
    if (!Prism(s, h, place) || !(s > 0 && h > 0) || !std::isfinite(s + h)) return false;
    // The first copy's box, moved by each copy's shift: a rounded sum keeps the order of
    // its addends (a <= b gives a + s <= b + s), so the least and greatest corner moved
    // are the least and greatest moved, to the bit.
    AcDbExtents first;
    for (const AcGePoint3d& corner : HexPrismCorners(s, h)) first.addPoint(AcGePoint3d(corner).transformBy(place));
    AcGeVector3d shift;
    const AcArray<AcGeVector3d> offsets = GetOffsets();
    for (int copy = 0; copy <= offsets.length(); ++copy) {
        // The offsets lead from one bolt to the next, so they are summed: steps of 100 and 50 put
        // the copies at 0, 100 and 150.
        if (copy > 0) shift += offsets[copy - 1];
        box.addPoint(first.minPoint() + shift);
        box.addPoint(first.maxPoint() + shift);
    }
    return true;
}

// Holds one entry fewer than there are bolts, and none for a single bolt. Only the start points
// count, so each copy keeps the first bolt's length and direction.
AcArray<AcGeVector3d> PvBoltGroupBody::GetOffsets() const {
    AcArray<AcGeVector3d> offsets;
    const auto* group = PvBoltGroup::cast(GetOwner());
    if (group == nullptr) return offsets;
    for (int i = 1; i < group->GetBoltNum(); ++i)
        offsets.append(group->GetBoltDef(i).start - group->GetBoltDef(i - 1).start);
    return offsets;
}

// Passes the visitor one and the same solid each time, moved on between calls, so a visitor must
// not keep the pointer. The cached solid itself is not moved, since a copy of it travels. False
// means that there was no solid and nothing was visited.
template <typename Visit>
bool PvBoltGroupBody::ForEachCopy(Visit visit) const {
    const AcDb3dSolid* solid = CachedSolid();
    if (solid == nullptr) return false;
    std::unique_ptr<AcDb3dSolid> copy(solid->sharedCopy());
    if (!copy) return false;
    visit(copy.get());
    const AcArray<AcGeVector3d> offsets = GetOffsets();
    for (int i = 0; i < offsets.length(); ++i) {
        copy->transformBy(AcGeMatrix3d::translation(offsets[i]));
        visit(copy.get());
    }
    return true;
}

Adesk::Boolean PvBoltGroupBody::worldDraw(AcGiWorldDraw* draw) {
    if (draw == nullptr) return true;
    const AcGiRegenType type = draw->regenType();
    if (type < kAcGiStandardDisplay || type > kAcGiForExplode) {
        CachedSolid();
        return true;
    }
    Adesk::Boolean result = true;
    ForEachCopy([&](AcDb3dSolid* copy) { result = copy->worldDraw(draw); });
    return result;
}

bool PvBoltGroupBody::GetSolidVertices(AcGePoint3dArray& vertices) const {
    bool any = false;
    ForEachCopy([&](AcDb3dSolid* copy) { any = CPvBrep::GetSolidVertices(copy, vertices) || any; });
    return any;
}

bool PvBoltGroupBody::GetHeightExtent(double& low, double& high) const {
    return KeptHeightExtent(low, high, [this](double& groupLow, double& groupHigh) {
        // A prism has flat faces only, so its corners give the heights and the box alike; the
        // bolt, with its round shank, needs two sets.
        if (AcDbExtents box; PrismCorners(box)) {
            groupLow = box.minPoint().z;
            groupHigh = box.maxPoint().z;
            KeepGeomExtentsFound(box);
            return true;
        }
        // Starting values beyond any expected height, so that the first copy measured replaces
        // both. They mean nothing when no copy could be measured, which the false result tells.
        groupLow = 1e10;
        groupHigh = -1e10;
        bool any = false;
        ForEachCopy([&](AcDb3dSolid* copy) {
            double l = 0, h = 0;
            if (!CSolidGlobal::GetSolidHeightExtent(copy, l, h)) return;
            groupLow = std::min(groupLow, l);
            groupHigh = std::max(groupHigh, h);
            any = true;
        });
        return any;
    });
}

Acad::ErrorStatus PvBoltGroupBody::getGeomExtents(AcDbExtents& extents) const {
    return KeptGeomExtents(extents, [this](AcDbExtents& box) {
        if (PrismCorners(box)) {
            KeepHeightExtentFound(box.minPoint().z, box.maxPoint().z);
            return Acad::eOk;
        }
        // The box widens copy by copy and so takes in the whole group; with no solid, or none that
        // has extents, the call fails.
        bool any = false;
        ForEachCopy([&](AcDb3dSolid* copy) { Extend(box, any, copy); });
        return any ? Acad::eOk : Acad::eInvalidInput;
    });
}

Acad::ErrorStatus PvBoltGroupBody::getOsnapPoints(AcDb::OsnapMode mode, Adesk::IntPtr marker, const AcGePoint3d& pick,
                                                  const AcGePoint3d& last, const AcGeMatrix3d& view,
                                                  AcGePoint3dArray& points, AcDbIntArray& geomIds) const {
    const int before = points.length();
    // Each copy adds its own points, so a snap can land on any bolt of the group and not just the
    // first.
    ForEachCopy([&](AcDb3dSolid* copy) { copy->getOsnapPoints(mode, marker, pick, last, view, points, geomIds); });
    return points.length() > before ? Acad::eOk : Acad::eInvalidInput;
}
