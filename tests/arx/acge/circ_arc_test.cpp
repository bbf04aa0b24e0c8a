/*
 * Exercises circular arcs in the plane and in space: how they are built, where they start and end,
 * their closest points, their crossings with lines and other arcs, and what a transform does to
 * them. The last test sends pairs of curves through the general intersection class, which takes
 * them by their base type. Expected values are worked out by hand on small circles. Crossing calls
 * report through a count and two points, and the tests read a point only when the count covers it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "acge/circ_arc2d.h"
#include "acge/circ_arc3d.h"
#include "acge/curve_curve_int3d.h"
#include "acge/linear_ent2d.h"
#include "acge/linear_ent3d.h"
#include "acge/matrix2d.h"
#include "acge/matrix3d.h"
#include "acge/plane.h"
#include "ge_matchers.h"

using arx_test::NearPoint;
using arx_test::NearPoint2d;
using arx_test::NearVector;
using std::numbers::pi;

// The bulge is the tangent of a quarter of the included angle, positive for counter-clockwise.
// With chord 2 and bulge 1 the angle is 4 · atan(1) = pi and the radius 2 · (1 + 1) / (4 · 1) = 1.
TEST(CircArc2d, BulgeArcsHaveTheHandComputedCentreRadiusAndSense) {
    struct Case {
        const char* name;
        AcGePoint2d start, end;
        double bulge;
        AcGePoint2d center;
        double radius, included;
        bool clockwise;
    };
    const double quarter = std::tan(pi / 8);  // bulge of a 90 degree arc
    const Case cases[] = {
        {"half circle ccw", {0, 0}, {2, 0}, 1.0, {1, 0}, 1.0, pi, false},
        {"half circle cw", {0, 0}, {2, 0}, -1.0, {1, 0}, 1.0, pi, true},
        {"quarter ccw", {1, 0}, {0, 1}, quarter, {0, 0}, 1.0, pi / 2, false},
        {"quarter cw", {0, 1}, {1, 0}, -quarter, {0, 0}, 1.0, pi / 2, true},
        {"three quarters ccw", {0, -1}, {-1, 0}, std::tan(3 * pi / 8), {0, 0}, 1.0, 3 * pi / 2, false},
    };
    for (const Case& c : cases) {
        const AcGeCircArc2d arc(c.start, c.end, c.bulge);
        EXPECT_TRUE(NearPoint2d(arc.center(), c.center)) << c.name;
        EXPECT_NEAR(arc.radius(), c.radius, 1e-12) << c.name;
        // Angles rise from start to end in both senses, so a clockwise arc has a positive
        // difference too; the sense is told by isClockWise alone.
        EXPECT_NEAR(arc.endAng() - arc.startAng(), c.included, 1e-12) << c.name;
        EXPECT_EQ(arc.isClockWise(), c.clockwise) << c.name;
        EXPECT_TRUE(NearPoint2d(arc.startPoint(), c.start)) << c.name;
        EXPECT_TRUE(NearPoint2d(arc.endPoint(), c.end)) << c.name;
        // The reference vector points from the centre to the start point, which is what makes the
        // start the zero of the angle.
        EXPECT_NEAR(arc.refVec().angle(), (c.start - c.center).angle(), 1e-12) << c.name;
    }
    // The half circle ccw from (0,0) to (2,0) passes below the chord; cw passes above.
    EXPECT_TRUE(NearPoint2d(AcGeCircArc2d({0, 0}, {2, 0}, 1.0).evalPoint(pi / 2), {1, -1}));
    // The angle given is measured from the start in the arc's own sense: a quarter turn from (0,
    // 0) about (1, 0) reaches the far side of the chord that the sense picks.
    EXPECT_TRUE(NearPoint2d(AcGeCircArc2d({0, 0}, {2, 0}, -1.0).evalPoint(pi / 2), {1, 1}));
    // A bulge of zero is a straight piece with no finite radius, so the constructor throws.
    EXPECT_THROW(AcGeCircArc2d({0, 0}, {2, 0}, 0.0), std::invalid_argument);
}

TEST(CircArc2d, ThreePointArcAndClosestPoints) {
    // The points are start, a point on the way, and end; the middle one decides which way round
    // the arc runs, here over the top.
    const AcGeCircArc2d arc(AcGePoint2d(1, 0), AcGePoint2d(0, 1), AcGePoint2d(-1, 0));
    EXPECT_TRUE(NearPoint2d(arc.center(), {0, 0}));
    EXPECT_FALSE(arc.isClockWise());
    EXPECT_NEAR(arc.length(), pi, 1e-12);
    EXPECT_TRUE(NearPoint2d(arc.closestPointTo({0, 5}), {0, 1}));
    // The nearest point of the full circle would lie below the x axis, off the arc, so the answer
    // falls back to the nearer end.
    EXPECT_TRUE(NearPoint2d(arc.closestPointTo({3, -1}), {1, 0}));  // past the start
    EXPECT_TRUE(NearPoint2d(arc.closestPointTo({-3, -1}), {-1, 0}));  // past the end
    EXPECT_TRUE(arc.isOn({0, 1}));
    EXPECT_FALSE(arc.isOn({0, -1}));
    // Three points on one line have no circle through them.
    EXPECT_THROW(AcGeCircArc2d(AcGePoint2d(0, 0), AcGePoint2d(1, 1), AcGePoint2d(2, 2)), std::invalid_argument);
}

TEST(CircArc2d, IntersectionsWithLinesAndArcs) {
    const AcGeCircArc2d upper({0, 0}, 2.0, 0.0, pi);  // upper half circle
    int n = 0;
    AcGePoint2d p1, p2;
    // The line y = 1 meets radius 2 at x = ±sqrt(4 - 1).
    ASSERT_TRUE(upper.intersectWith(AcGeLine2d({-5, 1}, AcGeVector2d(1, 0)), n, p1, p2));
    ASSERT_EQ(n, 2);
    EXPECT_TRUE(NearPoint2d(p1, {-std::sqrt(3.0), 1}));  // in order along the line
    EXPECT_TRUE(NearPoint2d(p2, {std::sqrt(3.0), 1}));
    // The segment leaves the centre upwards, so it reaches (0, 2) and never the opposite side.
    ASSERT_TRUE(upper.intersectWith(AcGeLineSeg2d({0, 0}, {0, 5}), n, p1, p2));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(NearPoint2d(p1, {0, 2}));
    EXPECT_FALSE(upper.intersectWith(AcGeLineSeg2d({-5, -1}, {5, -1}), n, p1, p2));
    // A failed call also sets the count, here from 1 back to 0.
    EXPECT_EQ(n, 0);
    ASSERT_TRUE(upper.intersectWith(AcGeLine2d({-5, 2}, AcGeVector2d(1, 0)), n, p1, p2));  // tangent
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(NearPoint2d(p1, {0, 2}));

    // Circles of radius 2 about (0, 0) and (2, 0) cross at x = 1, y = ±sqrt(3).
    ASSERT_TRUE(upper.intersectWith(AcGeCircArc2d({2, 0}, 2.0), n, p1, p2));
    EXPECT_EQ(n, 1);  // the lower crossing is off the half circle
    EXPECT_TRUE(NearPoint2d(p1, {1, std::sqrt(3.0)}));
    // Overlapping arcs share endlessly many points, which no count can express, so they are
    // reported as not crossing.
    EXPECT_FALSE(upper.intersectWith(AcGeCircArc2d({0, 0}, 2.0), n, p1, p2));  // coincident
}

TEST(CircArc2d, MirroringReversesTheSense) {
    AcGeCircArc2d arc({0, 0}, {2, 0}, 1.0);
    // Mirroring in the x axis lifts the arc from below the chord to above it. The start stays, so
    // the sense has to flip for the same angle to reach (1, 1).
    arc.transformBy(AcGeMatrix2d::mirroring(AcGeLine2d({0, 0}, AcGeVector2d(1, 0))));
    EXPECT_TRUE(arc.isClockWise());
    EXPECT_TRUE(NearPoint2d(arc.startPoint(), {0, 0}));
    EXPECT_TRUE(NearPoint2d(arc.evalPoint(pi / 2), {1, 1}));
    arc.transformBy(AcGeMatrix2d::scaling(3.0));
    EXPECT_NEAR(arc.radius(), 3.0, 1e-12);
}

TEST(CircArc3d, FramesPointsAndThreePointForm) {
    const AcGeCircArc3d arc({1, 1, 1}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.0, 0.0, pi / 2);
    EXPECT_TRUE(NearPoint(arc.startPoint(), {3, 1, 1}));
    EXPECT_TRUE(NearPoint(arc.endPoint(), {1, 3, 1}));
    // The point is dropped onto the arc's plane z = 1 first; from there it lies at 45 degrees, at
    // radius 2 from (1, 1, 1).
    EXPECT_TRUE(NearPoint(arc.closestPointTo({5, 5, 9}), {1 + std::sqrt(2.0), 1 + std::sqrt(2.0), 1}));
    // Straight below the centre is off the quarter arc, and the start (3, 1, 1) is nearer than the
    // end (1, 3, 1).
    EXPECT_TRUE(NearPoint(arc.closestPointTo({1, -5, 1}), {3, 1, 1}));

    // These points lie in the YZ plane, so the arc has to find its own normal and reference axis
    // rather than lean on the world's.
    const AcGeCircArc3d bent(AcGePoint3d(0, 0, 1), AcGePoint3d(0, 1, 0), AcGePoint3d(0, 0, -1));
    EXPECT_TRUE(NearPoint(bent.center(), {0, 0, 0}));
    EXPECT_NEAR(bent.radius(), 1.0, 1e-12);
    EXPECT_NEAR(bent.endAng() - bent.startAng(), pi, 1e-12);
    EXPECT_TRUE(NearPoint(bent.evalPoint(pi / 2), {0, 1, 0}));
    EXPECT_TRUE(bent.isOn({0, 1, 0}));
    EXPECT_FALSE(bent.isOn({0, -1, 0}));
}

TEST(CircArc3d, IntersectionsInAndAcrossThePlane) {
    const AcGeCircArc3d circle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 5.0);
    int n = 0;
    AcGePoint3d p1, p2;
    ASSERT_TRUE(circle.intersectWith(AcGeLineSeg3d({-10, 3, 0}, {10, 3, 0}), n, p1, p2));
    ASSERT_EQ(n, 2);
    EXPECT_TRUE(NearPoint(p1, {-4, 3, 0}));
    EXPECT_TRUE(NearPoint(p2, {4, 3, 0}));
    // A line piercing the plane meets the circle at one point or not at all.
    ASSERT_TRUE(circle.intersectWith(AcGeLine3d({3, 4, -1}, AcGeVector3d::kZAxis), n, p1, p2));
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(NearPoint(p1, {3, 4, 0}));
    // The line pierces the plane at (1, 1, 0), inside the circle but not on it; the disc does not
    // count.
    EXPECT_FALSE(circle.intersectWith(AcGeLine3d({1, 1, -1}, AcGeVector3d::kZAxis), n, p1, p2));
    // In plan this is the chord from above, but it runs one unit over the circle's plane.
    EXPECT_FALSE(circle.intersectWith(AcGeLineSeg3d({-10, 3, 1}, {10, 3, 1}), n, p1, p2));

    ASSERT_TRUE(circle.intersectWith(AcGeCircArc3d({6, 0, 0}, AcGeVector3d::kZAxis, 5.0), n, p1, p2));
    EXPECT_EQ(n, 2);
    EXPECT_NEAR(p1.x, 3.0, 1e-12);
    // The crossings are (3, 4) and (3, -4). The test leaves their order open, so it compares the
    // size of y.
    EXPECT_NEAR(std::fabs(p1.y), 4.0, 1e-12);
    // A circle standing upright in the XZ plane crosses the XY plane at (3,0,0) and (5,0,0);
    // only the second lies on the first circle.
    ASSERT_TRUE(circle.intersectWith(AcGeCircArc3d({4, 0, 0}, AcGeVector3d::kYAxis, 1.0), n, p1, p2));
    ASSERT_EQ(n, 1);
    EXPECT_TRUE(NearPoint(p1, {5, 0, 0}));
}

TEST(CircArc3d, MirroringKeepsTheSamePoints) {
    AcGeCircArc3d arc({0, 0, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0, 0.0, pi / 2);
    const AcGeMatrix3d mirror = AcGeMatrix3d::mirroring(AcGePlane::kYZPlane);
    arc.transformBy(mirror);
    EXPECT_TRUE(NearPoint(arc.startPoint(), {-1, 0, 0}));
    EXPECT_TRUE(NearPoint(arc.endPoint(), {0, 1, 0}));
    // Mirrored, the arc runs from (-1, 0, 0) to (0, 1, 0), clockwise seen from +Z. Turning the
    // normal to -Z lets the angles still rise from start to end.
    EXPECT_TRUE(NearVector(arc.normal(), -AcGeVector3d::kZAxis));
    // Stretching x alone by 2 would turn the circle into an ellipse, which this class cannot hold.
    EXPECT_THROW(arc.transformBy(AcGeMatrix3d().setCoordSystem(AcGePoint3d::kOrigin, {2, 0, 0}, {0, 1, 0}, {0, 0, 1})),
                 std::invalid_argument);
}

TEST(CurveCurveInt3d, DispatchesOnTheKindsOfCurve) {
    const AcGeCircArc3d circle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 5.0);
    const AcGeLineSeg3d chord({-10, 3, 0}, {10, 3, 0});
    const AcGeLine3d axis(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis);
    struct Case {
        const char* name;
        const AcGeCurve3d& a;
        const AcGeCurve3d& b;
        int count;
    };
    const Case cases[] = {
        {"segment and circle", chord, circle, 2},
        {"circle and segment", circle, chord, 2},
        {"line and segment (parallel)", axis, chord, 0},
        {"circle and itself", circle, circle, 0},
    };
    for (const Case& c : cases) {
        const AcGeCurveCurveInt3d meeting(c.a, c.b);
        // A pair that does not meet is still valid: the parallel and the coincident case both give
        // a count of 0, not an error.
        EXPECT_TRUE(meeting.isValid()) << c.name;
        EXPECT_EQ(meeting.numIntPoints(), c.count) << c.name;
    }
    // Points come in order along the segment, which starts at x = -10, so -4 is first.
    EXPECT_TRUE(NearPoint(AcGeCurveCurveInt3d(chord, circle).intPoint(0), {-4, 3, 0}));
}
