/*
 * Finds the points where a set of drawing curves cross, with the number of curves that meet at
 * each, and tests whether two lines share a carrier. The crossing search works on private copies,
 * so the drawing's entities are only read and are closed again before any intersection is
 * computed. Every pair of copies is intersected once, nearby points are merged, and the result can
 * be put in rows before it is handed out.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "PvToolbox/CalMethod.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/open_object.h"
#include "acdbgeom/curve.h"
#include "acdbgeom/line.h"

namespace {

// Copies of the curves among the entities, lengthened by reach where they can be.
std::vector<std::unique_ptr<AcDbCurve>> reachingCurves(const AcDbObjectIdArray& ids, double reach) {
    std::vector<std::unique_ptr<AcDbCurve>> curves;
    for (int i = 0; i < ids.length(); ++i) {
        AcDbCurve* curve = nullptr;
        if (acdbOpenObject(curve, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        AcDbCurve* copy = reach > 0 ? PVToolKit::ExtendCurve(curve, reach) : nullptr;
        // ExtendCurve gives null for anything but lines and arcs, for a line without length and
        // for an arc that would close into a circle; such curves take part at their own length.
        if (copy == nullptr) copy = AcDbCurve::cast(curve->clone());
        curve->close();
        if (copy != nullptr) curves.emplace_back(copy);
    }
    return curves;
}

// A merged meeting point with the indices of the curves through it. The set counts a curve once
// however many pairs bring it here: three lines through one point meet in pairs 0-1, 0-2 and 1-2,
// and leave {0, 1, 2}.
struct Crossing {
    AcGePoint3d point;
    std::set<std::size_t> curves;
};

}  // namespace

int CalMethod::GetInterPointsOfEntitys(const AcDbObjectIdArray& ids, const AcGeInterval& xs, const AcGeInterval& ys,
                                       double mergeDistance, double reach, AcGePoint3dArray& points, bool sortRows,
                                       AcGeDoubleArray& counts) {
    const std::vector<std::unique_ptr<AcDbCurve>> curves = reachingCurves(ids, reach);
    std::vector<Crossing> crossings;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        for (std::size_t k = i + 1; k < curves.size(); ++k) {
            AcGePoint3dArray met;
            curves[i]->intersectWith(curves[k].get(), AcDb::kOnBothOperands, met);
            for (int m = 0; m < met.length(); ++m) {
                if (!xs.contains(met[m].x) || !ys.contains(met[m].y)) continue;
                // The first point found stands for the whole group and does not move as others
                // join, so the merge depends on the order of the curves. The comparison is strict:
                // a mergeDistance of 0 merges nothing.
                auto same = std::find_if(crossings.begin(), crossings.end(),
                                         [&](const Crossing& c) { return c.point.distanceTo(met[m]) < mergeDistance; });
                if (same == crossings.end()) same = crossings.insert(crossings.end(), Crossing{met[m], {}});
                same->curves.insert(i);
                same->curves.insert(k);
            }
        }
    }
    if (sortRows) {
        // Rows of crossings whose y differ by less than mergeDistance, each by x.
        std::stable_sort(crossings.begin(), crossings.end(),
                         [](const Crossing& a, const Crossing& b) { return a.point.y < b.point.y; });
        // Each point is compared with the one before it, not with the first of the row: with a
        // mergeDistance of 0.5, y values of 0, 0.4 and 0.8 make one row.
        for (auto row = crossings.begin(); row != crossings.end();) {
            auto end = row + 1;
            while (end != crossings.end() && end->point.y - (end - 1)->point.y < mergeDistance) ++end;
            std::stable_sort(row, end, [](const Crossing& a, const Crossing& b) { return a.point.x < b.point.x; });
            row = end;
        }
    }
    // Points and counts are appended in step; the arrays are not cleared first.
    for (const Crossing& c : crossings) {
        points.append(c.point);
        counts.append(static_cast<double>(c.curves.size()));
    }
    return static_cast<int>(crossings.size());
}

bool PVToolKit::isTwoCurveColine(const AcDbCurve* first, const AcDbCurve* second, double angleTol, double distTol) {
    const AcDbLine* a = AcDbLine::cast(first);
    const AcDbLine* b = AcDbLine::cast(second);
    if (a == nullptr || b == nullptr) return false;
    const AcGeVector3d along = a->endPoint() - a->startPoint();
    const AcGeVector3d other = b->endPoint() - b->startPoint();
    if (along.isZeroLength() || other.isZeroLength()) return false;
    const AcGeVector3d u = along.normal();
    // The cross product of two unit vectors has the length of the sine of their angle, so angleTol
    // is compared with a sine, and lines running in opposite directions pass.
    if (u.crossProduct(other.normal()).length() > angleTol) return false;
    // Both ends of the second line near the first's carrier.
    for (const AcGePoint3d& end : {b->startPoint(), b->endPoint()}) {
        // Taking away the part along the first line leaves the perpendicular offset. Only that is
        // limited, so two lines with a gap between them on the same carrier still count.
        const AcGeVector3d off = end - a->startPoint();
        if ((off - u * off.dotProduct(u)).length() > distTol) return false;
    }
    return true;
}
