#include "roof_purlin_layout.h"

#include <cmath>
#include <optional>

#include "acge/linear_ent3d.h"
#include "acge/plane.h"
#include "helpers/point_plane_helpers.h"

namespace pvhub {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

double PlanLength(const SegmentLine& line) {
    return std::hypot(line.end.x - line.start.x, line.end.y - line.start.y);
}

// Where the plane through `at` square to `along` meets the unbounded line.
std::optional<AcGePoint3d> CrossingSquareTo(const AcGePoint3d& at, const AcGeVector3d& along,
                                            const SegmentLine& line) {
    if ((line.end - line.start).isZeroLength()) return std::nullopt;
    AcGePoint3d crossing;
    if (!AcGePlane(at, along).intersectWith(AcGeLine3d(line.start, line.end), crossing)) return std::nullopt;
    return crossing;
}

SegmentLine Lengthened(const AcGePoint3d& a, const AcGePoint3d& b, double atStart, double atEnd) {
    const AcGeVector3d w = (b - a).normal();
    return {a - w * atStart, b + w * atEnd};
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

SagRodLines LayRoofSagRods(const std::vector<SegmentLine>& purlins, const PurlinBarSettings& settings,
                           const SagRodParams& params, bool roundBarRods) {
    SagRodLines rods;
    const auto rows = static_cast<SagRodRows>(settings.straightRows);
    if (rows != SagRodRows::One && rows != SagRodRows::Two) return rods;
    const size_t n = purlins.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const SegmentLine& line = purlins[i];
        const SegmentLine& next = purlins[i + 1];
        if ((line.end - line.start).isZeroLength()) continue;
        const AcGeVector3d d = (line.end - line.start).normal();
        const AcGePoint3d mid = line.start + (line.end - line.start) / 2;
        const bool odd = i % 2 == 1;
        const bool diagonals = (i == 0 && settings.diagonalAtTop) || (i == n - 2 && i != 0 && settings.diagonalAtBottom);
        const auto straightRod = [&](const AcGePoint3d& p, const AcGePoint3d& q) {
            rods.straight.push_back(Lengthened(p, q, params.straightD1, params.straightD2));
        };
        // The struts sleeve the straight rods of a pair with diagonals; the rods of that
        // pair are the last one or two laid.
        const auto diagonalRods = [&](const AcGePoint3d& a1, const AcGePoint3d& b1, const AcGePoint3d& a2,
                                      const AcGePoint3d& b2, size_t straightOfPair) {
            rods.diagonal.push_back(Lengthened(a1, b1, params.diagonalD1, params.diagonalD2));
            rods.diagonal.push_back(Lengthened(a2, b2, params.diagonalD1, params.diagonalD2));
            if (!roundBarRods) return;
            for (size_t r = rods.straight.size() - straightOfPair; r < rods.straight.size(); ++r)
                rods.sleeves.push_back(rods.straight[r]);
        };
        if (rows == SagRodRows::One) {
            const AcGePoint3d p = mid + d * (odd ? params.oneRowD2 / 2 : -params.oneRowD2 / 2);
            const auto q = CrossingSquareTo(p, d, next);
            if (!q) continue;
            straightRod(p, *q);
            if (diagonals)
                diagonalRods(line.start + d * params.oneRowD1, *q - d * params.oneRowD2, line.end - d * params.oneRowD1,
                             *q + d * (2 * params.oneRowD2), 1);
            continue;
        }
        const double h = params.twoRowD3 / 2 + (odd ? params.twoRowD2 : 0);
        const AcGePoint3d p1 = mid - d * h;
        const auto q1 = CrossingSquareTo(p1, d, next);
        if (!q1) continue;
        straightRod(p1, *q1);
        const AcGePoint3d p2 = mid + d * h;
        const auto q2 = CrossingSquareTo(p2, d, next);
        if (!q2) continue;
        straightRod(p2, *q2);
        if (diagonals)
            diagonalRods(line.start + d * params.twoRowD1, *q1 - d * (2 * params.twoRowD2),
                         line.end - d * params.twoRowD1, *q2 + d * (2 * params.twoRowD2), 2);
    }
    return rods;
}

}  // namespace pvhub
