/*
 * Builds circular arcs in space and evaluates, intersects and transforms them. An arc keeps a unit
 * normal and a unit reference vector perpendicular to it; their cross product gives the third
 * axis, and angles run counter-clockwise about the normal. There is no sense flag: reversing an
 * arc means turning its normal over. Three-point construction and coplanar intersections are
 * solved in plane coordinates and brought back to space. Points found on the circle are then
 * checked against the sweep.
 */
#include "acge/circ_arc3d.h"

#include <cmath>
#include <stdexcept>

#include "acge/circ_arc2d.h"
#include "acge/linear_ent3d.h"
#include "acge/matrix3d.h"
#include "acge/plane.h"
#include "arc_sweep.h"
#include "circle_math.h"

using acge_detail::kTwoPi;

AcGeCircArc3d::AcGeCircArc3d() : endAngle_(kTwoPi) {}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius) : AcGeCircArc3d() {
    set(center, normal, radius);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                             double radius, double startAngle, double endAngle)
    : AcGeCircArc3d() {
    set(center, normal, refVec, radius, startAngle, endAngle);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& startPoint, const AcGePoint3d& pnt, const AcGePoint3d& endPoint)
    : AcGeCircArc3d() {
    set(startPoint, pnt, endPoint);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal, double radius) {
    if (normal.isZeroLength()) throw std::invalid_argument("AcGeCircArc3d: zero normal");
    // perpVector() gives the same answer for the same normal, so where angle 0 falls is
    // repeatable.
    return set(center, normal, normal.perpVector(), radius, 0.0, kTwoPi);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                                  double radius, double startAngle, double endAngle) {
    if (normal.isZeroLength()) throw std::invalid_argument("AcGeCircArc3d: zero normal");
    if (radius <= 0.0) throw std::invalid_argument("AcGeCircArc3d: radius must be positive");
    const AcGeVector3d unitNormal = normal.normal();
    // The reference vector need not be perpendicular to the normal, as its part along the normal
    // is removed: with normal (0,0,1), (3,0,4) becomes (3,0,0) and is stored as (1,0,0). A zero
    // reference vector ends in the exception below too.
    const AcGeVector3d inPlaneRef = refVec.orthoProject(unitNormal);
    if (inPlaneRef.isZeroLength())
        throw std::invalid_argument("AcGeCircArc3d: the reference vector lies along the normal");
    center_ = center;
    normal_ = unitNormal;
    refVec_ = inPlaneRef.normal();
    radius_ = radius;
    return setAngles(startAngle, endAngle);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& startPoint, const AcGePoint3d& pnt, const AcGePoint3d& endPoint) {
    // The cross product of the chords points to the side from which the path through the three
    // points turns left, so the arc passes through pnt on its way to endPoint.
    const AcGeVector3d normal = (pnt - startPoint).crossProduct(endPoint - pnt);
    if (normal.isZeroLength() || (pnt - startPoint).isZeroLength())
        throw std::invalid_argument("AcGeCircArc3d: the three points are collinear");
    // Solve in the plane of the points, where the arc runs counter-clockwise about normal.
    const AcGePlane plane(startPoint, pnt - startPoint, normal.crossProduct(pnt - startPoint));
    const AcGeCircArc2d flat(startPoint.convert2d(plane), pnt.convert2d(plane), endPoint.convert2d(plane));
    const AcGePoint3d center(plane, flat.center());
    // The flat arc measures its end angle from its own start point. Taking startPoint - center as
    // reference vector makes that angle valid here unchanged.
    return set(center, normal, startPoint - center, flat.radius(), 0.0, flat.endAng());
}

AcGeCircArc3d& AcGeCircArc3d::setRadius(double radius) {
    if (radius <= 0.0) throw std::invalid_argument("AcGeCircArc3d: radius must be positive");
    radius_ = radius;
    return *this;
}

AcGeCircArc3d& AcGeCircArc3d::setAngles(double startAngle, double endAngle) {
    startAngle_ = startAngle;
    endAngle_ = acge_detail::sweepEnd(startAngle, endAngle);
    return *this;
}

