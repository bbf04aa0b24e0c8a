// The placement root and the profile placement: path frame, section matrices, filing.

#include <numbers>
#include <cmath>
#include <memory>
#include <optional>

#include "PvEntities/ModelBound.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvProfiles/SteelSecMgr.h"
#include "acdb/dwg_filer.h"
#include "acdb/gi_world_draw.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "arc_stance.h"
#include "filing.h"
#include "path_turn.h"
#include "value_checks.h"

namespace {

constexpr Adesk::UInt16 kPosVersion = 1;
constexpr double kNoMove = 1e-7;
// A path's start leaning off upright by less than the vector tolerance (the sine of the
// angle) is upright.
const AcGeTol kUprightLean(1e-10, 1e-6);

AcGeMatrix3d mirrorAcross(const AcGeVector3d& normal) {
    return AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, normal));
}

// The frame at `point` along the unit `direction`, its y axis as near `up` as square to
// the direction allows (`up` not along it).
void SetFrameUp(const AcGePoint3d& point, const AcGeVector3d& direction, const AcGeVector3d& up, AcGeMatrix3d& matrix) {
    const AcGeVector3d xAxis = up.crossProduct(direction);
    const AcGeVector3d yAxis = direction.crossProduct(xAxis);
    matrix.setCoordSystem(point, xAxis.normal(), yAxis.normal(), direction);
}

}  // namespace

// ---- ObjectPos

bool ObjectPos::GetTranslateMatrix(const AcGePoint3d& point, AcGeMatrix3d& matrix) {
    if (!acdbIsFinite(point)) return false;
    const AcGeVector3d move = point - basePoint_;
    if (std::fabs(move.length()) <= kNoMove) return false;
    matrix.entry[0][3] = move.x;
    matrix.entry[1][3] = move.y;
    matrix.entry[2][3] = move.z;
    basePoint_ = point;
    return true;
}

Acad::ErrorStatus ObjectPos::dwgOutFields(AcDbDwgFiler* filer) const {
    filer->writeUInt16(kPosVersion);
    filer->writePoint3d(basePoint_);
    return filer->filerStatus();
}

Acad::ErrorStatus ObjectPos::dwgInFields(AcDbDwgFiler* filer) {
    Adesk::UInt16 version = 0;
    AcGePoint3d base;
    filer->readUInt16(&version);
    filer->readPoint3d(&base);
    if (acdbCheckedRead(filer, acdbIsFinite(base)) == Acad::eOk) basePoint_ = base;
    return filer->filerStatus();
}

// ---- ObjProfilePos

ObjProfilePos::~ObjProfilePos() { delete path_; }

void ObjProfilePos::ReplacePath(AcDbCurve* path) {
    if (path == path_) return;
    delete path_;
    path_ = path;
}

AcGeMatrix3d ObjProfilePos::InverseOut() const {
    AcGeMatrix3d inverse;
    if (!outMatrix_.inverse(inverse, 1e-12)) inverse = AcGeMatrix3d::kIdentity;
    return inverse;
}

bool ObjProfilePos::SetInsPtInfo(short index, double x, double y, double angle) {
    if (index < 0 || index > 8 || !pventities::OffsetWithinModelBound(x) || !pventities::OffsetWithinModelBound(y) ||
        !acdbIsFinite(angle))
        return false;
    // The previous angle is the angle the section had before the last change of angle.
    if (angle != angle_) previousAngle_ = angle_;
    angle_ = angle;
    xOffset_ = x;
    yOffset_ = y;
    insIndex_ = index;
    return true;
}

bool ObjProfilePos::SetAngle(double angle) { return pventities::SetFinite(angle_, angle); }
bool ObjProfilePos::SetXOffset(double x) {
    return pventities::OffsetWithinModelBound(x) && pventities::SetFinite(xOffset_, x);
}
bool ObjProfilePos::SetYOffset(double y) {
    return pventities::OffsetWithinModelBound(y) && pventities::SetFinite(yOffset_, y);
}

bool ObjProfilePos::GetInsPtInfo(short& index, double& x, double& y, double& angle) const {
    index = insIndex_;
    x = xOffset_;
    y = yOffset_;
    angle = -angle_;
    return true;
}

