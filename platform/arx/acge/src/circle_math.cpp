/*
 * Intersects unbounded lines and whole circles in the plane, leaving segment ends and arc sweeps
 * to the caller. Both functions return the number of results written to the array, and
 * circleCirclePoints() returns -1 for coincident circles.
 */
#include "circle_math.h"

#include <cmath>

namespace acge_detail {

int lineCircleParams(const AcGePoint2d& origin, const AcGeVector2d& span, const AcGePoint2d& center, double radius,
                     double tol, double params[2]) {
    const double spanSqrd = span.lengthSqrd();
    if (spanSqrd == 0.0) return 0;
    const double footParam = (center - origin).dotProduct(span) / spanSqrd;
    const double offset = (origin + span * footParam).distanceTo(center);
    if (offset > radius + tol) return 0;
    if (std::fabs(offset - radius) <= tol) {
        params[0] = footParam;
        return 1;
    }
    // Dividing by the span's length turns a distance into a parameter. With origin (0,0), span
    // (2,0), centre (5,3) and radius 5, the foot is at 2.5 and the results are 2.5 - 4 / 2 = 0.5
    // and 4.5.
    const double halfChord = std::sqrt(radius * radius - offset * offset) / std::sqrt(spanSqrd);
    params[0] = footParam - halfChord;
    params[1] = footParam + halfChord;
    return 2;
}

int circleCirclePoints(const AcGePoint2d& center1, double radius1, const AcGePoint2d& center2, double radius2,
                       double tol, AcGePoint2d points[2]) {
    const AcGeVector2d between = center2 - center1;
    const double distance = between.length();
    if (distance <= tol) return std::fabs(radius1 - radius2) <= tol ? -1 : 0;
    if (distance > radius1 + radius2 + tol || distance < std::fabs(radius1 - radius2) - tol) return 0;
    const AcGeVector2d axis = between / distance;
    // Distance from center1 to the common chord, along the line of centres.
    const double along = (radius1 * radius1 - radius2 * radius2 + distance * distance) / (2.0 * distance);
    const AcGePoint2d chordMiddle = center1 + axis * along;
    const double touching = std::fabs(distance - (radius1 + radius2));
    const double inner = std::fabs(distance - std::fabs(radius1 - radius2));
    if (touching <= tol || inner <= tol) {
        // When the first circle touches a larger one from inside, along is negative: radii 1 and 3
        // at distance 2 give -1, so the point lies away from center2.
        points[0] = center1 + axis * (along >= 0.0 ? radius1 : -radius1);
        return 1;
    }
    // Rounding may push the difference just below zero, which fmax keeps out of sqrt.
    const double half = std::sqrt(std::fmax(radius1 * radius1 - along * along, 0.0));
    points[0] = chordMiddle + axis.perpVector() * half;
    points[1] = chordMiddle - axis.perpVector() * half;
    return 2;
}

}  // namespace acge_detail
