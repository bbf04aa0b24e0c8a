// The measures of a plate's face its steel row is written with: the outer rectangle
// of its outline and its perimeter.
#include "QuantityRun/OuterRect.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "PvToolbox/CalMethod.h"
#include "PvToolbox/FindPoly.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acge/matrix3d.h"
#include "acsolid/region.h"

namespace {

constexpr double kPointTolerance = 1.0;

// Lays curves of a face with this normal into the XY plane, where the outline finder
// works.
void LayFlat(const AcGeVector3d& normal, AcDbVoidPtrArray& curves) {
    if (normal.isParallelTo(AcGeVector3d::kZAxis)) return;
    AcGeMatrix3d flat;
    flat.setToWorldToPlane(normal);
    for (int i = 0; i < curves.length(); ++i) static_cast<AcDbEntity*>(curves[i])->transformBy(flat);
}

// The face's boundary curves, laid into the XY plane.
bool FlatCurves(const AcDbRegion* region, AcDbVoidPtrArray& curves) {
    if (region->explode(curves) != Acad::eOk) return false;
    AcGeVector3d normal;
    if (region->getNormal(normal) == Acad::eOk) LayFlat(normal, curves);
    return true;
}

double Distance(const AcDbPolyline& polyline, unsigned int from, unsigned int to) {
    AcGePoint2d a, b;
    polyline.getPointAt(from, a);
    polyline.getPointAt(to, b);
    return a.distanceTo(b);
}

}  // namespace

namespace {

// The long and the short side of the least-area rectangle around the outline.
bool SidesOfLeastRectangle(const AcDbPolyline* outline, double& length, double& width, int& status) {
    const std::unique_ptr<AcDbPolyline> rectangle(FindPoly::GetMinWrapRectPoly(outline));
    if (rectangle == nullptr || rectangle->numVerts() < 3) {
        status = kOuterRectNoRectangle;
        return false;
    }
    // The rectangle lies along the outline, not along the axes: its sides are the sizes.
    const double a = Distance(*rectangle, 0, 1), b = Distance(*rectangle, 1, 2);
    length = a > b ? a : b;
    width = a > b ? b : a;
    return true;
}

// The outer rectangle of the largest outline the flat curves (deleted here) close.
bool OuterRectOfCurves(AcDbVoidPtrArray& curves, bool flat, double& length, double& width, int& status) {
    AcDbVoidPtrArray wraps;
    AcGeDoubleArray areas;
    if (flat)
        FindPoly::GetAllBreakWraps(curves, false, false, nullptr, nullptr, wraps, &areas, nullptr, nullptr,
                                   kPointTolerance);
    FindPoly::DeleteNewDbCurves(curves);

    // The first of equal outlines wins; an outline of no area is never taken.
    int largest = -1;
    double largestArea = 0;
    for (int i = 0; i < areas.length() && i < wraps.length(); ++i) {
        if (areas[i] <= largestArea) continue;
        largest = i;
        largestArea = areas[i];
    }
    const bool sized =
        largest >= 0 && SidesOfLeastRectangle(static_cast<const AcDbPolyline*>(wraps[largest]), length, width, status);
    FindPoly::DeleteNewDbCurves(wraps);
    if (largest < 0) status = kOuterRectNoOutline;
    return sized;
}

// The start or the end of the edge as the outline finder takes it: the edge uncut is
// one piece from its start parameter's point to its end parameter's, a line of its own
// whose start or end is the node.
AcGePoint3d NodeOfEdge(const AcDbLine& edge, bool atEnd) {
    double from = 0, to = 0;
    edge.getStartParam(from);
    edge.getEndParam(to);
    AcGePoint3d start, end, node;
    edge.getPointAtParam(from, start);
    edge.getPointAtParam(to, end);
    const AcDbLine piece(start, end);
    atEnd ? piece.getEndPoint(node) : piece.getStartPoint(node);
    return node;
}

// The shortest distance from the point to the segment from a to b.
double DistanceToSegment(const AcGePoint3d& point, const AcGePoint3d& a, const AcGePoint3d& b) {
    const AcGeVector3d along = b - a;
    const double squared = along.lengthSqrd();
    const double t = squared > 0 ? std::clamp((point - a).dotProduct(along) / squared, 0.0, 1.0) : 0.0;
    return point.distanceTo(a + along * t);
}

// The outline the finder traces from the flat edges (a closed chain of lines, each
// from one corner to the next) when nothing but the chain's own corners can join it:
// the edges turn one way in plan, each corner clearly (so the finder meets two edges
// at their shared end only), and every corner lies well clear of the edges it does not
// end. The outline's corners are then the finder's nodes bit for bit: the first edge's
// start and each edge's end as the finder takes them (NodeOfEdge). False for any other chain.
bool ConvexChainOutline(const AcDbVoidPtrArray& edges, AcDbPolyline& outline) {
    constexpr double kLeastTurn = 1e-3;  // the sine of the least turn at a corner
    const int count = edges.length();
    std::vector<AcGePoint3d> corners;
    corners.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const auto* edge = static_cast<const AcDbLine*>(edges[i == 0 ? 0 : i - 1]);
        corners.push_back(NodeOfEdge(*edge, i != 0));
    }
    // Each corner turns the same way; every other corner lies on that side of an edge.
    double twiceArea = 0;
    for (int i = 0; i < count; ++i) {
        const AcGePoint3d& a = corners[static_cast<std::size_t>(i)];
        const AcGePoint3d& b = corners[static_cast<std::size_t>((i + 1) % count)];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    const double side = twiceArea > 0 ? 1.0 : -1.0;
    for (int i = 0; i < count; ++i) {
        const AcGePoint3d& a = corners[static_cast<std::size_t>(i)];
        const AcGePoint3d& b = corners[static_cast<std::size_t>((i + 1) % count)];
        const AcGePoint3d& c = corners[static_cast<std::size_t>((i + 2) % count)];
        const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
        const double edge = std::hypot(ux, uy);
        if (!(edge > 2 * kPointTolerance) || !(side * (ux * vy - uy * vx) > kLeastTurn * edge * std::hypot(vx, vy)))
            return false;
        for (int k = 2; k < count; ++k) {
            const AcGePoint3d& other = corners[static_cast<std::size_t>((i + k) % count)];
            if (!(side * (ux * (other.y - a.y) - uy * (other.x - a.x)) > 0) ||
                !(DistanceToSegment(other, a, b) > 2 * kPointTolerance))
                return false;
        }
    }
    if (!(std::fabs(twiceArea) / 2 > kPointTolerance * kPointTolerance)) return false;
    for (const AcGePoint3d& corner : corners) outline.addVertexAt(outline.numVerts(), AcGePoint2d(corner.x, corner.y));
    outline.setClosed(true);
    return true;
}

// True when the flat edges are a convex chain ConvexChainOutline knows the outline of:
// then the sides of the least rectangle around it, or `status` set as the finder's
// path sets it; false, nothing set, for any other edges.
bool ConvexChainOutline(const AcDbVoidPtrArray& edges, double& length, double& width, int& status) {
    AcDbPolyline outline;
    if (!ConvexChainOutline(edges, outline)) return false;
    SidesOfLeastRectangle(&outline, length, width, status);
    return true;
}

}  // namespace

