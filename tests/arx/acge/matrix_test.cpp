/*
 * Checks the matrices that move geometry: the builders, the order of products, inverses,
 * determinants and changes of frame. Points are columns, so in a product the right factor acts
 * first, and the expected values throughout rest on that. Results are compared by moving a known
 * point, or by multiplying back to the identity. Singular matrices have two outcomes, an exception
 * or a false return, depending on the form of inverse called.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <numbers>
#include <stdexcept>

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

namespace {
// Takes the point by value because transformBy changes its object in place; the table's constant
// points can then be passed in.
AcGePoint3d Moved(AcGePoint3d p, const AcGeMatrix3d& m) { return p.transformBy(m); }
}  // namespace

TEST(Matrix3d, BuildersMapPointsAsHandComputed) {
    struct Case {
        const char* name;
        AcGeMatrix3d m;
        AcGePoint3d in, out;
    };
    // Worked by offsets from the fixed element: rotating (2, 1) about (1, 1) turns the offset (1,
    // 0) into (0, 1), giving (1, 2). Mirroring z = 5 in z = 2 gives 2 · 2 - 5 = -1. The half-turn
    // about y = 1, z = 0 sends y = 3 to -1 and z = 2 to -2. The coordinate system gives (10, 0, 0)
    // + 1·Y - 2·X + 3·Z = (8, 1, 3).
    const Case cases[] = {
        {"translation", AcGeMatrix3d::translation({1, 2, 3}), {1, 1, 1}, {2, 3, 4}},
        {"rotation about a centre",
         AcGeMatrix3d::rotation(pi / 2, AcGeVector3d::kZAxis, {1, 1, 0}),
         {2, 1, 5},
         {1, 2, 5}},
        {"scaling about a centre", AcGeMatrix3d::scaling(2, {1, 1, 1}), {2, 3, 1}, {3, 5, 1}},
        {"mirroring in a plane",
         AcGeMatrix3d::mirroring(AcGePlane({0, 0, 2}, AcGeVector3d::kZAxis)),
         {1, 2, 5},
         {1, 2, -1}},
        {"mirroring in a point", AcGeMatrix3d::mirroring(AcGePoint3d(1, 1, 1)), {2, 3, 4}, {0, -1, -2}},
        {"half-turn about a line",
         AcGeMatrix3d::mirroring(AcGeLine3d({0, 1, 0}, AcGeVector3d::kXAxis)),
         {5, 3, 2},
         {5, -1, -2}},
        {"coordinate system",
         AcGeMatrix3d().setCoordSystem({10, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}),
         {1, 2, 3},
         {8, 1, 3}},
    };
    for (const Case& c : cases) EXPECT_TRUE(NearPoint(Moved(c.in, c.m), c.out)) << c.name;
}

TEST(Matrix3d, ProductsApplyTheRightOperandFirst) {
    const AcGeMatrix3d move = AcGeMatrix3d::translation({10, 0, 0});
    const AcGeMatrix3d turn = AcGeMatrix3d::rotation(pi / 2, AcGeVector3d::kZAxis);
    // Turned first, (1, 0, 0) becomes (0, 1, 0) and then moves to (10, 1, 0). The other order
    // moves it to (11, 0, 0) and turns that to (0, 11, 0).
    EXPECT_TRUE(NearPoint(Moved({1, 0, 0}, move * turn), {10, 1, 0}));
    EXPECT_TRUE(NearPoint(Moved({1, 0, 0}, turn * move), {0, 11, 0}));
    AcGeMatrix3d pre = turn;
    // preMultBy puts its argument on the left, so it acts last; postMultBy puts it on the right,
    // so it acts first.
    pre.preMultBy(move);
    EXPECT_TRUE(pre.isEqualTo(move * turn));
    AcGeMatrix3d post = turn;
    post.postMultBy(move);
    EXPECT_TRUE(post.isEqualTo(turn * move));
}

TEST(Matrix3d, InverseUndoesAndSingularMatricesAreRefused) {
    const AcGeMatrix3d m = AcGeMatrix3d::translation({1, -2, 3}) * AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 2, 2)) *
                           AcGeMatrix3d::scaling(3.0);
    EXPECT_TRUE((m * m.inverse()).isEqualTo(AcGeMatrix3d::kIdentity, AcGeTol(1e-10, 1e-12)));
    // The scaling contributes 3 cubed; a rotation has determinant 1 and a translation does not
    // change it.
    EXPECT_NEAR(m.det(), 27.0, 1e-9);

    AcGeMatrix3d flat;
    // A new matrix is the identity; clearing this entry flattens z and makes the determinant 0.
    flat.entry[2][2] = 0.0;
    EXPECT_THROW(flat.inverse(), std::domain_error);
    AcGeMatrix3d untouched = AcGeMatrix3d::translation({1, 1, 1});
    // The form with an output returns false instead of throwing and must leave the output as it
    // was.
    EXPECT_FALSE(flat.inverse(untouched, 1e-12));
    EXPECT_TRUE(untouched.isEqualTo(AcGeMatrix3d::translation({1, 1, 1})));
}

TEST(Matrix3d, TheIdentityIsItsOwnInverseUnlessTheToleranceRefusesItsDeterminant) {
    AcGeMatrix3d signedZeros;
    // Equal to the identity by value but not by bits, since -0.0 == 0.0 holds while the sign bit
    // differs.
    signedZeros.entry[0][1] = -0.0;
    signedZeros.entry[2][3] = -0.0;
    for (const AcGeMatrix3d& identity : {AcGeMatrix3d::kIdentity, signedZeros}) {
        // Filled with something other than the identity, so that a call that wrote nothing would
        // be noticed.
        AcGeMatrix3d inverse = AcGeMatrix3d::translation({1, 1, 1});
        ASSERT_TRUE(identity.inverse(inverse, 1e-12));
        // To the bit, as elimination finds it: every zero positive.
        EXPECT_EQ(std::memcmp(inverse.entry, AcGeMatrix3d::kIdentity.entry, sizeof inverse.entry), 0);
        AcGeMatrix3d untouched = AcGeMatrix3d::translation({1, 1, 1});
        // The determinant is 1, and a tolerance of 1.0 refuses it: it has to exceed the tolerance,
        // not merely reach it.
        EXPECT_FALSE(identity.inverse(untouched, 1.0));
        EXPECT_TRUE(untouched.isEqualTo(AcGeMatrix3d::translation({1, 1, 1})));
    }
}

// Mirroring in a plane negates one axis and in a point three, an odd number, so the sign turns
// negative. The half-turn about a line negates two and stays positive like a rotation.
TEST(Matrix3d, MirroringIsToldByANegativeDeterminant) {
    EXPECT_LT(AcGeMatrix3d::mirroring(AcGePlane::kYZPlane).det(), 0.0);
    EXPECT_LT(AcGeMatrix3d::mirroring(AcGePoint3d::kOrigin).det(), 0.0);
    EXPECT_GT(AcGeMatrix3d::mirroring(AcGeLine3d::kZAxis).det(), 0.0);
    EXPECT_GT(AcGeMatrix3d::rotation(2.0, AcGeVector3d(1, 1, 0)).det(), 0.0);
}

TEST(Matrix3d, WorldToPlaneAndPlaneToWorldAreInverse) {
    const AcGePlane plane(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));  // normal +X
    const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(plane);
    EXPECT_TRUE(NearPoint(Moved({1, 2, 3}, toPlane), {0, 0, 0}));
    // The offset from the plane's origin is (4, 2, 3). Along u = Y it measures 2, along v = Z 3,
    // and along the normal X 4.
    EXPECT_TRUE(NearPoint(Moved({5, 4, 6}, toPlane), {2, 3, 4}));
    EXPECT_TRUE((toPlane * AcGeMatrix3d::planeToWorld(plane)).isEqualTo(AcGeMatrix3d::kIdentity));
    // The normal form uses the arbitrary-axis frame through the origin.
    EXPECT_TRUE(NearPoint(Moved({0, 0, 5}, AcGeMatrix3d::worldToPlane(AcGeVector3d::kZAxis)), {0, 0, 5}));
    // For the normal X the frame's axes are Z × X = Y and X × Y = Z, so world z becomes the
    // plane's second coordinate.
    EXPECT_TRUE(NearPoint(Moved({0, 0, 5}, AcGeMatrix3d::worldToPlane(AcGeVector3d::kXAxis)), {0, 5, 0}));
}

TEST(Matrix3d, AlignCoordSysCarriesOneFrameOntoAnother) {
    const AcGeMatrix3d m =
        AcGeMatrix3d::alignCoordSys({1, 0, 0}, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis,
                                    {0, 0, 5}, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis);
    EXPECT_TRUE(NearPoint(Moved({1, 0, 0}, m), {0, 0, 5}));
    // The offset (1, 3, 4) in the first frame is laid along Y, Z and X of the second: (4, 1, 3),
    // plus its origin (0, 0, 5).
    EXPECT_TRUE(NearPoint(Moved({2, 3, 4}, m), {4, 1, 8}));
    AcGeVector3d x = AcGeVector3d::kXAxis;
    // A vector has no place, so the shift between the two origins does not touch it.
    EXPECT_TRUE(NearVector(x.transformBy(m), AcGeVector3d::kYAxis));
}

TEST(Matrix2d, BuildersAndInverse) {
    AcGePoint2d p(2, 1);
    EXPECT_TRUE(NearPoint2d(p.transformBy(AcGeMatrix2d::rotation(pi / 2, {1, 1})), {1, 2}));
    AcGePoint2d q(3, 0);
    // Mirroring in the line y = x swaps the coordinates.
    EXPECT_TRUE(NearPoint2d(q.transformBy(AcGeMatrix2d::mirroring(AcGeLine2d({0, 0}, AcGeVector2d(1, 1)))), {0, 3}));
    const AcGeMatrix2d m = AcGeMatrix2d::translation({4, 5}) * AcGeMatrix2d::scaling(2.0, {1, 0});
    EXPECT_TRUE((m * m.inverse()).isEqualTo(AcGeMatrix2d::kIdentity));
    // Scaling by 0 squeezes everything into one point, so there is no inverse.
    EXPECT_THROW(AcGeMatrix2d::scaling(0.0).inverse(), std::domain_error);
}
