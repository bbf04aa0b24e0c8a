/*
 * Checks two searches of FindPoly on plane curves: the closed outlines that loose lines and arcs
 * form, and the rectangle of least area around one outline. Both tests run tables of cases whose
 * areas or sides can be worked out by hand, and compare them within small tolerances. The input
 * curves stay owned by the test, while the polylines that the searches return are new and have to
 * be released by it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "PvToolbox/FindPoly.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"

namespace {

using std::numbers::pi;

// Holds the curves twice: owned keeps them alive and list passes their bare pointers to the
// search. The list is valid no longer than this object, and whatever goes through add must come
// from new.
struct Curves {
    std::vector<std::unique_ptr<AcDbCurve>> owned;
    AcDbVoidPtrArray list;
    void line(double x0, double y0, double x1, double y1) {
        add(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
    }
    void arc(double cx, double cy, double r, double from, double to) {
        add(new AcDbArc(AcGePoint3d(cx, cy, 0), r, from, to));
    }
    void add(AcDbCurve* curve) {
        owned.emplace_back(curve);
        list.append(curve);
    }
};

double areaOf(const AcDbPolyline* outline) {
    double area = 0;
    EXPECT_EQ(outline->getArea(area), Acad::eOk);
    return area;
}

TEST(BreakWrapsTest, ClosedOutlinesOfTheCurves) {
    // Two 6 x 3 cells side by side with a loose tail; a square closed by a half circle.
    Curves cells;
    cells.line(0, 0, 12, 0);
    cells.line(12, 0, 12, 3);
    cells.line(12, 3, 0, 3);
    cells.line(0, 3, 0, 0);
    // Ends in the middle of the bottom and top lines, at (6, 0) and (6, 3), where those have no
    // end point. The two cells are found only if the search breaks the long lines there.
    cells.line(6, 0, 6, 3);
    cells.line(12, 3, 15, 5);  // leads nowhere
    Curves rounded;
    rounded.line(0, 0, 4, 0);
    rounded.line(4, 0, 4, 4);
    rounded.line(0, 4, 0, 0);
    // Runs from (4, 4) over (2, 6) to (0, 4) and so joins the open ends of the two upright lines.
    rounded.arc(2, 4, 2, 0, pi);
    Curves open;
    open.line(0, 0, 5, 0);
    open.line(5, 0, 5, 5);

    struct Case {
        const char* name;
        const Curves& curves;
        bool outerOnly;
        std::vector<double> areas;
    };
    // Each cell is 6 x 3 = 18 and both together 36; the loose tail adds nothing. The rounded shape
    // is the 4 x 4 square plus half a circle of radius 2, 16 + 2 * pi.
    const Case cases[] = {
        {"smallest outlines", cells, false, {18, 18}},
        {"outer boundary", cells, true, {36}},
        {"an arc closes a side", rounded, false, {16 + 2 * pi}},
        {"no loop", open, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcDbVoidPtrArray wraps;
        AcGeDoubleArray areas;
        AcArray<int> edges;
        const int found = FindPoly::GetAllBreakWraps(c.curves.list, c.outerOnly, false, nullptr, nullptr, wraps, &areas,
                                                     nullptr, &edges, 1e-3);
        // Has to stop the test on a mismatch, since the loop below uses found as the limit for
        // indexing the expected areas.
        ASSERT_EQ(found, static_cast<int>(c.areas.size()));
        ASSERT_EQ(wraps.length(), found);
        for (int i = 0; i < found; ++i) {
            auto* outline = static_cast<AcDbPolyline*>(wraps[i]);
            EXPECT_TRUE(outline->isClosed());
            EXPECT_NEAR(areas[i], c.areas[static_cast<std::size_t>(i)], 1e-6) << i;
            EXPECT_NEAR(areaOf(outline), c.areas[static_cast<std::size_t>(i)], 1e-6) << i;
            // A closed outline has as many edges as vertices, because the last vertex joins back
            // to the first.
            EXPECT_EQ(static_cast<int>(outline->numVerts()), edges[i]);
        }
        FindPoly::DeleteNewDbCurves(wraps);
    }
}

// A bulge belongs to the segment that starts at its vertex and is the tangent of a quarter of the
// arc's angle: 0 is straight and 1 a half circle. Vertices beyond the end of the list get 0.
std::unique_ptr<AcDbPolyline> outlineOf(const std::vector<AcGePoint2d>& points,
                                        const std::vector<double>& bulges = {}) {
    auto outline = std::make_unique<AcDbPolyline>();
    for (std::size_t i = 0; i < points.size(); ++i)
        outline->addVertexAt(outline->numVerts(), points[i], i < bulges.size() ? bulges[i] : 0.0);
    outline->setClosed(true);
    return outline;
}

std::vector<AcGePoint2d> turned(std::vector<AcGePoint2d> points, double angle) {
    for (AcGePoint2d& p : points) p.rotateBy(angle);
    return points;
}

TEST(MinWrapRectTest, TheLeastAreaRectangleLiesAlongTheOutline) {
    const std::vector<AcGePoint2d> plate = {{0, 0}, {100, 0}, {100, 20}, {0, 20}};
    struct Case {
        const char* name;
        std::unique_ptr<AcDbPolyline> outline;
        double longSide, shortSide;
    };
    Case cases[] = {
        {"plate", outlineOf(plate), 100, 20},
        {"plate turned 30 degrees", outlineOf(turned(plate, pi / 6)), 100, 20},
        {"triangle", outlineOf({{0, 0}, {40, 0}, {0, 30}}), 40, 30},  // as small along the long edge: 50 x 24
        // A 60 x 20 slot with round ends: the arcs reach 10 past the straight sides.
        {"slot", outlineOf({{0, 0}, {40, 0}, {40, 20}, {0, 20}}, {0, 1, 0, 1}), 60, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<AcDbPolyline> rect(FindPoly::GetMinWrapRectPoly(c.outline.get()));
        ASSERT_NE(rect, nullptr);
        ASSERT_EQ(rect->numVerts(), 4u);
        EXPECT_TRUE(rect->isClosed());
        AcGePoint2d p[4];
        for (unsigned int i = 0; i < 4; ++i) rect->getPointAt(i, p[i]);
        // The product is compared and not the two sides, because the triangle has two equally
        // small answers: 40 x 30 and 50 x 24 are both 1200.
        EXPECT_NEAR((p[1] - p[0]).length() * (p[2] - p[1]).length(), c.longSide * c.shortSide, 1e-6);
        EXPECT_NEAR(std::fabs((p[1] - p[0]).dotProduct(p[2] - p[1])), 0.0, 1e-6);
        EXPECT_GE((p[1] - p[0]).length(), (p[2] - p[1]).length() - 1e-9);
        EXPECT_GT(areaOf(rect.get()), 0.0);  // counter-clockwise
    }
    // The turned plate's rectangle is the plate itself.
    std::unique_ptr<AcDbPolyline> turnedRect(FindPoly::GetMinWrapRectPoly(cases[1].outline.get()));
    // The rectangle may start at any corner of the plate, so its first vertex is compared with all
    // four.
    AcGePoint2d first;
    turnedRect->getPointAt(0, first);
    bool onCorner = false;
    for (const AcGePoint2d& corner : turned(plate, pi / 6)) onCorner = onCorner || (corner - first).length() < 1e-6;
    EXPECT_TRUE(onCorner);
    EXPECT_EQ(FindPoly::GetMinWrapRectPoly(nullptr), nullptr);
}

}  // namespace
