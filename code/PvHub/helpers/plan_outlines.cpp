#include "plan_outlines.h"

#include <algorithm>

#include "acge/linear_ent2d.h"
#include "acge/tolerance.h"

namespace pvhub {

namespace {

AcGeLineSeg2d Edge(const std::vector<AcGePoint2d>& outline, size_t k) {
    return AcGeLineSeg2d(outline[k], outline[(k + 1) % outline.size()]);
}

// Whether the edges come within tol: they cross, or an end of one lies near the other.
bool EdgesMeet(const AcGeLineSeg2d& a, const AcGeLineSeg2d& b, double tol) {
    AcGePoint2d crossing;
    if (a.intersectWith(b, crossing, AcGeTol(tol, 1e-12))) return true;
    return std::min({a.distanceTo(b.startPoint()), a.distanceTo(b.endPoint()), b.distanceTo(a.startPoint()),
                     b.distanceTo(a.endPoint())}) <= tol;
}

// Whether the point lies inside the outline (crossings of a ray along +x).
bool Inside(const AcGePoint2d& point, const std::vector<AcGePoint2d>& outline) {
    bool inside = false;
    for (size_t k = 0, j = outline.size() - 1; k < outline.size(); j = k++) {
        const AcGePoint2d& p = outline[k];
        const AcGePoint2d& q = outline[j];
        if ((p.y > point.y) == (q.y > point.y)) continue;
        const double x = p.x + (point.y - p.y) * (q.x - p.x) / (q.y - p.y);
        if (point.x < x) inside = !inside;
    }
    return inside;
}

}  // namespace

bool OutlinesMeet(const std::vector<AcGePoint2d>& a, const std::vector<AcGePoint2d>& b, double tol) {
    if (a.size() < 3 || b.size() < 3) return false;
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            if (EdgesMeet(Edge(a, i), Edge(b, j), tol)) return true;
    return Inside(a.front(), b) || Inside(b.front(), a);
}

}  // namespace pvhub
