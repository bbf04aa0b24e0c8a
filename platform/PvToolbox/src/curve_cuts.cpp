/*
 * Finds where a line or arc has to be cut and makes the pieces. The steps follow one another:
 * meetingPoints collects points on the curve, cutParams turns them into ascending parameters that
 * include the curve's own ends, and pieceBetween builds the part between two of these. Duplicate
 * points are harmless in the first step because the second merges them.
 */
#include "curve_cuts.h"

#include <algorithm>

#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"

namespace pvtoolbox {

bool isCuttable(const AcDbCurve* curve) { return AcDbLine::cast(curve) != nullptr || AcDbArc::cast(curve) != nullptr; }

void meetingPoints(const AcDbCurve* curve, const std::vector<const AcDbCurve*>& others, double tol,
                   std::vector<AcGePoint3d>& points) {
    for (const AcDbCurve* other : others) {
        if (other == nullptr || other == curve) continue;
        AcGePoint3dArray crossings;
        curve->intersectWith(other, AcDb::kOnBothOperands, crossings);
        for (int i = 0; i < crossings.length(); ++i) points.push_back(crossings[i]);
        AcGePoint3d ends[2];
        // A curve that has no end points to give still contributes its crossings. The ends are
        // tested separately so that one stopping just short of the curve, within tol, also cuts
        // it.
        if (other->getStartPoint(ends[0]) != Acad::eOk || other->getEndPoint(ends[1]) != Acad::eOk) continue;
        for (const AcGePoint3d& end : ends) {
            AcGePoint3d onCurve;
            if (curve->getClosestPointTo(end, onCurve) == Acad::eOk && onCurve.distanceTo(end) <= tol)
                points.push_back(onCurve);
        }
    }
}

std::vector<double> cutParams(const AcDbCurve* curve, const std::vector<AcGePoint3d>& points, double tol) {
    double start = 0, end = 0;
    if (curve->getStartParam(start) != Acad::eOk || curve->getEndParam(end) != Acad::eOk) return {};
    // Sorting and merging go by distance, since tol is a length while an arc's parameter is an
    // angle.
    std::vector<std::pair<double, double>> stations;  // (distance along, parameter)
    double length = 0;
    curve->getDistAtParam(end, length);
    stations.emplace_back(0.0, start);
    stations.emplace_back(length, end);
    for (const AcGePoint3d& point : points) {
        AcGePoint3d onCurve;
        double param = 0, dist = 0;
        if (curve->getClosestPointTo(point, onCurve) != Acad::eOk ||
            curve->getParamAtPoint(onCurve, param) != Acad::eOk || curve->getDistAtParam(param, dist) != Acad::eOk)
            continue;
        stations.emplace_back(dist, param);
    }
    std::sort(stations.begin(), stations.end());
    // With length 10, tol 0.1 and points at 0.05, 4, 4.05 and 9.95, the stations kept are 0, 4 and
    // 9.95, and the station at 10 then replaces the last with the exact end. A curve no longer
    // than tol leaves a single parameter and so no piece.
    std::vector<double> params;
    double last = -1e300;
    for (const auto& [dist, param] : stations) {
        if (dist - last <= tol) {
            // The curve's end wins over a point just before it.
            if (dist >= length - tol) params.back() = end;
            continue;
        }
        params.push_back(param);
        last = dist;
    }
    return params;
}

// The caller owns the piece. Anything that is not an arc becomes a straight line between the two
// points, so isCuttable must hold for the curve.
AcDbCurve* pieceBetween(const AcDbCurve* curve, double from, double to) {
    AcDbCurve* piece = nullptr;
    if (const AcDbArc* arc = AcDbArc::cast(curve)) {
        piece = new AcDbArc(arc->center(), arc->normal(), arc->radius(), from, to);
    } else {
        AcGePoint3d a, b;
        if (curve->getPointAtParam(from, a) != Acad::eOk || curve->getPointAtParam(to, b) != Acad::eOk) return nullptr;
        piece = new AcDbLine(a, b);
    }
    piece->setPropertiesFrom(curve);
    return piece;
}

}  // namespace pvtoolbox
