/*
 * Gives 3D lines and segments their shared geometry, with points written as origin_ + param *
 * span_ and the ends set by lowerParam and upperParam. Queries solve for a parameter on the
 * carrier line; closestPointTo and paramOf clamp it to the range, while the intersections reject
 * it outside the range plus a tolerance. An intersection that returns false leaves intPt
 * untouched.
 */
#include "acge/linear_ent3d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "acge/matrix3d.h"
#include "acge/plane.h"

AcGeVector3d AcGeLinearEnt3d::direction() const { return span_.normal(); }

double AcGeLinearEnt3d::unboundedParamOf(const AcGePoint3d& pnt) const {
    const double spanSqrd = span_.lengthSqrd();
    if (spanSqrd == 0.0) return 0.0;
    return (pnt - origin_).dotProduct(span_) / spanSqrd;
}

bool AcGeLinearEnt3d::containsParam(double param, const AcGeTol& tol) const {
    // Parameters count spans, so the distance tolerance is divided by the length; a zero span gets
    // no slack rather than a division by zero.
    const double slack = span_.length() > 0.0 ? tol.equalPoint() / span_.length() : 0.0;
    return param >= lowerParam() - slack && param <= upperParam() + slack;
}

bool AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& intPt, const AcGeTol& tol) const {
    if (span_.isZeroLength(tol) || line.span_.isZeroLength(tol) || isParallelTo(line, tol)) return false;
    // Closest points of the two carrier lines; they meet when those coincide.
    const AcGeVector3d w = origin_ - line.origin_;
    const double a = span_.dotProduct(span_);
    const double b = span_.dotProduct(line.span_);
    const double c = line.span_.dotProduct(line.span_);
    const double d = span_.dotProduct(w);
    const double e = line.span_.dotProduct(w);
    // Equals the squared length of the cross product of the spans, so it is above zero once
    // parallel spans are ruled out. Spans (4, 0, 0) and (0, 2, 0) with w = (-1, 1, 0) give a = 16,
    // b = 0, c = 4, d = -4, e = 2, hence 64, s = 0.25 and t = 0.5.
    const double denominator = a * c - b * b;
    const double s = (b * e - c * d) / denominator;
    const double t = (a * e - b * d) / denominator;
    const AcGePoint3d onThis = evalPoint(s);
    const AcGePoint3d onOther = line.evalPoint(t);
    // Skew lines have closest points that differ, which the first test catches; the other two drop
    // crossings past either entity's ends.
    if (!onThis.isEqualTo(onOther, tol) || !containsParam(s, tol) || !line.containsParam(t, tol)) return false;
    intPt = onThis;
    return true;
}

bool AcGeLinearEnt3d::intersectWith(const AcGePlane& plane, AcGePoint3d& intPt, const AcGeTol& tol) const {
    // The zero test comes first because isParallelTo works on the normalised span. A line lying in
    // the plane is parallel to it and gives no point either.
    if (span_.isZeroLength(tol) || plane.isParallelTo(*this, tol)) return false;
    // Signed distance divided by its change per unit of parameter: from 6 above the plane with a
    // span of -3 along the normal, -6 / -3 = 2.
    const double param = -plane.signedDistanceTo(origin_) / span_.dotProduct(plane.normal());
    if (!containsParam(param, tol)) return false;
    intPt = evalPoint(param);
    return true;
}

bool AcGeLinearEnt3d::isParallelTo(const AcGeLinearEnt3d& line, const AcGeTol& tol) const {
    return span_.isParallelTo(line.span_, tol);
}

bool AcGeLinearEnt3d::isPerpendicularTo(const AcGeLinearEnt3d& line, const AcGeTol& tol) const {
    return span_.isPerpendicularTo(line.span_, tol);
}

bool AcGeLinearEnt3d::isColinearTo(const AcGeLinearEnt3d& line, const AcGeTol& tol) const {
    if (!isParallelTo(line, tol)) return false;
    const AcGePoint3d foot = origin_ + span_ * unboundedParamOf(line.origin_);
    return foot.isEqualTo(line.origin_, tol);
}

AcGePoint3d AcGeLinearEnt3d::closestPointTo(const AcGePoint3d& pnt, const AcGeTol&) const {
    // A point projecting past an end is pulled back to that end; on an unbounded line the clamp
    // changes nothing.
    return evalPoint(std::clamp(unboundedParamOf(pnt), lowerParam(), upperParam()));
}

bool AcGeLinearEnt3d::isOn(const AcGePoint3d& pnt, const AcGeTol& tol) const {
    return closestPointTo(pnt, tol).isEqualTo(pnt, tol);
}

double AcGeLinearEnt3d::paramOf(const AcGePoint3d& pnt, const AcGeTol&) const {
    return std::clamp(unboundedParamOf(pnt), lowerParam(), upperParam());
}

AcGeLinearEnt3d& AcGeLinearEnt3d::transformBy(const AcGeMatrix3d& m) {
    origin_.transformBy(m);
    span_.transformBy(m);
    return *this;
}

bool AcGeLinearEnt3d::derivesFrom(AcGe::EntityId kind) const {
    return kind == AcGe::kLinearEnt3d || AcGeCurve3d::derivesFrom(kind);
}

const AcGeLine3d AcGeLine3d::kXAxis(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0));
const AcGeLine3d AcGeLine3d::kYAxis(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 1, 0));
const AcGeLine3d AcGeLine3d::kZAxis(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1));

AcGeLine3d::AcGeLine3d() : AcGeLinearEnt3d(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0)) {}

AcGeLine3d::AcGeLine3d(const AcGePoint3d& pnt, const AcGeVector3d& direction) : AcGeLine3d() { set(pnt, direction); }

AcGeLine3d::AcGeLine3d(const AcGePoint3d& pnt1, const AcGePoint3d& pnt2) : AcGeLine3d() { set(pnt1, pnt2); }

AcGeLine3d& AcGeLine3d::set(const AcGePoint3d& pnt, const AcGeVector3d& direction) {
    if (direction.isZeroLength()) throw std::invalid_argument("AcGeLine3d: zero direction");
    origin_ = pnt;
    span_ = direction;
    return *this;
}

AcGeLine3d& AcGeLine3d::set(const AcGePoint3d& pnt1, const AcGePoint3d& pnt2) { return set(pnt1, pnt2 - pnt1); }

double AcGeLine3d::lowerParam() const { return -std::numeric_limits<double>::infinity(); }
double AcGeLine3d::upperParam() const { return std::numeric_limits<double>::infinity(); }

AcGeLineSeg3d::AcGeLineSeg3d() : AcGeLinearEnt3d(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0)) {}

AcGeLineSeg3d::AcGeLineSeg3d(const AcGePoint3d& startPoint, const AcGePoint3d& endPoint)
    : AcGeLinearEnt3d(startPoint, endPoint - startPoint) {}

AcGeLineSeg3d& AcGeLineSeg3d::set(const AcGePoint3d& startPoint, const AcGePoint3d& endPoint) {
    origin_ = startPoint;
    // Equal ends are accepted: the zero span makes unboundedParamOf return 0 and intersectWith
    // return false.
    span_ = endPoint - startPoint;
    return *this;
}

bool AcGeLineSeg3d::hasStartPoint(AcGePoint3d& pnt) const {
    pnt = startPoint();
    return true;
}

bool AcGeLineSeg3d::hasEndPoint(AcGePoint3d& pnt) const {
    pnt = endPoint();
    return true;
}
