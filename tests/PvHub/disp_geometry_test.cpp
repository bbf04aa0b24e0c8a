// Rounding, plane levels, arc centres and point order of the shared helpers.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "PvHub/DispGlobaFun.h"

namespace {

TEST(DispGlobaFunRounding, HalvesAwayFromZeroAndFixedDecimals) {
    struct Case {
        double value;
        double rounded;
    };
    // Rounding halves to the even neighbour would give 2 and -2 for 2.5 and -2.5, so these two
    // cases tell the rules apart.
    for (const Case& c : {Case{-0.4, 0}, {0.5, 1}, {2.5, 3}, {-2.5, -3}, {0.0, 0}, {1.49, 1}}) {
        EXPECT_EQ(CDispGlobaFun::PvAzRound(c.value), c.rounded) << c.value;
    }
    EXPECT_DOUBLE_EQ(CDispGlobaFun::PvGetPrecision(1.23456, 2), 1.23);
    EXPECT_DOUBLE_EQ(CDispGlobaFun::PvGetPrecision(1.23456, 0), 1.0);
    EXPECT_DOUBLE_EQ(CDispGlobaFun::PvGetPrecision(-7.66666, 4), -7.6667);
    // Without a count of decimals each coordinate is rounded to four: 2.00006 becomes 2.0001 and
    // 1.000049 becomes 1.
    const AcGePoint3d point = CDispGlobaFun::PvGetPointPrecision(AcGePoint3d(1.000049, 2.00006, -3.123456));
    EXPECT_EQ(point, AcGePoint3d(1.0, 2.0001, -3.1235));
}

TEST(DispGlobaFunPlanes, LevelsAreSignedAndSetAlongTheNormal) {
    const AcGePlane floor(AcGePoint3d(0, 0, 100), AcGeVector3d::kZAxis);
    // Compared exactly: an offset as small as 1e-12 has to come back as a plain 0, not as a tiny
    // level.
    EXPECT_EQ(CDispGlobaFun::GetLevelOnPlane(floor, AcGePoint3d(5, 5, 100 + 1e-12)), 0.0);
    EXPECT_DOUBLE_EQ(CDispGlobaFun::GetLevelOnPlane(floor, AcGePoint3d(5, 5, 350)), 250.0);
    EXPECT_DOUBLE_EQ(CDispGlobaFun::GetLevelOnPlane(floor, AcGePoint3d(5, 5, -50)), -150.0);

    AcGePoint3d point(7, 8, 500);
    // The point is moved in place as well as returned. It keeps its x and y and gets z = 100 - 20
    // = 80.
    EXPECT_EQ(CDispGlobaFun::SetLevelOnPlane(floor, point, -20), AcGePoint3d(7, 8, 80));
    EXPECT_EQ(point, AcGePoint3d(7, 8, 80));
    EXPECT_EQ(CDispGlobaFun::SetLevelOnPlane(floor, AcGePoint2d(3, 4), 10).z, 110.0);
    // The tolerance lies between 1e-9 and 1e-7. The temporary arrays live until the end of the
    // whole expression, so their pointers hold during the call.
    EXPECT_TRUE(
        CDispGlobaFun::IsEqualPoints(std::array{1.0, 2.0, 3.0}.data(), std::array{1.0, 2.0, 3.0 + 1e-9}.data()));
    EXPECT_FALSE(
        CDispGlobaFun::IsEqualPoints(std::array{1.0, 2.0, 3.0}.data(), std::array{1.0, 2.0, 3.0 + 1e-7}.data()));
}

TEST(DispGlobaFunArcs, CentresAndBulgesAgree) {
    const AcGePoint3d centre =
        CDispGlobaFun::CenterOfArc(AcGePoint3d(10, 0, 0), AcGePoint3d(0, 10, 0), AcGePoint3d(-10, 0, 0));
    EXPECT_TRUE(centre.isEqualTo(AcGePoint3d::kOrigin, AcGeTol(1e-9, 1e-9)));
    // Three points on a straight line have no circle: the origin stands for it.
    EXPECT_EQ(CDispGlobaFun::CenterOfArc(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 2, 0), AcGePoint3d(3, 3, 0)),
              AcGePoint3d::kOrigin);

