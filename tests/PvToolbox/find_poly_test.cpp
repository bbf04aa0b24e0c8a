/*
 * Checks how a grid of axes becomes crossing points and then a graph of nodes and segments. The
 * grid tests add axes to the drawing and ask for the crossings inside a window. The others use
 * loose curves: BuildInterList cuts them at their crossings into nodes and pieces,
 * BuildTopConnectNoOverlap reduces those to segments without duplicates or free ends, and
 * FormCurveSegsbyPoints cuts one curve. The test keeps ownership of the input curves, while nodes,
 * segments and pieces are released through the Delete functions of FindPoly.
 */
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "PvToolbox/CalMethod.h"
#include "PvToolbox/FindPoly.h"
#include "PvToolbox/PVToolKit.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "toolbox_fixture.h"

namespace {

using std::numbers::pi;

// Lines on x = 0, 6000, 12000 and y = 0, 6000, 12000, each `shortBy` short of the
// outer lines at both ends.
std::vector<AcDbLine*> gridLines(double shortBy = 0) {
    // A negative shortBy makes the lines overhang: -1000 runs them from -1000 to 13000. The caller
    // takes over the new lines, either by adding them to the drawing or through owned().
    std::vector<AcDbLine*> lines;
    for (double at : {0.0, 6000.0, 12000.0}) {
        lines.push_back(new AcDbLine(AcGePoint3d(at, shortBy, 0), AcGePoint3d(at, 12000 - shortBy, 0)));
        lines.push_back(new AcDbLine(AcGePoint3d(shortBy, at, 0), AcGePoint3d(12000 - shortBy, at, 0)));
    }
    return lines;
}

// The list only borrows the curves, so the vector must outlive it.
AcDbVoidPtrArray listOf(const std::vector<std::unique_ptr<AcDbCurve>>& curves) {
    AcDbVoidPtrArray list;
    for (const auto& curve : curves) list.append(curve.get());
    return list;
}

// Takes over the lines, so it may be called just once for the same pointers.
std::vector<std::unique_ptr<AcDbCurve>> owned(const std::vector<AcDbLine*>& lines) {
    std::vector<std::unique_ptr<AcDbCurve>> curves;
    for (AcDbLine* line : lines) curves.emplace_back(line);
    return curves;
}

double lengthOf(const AcDbCurve* curve) { return CalMethod::getLengthOfCurve(curve); }

class GridCrossingTest : public ToolboxFixture {};

TEST_F(GridCrossingTest, CrossingsOfTheAxesInsideBothIntervals) {
    struct Case {
        const char* name;
        double shortBy;
        AcGeInterval xs, ys;
        double reach;
        int expected;
    };
    // With axes 300 short, the corner at (0, 0) is 300 beyond the ends of both its axes, and a
    // reach of 500 closes that gap. With no reach just the two middle axes still cross, at (6000,
    // 6000). The second window leaves out x = 12000 and so keeps 2 x 3 crossings.
    const Case cases[] = {
        {"whole grid", 0, {-1, 12001}, {-1, 12001}, 500, 9},
        {"window over two columns", 0, {-1, 6001}, {-1, 12001}, 500, 6},
        {"axes 300 short still meet", 300, {-1, 12001}, {-1, 12001}, 500, 9},
        {"axes 300 short without reach", 300, {-1, 12001}, {-1, 12001}, 0, 1},
        {"window between the axes", 0, {1000, 5000}, {1000, 5000}, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AcDbObjectIdArray ids;
        for (AcDbLine* line : gridLines(c.shortBy)) ids.append(add(line, "PV_轴线"));
        AcGePoint3dArray points;
        AcGeDoubleArray counts;
        EXPECT_EQ(CalMethod::GetInterPointsOfEntitys(ids, c.xs, c.ys, 200.0, c.reach, points, true, counts),
                  c.expected);
        ASSERT_EQ(points.length(), c.expected);
        ASSERT_EQ(counts.length(), c.expected);
        // The counts run parallel to the points, and two axes meet at each crossing of this grid.
        for (int i = 0; i < counts.length(); ++i) EXPECT_EQ(counts[i], 2.0);
        EXPECT_TRUE(PVToolKit::EraseObjects(ids));
    }
}

TEST_F(GridCrossingTest, CrossingsComeRowByRow) {
    AcDbObjectIdArray ids;
    for (AcDbLine* line : gridLines()) ids.append(add(line, "PV_轴线"));
    AcGePoint3dArray points;
    AcGeDoubleArray counts;
    // The window ends exactly on the outer axes, so crossings on its border must be included to
    // reach nine.
    ASSERT_EQ(CalMethod::GetInterPointsOfEntitys(ids, {0, 12000}, {0, 12000}, 200.0, 500.0, points, true, counts), 9);
    for (int i = 0; i < 9; ++i) {
        // Rows run upwards and each row from left to right: index 5 is column 2 of row 1, at
        // (12000, 6000).
        EXPECT_NEAR(points[i].x, 6000.0 * (i % 3), 1e-6) << i;
        EXPECT_NEAR(points[i].y, 6000.0 * (i / 3), 1e-6) << i;
    }
}

TEST(FindPolyTest, TheGridSplitsIntoTwelveSegmentsBetweenNineNodes) {
    struct Case {
        const char* name;
        double shortBy;
        int cutNodes, cutPieces;
    };
    // A second line over part of an axis adds nothing; axes overhanging the outer ones
    // add their free ends and the pieces out to them, which are no segments.
    const Case cases[] = {
        {"axes ending on the outer axes", 0, 9, 13},
        {"axes overhanging by 1000", -1000, 21, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AcDbLine*> lines = gridLines(c.shortBy);
        lines.push_back(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 6000, 0)));
        const auto curves = owned(lines);
        PNodeArray nodes;
        PConnectSegArray segs, result;
        ASSERT_TRUE(FindPoly::BuildInterList(listOf(curves), nodes, segs, 0.1));
        EXPECT_EQ(nodes.length(), c.cutNodes);
        EXPECT_EQ(segs.length(), c.cutPieces);
        ASSERT_TRUE(FindPoly::BuildTopConnectNoOverlap(nodes, segs, result, 0.1));
        // The second step empties the list of pieces and also cuts the nodes down in place, so
        // afterwards only the result and the remaining nodes are left to release.
        EXPECT_TRUE(segs.isEmpty());
        EXPECT_EQ(nodes.length(), 9);
        ASSERT_EQ(result.length(), 12);
        for (int i = 0; i < result.length(); ++i) {
            EXPECT_NEAR(lengthOf(result[i]->curve), 6000.0, 1e-6);
            EXPECT_NE(result[i]->start, result[i]->end);
            AcGePoint3d start;
            result[i]->curve->getStartPoint(start);
            // The curve must run the same way as its segment, beginning at the start node and not
            // at the end node.
            EXPECT_LT(start.distanceTo(result[i]->start->point), 0.1);
        }
        // Segments point to nodes, so they are deleted first.
        FindPoly::DeleteSegArray(result);
        FindPoly::DeleteNodeArray(nodes);
        EXPECT_TRUE(nodes.isEmpty());
    }
}

TEST(FindPolyTest, OnlyFreeEndsEndSegments) {
    struct Case {
        const char* name;
        std::vector<AcDbLine*> lines;
        std::vector<double> lengths;
    };
    // Axes meeting at the corners of a frame and one ending on two others (within the
    // tolerance at one end) end their segments there; a lone cross has no segment.
    const Case cases[] = {
        {"a frame with a tee",
         {new AcDbLine({0, 0, 0}, {6000, 0, 0}), new AcDbLine({0, 4000, 0}, {6000, 4000, 0}),
          new AcDbLine({0, 0, 0}, {0, 4000, 0}), new AcDbLine({6000, 0, 0}, {6000, 4000, 0}),
          new AcDbLine({3000, 0.05, 0}, {3000, 4000, 0})},
         {3000, 3000, 3000, 3000, 4000, 4000, 4000}},
        {"a lone cross", {new AcDbLine({-1000, 0, 0}, {1000, 0, 0}), new AcDbLine({0, -1000, 0}, {0, 1000, 0})}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto curves = owned(c.lines);
        PNodeArray nodes;
        PConnectSegArray segs, result;
        FindPoly::BuildInterList(listOf(curves), nodes, segs, 0.1);
        EXPECT_EQ(FindPoly::BuildTopConnectNoOverlap(nodes, segs, result, 0.1), !c.lengths.empty());
        ASSERT_EQ(result.length(), static_cast<int>(c.lengths.size()));
        for (int i = 0; i < result.length(); ++i)
            EXPECT_NEAR(lengthOf(result[i]->curve), c.lengths[static_cast<std::size_t>(i)], 0.1) << i;
        FindPoly::DeleteSegArray(result);
        FindPoly::DeleteNodeArray(nodes);
    }
}

TEST(FindPolyTest, LinesAndArcsSplitAtTheirCrossingsInOrder) {
    // A quarter circle of radius 6000 crossed by x = 3000 and y = 3000.
    std::vector<std::unique_ptr<AcDbCurve>> curves;
    // The arc runs from (6000, 0) towards (0, 6000), so it meets y = 3000 before x = 3000.
    curves.emplace_back(new AcDbArc(AcGePoint3d(0, 0, 0), 6000, 0, pi / 2));
    curves.emplace_back(new AcDbLine(AcGePoint3d(3000, -1000, 0), AcGePoint3d(3000, 7000, 0)));
    curves.emplace_back(new AcDbLine(AcGePoint3d(-1000, 3000, 0), AcGePoint3d(7000, 3000, 0)));
    const AcDbVoidPtrArray list = listOf(curves);
    struct Case {
        int curve;
        std::vector<double> lengths;
    };
    // The arc meets y = 3000 at 30 degrees and x = 3000 at 60; the lines meet the arc
    // 3000 * sqrt(3) from the centre.
    const double sixth = 6000 * pi / 6;
    // About 5196.15. The line x = 3000 starts at y = -1000, so its pieces are 4000, 2196.15 and
    // 1803.85, together its full 8000.
    const double rise = 3000 * std::sqrt(3.0);
    const Case cases[] = {
        {0, {sixth, sixth, sixth}},
        {1, {4000, rise - 3000, 7000 - rise}},
        {2, {4000, rise - 3000, 7000 - rise}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curve);
        AcDbVoidPtrArray pieces;
        ASSERT_TRUE(
            FindPoly::FormCurveSegsbyPoints(curves[static_cast<std::size_t>(c.curve)].get(), list, pieces, 0.1));
        ASSERT_EQ(pieces.length(), static_cast<int>(c.lengths.size()));
        AcGePoint3d previousEnd;
        // Beginning at the start of the curve and moving to the end of each piece proves that the
        // pieces follow one another in its direction, with no gap and none out of order.
        curves[static_cast<std::size_t>(c.curve)]->getStartPoint(previousEnd);
        for (int i = 0; i < pieces.length(); ++i) {
            auto* piece = static_cast<AcDbCurve*>(pieces[i]);
            EXPECT_EQ(piece->isA(), curves[static_cast<std::size_t>(c.curve)]->isA());
            EXPECT_NEAR(lengthOf(piece), c.lengths[static_cast<std::size_t>(i)], 1e-6) << i;
            AcGePoint3d start, end;
            piece->getStartPoint(start);
            piece->getEndPoint(end);
            EXPECT_LT(start.distanceTo(previousEnd), 1e-6) << i;
            previousEnd = end;
        }
        // The pieces are new curves that the caller must delete; the originals stay with their
        // unique_ptrs.
        FindPoly::DeleteNewDbCurves(pieces);
        EXPECT_TRUE(pieces.isEmpty());
    }
}

}  // namespace
