#include "PvEntities/PartBodies.h"

#include <algorithm>
#include <cmath>
#include <memory>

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

constexpr Adesk::UInt16 kBoltBodyVersion = 2;
// The first version whose records end with the kept figures.
constexpr Adesk::UInt16 kBoltFiguresVersion = 2;
constexpr double kHeadHeight = 6.0;

AcGeMatrix3d Frame(const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y, const AcGeVector3d& z) {
    AcGeMatrix3d matrix;
    matrix.setCoordSystem(origin, x, y, z);
    return matrix;
}

// A regular hexagon 2s across flats in the XY plane, as a region of the mode.
AcDbRegion* Hexagon(double s, int mode) {
    const double r = s / std::sqrt(3.0);
    const AcGePoint3d corners[6] = {{-2 * r, 0, 0}, {-r, s, 0}, {r, s, 0}, {2 * r, 0, 0}, {r, -s, 0}, {-r, -s, 0}};
    AcDbLine sides[6];
    AcDbVoidPtrArray curves;
    for (int i = 0; i < 6; ++i) {
        sides[i].setStartPoint(corners[i]);
        sides[i].setEndPoint(corners[(i + 1) % 6]);
        curves.append(&sides[i]);
    }
    return PVToolKit::FormRegionFromCurve(curves, &mode);
}

// The hexagon of s extruded by height into a new solid of the mode; null on failure.
AcDb3dSolid* HexPrism(double s, double height, int mode) {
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
        if (n.z < 0) n = -n;
        n = n.normal();
        g = bolt.GetPoint() - n * plane.signedDistanceTo(bolt.GetPoint()) * (plane.normal().dotProduct(n) > 0 ? 1 : -1);
        p = n.perpVector().normal();
        q = n.crossProduct(p);
    }
};

AcDb3dSolid* WasherBox(const PvBolt& bolt, const BoltFrame& f, int mode) {
    std::unique_ptr<AcDb3dSolid> box(SolidFactory::NewSolid(mode));
    const PvBolt::Fields& b = bolt.GetFields();
    if (!box || box->createBox(b.washerLength, b.washerWidth, b.washerThickness) != Acad::eOk) return nullptr;
    box->transformBy(Frame(f.g + f.n * (b.washerThickness / 2), f.p, f.q, f.n));
    return box.release();
}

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

bool PvPlateBody::FrameOf(const PvSteelPlate& plate, AcGeMatrix3d& frame) {
    const AcGeVector3d len = plate.GetLenVec().normal();
    const AcGeVector3d thick = plate.GetThickVec().normal();
    if (len.isZeroLength() || thick.isZeroLength() || len.isParallelTo(thick)) return false;
    frame = Frame(plate.GetCenterPoint(), len, thick.crossProduct(len).normal(), thick);
    return true;
}

bool PvPlateBody::BuildSolid(int mode, AcDb3dSolid*& out) const {
    delete out;
    out = nullptr;
    const auto* plate = PvSteelPlate::cast(GetOwner());
    if (plate == nullptr) return false;
    AcGeMatrix3d frame;
    if (!FrameOf(*plate, frame)) return false;
    std::unique_ptr<AcDb3dSolid> box(SolidFactory::NewSolid(mode));
    if (!box || box->createBox(plate->GetLen(), plate->GetWidth(), plate->GetThick()) != Acad::eOk) return false;
    box->transformBy(frame);
    out = box.release();
    CutList cuts;
    GetCuts(cuts);
    ApplyCutList(out, cuts, mode);
    return true;
}

// ---- Bolt

PvBoltBody::~PvBoltBody() { ClearParts(); }

void PvBoltBody::ClearParts() const {
    for (AcDb3dSolid*& part : parts_) {
        delete part;
        part = nullptr;
    }
}

bool PvBoltBody::BuildParts(int mode, AcDb3dSolid* (&parts)[kPartCount]) const {
    for (AcDb3dSolid*& part : parts) part = nullptr;
    const auto* bolt = PvBolt::cast(GetOwner());
    if (bolt == nullptr) return false;
    const PvBolt::Fields& b = bolt->GetFields();
    const BoltFrame f(*bolt);
    const double s = b.diameter / 2 + 3;
    if (AcDb3dSolid* prism = HexPrism(s, kHeadHeight, mode)) {
        parts[kHeadA] = prism->sharedCopy();
        if (parts[kHeadA] != nullptr) parts[kHeadA]->transformBy(Frame(f.g + f.n * b.washerThickness, f.p, f.q, f.n));
        AcGeVector3d turned = f.p;
        turned.rotateBy(std::atan(1.0), f.n);
        prism->transformBy(Frame(f.g + f.n * (b.washerThickness + kHeadHeight), turned, f.n.crossProduct(turned), f.n));
        parts[kHeadB] = prism;
    }
    parts[kWasher] = WasherBox(*bolt, f, mode);
    if (parts[kWasher] != nullptr) {
        const AcGePoint3d centre = f.g + f.n * (b.washerThickness / 2);
        parts[kWasher]->transformBy(AcGeMatrix3d::rotation(b.washerAngle, AcGeVector3d::kZAxis, centre));
        parts[kWasher]->setColorIndex(255);
    }
    std::unique_ptr<AcDb3dSolid> shank(SolidFactory::NewSolid(mode));
    const double r = b.diameter / 2;
    if (shank && shank->createFrustum(b.length, r, r, r) == Acad::eOk) {
        shank->transformBy(Frame(f.g - f.n * (b.length / 2 - b.washerThickness - 24), f.p, f.q, f.n));
        shank->setColorIndex(200);
        parts[kShank] = shank.release();
    }
    return true;
}

