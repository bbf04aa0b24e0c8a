#include "arc_stance.h"

#include <cmath>

namespace pventities {

namespace {

// A middle leaning off upright by less than this (the sine of the angle) runs upright:
// the lean of points drawn rounded to a millionth.
constexpr double kUprightMiddle = 1e-6;

}  // namespace

AcGeVector3d ArcSectionUp(const AcDbArc& arc) {
    const AcGeVector3d axis = arc.normal().normal();
    AcGePoint3d start;
    arc.getStartPoint(start);
    const AcGeVector3d outward = (start - arc.center()).normal();
    // The arc runs counter-clockwise about its axis: its middle lies half its angle on.
    const double half = arc.totalAngle() / 2;
    const AcGeVector3d middleOutward = outward * std::cos(half) + axis.crossProduct(outward) * std::sin(half);
    // The world's up less its part along the middle's tangent lies across the arc there,
    // outwards and along the axis; turned back to the start, the same parts of its own.
    const AcGeVector3d up =
        outward * AcGeVector3d::kZAxis.dotProduct(middleOutward) + axis * AcGeVector3d::kZAxis.dotProduct(axis);
    return up.length() <= kUprightMiddle ? outward : up.normal();
}

}  // namespace pventities