    // A half circle of radius 5 from (0,0) to (10,0): bulge 1, centre (5,0).
    EXPECT_NEAR(CDispGlobaFun::GetBulge(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 5, AcGeVector3d::kYAxis), 1.0,
                1e-9);
    // The chord of 10 is twice the radius, so the arc is a half circle. Its bulge is the tangent
    // of a quarter of the angle, tan(pi / 4) = 1, as above.
    EXPECT_NEAR(CDispGlobaFun::CenterAngle(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 5), std::numbers::pi, 1e-9);
    double p1[3] = {0, 0, 0};
    double p2[3] = {10, 0, 0};
    double forward[3];
    double backward[3];
    EXPECT_EQ(CDispGlobaFun::GetCenter(p1, p2, 0.5, forward), 1);
    // Seen from its other end an arc has its ends swapped and its bulge negated, so both calls
    // must give one centre.
    EXPECT_EQ(CDispGlobaFun::GetCenter(p2, p1, -0.5, backward), 1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(forward[i], backward[i], 1e-9);
    // Rise 2.5 over a half chord of 5: radius 6.25, the centre 3.75 off the chord.
    EXPECT_NEAR(forward[0], 5, 1e-9);
    EXPECT_NEAR(std::abs(forward[1]), 3.75, 1e-9);
    double straight[3];
    // A bulge of 0 has no centre and returns 0. The array is not initialised here, so the next
    // check also needs GetCenter to write its output in this case.
    EXPECT_EQ(CDispGlobaFun::GetCenter(p1, p2, 0, straight), 0);
    EXPECT_EQ(straight[0], 0);
}

AcGePoint3dArray Points(std::initializer_list<AcGePoint3d> points) {
    AcGePoint3dArray array;
    for (const AcGePoint3d& point : points) array.append(point);
    return array;
}

TEST(DispGlobaFunOrder, SortsByDistanceSwappingOnlyForNearerPoints) {
    // Each position takes every nearer later point in turn: the two points at 3 end
    // in the order the swaps leave them.
    AcGePoint3dArray points = Points({{5, 0, 0}, {0, 3, 0}, {-3, 0, 0}, {1, 0, 0}});
    // By distance the list goes 5, 3, 3, 1. The first position takes (0,3,0) and then (1,0,0),
    // leaving 1, 5, (-3,0,0), (0,3,0). The second takes (-3,0,0) and the third (0,3,0), which
    // reverses the two points at 3.
    ASSERT_TRUE(CDispGlobaFun::OrderPoints(points, AcGePoint3d::kOrigin));
    EXPECT_EQ(points[0], AcGePoint3d(1, 0, 0));
    EXPECT_EQ(points[1], AcGePoint3d(-3, 0, 0));
    EXPECT_EQ(points[2], AcGePoint3d(0, 3, 0));
    EXPECT_EQ(points[3], AcGePoint3d(5, 0, 0));
    // Points at one distance stay as they were.
    AcGePoint3dArray ring = Points({{0, 2, 0}, {2, 0, 0}, {0, -2, 0}});
    ASSERT_TRUE(CDispGlobaFun::OrderPoints(ring, AcGePoint3d::kOrigin));
    EXPECT_EQ(ring[0], AcGePoint3d(0, 2, 0));
    EXPECT_EQ(ring[1], AcGePoint3d(2, 0, 0));
    EXPECT_EQ(ring[2], AcGePoint3d(0, -2, 0));

    AcGePoint3dArray single;
    single.append(AcGePoint3d(1, 1, 1));
    // One point leaves nothing to order, which is reported as false.
    EXPECT_FALSE(CDispGlobaFun::OrderPoints(single, AcGePoint3d::kOrigin));
    EXPECT_TRUE(CDispGlobaFun::RemoveAll(points));
    EXPECT_EQ(points.length(), 0);

    // The corners may come in any mix: the smaller and larger value are taken for each coordinate
    // separately.
    const AcDbExtents box = CDispGlobaFun::SetExtents(AcGePoint3d(5, -1, 2), AcGePoint3d(-5, 1, 0));
    EXPECT_EQ(box.minPoint(), AcGePoint3d(-5, -1, 0));
    EXPECT_EQ(box.maxPoint(), AcGePoint3d(5, 1, 2));
}

}  // namespace