bool ObjProfilePos::SetProfilePosStatus(Adesk::UInt16 state) {
    if ((state_ & state) == state) {
        state_ = static_cast<Adesk::UInt16>(state_ & ~state);
    } else {
        state_ = static_cast<Adesk::UInt16>(state_ | state);
    }
    if (state == kReversed) Update();
    return true;
}

bool ObjProfilePos::GenMatrixFromPtVec(const AcGePoint3d& point, const AcGeVector3d& direction, AcGeMatrix3d& matrix) {
    if (!direction.isParallelTo(AcGeVector3d::kZAxis)) {
        SetFrameUp(point, direction, AcGeVector3d::kZAxis, matrix);
        return true;
    }
    const AcGeVector3d xAxis = direction.z < 0 ? -AcGeVector3d::kXAxis : AcGeVector3d::kXAxis;
    matrix.setCoordSystem(point, xAxis, AcGeVector3d::kYAxis, direction);
    return true;
}

bool ObjProfilePos::GetMatrix(AcGeMatrix3d& matrix) const {
    AcGePoint3d origin;
    AcGeVector3d direction;
    if (path_ != nullptr && path_->isA() == AcDbArc::desc()) {
        // The section stands square to the arc where it starts (the arc runs about its
        // normal from its start, so that is the direction it leaves in), as the arc's
        // shape stands it all along, wherever its start lies.
        const auto* arc = static_cast<const AcDbArc*>(path_);
        arc->getStartPoint(origin);
        direction = arc->normal().crossProduct(origin - arc->center());
        SetFrameUp(origin, direction.normal(), pventities::ArcSectionUp(*arc), matrix);
        return true;
    }
    if (path_ != nullptr && path_->isA() == AcDbLine::desc()) {
        const auto* line = static_cast<const AcDbLine*>(path_);
        origin = line->startPoint();
        direction = line->endPoint() - line->startPoint();
    } else if (path_ != nullptr && path_->isA() == AcDbPolyline::desc()) {
        const auto* outline = static_cast<const AcDbPolyline*>(path_);
        AcGePoint3d second;
        outline->getPointAt(0, origin);
        outline->getPointAt(1, second);
        direction = second - origin;
        // A first segment that is an arc leaves along its tangent, not its chord.
        double bulge = 0, start = 0;
        if (outline->getBulgeAt(0, bulge) == Acad::eOk && bulge != 0 && outline->getStartParam(start) == Acad::eOk)
            outline->getFirstDeriv(start, direction);
    }
    // A polyline leaving upright (an arch from its foot) stands its section as it would
    // just after its start, where it leans to the side it bends to: in its own plane, the
    // section's top away from that side, whichever way the curve faces in plan. Within
    // the lean of a drawn point's rounding the start counts as upright: past it the
    // section's top would be up from whichever side the rounding leans to. A line
    // leaving upright is a column's, turned by the world's axes.
    const AcGeVector3d along = direction.normal();
    const std::optional<AcGeVector3d> turn = along.isParallelTo(AcGeVector3d::kZAxis, kUprightLean) && path_ != nullptr
                                                 ? pventities::FirstTurnOf(*path_, along)
                                                 : std::nullopt;
    if (turn) {
        matrix.setCoordSystem(origin, along.crossProduct(*turn).normal(), -*turn, along);
        return true;
    }
    return GenMatrixFromPtVec(origin, direction.normal(), matrix);
}

