/*
 * Answers points, distances, derivatives, areas, intersections, extents and drawing for a curve
 * through one hook, buildPath, which describes the curve as line and arc pieces. Each such query
 * builds a new path, so it reflects the curve's current state and shares nothing with other
 * queries. Queries given a point or a distance first turn it into a parameter and then continue
 * with the parameter form. A curve without a path mostly answers eNotApplicable, and a value off
 * the path gives eInvalidInput.
 */
#include "acdbgeom/curve.h"

#include <algorithm>
#include <cmath>

#include "acdb/gi_world_draw.h"
#include "curve_path.h"

using acdbgeom_detail::CurvePath;

ACRX_HOST_NO_CONS_DEFINE_MEMBERS(AcDbCurve, AcDbEntity, "")

namespace {

// Points computed from parameters carry rounding in proportion to their coordinates.
bool isOnPath(const AcGePoint3d& computed, const AcGePoint3d& given) {
    // The allowance grows with the largest coordinate: at 1e6 it is about 1e-6, while near the
    // origin it shrinks to about 1e-12 and the global point tolerance applies if larger.
    const double scale = 1.0 + std::max({std::fabs(given.x), std::fabs(given.y), std::fabs(given.z)});
    return computed.distanceTo(given) <= std::max(AcGeContext::gTol.equalPoint(), 1e-12 * scale);
}

}  // namespace

AcDbCurve::AcDbCurve() = default;
AcDbCurve::~AcDbCurve() = default;

// A derived curve that wants the shared queries must fill the path and return true; returning
// false here makes them report that they do not apply.
bool AcDbCurve::buildPath(CurvePath&) const { return false; }

Adesk::Boolean AcDbCurve::isClosed() const {
    CurvePath path;
    // Relies on the flag buildPath sets with setClosed; the end points are not compared.
    return buildPath(path) && path.isClosed();
}

Adesk::Boolean AcDbCurve::isPeriodic() const { return false; }

