// The concrete placements: column (kind 1), path (kinds 2 and 3), bare curve (kind 4).

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "PvAttribStore/InterItem.h"
#include "PvEntities/ObjectPos.h"
#include "acdb/dwg_filer.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "filing.h"
#include "value_checks.h"

namespace {

// Turns heights, plan points and given curves into the paths that sections are placed along, and
// files them. Columns and path placements keep the path in placement coordinates, with the base's
// out matrix leading to the world and InverseOut leading back, while the bare curve is transformed
// directly. A column's heights and point reach its path through Update, and its height getters
// read back from that path, so Update must follow a setter before a getter is called. Each reader
// takes the fields in exactly the order its writer filed them.
constexpr Adesk::UInt16 kKindPosVersion = 1;

// Path type bytes of kinds 2 and 3; kNoPathType marks a placement without a path.
enum PathType : Adesk::UInt8 { kLinePath = 0, kArcPath = 1, kPolylinePath = 2, kNoPathType = 255 };

// The class must match exactly, so a curve of a class derived from these three counts as having no
// path type.
PathType pathTypeOf(const AcDbCurve* curve) {
    if (curve == nullptr) return kNoPathType;
    if (curve->isA() == AcDbLine::desc()) return kLinePath;
    if (curve->isA() == AcDbArc::desc()) return kArcPath;
    if (curve->isA() == AcDbPolyline::desc()) return kPolylinePath;
    return kNoPathType;
}

// Text that does not begin with a number gives 0, as atof does; "3000mm" would give 3000.
double attributeLevel(const CString& attName, const char* key) {
    CString value;
    CInterItem::GetAttVal(attName, key, value);
    return std::atof(value.GetString());
}

}  // namespace

// ---- ObjDJBZPos

double ObjDJBZPos::WorldZ(double placementZ) const {
    AcGeMatrix3d out;
    GetOutMatrix(out);
    AcGePoint3d point(0, 0, placementZ);
    return point.transformBy(out).z;
}

bool ObjDJBZPos::SetPoint(const AcGePoint2d& point) {
    if (!acdbIsFinite(point)) return false;
    point_ = point;
    return true;
}

// Undoes WorldZ: with an out matrix that only lifts by 100, world 3100 becomes 3000 here and
// WorldZ(3000) gives 3100 again.
double ObjDJBZPos::PlacementZ(double worldZ) const {
    AcGePoint3d point(0, 0, worldZ);
    return point.transformBy(InverseOut()).z;
}

// Both heights are in placement coordinates. The path built here only tests them and is then
// discarded; the kept path stays as it was until Update. On refusal neither height changes.
bool ObjDJBZPos::TakeHeights(double bottom, double top) {
    if (!acdbIsFinite(bottom) || !acdbIsFinite(top)) return false;
    // The record files the path between the heights: finite heights whose distance
    // overflows give a line without ends.
    const std::unique_ptr<AcDbLine> path(BuildPath(WorldZ(bottom), WorldZ(top)));
    if (!pventities::IsFileablePath(path.get())) return false;
    bottom_ = bottom;
    top_ = top;
    return true;
}

bool ObjDJBZPos::SetBottom(double z) { return acdbIsFinite(z) && TakeHeights(PlacementZ(z), top_); }

bool ObjDJBZPos::SetTop(double z) { return acdbIsFinite(z) && TakeHeights(bottom_, PlacementZ(z)); }

void ObjDJBZPos::GetBottom(double& z) {
    RefreshHeight();
    z = WorldZ(bottom_);
}

void ObjDJBZPos::GetTop(double& z) {
    RefreshHeight();
    z = WorldZ(top_);
}

