#pragma once
// The angular sweep of a circular arc, shared by the 2D and 3D arcs: both measure
// angles in their own frame, so what an angle means for the arc is the same.

#include <cmath>

#include "acge/tolerance.h"
#include "angles.h"

namespace acge_detail {

// The end angle that goes with startAngle: brought past the start, at most a full turn on.
inline double sweepEnd(double startAngle, double endAngle) {
    if (endAngle < startAngle) endAngle = angleFrom(endAngle, startAngle);
    return endAngle - startAngle > kTwoPi ? startAngle + kTwoPi : endAngle;
}

// Whether the sweep of an arc of that radius closes the circle within tol.
inline bool sweepIsFullTurn(double startAngle, double endAngle, double radius, const AcGeTol& tol) {
    return std::fabs(endAngle - startAngle - kTwoPi) * radius <= tol.equalPoint();
}

// The parameter nearest to angle, an angle in [startAngle, startAngle + 2pi): the angle
// itself on the arc, else the nearer end measured round the missing part of the circle.
inline double nearestSweepAngle(double angle, double startAngle, double endAngle) {
    if (angle <= endAngle) return angle;
    return (angle - endAngle <= startAngle + kTwoPi - angle) ? endAngle : startAngle;
}

// Whether a point of the arc's circle, at angle from its start, lies on the arc, its
// ends widened by tol.equalPoint().
template <typename Arc, typename Point>
bool arcCoversCirclePoint(const Arc& arc, double angle, const Point& pnt, const AcGeTol& tol) {
    return angle <= arc.endAng() || pnt.isEqualTo(arc.startPoint(), tol) || pnt.isEqualTo(arc.endPoint(), tol);
}

// An arc's end point, which a closed circle does not have.
template <typename Arc, typename Point>
bool arcEndPoint(const Arc& arc, const Point& end, Point& pnt) {
    if (arc.isClosed()) return false;
    pnt = end;
    return true;
}

}  // namespace acge_detail
