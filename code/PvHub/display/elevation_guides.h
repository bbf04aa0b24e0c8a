#pragma once
// The guide lines of an elevation: where the grid crosses the elevation plane, ordered
// along it, and the lines drawn through those crossings on every floor.

#include <vector>

#include "acge/plane.h"
#include "acge/point3d.h"
#include "mfc/arrays.h"

class AcGeCurve3d;

namespace pvhub {

struct FloorSpan {
    double level = 0;
    double height = 0;
};

struct GuideLine {
    AcGePoint3d start;
    AcGePoint3d end;
};

// The crossings of every pair of curves that lie within 1 of the plane, ordered by
// their distance from a point far back along the direction. Crossings within 1 of one
// already kept are the same crossing: each gives one guide, never a line of no length.
std::vector<AcGePoint3d> ElevationCrossings(const std::vector<const AcGeCurve3d*>& curves, const AcGePlane& plane,
                                            const AcGePoint3d& from, const AcGeVector3d& direction);
// Per floor, for each crossing: the line at the floor's top to the next crossing, then
// the vertical line from the floor's level to its top.
std::vector<GuideLine> ElevationGuideLines(const std::vector<AcGePoint3d>& crossings,
                                           const std::vector<FloorSpan>& floors);

}  // namespace pvhub
