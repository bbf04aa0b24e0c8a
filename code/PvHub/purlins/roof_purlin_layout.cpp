#include "roof_purlin_layout.h"

#include <algorithm>
#include <cmath>

#include "acge/linear_ent3d.h"
#include "acge/plane.h"
#include "helpers/degrees.h"
#include "helpers/point_plane_helpers.h"
#include "helpers/row_stations.h"

namespace pvhub {

namespace {

double PlanLength(const SegmentLine& line) { return std::hypot(line.end.x - line.start.x, line.end.y - line.start.y); }

// The stations along the first rafter from its higher end: the first distance, then the
// running sums of the spacing list, each sum stretched by `stretch` (a plan distance
// taken along a sloping rafter), those the rafter of that length carries kept; `leftOut`
// counts the others.
std::vector<double> RowStations(const PurlinBarSettings& settings, double stretch, double length, double tol,
                                int& leftOut) {
    std::vector<double> spacings;
    ParseSpacingList(settings.spacing, spacings);  // what reads before a fault is used
    std::vector<double> stations{settings.firstDistance};
    double sum = 0;
    for (double spacing : spacings) {
        sum += spacing;
        stations.push_back(settings.firstDistance + stretch * sum);
    }
    leftOut += KeepStationsOnSupport(stations, length, tol);
    return stations;
}

// The purlin from p1 on the first rafter to p2 on the second, set back at both, on a roof
// whose upward normal is `up` there: laid so that its section's turn reads the same way
// on either slope of a ridge, and turned to stand square to the roof.
BayPurlin PurlinBetween(AcGePoint3d p1, AcGePoint3d p2, const AcGeVector3d& up, const PurlinBarSettings& settings) {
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
    return purlin;
}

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
    // The spacings are plan distances.
    const std::vector<double> stations = RowStations(settings, length / plan, length, tol.equalPoint(), bay.leftOut);

    const AcGePlane roof(first.start, roofNormal);
    const bool flatRoof = roofNormal.isParallelTo(AcGeVector3d::kZAxis, tol);
    AcGeVector3d up = roofNormal.normal();
    if (up.z < 0) up = -up;
    const AcGeLine3d secondLine(second.start, second.end);

    for (double station : stations) {
        const AcGePoint3d p1 = higherEnd + step * station;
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
        bay.purlins.push_back(PurlinBetween(p1, p2, up, settings));
    }
    return bay;
}

BayPurlins LayCurvedBayPurlins(const RafterPath& first, const RafterPath& second, const PurlinBarSettings& settings,
                               const AcGeTol& tol) {
    BayPurlins bay;
    const double length = first.Length();
    if (length <= tol.equalPoint()) return bay;
    // The stations run from the higher end; a curved rafter's spacings are measured along it.
    const bool startIsHigher = first.StartPoint().z > first.EndPoint().z + tol.equalPoint();
    const std::vector<double> stations = RowStations(settings, 1.0, length, tol.equalPoint(), bay.leftOut);

    for (double station : stations) {
        const double along = startIsHigher ? station : length - station;
        const AcGePoint3d p1 = first.PointAt(along);
        const AcGeVector3d direction = first.DirectionAt(along);
        const std::vector<AcGePoint3d> crossings = second.CrossingsWith(AcGePlane(p1, direction), tol);
        if (crossings.empty()) {
            ++bay.leftOut;
            continue;
        }
        const AcGePoint3d p2 = *std::min_element(crossings.begin(), crossings.end(), [&](const auto& a, const auto& b) {
            return p1.distanceTo(a) < p1.distanceTo(b);
        });
        if ((p2 - p1).isZeroLength(tol)) continue;
        // The roof's normal there, upward; on an upright face, away from the rafter's
        // centre of curvature.
        AcGeVector3d up = direction.crossProduct(p2 - p1).normal();
        const double rise = up.dotProduct(AcGeVector3d::kZAxis);
        if (rise < -tol.equalVector() || (rise <= tol.equalVector() && up.dotProduct(first.OutwardAt(along)) < 0))
            up = -up;
        bay.purlins.push_back(PurlinBetween(p1, p2, up, settings));
    }
    return bay;
}

}  // namespace pvhub
