/*
 * Checks lines and segments in space and in the plane: where they meet, how a tolerance widens a
 * meeting, and the closest point to a given one. A line runs on without end while a segment stops
 * at its two points, and many cases set the same geometry against both to show the difference.
 */
#include <gtest/gtest.h>

#include "acge/linear_ent2d.h"
#include "acge/linear_ent3d.h"
#include "ge_matchers.h"

using arx_test::NearPoint;
using arx_test::NearPoint2d;

TEST(LinearEnt3d, IntersectionsOfLinesAndSegments) {
    struct Case {
        const char* name;
        AcGeLineSeg3d a, b;
        bool meets;
        // Read only for rows that meet; the others leave it at its default.
        AcGePoint3d at;
    };
    // The third row's carriers cross at (3, 0, 0), beyond the first segment's end at x = 1. The
    // skew pair crosses in plan at (2, 0) but one unit apart in height.
    const Case cases[] = {
        {"crossing", {{0, 0, 0}, {4, 4, 0}}, {{0, 4, 0}, {4, 0, 0}}, true, {2, 2, 0}},
        {"touching at an end", {{0, 0, 0}, {2, 0, 0}}, {{2, 0, 0}, {2, 5, 0}}, true, {2, 0, 0}},
        {"carriers meet off a segment", {{0, 0, 0}, {1, 0, 0}}, {{3, -1, 0}, {3, 1, 0}}, false, {}},
        {"skew", {{0, 0, 0}, {4, 0, 0}}, {{2, -1, 1}, {2, 1, 1}}, false, {}},
        {"parallel", {{0, 0, 0}, {4, 0, 0}}, {{0, 1, 0}, {4, 1, 0}}, false, {}},
    };
    for (const Case& c : cases) {
        AcGePoint3d at;
        ASSERT_EQ(c.a.intersectWith(c.b, at), c.meets) << c.name;
        if (c.meets) {
            EXPECT_TRUE(NearPoint(at, c.at)) << c.name;
        }
    }
    // Unbounded lines meet wherever their carriers do.
    AcGePoint3d at;
    EXPECT_TRUE(AcGeLine3d({0, 0, 0}, AcGeVector3d::kXAxis)
                    .intersectWith(AcGeLine3d(AcGePoint3d(3, -1, 0), AcGePoint3d(3, 1, 0)), at));
    EXPECT_TRUE(NearPoint(at, {3, 0, 0}));
}

TEST(LinearEnt3d, CrossingToleranceAllowsNearMisses) {
    // Segments passing 0.5 apart, and one stopping 0.5 short, still meet under 1.0.
    const AcGeTol crossing(1.0, 0.01);
    // Ends at x = 10, from which the near misses below are measured.
    const AcGeLineSeg3d a({0, 0, 0}, {10, 0, 0});
    AcGePoint3d at;
    EXPECT_TRUE(a.intersectWith(AcGeLineSeg3d({5, -5, 0.5}, {5, 5, 0.5}), at, crossing));
    // The default tolerance does not bridge the gap of 0.5.
    EXPECT_FALSE(a.intersectWith(AcGeLineSeg3d({5, -5, 0.5}, {5, 5, 0.5}), at));
    EXPECT_TRUE(a.intersectWith(AcGeLineSeg3d({10.5, -5, 0}, {10.5, 5, 0}), at, crossing));
    // The point reported is where the carriers cross, 0.5 past the end of a; it is not pulled back
    // onto the segment.
    EXPECT_TRUE(NearPoint(at, {10.5, 0, 0}));
    // Stopping 1.5 short is more than the 1.0 allowed.
    EXPECT_FALSE(a.intersectWith(AcGeLineSeg3d({11.5, -5, 0}, {11.5, 5, 0}), at, crossing));
}

TEST(LinearEnt3d, ClosestPointsAndDistances) {
    const AcGeLineSeg3d seg({0, 0, 0}, {4, 0, 0});
    EXPECT_TRUE(NearPoint(seg.closestPointTo({2, 3, 0}), {2, 0, 0}));
    // The foot of the perpendicular is (-2, 0, 0), before the start, so the segment answers with
    // its start; the line below returns the foot itself.
    EXPECT_TRUE(NearPoint(seg.closestPointTo({-2, 3, 0}), {0, 0, 0}));
    // Nearest is the end (4, 0, 0): 3 across and 4 up give 5.
    EXPECT_DOUBLE_EQ(seg.distanceTo({7, 4, 0}), 5.0);
    const AcGeLine3d line(AcGePoint3d(0, 0, 0), AcGeVector3d(4, 0, 0));
    EXPECT_TRUE(NearPoint(line.closestPointTo({-2, 3, 0}), {-2, 0, 0}));
    EXPECT_TRUE(NearPoint(seg.midPoint(), {2, 0, 0}));
    EXPECT_DOUBLE_EQ(seg.length(), 4.0);
    EXPECT_TRUE(NearPoint(AcGeLineSeg3d().endPoint(), {1, 0, 0}));
    // Neither the base point nor the direction's sign matters, as long as the carrier is the same.
    EXPECT_TRUE(seg.isColinearTo(AcGeLine3d({9, 0, 0}, AcGeVector3d(-1, 0, 0))));
    EXPECT_TRUE(seg.isKindOf(AcGe::kLinearEnt3d));
    EXPECT_TRUE(seg.isKindOf(AcGe::kCurve3d));
    // A segment and a line are siblings under the linear entity, so neither is a kind of the
    // other.
    EXPECT_FALSE(seg.isKindOf(AcGe::kLine3d));
}

TEST(LinearEnt2d, IntersectionsAndClosestPoints) {
    AcGePoint2d at;
    EXPECT_TRUE(AcGeLineSeg2d({0, 0}, {4, 4}).intersectWith(AcGeLineSeg2d({0, 4}, {4, 0}), at));
    EXPECT_TRUE(NearPoint2d(at, {2, 2}));
    EXPECT_FALSE(AcGeLineSeg2d({0, 0}, {1, 0}).intersectWith(AcGeLineSeg2d({3, -1}, {3, 1}), at));
    // The same meeting at (3, 0) fails two lines up, where the first operand ends at x = 1, and
    // succeeds once it is unbounded.
    EXPECT_TRUE(AcGeLine2d({0, 0}, AcGeVector2d(1, 0)).intersectWith(AcGeLineSeg2d({3, -1}, {3, 1}), at));
    EXPECT_TRUE(NearPoint2d(at, {3, 0}));
    // The directions differ in length but are parallel, and the lines lie one apart.
    EXPECT_FALSE(AcGeLine2d({0, 0}, AcGeVector2d(1, 0)).intersectWith(AcGeLine2d({0, 1}, AcGeVector2d(2, 0)), at));
    EXPECT_DOUBLE_EQ(AcGeLineSeg2d({0, 0}, {4, 0}).distanceTo({7, 4}), 5.0);
}
