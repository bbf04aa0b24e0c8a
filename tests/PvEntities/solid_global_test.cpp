#include "PvEntities/SolidGlobal.h"
#include "PvSolids/SolidFactory.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acsolid/region.h"
#include "acsolid/solid3d.h"
#include "entities_fixture.h"

namespace {

TEST(SolidGlobalTest, ExtentsAndHeightRanges) {
    AcGePoint3dArray points;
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
    EXPECT_EQ(low, 1e10);
    EXPECT_EQ(high, -1e10);

    AcDb3dSolid box, raised;
    box.createBox(2, 2, 4);
    raised.createBox(2, 2, 2);
    raised.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 10)));
    ASSERT_TRUE(CSolidGlobal::GetSolidHeightExtent(&box, low, high));
    EXPECT_NEAR(low, -2, 1e-9);
    AcArray<AcDb3dSolid*> solids;
    EXPECT_FALSE(CSolidGlobal::GetSolidsHeightExtent(solids, low, high));
    solids.append(&box);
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
    AcDbExtents box;
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].z, 5, 1e-9);
        box.addPoint(corners[i]);
    }
    EXPECT_NEAR(box.maxPoint().x - box.minPoint().x, 210, 1e-9);
    EXPECT_NEAR(box.maxPoint().y - box.minPoint().y, 220, 1e-9);
    EXPECT_NEAR(box.minPoint().x, -100, 1e-9);
}

using ExtrudeTest = EntitiesFixture;

TEST_F(ExtrudeTest, PlainRegionsSweepAlongAPathInModelSpace) {
    AcDbPolyline square;
    for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(1, 1), AcGePoint2d(0, 1)}) {
        square.addVertexAt(square.numVerts(), p);
    }
    square.setClosed(true);
    AcDbVoidPtrArray curves, regions;
    curves.append(&square);
    ASSERT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
    std::unique_ptr<AcDbRegion> region(static_cast<AcDbRegion*>(regions[0]));

    auto* path = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 10));
    AcDb3dSolid solid;
    ASSERT_EQ(CSolidGlobal::ExtrudeAlongCurve(region.get(), path, &solid), Acad::eOk);
    const AcDbObjectId pathId = path->objectId();
    EXPECT_FALSE(pathId.isNull());
    EXPECT_TRUE(CSolidGlobal::ReleaseExtrudePath(path));
    EXPECT_TRUE(pathId.isErased());
    double low = 0, high = 0;
    ASSERT_TRUE(CSolidGlobal::GetSolidHeightExtent(&solid, low, high));
    EXPECT_NEAR(high - low, 10, 1e-9);

    // A light region sweeps along a free path, which is then deleted.
    PVRegion light;
    ASSERT_EQ(light.booleanOper(AcDb::kBoolUnite, region.get()), Acad::eOk);
    auto* free = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 3));
    AcDb3dSolid lightSolid;
    ASSERT_EQ(CSolidGlobal::ExtrudeAlongCurve(&light, free, &lightSolid), Acad::eOk);
    EXPECT_TRUE(free->objectId().isNull());
    EXPECT_TRUE(CSolidGlobal::ReleaseExtrudePath(free));
    EXPECT_EQ(CSolidGlobal::ExtrudeAlongCurve(nullptr, nullptr, &solid), Acad::eInvalidInput);
}

}  // namespace