// Every build sweeps the section afresh, so the stored angle alone turns it; the
// previous angle is filed for older readers but never turns the section.
bool ObjProfilePos::GetRotationMatrix(AcGeMatrix3d& matrix) const {
    double degrees = std::fmod(angle_, 360.0);
    if (degrees < 0) degrees += 360.0;
    const double radians = degrees / 360.0 * 2 * std::numbers::pi;
    if (std::fabs(radians) <= kNoMove) return false;
    matrix = AcGeMatrix3d::rotation(radians, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
    return true;
}

bool ObjProfilePos::GetSecMirrorMatrix(AcGeMatrix3d& matrix) const {
    if (IsXMirror()) matrix = mirrorAcross(AcGeVector3d::kYAxis);
    if (IsYMirror()) matrix = matrix * mirrorAcross(AcGeVector3d::kXAxis);
    return IsXMirror() || IsYMirror();
}

bool ObjProfilePos::GetSecTranslateMatrix(AcGeMatrix3d& matrix) const {
    AcGeMatrix3d rotation;
    return SecTranslation(GetRotationMatrix(rotation) ? &rotation : nullptr, matrix);
}

AcGeVector3d ObjProfilePos::CatalogueInsertVector() const {
    AcGeVector3d v(0, 0, 0);
    const PvProfiledBar* bar = PvProfiledBar::cast(GetSteelData());
    if (bar == nullptr || !PvSteelSecMgr::GetInsertPtVec(bar->GetSectionID(), insIndex_, v)) v = AcGeVector3d(0, 0, 0);
    return v;
}

bool ObjProfilePos::SecTranslation(const AcGeMatrix3d* rotation, AcGeMatrix3d& matrix) const {
    AcGeVector3d v = CatalogueInsertVector();
    v.x += xOffset_;
    v.y += yOffset_;
    if (std::fabs(v.length()) <= kNoMove) return false;
    if (IsXMirror()) v.y = -v.y;
    if (IsYMirror()) v.x = -v.x;
    if (rotation != nullptr) v.transformBy(*rotation);
    matrix = AcGeMatrix3d::translation(v);
    return true;
}

bool ObjProfilePos::GetProfileMatrix(AcGeMatrix3d& matrix) const {
    AcGeMatrix3d profile;
    GetMatrix(profile);
    // The section's rotation turns its move too: worked out once for both.
    AcGeMatrix3d rotation;
    const bool rotated = GetRotationMatrix(rotation);
    AcGeMatrix3d step;
    if (SecTranslation(rotated ? &rotation : nullptr, step)) profile = profile * step;
    if (rotated) profile = profile * rotation;
    step = AcGeMatrix3d::kIdentity;
    if (GetSecMirrorMatrix(step)) profile = profile * step;
    matrix = outMatrix_ * profile;
    return true;
}

void ObjProfilePos::GetAdjustSteps(std::vector<AcGeMatrix3d>& steps) const {
    // Room for all four steps at once: growing one by one copied the matrices twice over.
    steps.reserve(steps.size() + 4);
    AcGeMatrix3d step;
    if (GetSecMirrorMatrix(step)) steps.push_back(step);
    // The section's rotation turns its move too: worked out once for both.
    AcGeMatrix3d rotation;
    const bool rotated = GetRotationMatrix(rotation);
    if (rotated) steps.push_back(rotation);
    step = AcGeMatrix3d::kIdentity;
    if (SecTranslation(rotated ? &rotation : nullptr, step)) steps.push_back(step);
    step = AcGeMatrix3d::kIdentity;
    if (GetMatrix(step)) steps.push_back(step);
}

bool ObjProfilePos::AdjustEntities(AcDbEntity* entity, int) const {
    if (entity == nullptr) return false;
    std::vector<AcGeMatrix3d> steps;
    GetAdjustSteps(steps);
    for (const AcGeMatrix3d& step : steps) entity->transformBy(step);
    return true;
}

AcDbLine* ObjProfilePos::GetCurveClone() const {
    if (path_ == nullptr || path_->isA() != AcDbLine::desc()) return nullptr;
    const auto* line = static_cast<const AcDbLine*>(path_);
    auto* clone = new AcDbLine(line->startPoint(), line->endPoint());
    clone->transformBy(outMatrix_);
    return clone;
}

AcDbCurve* ObjProfilePos::GetWorldCurveClone() const {
    if (path_ == nullptr) return nullptr;
    std::unique_ptr<AcDbCurve> clone(AcDbCurve::cast(path_->clone()));
    if (clone == nullptr || clone->transformBy(outMatrix_) != Acad::eOk) return nullptr;
    return clone.release();
}

bool ObjProfilePos::SwapEnds(AcDbCurve* curve) {
    if (curve == nullptr) return false;
    AcGePoint3d start, end;
    curve->getStartPoint(start);
    curve->getEndPoint(end);
    const AcGePoint3d mid = start + (end - start) / 2.0;
    const AcGeVector3d normal = mid - start;
    if (normal.isZeroLength()) return false;
    return curve->transformBy(AcGeMatrix3d::mirroring(AcGePlane(mid, normal))) == Acad::eOk;
}

Acad::ErrorStatus ObjProfilePos::transformBy(const AcGeMatrix3d& xform) {
    outMatrix_ = xform * outMatrix_;
    return Acad::eOk;
}

Acad::ErrorStatus ObjProfilePos::moveGripPointsAt(const AcDbIntArray&, const AcGeVector3d& offset) {
    if (path_ != nullptr) outMatrix_ = AcGeMatrix3d::translation(offset) * outMatrix_;
    return Acad::eOk;
}

Adesk::Boolean ObjProfilePos::worldDraw(AcGiWorldDraw* draw) const {
    std::unique_ptr<AcDbLine> line(GetCurveClone());
    if (!line || draw == nullptr) return true;
    draw->subEntityTraits().setColor(2);
    line->worldDraw(draw);
    return true;
}

Acad::ErrorStatus ObjProfilePos::dwgOutFields(AcDbDwgFiler* filer) const { return WriteProfileFields(filer, path_); }

Acad::ErrorStatus ObjProfilePos::WriteProfileFields(AcDbDwgFiler* filer, const AcDbCurve* path) const {
    filer->writeUInt16(kPosVersion);
    ObjectPos::dwgOutFields(filer);
    if (path != nullptr) {
        path->dwgOutFields(filer);
        // The reader sets a line's ends from these: a line files its own ends, which the
        // points computed along it can miss in the last bit (a record saved again would
        // drift).
        AcGePoint3d start, end;
        if (const auto* line = AcDbLine::cast(path); line != nullptr && path->isA() == AcDbLine::desc()) {
            start = line->startPoint();
            end = line->endPoint();
        } else {
            path->getStartPoint(start);
            path->getEndPoint(end);
        }
        filer->writePoint3d(start);
        filer->writePoint3d(end);
    }
    filer->writeInt32(insIndex_);
    filer->writeDouble(xOffset_);
    filer->writeDouble(yOffset_);
    filer->writeDouble(previousAngle_);
    filer->writeDouble(angle_);
    filer->writeInt32(static_cast<Adesk::Int32>(state_));
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) filer->writeDouble(outMatrix_.entry[row][column]);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus ObjProfilePos::ReadProfileFields(AcDbDwgFiler* filer, AcDbCurve* path) {
    std::unique_ptr<AcDbCurve> owned(path);
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
    if (ObjectPos::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    if (owned) {
        if (owned->dwgInFields(filer) != Acad::eOk) return pventities::Refuse(filer, Acad::eDwgObjectImproperlyRead);
        AcGePoint3d start, end;
        filer->readPoint3d(&start);
        filer->readPoint3d(&end);
        if (acdbCheckedRead(filer, acdbIsFinite(start) && acdbIsFinite(end)) != Acad::eOk) return filer->filerStatus();
        if (AcDbLine* line = AcDbLine::cast(owned.get()); line != nullptr && owned->isA() == AcDbLine::desc()) {
            line->setStartPoint(start);
            line->setEndPoint(end);
        }
    }
    Adesk::Int32 index = 0, state = 0;
    double x = 0, y = 0, previous = 0, angle = 0;
    filer->readInt32(&index);
    filer->readDouble(&x);
    filer->readDouble(&y);
    filer->readDouble(&previous);
    filer->readDouble(&angle);
    filer->readInt32(&state);
    AcGeMatrix3d out;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) filer->readDouble(&out.entry[row][column]);
    }
    const bool sound = acdbIsFinite(x) && acdbIsFinite(y) && acdbIsFinite(previous) && acdbIsFinite(angle) &&
                       pventities::IsFiniteMatrix(out);
    if (acdbCheckedRead(filer, sound) != Acad::eOk) return filer->filerStatus();
    ReplacePath(owned.release());
    insIndex_ = static_cast<short>(index);
    xOffset_ = x;
    yOffset_ = y;
    previousAngle_ = previous;
    angle_ = angle;
    state_ = static_cast<Adesk::UInt16>(state);
    outMatrix_ = out;
    return Acad::eOk;
}