void PvBoltBody::EnsureParts() const {
    if (parts_[kHeadA] != nullptr && !IsPending(kSolidChanged)) return;
    const_cast<PvBoltBody*>(this)->ClearPending(kSolidChanged | kInsertChanged);
    ClearParts();
    pventities::CountBuiltSolid();
    BuildParts(GetSolidMode(), parts_);
}

const AcDb3dSolid* PvBoltBody::GetPart(Part part) const {
    EnsureParts();
    return parts_[part];
}

AcDb3dSolid* PvBoltBody::GetWasherSolid(const int* mode) const {
    const auto* bolt = PvBolt::cast(GetOwner());
    if (bolt == nullptr) return nullptr;
    return WasherBox(*bolt, BoltFrame(*bolt), mode != nullptr ? *mode : GetSolidMode());
}

Adesk::Boolean PvBoltBody::worldDraw(AcGiWorldDraw* draw) {
    EnsureParts();
    if (draw == nullptr || PvBolt::cast(GetOwner()) == nullptr) return false;
    const AcGiRegenType type = draw->regenType();
    if (type < kAcGiStandardDisplay || type > kAcGiForExplode) return true;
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

void PvBoltBody::ReleaseSolids() const {
    PvSolidBody::ReleaseSolids();
    ClearParts();
}

void PvBoltBody::RebuildSolid() {
    DestroySolid();
    MarkChange(kSolidChanged);
    ClearLastFlag();
    EnsureParts();
}

bool PvBoltBody::GetSolidVertices(AcGePoint3dArray& vertices) const {
    EnsureParts();
    bool any = false;
    for (const AcDb3dSolid* part : parts_) any = CPvBrep::GetSolidVertices(part, vertices) || any;
    return any;
}

bool PvBoltBody::GetHeightExtent(double& low, double& high) const {
    return KeptHeightExtent(low, high, [this](double& l, double& h) {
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
    const int before = points.length();
    for (const AcDb3dSolid* part : parts_) {
        if (part != nullptr) part->getOsnapPoints(mode, marker, pick, last, view, points, geomIds);
    }
    return points.length() > before ? Acad::eOk : Acad::eInvalidInput;
}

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
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (count < 0 || count > kPartCount) return pventities::Refuse(filer, Acad::eDwgObjectImproperlyRead);
    AcDb3dSolid* read[kPartCount] = {};
    int mode = GetSolidMode();
    for (int i = 0; i < count; ++i) {
        if (ReadSolidRecord(filer, read[i], mode) != Acad::eOk) {
            for (AcDb3dSolid* solid : read) delete solid;
            return filer->filerStatus();
        }
    }
    ClearParts();
    ForgetExtents();
    for (int i = 0; i < kPartCount; ++i) parts_[i] = read[i];
    SetSolidModeValue(mode);
    if (parts_[kHeadA] != nullptr) {
        ClearPending();
    } else {
        MarkChange(kSolidChanged);
    }
    ClearLastFlag();
    return version >= kBoltFiguresVersion ? ReadKeptFigures(filer) : Acad::eOk;
}

// ---- Bolt group

bool PvBoltGroupBody::BuildSolid(int mode, AcDb3dSolid*& out) const {
    delete out;
    out = nullptr;
    const auto* group = PvBoltGroup::cast(GetOwner());
    if (group == nullptr || group->GetBoltNum() == 0) return group != nullptr;
    const PvBoltGroup::BoltDef& first = group->GetBoltDef(0);
    const double s = group->GetDiam() / 2 + 3;
    const double h = first.start.distanceTo(first.end) + 40;
    out = HexPrism(s, h, mode);
    if (out == nullptr) return false;
    const AcGeVector3d d = (first.end - first.start).normal();
    const AcGeVector3d p = d.perpVector().normal();
    out->transformBy(Frame(first.start - d * 20, p, d.crossProduct(p), d));
    return true;
}

AcArray<AcGeVector3d> PvBoltGroupBody::GetOffsets() const {
    AcArray<AcGeVector3d> offsets;
    const auto* group = PvBoltGroup::cast(GetOwner());
    if (group == nullptr) return offsets;
    for (int i = 1; i < group->GetBoltNum(); ++i)
        offsets.append(group->GetBoltDef(i).start - group->GetBoltDef(i - 1).start);
    return offsets;
}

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
        bool any = false;
        ForEachCopy([&](AcDb3dSolid* copy) { Extend(box, any, copy); });
        return any ? Acad::eOk : Acad::eInvalidInput;
    });
}

Acad::ErrorStatus PvBoltGroupBody::getOsnapPoints(AcDb::OsnapMode mode, Adesk::IntPtr marker, const AcGePoint3d& pick,
                                                  const AcGePoint3d& last, const AcGeMatrix3d& view,
                                                  AcGePoint3dArray& points, AcDbIntArray& geomIds) const {
    const int before = points.length();
    ForEachCopy([&](AcDb3dSolid* copy) { copy->getOsnapPoints(mode, marker, pick, last, view, points, geomIds); });
    return points.length() > before ? Acad::eOk : Acad::eInvalidInput;
}
