/*
 * Pins the conventions of the vector classes: where angles start and which way they run, how
 * tolerances decide comparisons, and what happens to vectors without length. The tests share no
 * state and can run in any order. Those on angles walk a table of cases with hand-computed
 * answers, while the others state their expectations one by one, through NearVector where rounding
 * is expected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "acge/vector2d.h"
#include "acge/vector3d.h"
#include "ge_matchers.h"

using arx_test::NearVector;
using std::numbers::pi;

TEST(Vector2d, AngleRunsCounterClockwiseFromXIntoZeroToTwoPi) {
    struct Case {
        AcGeVector2d v;
        double angle;
    };
    // The last row guards the wrap into the range. With y at -1e-300 atan2 gives -pi, and adding a
    // full turn must bring it to pi.
    const Case cases[] = {
        {{1, 0}, 0.0},         {{0, 1}, pi / 2},      {{-1, 0}, pi},
        {{0, -1}, 3 * pi / 2}, {{1, -1}, 7 * pi / 4}, {{-1, -1e-300}, pi},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.v.angle(), c.angle, 1e-12) << c.v.x << "," << c.v.y;
}

TEST(Vector3d, AngleToWithReferenceIsMeasuredCounterClockwiseAboutIt) {
    struct Case {
        AcGeVector3d from, to, ref;
        double angle;
    };
    // The first two rows use the same pair of vectors: flipping the reference turns the quarter
    // turn pi / 2 into the rest of the circle, 2 * pi - pi / 2 = 3 * pi / 2.
    const Case cases[] = {
        {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, pi / 2},
        {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, -AcGeVector3d::kZAxis, 3 * pi / 2},
        {AcGeVector3d::kXAxis, {-1, -1, 0}, AcGeVector3d::kZAxis, 5 * pi / 4},
        {AcGeVector3d::kXAxis, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis, 0.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.from.angleTo(c.to, c.ref), c.angle, 1e-12);
    // No reference here, and the argument is not of unit length: the cosine is -1 / sqrt(2) only
    // after dividing by the length, which gives 3 * pi / 4.
    EXPECT_NEAR(AcGeVector3d::kXAxis.angleTo(AcGeVector3d(-1, 1, 0)), 3 * pi / 4, 1e-12);
}

TEST(Vector3d, ComparisonsHonourTheGivenTolerance) {
    const AcGeTol viewDirTol(1e-10, 0.0001);
    const AcGeVector3d z = AcGeVector3d::kZAxis;
    // A view direction tilted by 5e-5 radians is still "parallel" under 0.0001, not under default.
    const AcGeVector3d tilted(std::sin(5e-5), 0, std::cos(5e-5));
    EXPECT_TRUE(z.isParallelTo(tilted, viewDirTol));
    EXPECT_FALSE(z.isParallelTo(tilted));
    // Parallel ignores the sense of the vectors, codirectional does not, so the reversed vector
    // passes the first test and fails the second.
    EXPECT_TRUE(z.isParallelTo(-tilted, viewDirTol));
    EXPECT_FALSE(z.isCodirectionalTo(-tilted, viewDirTol));
    // The dot product is 5e-5, which lies under the tolerance of 0.0001.
    EXPECT_TRUE(AcGeVector3d(1, 0, 5e-5).isPerpendicularTo(z, viewDirTol));
    // Zero-length vectors have no direction.
    EXPECT_FALSE(AcGeVector3d::kIdentity.isParallelTo(z));
    // The dot product with a zero vector is 0, so a bare dot product test would call it
    // perpendicular; the length has to be tested as well.
    EXPECT_FALSE(AcGeVector3d::kIdentity.isPerpendicularTo(z));
    EXPECT_TRUE(AcGeVector3d(0, 0, 1e-11).isZeroLength());
}

TEST(Vector3d, NormalizeLeavesAZeroVectorAndReportsIt) {
    AcGeVector3d v(3, 0, 4);
    // The flag starts with the failure value, so reading kOk afterwards proves that normalize also
    // writes it on success. The second call then starts from kOk and must change it back.
    AcGe::ErrorCondition flag = AcGe::k0This;
    v.normalize(AcGeContext::gTol, flag);
    EXPECT_EQ(flag, AcGe::kOk);
    EXPECT_TRUE(NearVector(v, {0.6, 0, 0.8}));
    AcGeVector3d zero;
    zero.normalize(AcGeContext::gTol, flag);
    EXPECT_EQ(flag, AcGe::k0This);
    EXPECT_EQ(zero, AcGeVector3d::kIdentity);
}

TEST(Vector3d, PerpVectorFollowsTheArbitraryAxisRule) {
    // Near the Z axis the world Y axis is crossed, elsewhere the world Z axis.
    EXPECT_TRUE(NearVector(AcGeVector3d::kZAxis.perpVector(), AcGeVector3d::kXAxis));
    // Y cross -Z is -X, so the result changes sign with the vector.
    EXPECT_TRUE(NearVector((-AcGeVector3d::kZAxis).perpVector(), -AcGeVector3d::kXAxis));
    EXPECT_TRUE(NearVector(AcGeVector3d::kXAxis.perpVector(), AcGeVector3d::kYAxis));
    // Away from the Z axis: Z cross (1, 2, 3) is (-2, 1, 0), whose dot product with v is -2 + 2 =
    // 0. Its length is sqrt(5), so the result must also be normalised.
    const AcGeVector3d v(1, 2, 3);
    EXPECT_NEAR(v.perpVector().dotProduct(v), 0.0, 1e-12);
    EXPECT_NEAR(v.perpVector().length(), 1.0, 1e-12);
}

TEST(Vector3d, RotateByTurnsRightHandedAboutTheAxis) {
    EXPECT_TRUE(NearVector(AcGeVector3d(1, 0, 0).rotateBy(pi / 2, AcGeVector3d::kZAxis), {0, 1, 0}));
    EXPECT_TRUE(NearVector(AcGeVector3d(0, 1, 0).rotateBy(pi / 2, AcGeVector3d::kXAxis), {0, 0, 1}));
    // The axis has length sqrt(3), so rotateBy has to normalise it. A third of a turn about this
    // diagonal carries X to Y.
    EXPECT_TRUE(NearVector(AcGeVector3d(1, 0, 0).rotateBy(2 * pi / 3, AcGeVector3d(1, 1, 1)), {0, 1, 0}));
}
