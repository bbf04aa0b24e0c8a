/*
 * Implements 2D lines and segments as one form, origin_ + param * span_, differing in the
 * parameter range given by lowerParam and upperParam. Projection and crossing tests work out a
 * parameter on the unbounded carrier line, then clamp it or check it against that range. span_
 * keeps its given length, so parameters count spans, not distance.
 */
#include "acge/linear_ent2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "acge/matrix2d.h"

AcGeVector2d AcGeLinearEnt2d::direction() const { return span_.normal(); }

// Projects pnt on the carrier line: span (4, 0) and a point at offset (1, 7) give 4 / 16 = 0.25. A
// zero span has no direction, so parameter 0, the origin, stands in.
double AcGeLinearEnt2d::unboundedParamOf(const AcGePoint2d& pnt) const {
    const double spanSqrd = span_.lengthSqrd();
    if (spanSqrd == 0.0) return 0.0;
    return (pnt - origin_).dotProduct(span_) / spanSqrd;
}

bool AcGeLinearEnt2d::containsParam(double param, const AcGeTol& tol) const {
    // The point tolerance becomes a parameter tolerance: 0.001 on a span of length 10 widens the
    // range by 0.0001 at each end.
    const double slack = span_.length() > 0.0 ? tol.equalPoint() / span_.length() : 0.0;
    return param >= lowerParam() - slack && param <= upperParam() + slack;
}

bool AcGeLinearEnt2d::intersectWith(const AcGeLinearEnt2d& line, AcGePoint2d& intPt, const AcGeTol& tol) const {
    if (span_.isZeroLength(tol) || line.span_.isZeroLength(tol) || isParallelTo(line, tol)) return false;
    const AcGeVector2d w = line.origin_ - origin_;
    const double denominator = span_.crossProduct(line.span_);
    // Crossing both sides of origin_ + s * span_ = line.origin_ + t * line.span_ with one span
    // removes that span's unknown. Spans (4, 0) and (0, 2) with w = (1, -1) give s = 2 / 8 and t =
    // 4 / 8.
    const double s = w.crossProduct(line.span_) / denominator;
    const double t = w.crossProduct(span_) / denominator;
    if (!containsParam(s, tol) || !line.containsParam(t, tol)) return false;
    intPt = evalPoint(s);
    return true;
}

bool AcGeLinearEnt2d::isParallelTo(const AcGeLinearEnt2d& line, const AcGeTol& tol) const {
    return span_.isParallelTo(line.span_, tol);
}

bool AcGeLinearEnt2d::isPerpendicularTo(const AcGeLinearEnt2d& line, const AcGeTol& tol) const {
    return span_.isPerpendicularTo(line.span_, tol);
}

bool AcGeLinearEnt2d::isColinearTo(const AcGeLinearEnt2d& line, const AcGeTol& tol) const {
    if (!isParallelTo(line, tol)) return false;
    // The unclamped parameter is needed here: segments on one line count as colinear even with a
    // gap between them.
    const AcGePoint2d foot = origin_ + span_ * unboundedParamOf(line.origin_);
    return foot.isEqualTo(line.origin_, tol);
}

AcGePoint2d AcGeLinearEnt2d::closestPointTo(const AcGePoint2d& pnt, const AcGeTol&) const {
    return evalPoint(std::clamp(unboundedParamOf(pnt), lowerParam(), upperParam()));
}

bool AcGeLinearEnt2d::isOn(const AcGePoint2d& pnt, const AcGeTol& tol) const {
    return closestPointTo(pnt, tol).isEqualTo(pnt, tol);
}

double AcGeLinearEnt2d::paramOf(const AcGePoint2d& pnt, const AcGeTol&) const {
    return std::clamp(unboundedParamOf(pnt), lowerParam(), upperParam());
}

AcGeLinearEnt2d& AcGeLinearEnt2d::transformBy(const AcGeMatrix2d& m) {
    origin_.transformBy(m);
    span_.transformBy(m);
    return *this;
}

bool AcGeLinearEnt2d::derivesFrom(AcGe::EntityId kind) const {
    return kind == AcGe::kLinearEnt2d || AcGeCurve2d::derivesFrom(kind);
}

const AcGeLine2d AcGeLine2d::kXAxis(AcGePoint2d(0, 0), AcGeVector2d(1, 0));
const AcGeLine2d AcGeLine2d::kYAxis(AcGePoint2d(0, 0), AcGeVector2d(0, 1));

AcGeLine2d::AcGeLine2d() : AcGeLinearEnt2d(AcGePoint2d(0, 0), AcGeVector2d(1, 0)) {}

AcGeLine2d::AcGeLine2d(const AcGePoint2d& pnt, const AcGeVector2d& direction) : AcGeLine2d() { set(pnt, direction); }

AcGeLine2d::AcGeLine2d(const AcGePoint2d& pnt1, const AcGePoint2d& pnt2) : AcGeLine2d() { set(pnt1, pnt2); }

AcGeLine2d& AcGeLine2d::set(const AcGePoint2d& pnt, const AcGeVector2d& direction) {
    // Checked before any assignment, so a throw leaves the line as it was. Coincident points in
    // the two-point set() end here too.
    if (direction.isZeroLength()) throw std::invalid_argument("AcGeLine2d: zero direction");
    origin_ = pnt;
    span_ = direction;
    return *this;
}

AcGeLine2d& AcGeLine2d::set(const AcGePoint2d& pnt1, const AcGePoint2d& pnt2) { return set(pnt1, pnt2 - pnt1); }

double AcGeLine2d::lowerParam() const { return -std::numeric_limits<double>::infinity(); }
double AcGeLine2d::upperParam() const { return std::numeric_limits<double>::infinity(); }

AcGeLineSeg2d::AcGeLineSeg2d() : AcGeLinearEnt2d(AcGePoint2d(0, 0), AcGeVector2d(1, 0)) {}

AcGeLineSeg2d::AcGeLineSeg2d(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint)
    : AcGeLinearEnt2d(startPoint, endPoint - startPoint) {}

AcGeLineSeg2d& AcGeLineSeg2d::set(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint) {
    origin_ = startPoint;
    span_ = endPoint - startPoint;
    return *this;
}

bool AcGeLineSeg2d::hasStartPoint(AcGePoint2d& pnt) const {
    pnt = startPoint();
    return true;
}

bool AcGeLineSeg2d::hasEndPoint(AcGePoint2d& pnt) const {
    pnt = endPoint();
    return true;
}
