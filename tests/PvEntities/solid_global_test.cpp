/*
 * Tests the geometry helpers behind solid building: extents of points, height ranges of solids,
 * the rectangle a plane needs to span a box, and sweeping a region along a path. A sweep and the
 * release of its path go together, and what release does depends on whether the path is in a
 * drawing. The sweep tests therefore need the fixture's database, while the others run on free
 * objects.
 */
#include "PvEntities/SolidGlobal.h"
#include "PvSolids/SolidFactory.h"
#include "acdb/block_table.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acsolid/region.h"
#include "acsolid/solid3d.h"
#include "entities_fixture.h"

namespace {

TEST(SolidGlobalTest, ExtentsAndHeightRanges) {
    AcGePoint3dArray points;
    // The odd starting box shows two things: a failed call leaves it untouched, and a successful
    // one replaces it instead of growing it, or the maximum would stay at 8.
    AcDbExtents extents(AcGePoint3d(7, 7, 7), AcGePoint3d(8, 8, 8));
    EXPECT_EQ(CSolidGlobal::GetExtentsFromPoints(points, extents), Acad::eInvalidInput);
    EXPECT_EQ(extents.minPoint(), AcGePoint3d(7, 7, 7));
    points.append(AcGePoint3d(1, 5, 0));
    points.append(AcGePoint3d(3, 2, 7));
    ASSERT_EQ(CSolidGlobal::GetExtentsFromPoints(points, extents), Acad::eOk);
    EXPECT_EQ(extents.minPoint(), AcGePoint3d(1, 2, 0));
    EXPECT_EQ(extents.maxPoint(), AcGePoint3d(3, 5, 7));

    double low = 0, high = 0;
    EXPECT_FALSE(CSolidGlobal::GetSolidHeightExtent(nullptr, low, high));
    // Failure still writes the outputs, as an inverted range with low above high. Callers have to
    // test the result before using the numbers.
    EXPECT_EQ(low, 1e10);
    EXPECT_EQ(high, -1e10);

    AcDb3dSolid box, raised;
    // createBox centres the box on the origin, so height 4 spans -2 to 2. The raised box spans -1
    // to 1 and, lifted by 10, 9 to 11.
    box.createBox(2, 2, 4);
    raised.createBox(2, 2, 2);
    raised.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 10)));
    ASSERT_TRUE(CSolidGlobal::GetSolidHeightExtent(&box, low, high));
    EXPECT_NEAR(low, -2, 1e-9);
    AcArray<AcDb3dSolid*> solids;
    EXPECT_FALSE(CSolidGlobal::GetSolidsHeightExtent(solids, low, high));
    solids.append(&box);
    // A null entry in the list is passed over; the joint range is still -2 to 11.
    solids.append(nullptr);
    solids.append(&raised);
    ASSERT_TRUE(CSolidGlobal::GetSolidsHeightExtent(solids, low, high));
    EXPECT_NEAR(low, -2, 1e-9);
    EXPECT_NEAR(high, 11, 1e-9);
}

TEST(SolidGlobalTest, BoxPlaneRectangleCoversTheBoxWithAMargin) {
    AcGePoint3dArray corners;
    ASSERT_TRUE(CSolidGlobal::BoxPlaneInter(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 20, 30),
                                            AcGePlane(AcGePoint3d(0, 0, 5), AcGeVector3d::kZAxis), corners));
    ASSERT_EQ(corners.length(), 4);
    // A new extents object is empty, so it ends up as the bounds of just the four corners.
    AcDbExtents box;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].z, 5, 1e-9);
        box.addPoint(corners[i]);
    }
    // The margin is 100 on each side: 10 + 200 = 210 along x, 20 + 200 = 220 along y, starting at
    // 0 - 100 = -100.
    EXPECT_NEAR(box.maxPoint().x - box.minPoint().x, 210, 1e-9);
    EXPECT_NEAR(box.maxPoint().y - box.minPoint().y, 220, 1e-9);
    EXPECT_NEAR(box.minPoint().x, -100, 1e-9);
}

using ExtrudeTest = EntitiesFixture;

// A path is swept where it is, in every solid mode: a free one never goes into the
// drawing, even while model space is open (as a listing command or the saver has it).
TEST_F(ExtrudeTest, RegionsSweepAlongAFreePathLeftOutOfTheDrawing) {
    AcDbPolyline square;
    for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(1, 1), AcGePoint2d(0, 1)}) {
        square.addVertexAt(square.numVerts(), p);
    }
    square.setClosed(true);
    AcDbVoidPtrArray curves, regions;
    curves.append(&square);
    ASSERT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
    // The regions that createFromCurves returns belong to the caller, so the one made from the
    // single square is put in a unique_ptr.
    std::unique_ptr<AcDbRegion> region(static_cast<AcDbRegion*>(regions[0]));
    // A union takes the other region's area: the light region unites a copy.
    PVRegion light;
    std::unique_ptr<AcDbRegion> copy(AcDbRegion::cast(region->clone()));
    ASSERT_EQ(light.booleanOper(AcDb::kBoolUnite, copy.get()), Acad::eOk);

    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db_->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    for (const AcDbRegion* source :
         {static_cast<const AcDbRegion*>(region.get()), static_cast<const AcDbRegion*>(&light)}) {
        // Each pass needs a new path, because the release below disposes of it.
        auto* path = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 10));
        AcDb3dSolid solid;
        ASSERT_EQ(CSolidGlobal::ExtrudeAlongCurve(source, path, &solid), Acad::eOk);
        EXPECT_TRUE(path->objectId().isNull());
        EXPECT_TRUE(CSolidGlobal::ReleaseExtrudePath(path));
        double low = 0, high = 0;
        ASSERT_TRUE(CSolidGlobal::GetSolidHeightExtent(&solid, low, high));
        EXPECT_NEAR(high - low, 10, 1e-9);
    }
    EXPECT_TRUE(space->entityIds().empty());
    space->close();

    // A path that is in the drawing is erased on release.
    auto* drawn = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 3));
    const AcDbObjectId drawnId = append(drawn);
    ASSERT_EQ(acdbOpenObject(drawn, drawnId, AcDb::kForRead), Acad::eOk);
    AcDb3dSolid solid;
    EXPECT_EQ(CSolidGlobal::ExtrudeAlongCurve(region.get(), drawn, &solid), Acad::eOk);
    // The path is closed before release because erasing needs it open for write, which the read
    // open would block. The pointer stays usable, since the database owns the line.
    drawn->close();
    EXPECT_TRUE(CSolidGlobal::ReleaseExtrudePath(drawn));
    EXPECT_TRUE(drawnId.isErased());
    AcDb3dSolid unused;
    EXPECT_EQ(CSolidGlobal::ExtrudeAlongCurve(nullptr, nullptr, &unused), Acad::eInvalidInput);
}

}  // namespace