bool AcGeCircArc3d::isClosed(const AcGeTol& tol) const {
    return acge_detail::sweepIsFullTurn(startAngle_, endAngle_, radius_, tol);
}

// The plane has its origin at the centre and its first axis along angle 0, so the circle is
// centred on (0,0) in its coordinates.
AcGePlane AcGeCircArc3d::getPlane() const { return AcGePlane(center_, refVec_, normal_.crossProduct(refVec_)); }

AcGePoint3d AcGeCircArc3d::evalPoint(double angle) const {
    return center_ + (refVec_ * std::cos(angle) + normal_.crossProduct(refVec_) * std::sin(angle)) * radius_;
}

// Both axes are perpendicular to the normal, so any height of pnt above the plane drops out and
// the angle is that of its projection.
double AcGeCircArc3d::angleOf(const AcGePoint3d& pnt) const {
    const AcGeVector3d v = pnt - center_;
    const double angle = std::atan2(v.dotProduct(normal_.crossProduct(refVec_)), v.dotProduct(refVec_));
    return acge_detail::angleFrom(angle, startAngle_);
}

bool AcGeCircArc3d::coversCirclePoint(const AcGePoint3d& pnt, const AcGeTol& tol) const {
    return acge_detail::arcCoversCirclePoint(*this, angleOf(pnt), pnt, tol);
}

bool AcGeCircArc3d::isOn(const AcGePoint3d& pnt, const AcGeTol& tol) const {
    const AcGeVector3d v = pnt - center_;
    const double offPlane = v.dotProduct(normal_);
    const double inPlane = v.orthoProject(normal_).length();
    // The height above the plane and the radial miss are perpendicular, so hypot gives the true
    // distance to the circle. For radius 5 about the origin in the XY plane, (8,0,4) misses by
    // hypot(4, 3) = 5.
    return std::hypot(offPlane, inPlane - radius_) <= tol.equalPoint() && coversCirclePoint(pnt, tol);
}

AcGePoint3d AcGeCircArc3d::closestPointTo(const AcGePoint3d& pnt, const AcGeTol& tol) const {
    return evalPoint(paramOf(pnt, tol));
}

double AcGeCircArc3d::paramOf(const AcGePoint3d& pnt, const AcGeTol& tol) const {
    // Points on the axis through the centre are equally far from the whole circle, so the start is
    // returned.
    if ((pnt - center_).orthoProject(normal_).isZeroLength(tol)) return startAngle_;
    return acge_detail::nearestSweepAngle(angleOf(pnt), startAngle_, endAngle_);
}

bool AcGeCircArc3d::hasStartPoint(AcGePoint3d& pnt) const { return acge_detail::arcEndPoint(*this, startPoint(), pnt); }

bool AcGeCircArc3d::hasEndPoint(AcGePoint3d& pnt) const { return acge_detail::arcEndPoint(*this, endPoint(), pnt); }

