#include "roof_purlin_layout.h"

#include <cmath>

#include "acge/linear_ent3d.h"
#include "acge/plane.h"
#include "helpers/point_plane_helpers.h"
#include "helpers/row_stations.h"

namespace pvhub {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

double PlanLength(const SegmentLine& line) { return std::hypot(line.end.x - line.start.x, line.end.y - line.start.y); }

}  // namespace

BayPurlins LayBayPurlins(const SegmentLine& first, const SegmentLine& second, const AcGeVector3d& roofNormal,
                         const PurlinBarSettings& settings, const AcGeTol& tol) {
    BayPurlins bay;
    const double length = first.start.distanceTo(first.end);
    const double plan = PlanLength(first);
    if (length <= tol.equalPoint() || plan <= tol.equalPoint()) return bay;
    const AcGeVector3d dir = (first.end - first.start).normal();
    // The purlins start near the higher end and go down the slope.
    const bool startIsHigher = first.start.z > first.end.z;
    const AcGePoint3d higherEnd = startIsHigher ? first.start : first.end;
    const AcGeVector3d step = startIsHigher ? dir : -dir;
    const double ratio = length / plan;

    std::vector<double> spacings;
    ParseSpacingList(settings.spacing, spacings);  // what reads before a fault is used
    // The stations along the first rafter from its higher end.
    std::vector<double> stations{settings.firstDistance};
    double sum = 0;
    for (double spacing : spacings) {
        sum += spacing;
        stations.push_back(settings.firstDistance + ratio * sum);
    }
    bay.leftOut = KeepStationsOnSupport(stations, length, tol.equalPoint());

    const AcGePlane roof(first.start, roofNormal);
    const bool flatRoof = roofNormal.isParallelTo(AcGeVector3d::kZAxis, tol);
    AcGeVector3d up = roofNormal.normal();
    if (up.z < 0) up = -up;
    const AcGeLine3d secondLine(second.start, second.end);

    for (double station : stations) {
        AcGePoint3d p1 = higherEnd + step * station;
        const AcGePlane cut(p1, flatRoof ? dir : AcGeVector3d::kZAxis);
        AcGeLine3d purlinLine;
        if (!roof.intersectWith(cut, purlinLine, tol)) continue;
        AcGePoint3d p2;
        if (!purlinLine.intersectWith(secondLine, p2, tol)) continue;
        if (!LiesOnSegment(p2, second.start, second.end, tol.equalPoint())) {
            ++bay.leftOut;
            continue;
        }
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
        bay.purlins.push_back(purlin);
    }
    return bay;
}

}  // namespace pvhub
