/*
 * Checks polyline offsets, region building, solid booleans, plane proximity and mirror detection
 * against areas, volumes and extents worked out by hand. The shapes are built in memory and are
 * not added to a drawing. Regions and offset outlines come back as raw pointers, which the tests
 * wrap in unique_ptr at once. The solid booleans work the other way round: they take the operand
 * pointer by reference, consume the solid and leave the pointer null. Tables of cases run under
 * SCOPED_TRACE so that a failure names its case.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "PvSolids/SolidFactory.h"
#include "PvToolbox/PVToolKit.h"
#include "PvToolbox/SolidTools.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acsolid/region.h"
#include "acsolid/solid3d.h"
#include "toolbox_fixture.h"

namespace {

// The corners run counter-clockwise from the origin, and reversing the list gives the same shape
// clockwise. The outline has four vertices; the closed flag supplies the last side, so the first
// corner is not repeated.
std::unique_ptr<AcDbPolyline> rectangle(double width, double height, bool clockwise) {
    auto outline = std::make_unique<AcDbPolyline>();
    std::vector<AcGePoint2d> corners = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    if (clockwise) std::reverse(corners.begin(), corners.end());
    for (const AcGePoint2d& p : corners) outline->addVertexAt(outline->numVerts(), p);
    outline->setClosed(true);
    return outline;
}

// The region must not be null. A failing getArea is recorded but does not stop the test, because
// the ASSERT macros work only in functions returning void.
double areaOf(const AcDbRegion* region) {
    double area = 0;
    EXPECT_EQ(region->getArea(area), Acad::eOk);
    return area;
}

TEST(PolyOffsetTest, GrowsOutwardsKeepingTheVertexCount) {
    // A positive distance has to mean outwards for both directions, so the sign cannot simply
    // follow the side on which the vertices run.
    for (bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        const auto outline = rectangle(10, 4, clockwise);
        std::unique_ptr<AcDbPolyline> grown(PVToolKit::GetPolyOffset(outline.get(), 1));
        ASSERT_NE(grown, nullptr);
        EXPECT_EQ(grown->numVerts(), outline->numVerts());
        AcDbExtents box;
        ASSERT_EQ(grown->getGeomExtents(box), Acad::eOk);
        // The 10 x 4 outline grown by 1 spans (-1, -1) to (11, 5). Checking the left and the top
        // side shows that the shape grew both ways and was not merely shifted.
        EXPECT_NEAR(box.minPoint().x, -1, 1e-9);
        EXPECT_NEAR(box.maxPoint().y, 5, 1e-9);
    }
    EXPECT_EQ(PVToolKit::GetPolyOffset(nullptr, 1), nullptr);
}

TEST(PolyOffsetTest, ACircleOfTwoHalvesGrowsOutwardsWhicheverWayItRuns) {
    // A bulge is the tangent of a quarter of the arc's angle, so 1 and -1 are half circles, run
    // counter-clockwise and clockwise. Two of them between x = -50 and x = 50 close into a circle
    // of radius 50 about the origin.
    for (double bulge : {1.0, -1.0}) {
        SCOPED_TRACE(bulge);
        AcDbPolyline circle;
        circle.addVertexAt(0, AcGePoint2d(-50, 0), bulge);
        circle.addVertexAt(1, AcGePoint2d(50, 0), bulge);
        circle.setClosed(true);
        std::unique_ptr<AcDbPolyline> grown(PVToolKit::GetPolyOffset(&circle, 2));
        ASSERT_NE(grown, nullptr);
        AcDbExtents box;
        ASSERT_EQ(grown->getGeomExtents(box), Acad::eOk);
        // The radius becomes 50 + 2 = 52. The outline has no vertex at its top, so the y value is
        // right only if the segments are still arcs after the offset.
        EXPECT_NEAR(box.maxPoint().x, 52, 1e-9);
        EXPECT_NEAR(box.maxPoint().y, 52, 1e-9);
    }
}

TEST(RegionToolTest, RegionsOfEachSolidModeKind) {
    const auto outline = rectangle(10, 4, false);
    struct Case {
        SolidFactory::Mode mode;
        AcRxClass* kind;
    };
    // The mode passed in decides which region class is made. The test compares isA with the exact
    // class, so a region of another class in the same family would fail even with the right area.
    const Case cases[] = {{SolidFactory::kHostSolid, AcDbRegion::desc()},
                          {SolidFactory::kFacetBody, AsdkRegion::desc()},
                          {SolidFactory::kLightBody, PVRegion::desc()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        std::unique_ptr<AcDbRegion> region(PVToolKit::FormRegionFromPoly(outline.get(), &c.mode));
        ASSERT_NE(region, nullptr);
        EXPECT_EQ(region->isA(), c.kind);
        EXPECT_NEAR(areaOf(region.get()), 40, 1e-6);
    }

    std::unique_ptr<AcDbRegion> ring(PVToolKit::GetPolyOffsetRegion(outline.get(), 0.01));
    ASSERT_NE(ring, nullptr);
    // The ring is the grown rectangle less the original: 10.02 x 4.02 - 40 = 0.2804. This includes
    // four square corners of 0.01 x 0.01; rounded corners would fall short by about 0.00009, which
    // the tolerance of 1e-6 still detects.
    EXPECT_NEAR(areaOf(ring.get()), 10.02 * 4.02 - 40, 1e-6);

    const AcDbLine edge(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    std::unique_ptr<AcDbRegion> strip(PVToolKit::GetRegionByCurveOffset(&edge, 0.02, AcGeVector3d::kZAxis));
    ASSERT_NE(strip, nullptr);
    // A straight edge gives a plain rectangle, 10 x 0.02 = 0.2.
    EXPECT_NEAR(areaOf(strip.get()), 0.2, 1e-9);
    AcDbExtents box;
    strip->getGeomExtents(box);
    EXPECT_NEAR(box.maxPoint().y, 0.02, 1e-9);  // on the inner (left) side of the edge
}

// The coat of a round section or a rounded corner: a strip inside the arc, as wide as
// asked, over the arc's whole sweep.
TEST(RegionToolTest, StripAlongAnArcEdge) {
    const struct {
        const char* name;
        double radius, start, end, width;
    } cases[] = {
        {"half of a round bar", 6, 0, M_PI, 0.02},
        {"quarter of a fillet", 5, M_PI / 2, M_PI, 0.02},
        {"arc narrower than the strip", 0.01, 0, M_PI, 0.02},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AcDbArc arc(AcGePoint3d(100, 50, 0), c.radius, c.start, c.end);
        std::unique_ptr<AcDbRegion> strip(PVToolKit::GetRegionByCurveOffset(&arc, c.width, AcGeVector3d::kZAxis));
        ASSERT_NE(strip, nullptr);
        // The strip's second radius lies inside the arc while there is room: 6 - 0.02 = 5.98. With
        // radius 0.01 and width 0.02 it would be negative, so the strip is expected outside
        // instead, reaching 0.01 + 0.02 = 0.03.
        const double other = c.radius > c.width ? c.radius - c.width : c.radius + c.width;
        const double sweep = c.end - c.start;
        // This is the area between two arcs of equal sweep. For the half round bar it is pi / 2 x
        // (36 - 35.7604), about 0.376. The absolute value covers the narrow arc, where the second
        // radius is the larger one.
        EXPECT_NEAR(areaOf(strip.get()), sweep / 2 * std::abs(c.radius * c.radius - other * other), 1e-9);
        AcDbExtents box;
        strip->getGeomExtents(box);
        // The arc's centre is at y = 50, so nothing may rise above 50 plus the larger of the two
        // radii.
        EXPECT_LE(box.maxPoint().y, 50 + std::max(c.radius, other) + 1e-9);
    }
}

TEST(RegionToolTest, RegionOfAnOutlineWithTheReasonOfAFailure) {
    const auto closed = rectangle(10, 4, false);
    auto open = rectangle(10, 4, false);
    // The corners stay the same and only the closing side is missing, so the result depends on
    // closedOnly alone.
    open->setClosed(false);
    // Three points on one line pass the closed check but enclose nothing, which separates status 2
    // from status 1.
    AcDbPolyline flat;
    for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(5, 0), AcGePoint2d(10, 0)})
        flat.addVertexAt(flat.numVerts(), p);
    flat.setClosed(true);
    // Status 0 comes with a region, 1 means the outline is null or open where a closed one is
    // demanded, and 2 means it encloses no area.
    struct Case {
        const char* name;
        const AcDbPolyline* outline;
        bool closedOnly;
        int status;
        double area;
    };
    const Case cases[] = {
        {"closed", closed.get(), true, 0, 40},    {"open, taken as closed", open.get(), false, 0, 40},
        {"open refused", open.get(), true, 1, 0}, {"none", nullptr, true, 1, 0},
        {"no area", &flat, true, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects -1, so a call that leaves the status unwritten fails.
        int status = -1;
        std::unique_ptr<AcDbRegion> region(PVToolKit::FormRegionFromPoly(c.outline, c.closedOnly, status));
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(region != nullptr, c.status == 0);
        if (region) {
            EXPECT_NEAR(areaOf(region.get()), c.area, 1e-6);
        }
    }
}

TEST(SolidToolTest, BooleansConsumeTheSecondSolid) {
    auto* result = new AcDb3dSolid();
    result->createBox(10, 10, 10);
    AcDb3dSolid* piece = new AcDb3dSolid();
    piece->createBox(10, 10, 10);
    // Moving the second box by half its width makes the two overlap, so the union is 10 + 5 = 15
    // long in x instead of 20.
    piece->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0)));
    // The starting value differs from eOk, so the check below passes only if the call writes the
    // status.
    Acad::ErrorStatus status = Acad::eNotApplicable;
    EXPECT_TRUE(SolidUnite(result, piece, &status));
    EXPECT_EQ(status, Acad::eOk);
    EXPECT_EQ(piece, nullptr);
    AcDbExtents box;
    result->getGeomExtents(box);
    EXPECT_NEAR(box.maxPoint().x - box.minPoint().x, 15, 1e-6);

    AcDb3dSolid* hole = new AcDb3dSolid();
    // At 20 high against the result's 10, the tool passes right through and leaves a hole open at
    // both ends.
    hole->createBox(2, 2, 20);
    EXPECT_TRUE(SolidSubtract1(result, hole));
    EXPECT_EQ(hole, nullptr);

    AcGePoint3dArray vertices;
    EXPECT_TRUE(CPvBrep::GetSolidVertices(result, vertices));
    EXPECT_FALSE(vertices.isEmpty());
    AcDb3dSolid* none = nullptr;
    // Even when there is no target to unite with, the operand is consumed. Callers therefore must
    // not delete it after a failure either.
    AcDb3dSolid* extra = new AcDb3dSolid();
    EXPECT_FALSE(SolidUnite(none, extra, &status));
    EXPECT_EQ(extra, nullptr);
    EXPECT_FALSE(CPvBrep::GetSolidVertices(nullptr, vertices));
    // The first operand stays with the caller, who has to delete it.
    delete result;
}

TEST(SolidToolTest, BooleansOfAListConsumeEveryPieceOnce) {
    // createBox centres the solid on the origin, so x is the position of the cube's centre.
    const auto box = [](double size, double x) {
        auto* solid = new AcDb3dSolid();
        solid->createBox(size, size, size);
        solid->transformBy(AcGeMatrix3d::translation(AcGeVector3d(x, 0, 0)));
        return solid;
    };
    const auto volumeOf = [](const AcDb3dSolid* solid) {
        double volume = 0;
        AcGePoint3d centroid;
        EXPECT_EQ(solid->getMassProp(volume, centroid), Acad::eOk);
        return volume;
    };
    // Null entries, a piece named twice and the result itself among the pieces are
    // passed over; each piece is deleted once (a sanitizer build sees a second delete).
    AcDb3dSolid* result = box(10, 0);
    AcDb3dSolid* twice = box(10, 5);
    AcArray<AcDb3dSolid*> pieces{twice, nullptr, box(10, 10), twice, result};
    Acad::ErrorStatus status = Acad::eNotApplicable;
    EXPECT_TRUE(SolidUniteAll(result, pieces, &status));
    EXPECT_EQ(status, Acad::eOk);
    EXPECT_TRUE(pieces.isEmpty());
    // The cubes span x from -5 to 5, 0 to 10 and 5 to 15. Their union runs from -5 to 15 with a 10
    // x 10 section, so its volume is 20 x 100 = 2000, overlaps counted once.
    EXPECT_NEAR(volumeOf(result), 2000.0, 1e-9);

    // The small cubes span x from -3 to -1 and from 5 to 7, both wholly inside the result and
    // apart from each other, so each removes 2 x 2 x 2 = 8.
    AcArray<AcDb3dSolid*> holes{box(2, -2), box(2, 6)};
    EXPECT_TRUE(SolidSubtractAll(result, holes));
    EXPECT_TRUE(holes.isEmpty());
    EXPECT_NEAR(volumeOf(result), 2000.0 - 16.0, 1e-9);

    // An empty list counts as success and needs no special handling by the caller.
    AcArray<AcDb3dSolid*> none;
    EXPECT_TRUE(SolidSubtractAll(result, none));
    AcDb3dSolid* missing = nullptr;
    // Without a target the call fails, yet the pieces are still consumed and the list emptied, so
    // no pointer to a deleted solid remains in it.
    AcArray<AcDb3dSolid*> orphans{box(1, 0)};
    EXPECT_FALSE(SolidUniteAll(missing, orphans, &status));
    EXPECT_EQ(status, Acad::eInvalidInput);
    EXPECT_TRUE(orphans.isEmpty());
    delete result;
}

TEST(GeRelationTest, PointsAndExtentsNearAPlane) {
    // With the limits -1 and 2 the plane at z = 10 becomes a slab from z = 9 to z = 12. Points at
    // 0 and 30 count as near although neither is in the slab, because together they straddle it; 8
    // and 13 each miss it by 1.
    const AcGePlane floor(AcGePoint3d(0, 0, 10), AcGeVector3d::kZAxis);
    struct Case {
        const char* what;
        std::vector<AcGePoint3d> points;
        bool near;
    };
    const Case cases[] = {
        {"inside the box", {{0, 0, 11}}, true},
        {"on both sides", {{0, 0, 0}, {0, 0, 30}}, true},
        {"all below", {{0, 0, 0}, {0, 0, 8}}, false},
        {"all above", {{0, 0, 13}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AcGePoint3dArray points;
        AcDbExtents box;
        // The same points go into an array and a box, so both functions must give the same answer
        // for each case.
        for (const AcGePoint3d& p : c.points) {
            points.append(p);
            box.addPoint(p);
        }
        EXPECT_EQ(GeRelation::IsPointsInterPlaneBox(points, floor, -1, 2), c.near);
        EXPECT_EQ(GeRelation::IsExtentInterPlaneBox(box, floor, -1, 2), c.near);
    }
}

TEST(MirrorTest, TellsMatricesThatTurnSpaceOver) {
    // Identity and rotation keep the handedness of space, while a mirroring reverses it and so has
    // a negative determinant.
    EXPECT_FALSE(PVToolKit::IsMatrixContainMirror(AcGeMatrix3d::kIdentity));
    EXPECT_FALSE(PVToolKit::IsMatrixContainMirror(AcGeMatrix3d::rotation(1.0, AcGeVector3d::kZAxis)));
    EXPECT_TRUE(PVToolKit::IsMatrixContainMirror(
        AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis))));
}

// Makes a cube of the given size centred at the given point, owned by the caller.
std::unique_ptr<AcDb3dSolid> box(double size, const AcGeVector3d& at) {
    auto solid = std::make_unique<AcDb3dSolid>();
    EXPECT_EQ(solid->createBox(size, size, size), Acad::eOk);
    solid->transformBy(AcGeMatrix3d::translation(at));
    return solid;
}

TEST(SolidIntersectTest, TheSharedVolumeOrNull) {
    struct Case {
        const char* name;
        bool withFirst, withSecond;
        AcGeVector3d secondAt;
        double area;  // 0: no solid
        int errors;
    };
    // The shared 5 x 10 x 10 box has a surface of 2 x (50 + 50 + 100) = 400. The error count is
    // the number of missing operands; boxes that do not touch give no solid but also no error.
    const Case cases[] = {
        // A 10 x 10 x 10 box and the same moved by 5 along x share a 5 x 10 x 10 box.
        {"overlapping", true, true, {5, 0, 0}, 400, 0},
        {"apart", true, true, {50, 0, 0}, 0, 0},
        {"no second solid", true, false, {0, 0, 0}, 0, 1},
        {"neither solid", false, false, {0, 0, 0}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first solid is released from its unique_ptr because SolidIntersect consumes it,
        // while the second is only lent and stays owned by the test.
        AcDb3dSolid* first = c.withFirst ? box(10, {0, 0, 0}).release() : nullptr;
        const std::unique_ptr<AcDb3dSolid> second = c.withSecond ? box(10, c.secondAt) : nullptr;
        int errors = -1;
        std::unique_ptr<AcDb3dSolid> common(SolidIntersect(first, second.get(), errors));
        // The first pointer is null afterwards in every case, including those that produce no
        // solid.
        EXPECT_EQ(first, nullptr);
        EXPECT_EQ(errors, c.errors);
        if (c.area == 0) {
            EXPECT_EQ(common, nullptr);
        } else {
            ASSERT_NE(common, nullptr);
            double area = 0;
            ASSERT_EQ(common->getArea(area), Acad::eOk);
            EXPECT_NEAR(area, c.area, 1e-6);
        }
        // A cube of side 10 has a surface of 6 x 100 = 600, so any cut made in the second operand
        // would show here.
        if (second) {
            double area = 0;
            ASSERT_EQ(second->getArea(area), Acad::eOk);
            EXPECT_NEAR(area, 600.0, 1e-6);  // left as it was
        }
    }
}

}  // namespace
