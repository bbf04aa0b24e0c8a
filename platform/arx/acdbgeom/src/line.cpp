/*
 * Holds a straight segment as two world points and a unit normal, and answers curve queries,
 * edits, projection, offsetting and filing from those three fields. The parameter queries go
 * through linePiece, which makes the parameter the distance from the start point, and
 * PointAtPieceParam turns a parameter back into a point. The projected and offset curves are new
 * lines that take their properties from this one and pass to the caller. Reading from a filer
 * gathers the values in locals and stores them after they pass the checks.
 */
#include "acdbgeom/line.h"

#include <algorithm>

#include "acdb/dwg_filer.h"
#include "acdb/filed_checks.h"
#include "curve_path.h"
#include "ecs.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbLine, AcDbCurve, "LINE")

AcDbLine::AcDbLine() = default;

AcDbLine::AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : start_(start), end_(end) {}

AcGePoint3d AcDbLine::startPoint() const {
    assertReadEnabled();
    return start_;
}

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& point) {
    // Tested before assertWriteEnabled, so a refused point leaves the line unmodified and not
    // marked for writing.
    if (!acdbIsFinite(point)) return Acad::eInvalidInput;
    assertWriteEnabled();
    start_ = point;
    return Acad::eOk;
}

AcGePoint3d AcDbLine::endPoint() const {
    assertReadEnabled();
    return end_;
}

Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& point) {
    if (!acdbIsFinite(point)) return Acad::eInvalidInput;
    assertWriteEnabled();
    end_ = point;
    return Acad::eOk;
}

AcGeVector3d AcDbLine::normal() const {
    assertReadEnabled();
    return normal_;
}

Acad::ErrorStatus AcDbLine::setNormal(const AcGeVector3d& normal) {
    // The stored normal has unit length, which dwgInFields also demands; an input that yields no
    // unit vector is refused.
    const std::optional<AcGeVector3d> unit = acdbUnitNormalOf(normal);
    if (!unit) return Acad::eInvalidInput;
    assertWriteEnabled();
    normal_ = *unit;
    return Acad::eOk;
}

namespace {

// The line's one piece, as its path holds it.
acdbgeom_detail::PathPiece linePiece(const AcGePoint3d& start, const AcGePoint3d& end) {
    acdbgeom_detail::PathPiece piece;
    piece.kind = acdbgeom_detail::PathPiece::Kind::kLine;
    piece.line.set(start, end);
    piece.startParam = 0.0;
    // The parameter is the distance from the start: a line from (0,0,0) to (3,4,0) runs from 0 to
    // 5. A line of no length has the single parameter 0.
    piece.endParam = start.distanceTo(end);
    return piece;
}

}  // namespace

bool AcDbLine::buildPath(acdbgeom_detail::CurvePath& path) const {
    const acdbgeom_detail::PathPiece piece = linePiece(start_, end_);
    // The range comes from linePiece, so the path and the direct parameter queries below agree on
    // what a parameter means.
    path.addLine(start_, end_, piece.startParam, piece.endParam);
    return true;
}