bool GetOuterRectSize(const AcDbRegion* region, double& length, double& width, int& status) {
    if (region == nullptr) {
        status = kOuterRectNoRegion;
        return false;
    }
    AcDbVoidPtrArray curves;
    const bool flat = FlatCurves(region, curves);
    return OuterRectOfCurves(curves, flat, length, width, status);
}

namespace {

// The polygon's area and perimeter, and its edges as lines laid flat in its plane;
// false for a polygon of no area.
bool PolygonFaceEdges(const AcGePoint3dArray& corners, double& area, double& perimeter, AcDbVoidPtrArray& edges) {
    const int count = corners.length();
    if (count < 3) return false;
    AcGeVector3d twice(0, 0, 0);
    double rim = 0;
    for (int i = 0; i < count; ++i) {
        const AcGePoint3d& a = corners[i];
        const AcGePoint3d& b = corners[(i + 1) % count];
        twice += (a - corners[0]).crossProduct(b - corners[0]);
        rim += a.distanceTo(b);
    }
    if (!(twice.length() / 2 > 0)) return false;
    area = twice.length() / 2;
    perimeter = rim;
    for (int i = 0; i < count; ++i) edges.append(new AcDbLine(corners[i], corners[(i + 1) % count]));
    LayFlat(twice.normal(), edges);
    return true;
}

}  // namespace

bool MeasurePolygonFace(const AcGePoint3dArray& corners, double& area, double& perimeter, double& length, double& width,
                        int& status) {
    AcDbVoidPtrArray edges;
    if (!PolygonFaceEdges(corners, area, perimeter, edges)) return false;
    status = 0;
    // A convex face's outline is its own edges: the finder is asked only about others.
    if (ConvexChainOutline(edges, length, width, status)) {
        FindPoly::DeleteNewDbCurves(edges);
        if (status != 0) length = width = 0;
        return true;
    }
    if (!OuterRectOfCurves(edges, true, length, width, status)) length = width = 0;
    return true;
}

bool MeasurePolygonFaceTraced(const AcGePoint3dArray& corners, double& area, double& perimeter, double& length,
                              double& width, int& status) {
    AcDbVoidPtrArray edges;
    if (!PolygonFaceEdges(corners, area, perimeter, edges)) return false;
    status = 0;
    if (!OuterRectOfCurves(edges, true, length, width, status)) length = width = 0;
    return true;
}
