/*
 * Checks planes: building them, measuring and projecting points, cutting lines and other planes,
 * comparing under a tolerance and transforming. A plane has a side, given by its normal, and
 * signed distances and mirroring depend on it, while parallel and coplanar tests ignore it. The
 * last test asks for exact equality, where the others accept small differences.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <stdexcept>

#include "acge/linear_ent3d.h"
#include "acge/matrix3d.h"
#include "acge/plane.h"
#include "ge_matchers.h"

using arx_test::NearPoint;
using arx_test::NearVector;

TEST(Plane, ThreePointFormTakesItsNormalFromTheTwoAxes) {
    // The middle point is the origin and the outer two give the axes: (1, 0, 0) × (0, 2, 0) points
    // along +Z.
    const AcGePlane plane(AcGePoint3d(1, 0, 5), AcGePoint3d(0, 0, 5), AcGePoint3d(0, 2, 5));
    EXPECT_TRUE(NearVector(plane.normal(), AcGeVector3d::kZAxis));
    EXPECT_TRUE(NearPoint(plane.pointOnPlane(), {0, 0, 5}));
    // Negative because z = 2 lies below z = 5, on the side the normal faces away from.
    EXPECT_DOUBLE_EQ(plane.signedDistanceTo({3, 3, 2}), -3.0);
    EXPECT_DOUBLE_EQ(plane.distanceTo({3, 3, 2}), 3.0);
    EXPECT_TRUE(NearPoint(plane.closestPointTo({3, 3, 2}), {3, 3, 5}));
    // Points on one line leave the cross product zero, and so does the zero vector below as a
    // normal: neither fixes a plane.
    EXPECT_THROW(AcGePlane(AcGePoint3d(1, 0, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)), std::invalid_argument);
    EXPECT_THROW(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kIdentity), std::invalid_argument);
}

TEST(Plane, PointProjectionsOntoThePlane) {
    const AcGePlane plane({0, 0, 1}, AcGeVector3d::kZAxis);
    const AcGePoint3d p(2, 3, 5);
    EXPECT_TRUE(NearPoint(p.orthoProject(plane), {2, 3, 1}));
    // From z = 5 down to z = 1 takes four steps of (1, 0, -1), which carry x from 2 to 6.
    EXPECT_TRUE(NearPoint(p.project(plane, {1, 0, -1}), {6, 3, 1}));
    // A direction along the plane never reaches it: the point is returned unchanged.
    EXPECT_TRUE(NearPoint(p.project(plane, {1, 0, 0}), p));
}

TEST(Plane, IntersectsLinesSegmentsAndPlanes) {
    const AcGePlane plane({0, 0, 1}, AcGeVector3d::kZAxis);
    AcGePoint3d hit;
    EXPECT_TRUE(plane.intersectWith(AcGeLine3d({1, 1, 0}, AcGeVector3d(1, 0, 1)), hit));
    EXPECT_TRUE(NearPoint(hit, {2, 1, 1}));
    EXPECT_FALSE(plane.intersectWith(AcGeLineSeg3d({0, 0, 2}, {0, 0, 3}), hit));
    // Ending exactly on the plane counts as a hit; the segment before stops one unit above it.
    EXPECT_TRUE(plane.intersectWith(AcGeLineSeg3d({0, 0, 2}, {0, 0, 1}), hit));
    EXPECT_FALSE(plane.intersectWith(AcGeLine3d({0, 0, 0}, AcGeVector3d::kXAxis), hit));

    AcGeLine3d line;
    ASSERT_TRUE(plane.intersectWith(AcGePlane({3, 0, 0}, AcGeVector3d::kXAxis), line));
    EXPECT_TRUE(line.isOn({3, 7, 1}));
    // The planes z = 1 and x = 3 share a line along Y. The check accepts either sense of its
    // direction.
    EXPECT_TRUE(line.direction().isParallelTo(AcGeVector3d::kYAxis));
    EXPECT_FALSE(plane.intersectWith(AcGePlane({0, 0, 4}, -AcGeVector3d::kZAxis), line));
}

TEST(Plane, RelationsUseTheVectorTolerance) {
    const AcGePlane xy = AcGePlane::kXYPlane;
    // The first number bounds distances between points, the second differences between directions.
    const AcGeTol loose(1.0, 0.001);
    // The normal leans by 0.0005, within 0.001. The height of 9 plays no part in being parallel.
    EXPECT_TRUE(xy.isParallelTo(AcGePlane({0, 0, 9}, AcGeVector3d(0.0005, 0, 1)), loose));
    EXPECT_FALSE(xy.isParallelTo(AcGePlane({0, 0, 9}, AcGeVector3d(0.0005, 0, 1))));
    EXPECT_TRUE(xy.isPerpendicularTo(AcGePlane::kYZPlane));
    // The offset of 0.5 passes under the point tolerance of 1.0, and the opposite normal is no
    // obstacle.
    EXPECT_TRUE(xy.isCoplanarTo(AcGePlane({0, 0, 0.5}, -AcGeVector3d::kZAxis), loose));
    EXPECT_FALSE(xy.isCoplanarTo(AcGePlane({0, 0, 0.5}, -AcGeVector3d::kZAxis)));
}

TEST(Plane, TransformsCarryTheSideTheNormalFaces) {
    AcGePlane plane({0, 0, 1}, AcGeVector3d::kZAxis);
    plane.transformBy(AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kXAxis));
    // The quarter turn about X takes +Z to -Y and the point (0, 0, 1) to (0, -1, 0), so the plane
    // is now y = -1.
    EXPECT_TRUE(NearVector(plane.normal(), -AcGeVector3d::kYAxis));
    EXPECT_TRUE(plane.isOn({5, -1, 7}));

    // Mirrored in z = 0, the plane z = 1 facing up becomes z = -1 facing down.
    AcGePlane cut({0, 0, 1}, AcGeVector3d::kZAxis);
    cut.transformBy(AcGeMatrix3d::mirroring(AcGePlane::kXYPlane));
    EXPECT_TRUE(NearVector(cut.normal(), -AcGeVector3d::kZAxis));
    // From z = -1, going down is the positive side, so z = -3 is 2 in front.
    EXPECT_DOUBLE_EQ(cut.signedDistanceTo({0, 0, -3}), 2.0);

    cut.reverseNormal();
    EXPECT_TRUE(NearVector(cut.normal(), AcGeVector3d::kZAxis));
    AcGePoint3d origin;
    AcGeVector3d u, v;
    cut.getCoordSystem(origin, u, v);
    // After reversing, the axes must still form a right-handed frame with the new normal, so
    // reversing has to change them as well.
    EXPECT_TRUE(NearVector(u.crossProduct(v), cut.normal()));
}

// A plane filed by its normal and read back is the plane written: a normal already of
// unit length is kept, not normalised again (which here would move its last bit).
TEST(Plane, KeepsANormalOfUnitLengthAsGiven) {
    const AcGeVector3d unit(-0.7614177612776886, 0.5278103093734564, -0.3763765005017834);
    // Confirms that normalising this vector really alters x; without that, the exact comparisons
    // below would prove nothing.
    ASSERT_NE(unit.normal().x, unit.x);
    const AcGePlane plane(AcGePoint3d::kOrigin, unit);
    EXPECT_EQ(plane.normal().x, unit.x);
    EXPECT_EQ(plane.normal().y, unit.y);
    EXPECT_EQ(plane.normal().z, unit.z);
    // A normal that is not of unit length is still normalised.
    EXPECT_EQ(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d(0, 0, 2)).normal(), AcGeVector3d::kZAxis);
}