Acad::ErrorStatus AcDbLine::getStartParam(double& param) const {
    param = linePiece(start_, end_).startParam;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getEndParam(double& param) const {
    param = linePiece(start_, end_).endParam;
    return Acad::eOk;
}

namespace {

// As CurvePath::pointAtParam on the one piece.
Acad::ErrorStatus PointAtPieceParam(const acdbgeom_detail::PathPiece& piece, double param, AcGePoint3d& point) {
    if (!acdbgeom_detail::ParamOnPath(piece.startParam, piece.endParam, param)) return Acad::eInvalidInput;
    // Whatever the test above accepts is clamped into the range, so the point does not fall beyond
    // either end.
    point = piece.pointAt(std::clamp(param, piece.startParam, piece.endParam));
    return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus AcDbLine::getPointAtParam(double param, AcGePoint3d& point) const {
    return PointAtPieceParam(linePiece(start_, end_), param, point);
}

// The points of the start and end parameters, as the curve gives them, the piece made once
// (a calculation asks every member's centre line for its ends several times a run).
Acad::ErrorStatus AcDbLine::getStartPoint(AcGePoint3d& point) const {
    const acdbgeom_detail::PathPiece piece = linePiece(start_, end_);
    return PointAtPieceParam(piece, piece.startParam, point);
}

Acad::ErrorStatus AcDbLine::getEndPoint(AcGePoint3d& point) const {
    const acdbgeom_detail::PathPiece piece = linePiece(start_, end_);
    return PointAtPieceParam(piece, piece.endParam, point);
}

// As CurvePath::distAtParam on the one piece.
Acad::ErrorStatus AcDbLine::getDistAtParam(double param, double& dist) const {
    const acdbgeom_detail::PathPiece piece = linePiece(start_, end_);
    if (!acdbgeom_detail::ParamOnPath(piece.startParam, piece.endParam, param)) return Acad::eInvalidInput;
    // Adding to 0.0 turns a negative zero into a plain zero.
    dist = 0.0 + piece.distAlong(param);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projectionDirection,
                                              AcDbCurve*& projectedCurve) const {
    // There is no projection when the direction runs parallel to the plane. Both refusals come
    // before the allocation, so there is nothing to free and projectedCurve keeps its value.
    const auto projection = acdbgeom_detail::projectionOnto(plane, projectionDirection);
    if (!projection) return Acad::eInvalidInput;
    AcGePoint3d start = start_;
    AcGePoint3d end = end_;
    start.transformBy(*projection);
    end.transformBy(*projection);
    // A line running along the projection direction shrinks to a point and gives no curve.
    if (start.isEqualTo(end)) return Acad::eDegenerateGeometry;
    auto* line = new AcDbLine(start, end);
    line->normal_ = plane.normal();
    line->setPropertiesFrom(this);
    projectedCurve = line;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projectedCurve) const {
    return getProjectedCurve(plane, plane.normal(), projectedCurve);
}

Acad::ErrorStatus AcDbLine::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
    const AcGeVector3d direction = end_ - start_;
    // A line along +X with normal +Z has its side along -Y, so a positive distance offsets to the
    // right as seen from the normal's tip, and a negative one to the left. The product vanishes
    // when the line has no length or runs along its own normal, and then no side can be chosen.
    const AcGeVector3d side = direction.crossProduct(normal_);
    if (side.isZeroLength()) return Acad::eDegenerateGeometry;
    const AcGeVector3d shift = side.normal() * offsetDist;
    auto* line = new AcDbLine(start_ + shift, end_ + shift);
    line->normal_ = normal_;
    line->setPropertiesFrom(this);
    offsetCurves.append(line);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::extend(double newParam) {
    const double length = start_.distanceTo(end_);
    // A parameter on the present line, its ends included, is refused: this call lengthens and does
    // not trim. The zero length test also guards the division below.
    if (length == 0.0 || (newParam >= 0.0 && newParam <= length)) return Acad::eInvalidInput;
    assertWriteEnabled();
    // On a line from x = 0 to x = 10, parameter 15 gives the fraction 1.5 and moves the end to x =
    // 15, while -5 moves the start to x = -5. Parameters count from the start, so after the latter
    // the old start lies at parameter 5.
    const AcGePoint3d moved = start_ + (end_ - start_) * (newParam / length);
    (newParam < 0.0 ? start_ : end_) = moved;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
    const AcGeVector3d direction = end_ - start_;
    if (direction.isZeroLength()) return Acad::eDegenerateGeometry;
    const AcGeLine3d carrier(start_, direction);
    if (!carrier.isOn(toPoint)) return Acad::eInvalidInput;
    // The position of toPoint along the line, 0 at the start and 1 at the end: on a line from x =
    // 0 to x = 10, the point x = 12 gives 12 * 10 / 100 = 1.2.
    const double fraction = (toPoint - start_).dotProduct(direction) / direction.lengthSqrd();
    // The start may move only backwards and the end only forwards; the end's present position is
    // accepted and changes nothing.
    if (extendStart ? fraction > 0.0 : fraction < 1.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    (extendStart ? start_ : end_) = toPoint;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::transformBy(const AcGeMatrix3d& xform) {
    assertWriteEnabled();
    start_.transformBy(xform);
    end_.transformBy(xform);
    AcGeVector3d normal = normal_;
    normal.transformBy(xform);
    // A map that flattens the normal to nothing leaves the old one in place, so normal_ keeps its
    // unit length.
    if (!normal.isZeroLength()) normal_ = normal.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
    // The order start, middle, end fixes the grip indices 0, 1 and 2 that moveGripPointsAt takes.
    gripPoints.append(start_);
    gripPoints.append(start_ + (end_ - start_) * 0.5);
    gripPoints.append(end_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::IntPtr, const AcGePoint3d&,
                                           const AcGePoint3d&, const AcGeMatrix3d&, AcArray<AcGePoint3d>& snapPoints,
                                           AcDbIntArray&) const {
    assertReadEnabled();
    // Modes other than end and middle add no points and still return eOk.
    if (osnapMode == AcDb::kOsModeEnd) {
        snapPoints.append(start_);
        snapPoints.append(end_);
    } else if (osnapMode == AcDb::kOsModeMid) {
        snapPoints.append(start_ + (end_ - start_) * 0.5);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
    assertWriteEnabled();
    for (int index : indices) {
        // The middle grip moves the whole line.
        if (index == 0 || index == 1) start_ += offset;
        if (index == 2 || index == 1) end_ += offset;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dwgOutFields(AcDbDwgFiler* filer) const {
    if (const Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer); status != Acad::eOk) return status;
    // The order start, end, normal after the base class's fields must match dwgInFields.
    filer->writePoint3d(start_);
    filer->writePoint3d(end_);
    filer->writeVector3d(normal_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dwgInFields(AcDbDwgFiler* filer) {
    if (const Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer); status != Acad::eOk) return status;
    // Read into locals first, so a failed or refused read leaves the line's own points and normal
    // as they were.
    AcGePoint3d start, end;
    AcGeVector3d normal;
    filer->readPoint3d(&start);
    filer->readPoint3d(&end);
    filer->readVector3d(&normal);
    const bool sound = acdbIsFinite(start) && acdbIsFinite(end) && acdbIsUnitNormal(normal);
    if (const Acad::ErrorStatus status = acdbCheckedRead(filer, sound); status != Acad::eOk) return status;
    start_ = start;
    end_ = end;
    normal_ = normal;
    return Acad::eOk;
}
