/*
 * Finds a plane shared by two curves and reports whether there is one. An arc supplies the plane
 * from its own centre and normal, and the other curve's ends are tested against it; two lines need
 * a third point off the first line to define it. Other kinds of curve give false.
 */
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acge/linear_ent3d.h"
#include "point_plane_helpers.h"

namespace pvhub {

namespace {

bool IsNear(const AcGePlane& plane, const AcGePoint3d& point, double e) { return plane.distanceTo(point) < e; }

// Measured to the endless line, so a point beyond the segment's ends can still be at distance 0.
double DistanceFromLine(const AcGeLine3d& line, const AcGePoint3d& point) {
    return line.closestPointTo(point).distanceTo(point);
}

// The arc's plane, when both ends of the other curve lie on it.
bool ArcPlaneHolding(const AcDbArc* arc, const AcGePoint3d& start, const AcGePoint3d& end, double e, AcGePlane& found) {
    // A single arc already fixes its plane, so nothing has to be built from the other curve.
    const AcGePlane plane(arc->center(), arc->normal());
    if (!IsNear(plane, start, e) || !IsNear(plane, end, e)) return false;
    found = plane;
    return true;
}

bool EndsOf(const AcDbCurve* curve, AcGePoint3d& start, AcGePoint3d& end) {
    return curve->getStartPoint(start) == Acad::eOk && curve->getEndPoint(end) == Acad::eOk;
}

bool TwoLinesPlane(const AcDbLine* a, const AcDbLine* b, double e, AcGePlane& found) {
    const AcGePoint3d p = a->startPoint();
    const AcGePoint3d q = a->endPoint();
    const AcGePoint3d r = b->startPoint();
    const AcGePoint3d s = b->endPoint();
    if (p.distanceTo(q) < e) return false;  // a point spans no line
    const AcGeLine3d line(p, q);
    // The third point must lie off line a, or the plane would be undefined. With a from (0,0,0) to
    // (10,0,0), r = (5,0,0) and s = (5,5,0), r is on the line, so the second branch builds the
    // plane from s and tests r.
    if (DistanceFromLine(line, r) > e) {
        const AcGePlane plane(p, q, r);
        if (!IsNear(plane, s, e)) return false;
        found = plane;
        return true;
    }
    if (DistanceFromLine(line, s) > e) {
        const AcGePlane plane(p, q, s);
        if (!IsNear(plane, r, e)) return false;
        found = plane;
        return true;
    }
    // Both ends of b lie on line a, so countless planes would hold them.
    return false;
}

}  // namespace

bool GetLinesPlane(const AcDbCurve* a, const AcDbCurve* b, const AcGeTol& tol, AcGePlane* plane) {
    if (a == nullptr || b == nullptr) return false;
    const double e = tol.equalPoint();
    AcGePlane found;
    bool inOnePlane = false;
    const auto* lineA = AcDbLine::cast(a);
    const auto* lineB = AcDbLine::cast(b);
    const auto* arcA = AcDbArc::cast(a);
    const auto* arcB = AcDbArc::cast(b);
    AcGePoint3d start;
    AcGePoint3d end;
    if (lineA != nullptr && lineB != nullptr) {
        inOnePlane = TwoLinesPlane(lineA, lineB, e, found);
    } else if (arcA != nullptr && (lineB != nullptr || arcB != nullptr)) {
        inOnePlane = EndsOf(b, start, end) && ArcPlaneHolding(arcA, start, end, e, found);
    } else if (lineA != nullptr && arcB != nullptr) {
        // The roles are swapped here so that the arc supplies the plane whichever argument it is.
        inOnePlane = ArcPlaneHolding(arcB, lineA->startPoint(), lineA->endPoint(), e, found);
    }
    // The caller's plane is left untouched when the answer is false.
    if (inOnePlane && plane != nullptr) *plane = found;
    return inOnePlane;
}

}  // namespace pvhub
