/*
 * Computes an elevation's guide lines as pure geometry, without touching the drawing. Grid curves
 * are intersected in pairs, the points near the elevation plane are kept and sorted along it, and
 * each floor then gets its lines from that list. The second step joins only neighbours in the
 * list, so it depends on the order the first one produces.
 */
#include "elevation_guides.h"

#include <algorithm>

#include "PvToolbox/CalMethod.h"
#include "acge/tolerance.h"

namespace pvhub {

namespace {
constexpr double kEqualPoint = 1.0;
constexpr double kFar = 1e10;
}  // namespace

std::vector<AcGePoint3d> ElevationCrossings(const std::vector<const AcGeCurve3d*>& curves, const AcGePlane& plane,
                                            const AcGePoint3d& from, const AcGeVector3d& direction) {
    // Distances are taken from a point far behind every expected crossing, so they grow steadily
    // along the direction. Measured from the start itself, crossings 5 before and 5 after it would
    // tie. The direction must not be zero.
    const AcGePoint3d far = from - direction.normal() * kFar;
    std::vector<AcGePoint3d> kept;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        // Starting at i + 1 handles each pair once and never intersects a curve with itself.
        for (std::size_t j = i + 1; j < curves.size(); ++j) {
            AcGePoint3dArray points;
            GetTwoGeSegInterPoints_Basic(curves[i], curves[j], points, kEqualPoint);
            for (int k = 0; k < points.length(); ++k) {
                const AcGePoint3d& p = points[k];
                if (plane.distanceTo(p) >= kEqualPoint) continue;
                const bool known = std::any_of(kept.begin(), kept.end(),
                                               [&](const AcGePoint3d& q) { return q.distanceTo(p) < kEqualPoint; });
                if (!known) kept.push_back(p);
            }
        }
    }
    // Stable: crossings at one distance keep the order they were found in.
    std::stable_sort(kept.begin(), kept.end(),
                     [&](const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(far) < b.distanceTo(far); });
    return kept;
}

std::vector<GuideLine> ElevationGuideLines(const std::vector<AcGePoint3d>& crossings,
                                           const std::vector<FloorSpan>& floors) {
    std::vector<GuideLine> lines;
    for (const FloorSpan& floor : floors) {
        const double top = floor.level + floor.height;
        // The crossings' own heights are ignored. Three crossings give two top lines and three
        // verticals per floor, so ten lines for two floors; a single crossing gives just its
        // vertical.
        for (std::size_t k = 0; k < crossings.size(); ++k) {
            const AcGePoint3d& p = crossings[k];
            if (k + 1 < crossings.size()) {
                const AcGePoint3d& q = crossings[k + 1];
                lines.push_back({AcGePoint3d(p.x, p.y, top), AcGePoint3d(q.x, q.y, top)});
            }
            lines.push_back({AcGePoint3d(p.x, p.y, floor.level), AcGePoint3d(p.x, p.y, top)});
        }
    }
    return lines;
}

}  // namespace pvhub