Acad::ErrorStatus AcDbCurve::getStartParam(double& param) const {
    CurvePath path;
    // The empty test must come before startParam, which reads the first piece without checking
    // that there is one.
    if (!buildPath(path) || path.empty()) return Acad::eNotApplicable;
    param = path.startParam();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getEndParam(double& param) const {
    CurvePath path;
    if (!buildPath(path) || path.empty()) return Acad::eNotApplicable;
    param = path.endParam();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getStartPoint(AcGePoint3d& point) const {
    double param = 0.0;
    const Acad::ErrorStatus status = getStartParam(param);
    return status == Acad::eOk ? getPointAtParam(param, point) : status;
}

Acad::ErrorStatus AcDbCurve::getEndPoint(AcGePoint3d& point) const {
    double param = 0.0;
    const Acad::ErrorStatus status = getEndParam(param);
    return status == Acad::eOk ? getPointAtParam(param, point) : status;
}

Acad::ErrorStatus AcDbCurve::getPointAtParam(double param, AcGePoint3d& point) const {
    CurvePath path;
    if (!buildPath(path) || path.empty()) return Acad::eNotApplicable;
    const auto found = path.pointAtParam(param);
    // An empty result means the parameter lies outside the path by more than its slack.
    if (!found) return Acad::eInvalidInput;
    point = *found;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getParamAtPoint(const AcGePoint3d& point, double& param) const {
    CurvePath path;
    if (!buildPath(path) || path.empty()) return Acad::eNotApplicable;
    // A nearest parameter exists for points far off the curve too, so the point is computed back
    // from it and compared before the parameter is handed out.
    const double nearest = path.paramNearest(point);
    if (!isOnPath(*path.pointAtParam(nearest), point)) return Acad::eInvalidInput;
    param = nearest;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getDistAtParam(double param, double& dist) const {
    CurvePath path;
    if (!buildPath(path) || path.empty()) return Acad::eNotApplicable;
    const auto found = path.distAtParam(param);
    if (!found) return Acad::eInvalidInput;
    dist = *found;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getParamAtDist(double dist, double& param) const {
    CurvePath path;
    if (!buildPath(path) || path.empty()) return Acad::eNotApplicable;
    const auto found = path.paramAtDist(dist);
    if (!found) return Acad::eInvalidInput;
    param = *found;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
    double param = 0.0;
    const Acad::ErrorStatus status = getParamAtPoint(point, param);
    // A point off the curve stops here with the status of getParamAtPoint, and dist keeps its old
    // value.
    return status == Acad::eOk ? getDistAtParam(param, dist) : status;
}

Acad::ErrorStatus AcDbCurve::getPointAtDist(double dist, AcGePoint3d& point) const {
    double param = 0.0;
    const Acad::ErrorStatus status = getParamAtDist(dist, param);
    return status == Acad::eOk ? getPointAtParam(param, point) : status;
}

Acad::ErrorStatus AcDbCurve::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
    CurvePath path;
    if (!buildPath(path) || path.empty()) return Acad::eNotApplicable;
    const auto found = path.firstDerivAt(param);
    if (!found) return Acad::eInvalidInput;
    firstDeriv = *found;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const {
    double param = 0.0;
    const Acad::ErrorStatus status = getParamAtPoint(point, param);
    return status == Acad::eOk ? getFirstDeriv(param, firstDeriv) : status;
}

Acad::ErrorStatus AcDbCurve::getSecondDeriv(double param, AcGeVector3d& secondDeriv) const {
    CurvePath path;
    if (!buildPath(path) || path.empty()) return Acad::eNotApplicable;
    const auto found = path.secondDerivAt(param);
    if (!found) return Acad::eInvalidInput;
    secondDeriv = *found;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secondDeriv) const {
    double param = 0.0;
    const Acad::ErrorStatus status = getParamAtPoint(point, param);
    return status == Acad::eOk ? getSecondDeriv(param, secondDeriv) : status;
}

Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                               Adesk::Boolean extend) const {
    CurvePath path;
    if (!buildPath(path) || path.empty()) return Acad::eNotApplicable;
    // The extend flag matters only for an open path; a closed one has no ends to run past.
    pointOnCurve = path.closestPointTo(givenPoint, extend);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projectedCurve) const {
    return getProjectedCurve(plane, plane.normal(), projectedCurve);
}

Acad::ErrorStatus AcDbCurve::getProjectedCurve(const AcGePlane&, const AcGeVector3d&, AcDbCurve*&) const {
    return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbCurve::getOffsetCurves(double, AcDbVoidPtrArray&) const { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbCurve::extend(double) { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbCurve::extend(Adesk::Boolean, const AcGePoint3d&) { return Acad::eNotApplicable; }

Acad::ErrorStatus AcDbCurve::getAcGeCurve(AcGeCurve3d*& curve) const {
    CurvePath path;
    // One geometry object can stand for one piece only, so a path of several pieces is refused
    // even if they happen to line up.
    if (!buildPath(path) || path.pieces().size() != 1) return Acad::eNotApplicable;
    const acdbgeom_detail::PathPiece& piece = path.pieces().front();
    // The path is local and dies on return, so the caller gets a separate copy, which it then
    // owns.
    if (piece.kind == acdbgeom_detail::PathPiece::Kind::kLine)
        curve = piece.line.copy();
    else
        curve = piece.arc.copy();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getArea(double& area) const {
    CurvePath path;
    if (!buildPath(path) || path.empty()) return Acad::eNotApplicable;
    // Taking the length drops the direction of travel, so both orientations give the same positive
    // area. A circle of radius 2 yields 4 pi, and an open path is measured as if its ends were
    // joined by a chord.
    area = path.vectorArea().length();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::intersectWith(const AcDbEntity* entity, AcDb::Intersect intType, AcGePoint3dArray& points,
                                           Adesk::IntPtr thisGsMarker, Adesk::IntPtr otherGsMarker) const {
    const AcDbCurve* other = AcDbCurve::cast(entity);
    CurvePath mine;
    CurvePath theirs;
    // An entity that is no curve, or a side without a path, goes to the base class with all
    // arguments unchanged. A path that is built but empty stays here and simply adds no points.
    if (other == nullptr || !buildPath(mine) || !other->buildPath(theirs))
        return AcDbEntity::intersectWith(entity, intType, points, thisGsMarker, otherGsMarker);
    // The type is read from this curve's side: kExtendThis lets this curve run on, kExtendArg the
    // other one, and kExtendBoth sets both flags.
    const bool extendThis = intType == AcDb::kExtendThis || intType == AcDb::kExtendBoth;
    const bool extendOther = intType == AcDb::kExtendArg || intType == AcDb::kExtendBoth;
    mine.intersectWith(theirs, extendThis, extendOther, points);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getGeomExtents(AcDbExtents& extents) const {
    CurvePath path;
    if (!buildPath(path) || path.empty()) return Acad::eInvalidExtents;
    // Starts from fresh extents so that whatever the caller passed in does not widen the box.
    extents = AcDbExtents();
    for (const AcGePoint3d& point : path.extremePoints()) extents.addPoint(point);
    return Acad::eOk;
}

Adesk::Boolean AcDbCurve::worldDraw(AcGiWorldDraw* mode) {
    CurvePath path;
    // With nothing to draw the method still reports that drawing is complete.
    if (!buildPath(path) || path.empty()) return true;
    AcGiWorldGeometry& geometry = mode->geometry();
    // For the pieces line, line, arc, line this sends a polyline of three points, the arc, and
    // then a polyline of two points.
    std::vector<AcGePoint3d> run;  // consecutive straight pieces go out as one polyline
    const auto flushRun = [&] {
        if (run.size() >= 2) geometry.polyline(static_cast<Adesk::UInt32>(run.size()), run.data());
        run.clear();
    };
    for (const acdbgeom_detail::PathPiece& piece : path.pieces()) {
        if (piece.kind == acdbgeom_detail::PathPiece::Kind::kLine) {
            // Only the first segment of a run adds its start point; later ones rely on starting
            // where the previous piece ended.
            if (run.empty()) run.push_back(piece.line.startPoint());
            run.push_back(piece.line.endPoint());
            continue;
        }
        // Pending lines must go out before the arc to keep the drawing in path order.
        flushRun();
        const AcGeCircArc3d& arc = piece.arc;
        // A full circle has its own call; any other arc is given by the vector from its centre to
        // its start point and its sweep angle.
        if (arc.isClosed())
            geometry.circle(arc.center(), arc.radius(), arc.normal());
        else
            geometry.circularArc(arc.center(), arc.radius(), arc.normal(), arc.startPoint() - arc.center(),
                                 arc.endAng() - arc.startAng());
    }
    // Sends the lines after the last arc, or the whole path if it has no arc.
    flushRun();
    return true;
}