// The path is the source of the heights here: its world clone is brought back through the inverse
// matrix. Without a line path the stored heights stand.
void ObjDJBZPos::RefreshHeight() {
    std::unique_ptr<AcDbLine> line(GetCurveClone());
    if (!line) return;
    const AcGeMatrix3d inverse = InverseOut();
    AcGePoint3d start = line->startPoint();
    AcGePoint3d end = line->endPoint();
    start.transformBy(inverse);
    end.transformBy(inverse);
    // A reversed column's path starts at its top, so the ends are sorted rather than taken as
    // start and end.
    bottom_ = std::min(start.z, end.z);
    top_ = std::max(start.z, end.z);
}

// Takes world heights and returns a line in placement coordinates, which the caller owns. The plan
// point goes out to the world first so the line is upright there, then the inverse brings the
// whole line back. With a lift of 100, heights 0 and 3000 arrive as 100 and 3100 and the line
// returned runs from 0 to 3000, or from 3000 to 0 when reversed.
AcDbLine* ObjDJBZPos::BuildPath(double bottomWorld, double topWorld) const {
    if ((GetPosState() & kReversed) != 0) std::swap(bottomWorld, topWorld);
    AcGeMatrix3d out;
    GetOutMatrix(out);
    AcGePoint3d plan(point_.x, point_.y, 0);
    plan.transformBy(out);
    auto* line = new AcDbLine(AcGePoint3d(plan.x, plan.y, bottomWorld), AcGePoint3d(plan.x, plan.y, topWorld));
    line->transformBy(InverseOut());
    return line;
}

bool ObjDJBZPos::Update() {
    double top = WorldZ(top_);
    double bottom = WorldZ(bottom_);
    const PvSteelData* entity = GetSteelData();
    // Attribute levels are used as world heights, without WorldZ. They go into the path only;
    // bottom_ and top_ take them up at the next RefreshHeight.
    if (entity != nullptr && entity->IsAlongAtt()) {
        top = attributeLevel(entity->GetAttName(), "LE_TySLevel");
        bottom = attributeLevel(entity->GetAttName(), "LE_TyXLevel");
    }
    ReplacePath(BuildPath(bottom, top));
    return true;
}

Acad::ErrorStatus ObjDJBZPos::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeUInt16(kKindPosVersion);
    // A column not yet updated has no path; its line follows from its heights, so
    // the record always holds the path its reader expects.
    std::unique_ptr<AcDbLine> built;
    const AcDbCurve* path = GetCurve();
    if (path == nullptr) {
        built.reset(BuildPath(WorldZ(bottom_), WorldZ(top_)));
        path = built.get();
    }
    WriteProfileFields(filer, path);
    filer->writeDouble(bottom_);
    filer->writeDouble(top_);
    filer->writePoint2d(point_);
    return filer->filerStatus();
}

Acad::ErrorStatus ObjDJBZPos::dwgInFields(AcDbDwgFiler* filer) {
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
    // ReadProfileFields takes ownership of the new line, whether or not the read succeeds.
    if (ReadProfileFields(filer, new AcDbLine()) != Acad::eOk) return filer->filerStatus();
    double bottom = 0, top = 0;
    AcGePoint2d point;
    filer->readDouble(&bottom);
    filer->readDouble(&top);
    filer->readPoint2d(&point);
    // The heights and the point are assigned together only once all three have passed.
    if (acdbCheckedRead(filer, acdbIsFinite(bottom) && acdbIsFinite(top) && acdbIsFinite(point)) != Acad::eOk)
        return filer->filerStatus();
    bottom_ = bottom;
    top_ = top;
    point_ = point;
    return Acad::eOk;
}

// ---- ObjXBLIPos

bool ObjXBLIPos::SetCurve(const AcDbCurve* curve) {
    if (pathTypeOf(curve) == kNoPathType) return false;
    std::unique_ptr<AcDbCurve> copy(AcDbCurve::cast(curve->clone()));
    if (!copy) return false;
    // The given curve is in world coordinates; stored through the inverse, it comes back to the
    // same place when the out matrix is applied.
    copy->transformBy(InverseOut());
    // The copy is what the record files.
    if (!pventities::IsFileablePath(copy.get())) return false;
    ReplacePath(copy.release());
    return true;
}