bool AcGeCircArc3d::intersectWith(const AcGeLinearEnt3d& line, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const {
    numInt = 0;
    const AcGePoint3d origin = line.evalPoint(0.0);
    const AcGeVector3d span = line.evalPoint(1.0) - origin;
    const double across = span.dotProduct(normal_);
    // Compares the sine of the angle between line and plane with the tolerance. A zero span fails
    // this test and takes the in-plane branch, where the solver returns no points.
    if (std::fabs(across) > tol.equalVector() * span.length()) {
        // The line pierces the arc's plane at one point at most.
        const double param = -(origin - center_).dotProduct(normal_) / across;
        const AcGePoint3d point = line.evalPoint(param);
        if (line.containsParam(param, tol) && isOn(point, tol)) {
            p1 = point;
            numInt = 1;
        }
        return numInt > 0;
    }
    // The line is parallel to the plane here, so the height of one of its points decides for the
    // whole line.
    if (std::fabs((origin - center_).dotProduct(normal_)) > tol.equalPoint()) return false;
    const AcGeVector3d side = normal_.crossProduct(refVec_);
    const AcGeVector3d fromCenter = origin - center_;
    double params[2];
    // The line is rewritten in the arc's own axes with the centre at the origin. That change is
    // linear, so the parameters found still hold for the line in space.
    const int count =
        acge_detail::lineCircleParams(AcGePoint2d(fromCenter.dotProduct(refVec_), fromCenter.dotProduct(side)),
                                      AcGeVector2d(span.dotProduct(refVec_), span.dotProduct(side)),
                                      AcGePoint2d::kOrigin, radius_, tol.equalPoint(), params);
    AcGePoint3d* const out[2] = {&p1, &p2};
    for (int i = 0; i < count; ++i) {
        const AcGePoint3d point = line.evalPoint(params[i]);
        if (line.containsParam(params[i], tol) && coversCirclePoint(point, tol)) *out[numInt++] = point;
    }
    return numInt > 0;
}

bool AcGeCircArc3d::intersectWith(const AcGeCircArc3d& arc, int& numInt, AcGePoint3d& p1, AcGePoint3d& p2,
                                  const AcGeTol& tol) const {
    numInt = 0;
    AcGePoint3d* const out[2] = {&p1, &p2};
    if (!normal_.isParallelTo(arc.normal_, tol)) {
        // Meeting points lie on the line common to both planes.
        AcGeLine3d common;
        if (!getPlane().intersectWith(arc.getPlane(), common, tol)) return false;
        AcGePoint3d candidates[2];
        int count = 0;
        // This call has already applied the sweep of this arc, so the candidates need checking
        // against the other arc alone.
        intersectWith(common, count, candidates[0], candidates[1], tol);
        for (int i = 0; i < count; ++i)
            if (arc.isOn(candidates[i], tol)) *out[numInt++] = candidates[i];
        return numInt > 0;
    }
    if (std::fabs((arc.center_ - center_).dotProduct(normal_)) > tol.equalPoint()) return false;
    const AcGePlane plane = getPlane();
    AcGePoint2d points[2];
    // Opposite normals also count as parallel. That does no harm, because the circles are solved
    // without regard to direction and each arc then measures angles in its own frame. A count of
    // -1 for coincident circles skips the loop.
    const int count = acge_detail::circleCirclePoints(AcGePoint2d::kOrigin, radius_, arc.center_.convert2d(plane),
                                                      arc.radius_, tol.equalPoint(), points);
    for (int i = 0; i < count; ++i) {
        const AcGePoint3d point(plane, points[i]);
        if (coversCirclePoint(point, tol) && arc.coversCirclePoint(point, tol)) *out[numInt++] = point;
    }
    return numInt > 0;
}

AcGeCircArc3d& AcGeCircArc3d::transformBy(const AcGeMatrix3d& m) {
    // Mapping the arc's own frame keeps every angle; a mirroring turns the normal over.
    AcGeVector3d ref = refVec_;
    ref.transformBy(m);
    AcGeVector3d side = normal_.crossProduct(refVec_);
    side.transformBy(m);
    const double scale = ref.length();
    // A map that flattens an axis to zero length is rejected here as well, which keeps the
    // division by scale below from dividing by zero.
    if (std::fabs(side.length() - scale) > AcGeContext::gTol.equalVector() * scale || !ref.isPerpendicularTo(side))
        throw std::invalid_argument("AcGeCircArc3d::transformBy: a circle cannot be scaled non-uniformly");
    center_.transformBy(m);
    radius_ *= scale;
    refVec_ = ref / scale;
    // The normal is rebuilt from the mapped axes, not mapped itself. Mirroring in the arc's own
    // plane leaves both axes alone and so must keep the normal, though the mirrored normal vector
    // would be reversed.
    normal_ = ref.crossProduct(side).normal();
    return *this;
}

bool AcGeCircArc3d::derivesFrom(AcGe::EntityId kind) const {
    return kind == AcGe::kCircArc3d || AcGeCurve3d::derivesFrom(kind);
}
