#pragma once
// The area a bulged polyline segment adds to its chord.

#include <cmath>

#include "acge/point2d.h"

namespace pvtoolbox {

// The area between the arc of a segment from a to b with that bulge and its chord,
// signed as the bulge (positive for an arc turning counter-clockwise); 0 for a line.
inline double bulgeSegmentArea(const AcGePoint2d& a, const AcGePoint2d& b, double bulge) {
    if (bulge == 0) return 0;
    const double sweep = 4 * std::atan(std::fabs(bulge));
    const double radius = a.distanceTo(b) / (2 * std::sin(sweep / 2));
    const double area = radius * radius / 2 * (sweep - std::sin(sweep));
    return bulge > 0 ? area : -area;
}

}  // namespace pvtoolbox
