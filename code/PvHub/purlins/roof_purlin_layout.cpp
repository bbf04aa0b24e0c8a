#include "roof_purlin_layout.h"

#include <cmath>

#include "acge/linear_ent3d.h"
#include "acge/plane.h"
#include "helpers/point_plane_helpers.h"

namespace pvhub {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

double PlanLength(const SegmentLine& line) {
    return std::hypot(line.end.x - line.start.x, line.end.y - line.start.y);
}

}  // namespace

std::vector<BayPurlin> LayBayPurlins(const SegmentLine& first, const SegmentLine& second,
                                     const AcGeVector3d& roofNormal, const PurlinBarSettings& settings,
                                     const AcGeTol& tol) {
    std::vector<BayPurlin> purlins;
    const double length = first.start.distanceTo(first.end);
    const double plan = PlanLength(first);
    if (length <= tol.equalPoint() || plan <= tol.equalPoint()) return purlins;
    const AcGeVector3d dir = (first.end - first.start).normal();
    // The purlins start near the higher end and go down the slope.
    const bool startIsHigher = first.start.z > first.end.z;
    const AcGePoint3d from =
        startIsHigher ? first.start + dir * settings.firstDistance : first.end - dir * settings.firstDistance;
    const AcGeVector3d step = startIsHigher ? dir : -dir;
    const double ratio = length / plan;

    std::vector<double> spacings;
    ParseSpacingList(settings.spacing, spacings);  // what reads before a fault is used
    const AcGePlane roof(first.start, roofNormal);
    const bool flatRoof = roofNormal.isParallelTo(AcGeVector3d::kZAxis, tol);
    AcGeVector3d up = roofNormal.normal();
    if (up.z < 0) up = -up;
    const AcGeLine3d secondLine(second.start, second.end);

    double sum = 0;
    for (size_t k = 0; k <= spacings.size(); ++k) {
        if (k > 0) sum += spacings[k - 1];
        AcGePoint3d p1 = from + step * (ratio * sum);
        const AcGePlane cut(p1, flatRoof ? dir : AcGeVector3d::kZAxis);
        AcGeLine3d purlinLine;
        if (!roof.intersectWith(cut, purlinLine, tol)) continue;
        AcGePoint3d p2;
        if (!purlinLine.intersectWith(secondLine, p2, tol)) continue;
        if ((p2 - p1).isZeroLength(tol)) continue;
        AcGeVector3d v = (p2 - p1).normal();
        p1 += v * settings.setBackStart;
        p2 -= v * settings.setBackEnd;
        BayPurlin purlin;
        const AcGeVector3d across = up.crossProduct(AcGeVector3d::kZAxis);
        if (across.dotProduct(v) < 0) {
            purlin.path = {p1, p2};
        } else {
            purlin.path = {p2, p1};
            v = -v;
            purlin.reversed = true;
        }
        purlin.rotationDegrees = -AcGeVector3d::kZAxis.angleTo(up, v) * kDegreesPerRadian;
        purlins.push_back(purlin);
    }
    return purlins;
}

}  // namespace pvhub