// Swaps the ends of the kept path in place, so a second call restores the first direction. Setting
// and clearing kReversed each call this once; any further call would turn the path against the
// flag.
bool ObjXBLIPos::Update() {
    SwapEnds(const_cast<AcDbCurve*>(GetCurve()));
    return true;
}

bool ObjXBLIPos::IsParallelTo(const AcGePlane& plane) const {
    const AcDbCurve* path = GetCurve();
    switch (pathTypeOf(path)) {
        case kLinePath: {
            const auto* line = static_cast<const AcDbLine*>(path);
            return line->startPoint().z == line->endPoint().z;
        }
        case kArcPath: return static_cast<const AcDbArc*>(path)->normal().isParallelTo(plane.normal());
        case kPolylinePath: return static_cast<const AcDbPolyline*>(path)->normal().isParallelTo(plane.normal());
        default: return false;
    }
}

Acad::ErrorStatus ObjXBLIPos::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeUInt16(kKindPosVersion);
    // The type goes ahead of the profile fields because the reader must create the right curve
    // before it can read the curve's data.
    filer->writeUInt8(pathTypeOf(GetCurve()));
    return ObjProfilePos::dwgOutFields(filer);
}

Acad::ErrorStatus ObjXBLIPos::dwgInFields(AcDbDwgFiler* filer) {
    Adesk::UInt16 version = 0;
    Adesk::UInt8 type = kNoPathType;
    filer->readUInt16(&version);
    filer->readUInt8(&type);
    // Checked before the switch so that a failed read is not taken for a path type.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    AcDbCurve* path = nullptr;
    switch (type) {
        case kLinePath: path = new AcDbLine(); break;
        case kArcPath: path = new AcDbArc(); break;
        case kPolylinePath: path = new AcDbPolyline(); break;
        // The null path tells ReadProfileFields to expect no curve data and no end points,
        // matching what the writer leaves out.
        case kNoPathType: break;
        default: return pventities::Refuse(filer, Acad::eDwgObjectImproperlyRead);
    }
    return ReadProfileFields(filer, path);
}

// ---- ObjZDZCPos

ObjZDZCPos::~ObjZDZCPos() { delete curve_; }

bool ObjZDZCPos::SetCurve(const AcDbCurve* curve) {
    // The record holds a line; other curves could not be read back.
    if (curve == nullptr || curve->isA() != AcDbLine::desc()) return false;
    // Cloned before the old curve is deleted, so a refusal keeps the old one and passing in the
    // held curve itself works.
    std::unique_ptr<AcDbCurve> copy(AcDbCurve::cast(curve->clone()));
    if (!copy || !pventities::IsFileableCurve(copy.get())) return false;
    delete curve_;
    curve_ = copy.release();
    return true;
}

Acad::ErrorStatus ObjZDZCPos::transformBy(const AcGeMatrix3d& xform) {
    return curve_ != nullptr ? curve_->transformBy(xform) : Acad::eOk;
}

Acad::ErrorStatus ObjZDZCPos::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeUInt16(kKindPosVersion);
    ObjectPos::dwgOutFields(filer);
    // Without a curve a zero-length line stands for none, so the reader finds the
    // line data it expects.
    const AcDbLine none;
    (curve_ != nullptr ? static_cast<const AcDbCurve*>(curve_) : &none)->dwgOutFields(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus ObjZDZCPos::dwgInFields(AcDbDwgFiler* filer) {
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
    if (ObjectPos::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    auto line = std::make_unique<AcDbLine>();
    if (line->dwgInFields(filer) != Acad::eOk) return pventities::Refuse(filer, Acad::eDwgObjectImproperlyRead);
    delete curve_;
    // A line whose ends compare equal is the writer's mark for no curve; the unique_ptr then frees
    // it, and otherwise the placement takes ownership.
    curve_ = line->startPoint() == line->endPoint() ? nullptr : line.release();
    return Acad::eOk;
}
