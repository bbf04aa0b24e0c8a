#pragma once
// Shapes the solid tests start from: outlines as polylines and the regions they make.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "acdbgeom/polyline.h"
#include "acsolid/solid3d.h"

namespace solid_test {

struct Vertex {
    double x, y, bulge = 0.0;
};

// A closed polyline through the vertices, in the plane of normal through the origin.
inline std::unique_ptr<AcDbPolyline> Outline(const std::vector<Vertex>& vertices,
                                             const AcGeVector3d& normal = AcGeVector3d::kZAxis) {
    auto pline = std::make_unique<AcDbPolyline>();
    for (const Vertex& v : vertices) pline->addVertexAt(pline->numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
    pline->setClosed(true);
    pline->setNormal(normal);
    return pline;
}

// A width x height rectangle centred at (cx, cy) of the XY plane.
inline std::unique_ptr<AcDbPolyline> Rectangle(double width, double height, double cx = 0, double cy = 0) {
    return Outline({{cx - width / 2, cy - height / 2},
                    {cx + width / 2, cy - height / 2},
                    {cx + width / 2, cy + height / 2},
                    {cx - width / 2, cy + height / 2}});
}

// The one region the curves make (the test fails when they make another count).
inline std::unique_ptr<AcDbRegion> RegionOf(const std::vector<const AcDbCurve*>& curves) {
    AcDbVoidPtrArray input, regions;
    for (const AcDbCurve* curve : curves) input.append(const_cast<AcDbCurve*>(curve));
    EXPECT_EQ(AcDbRegion::createFromCurves(input, regions), Acad::eOk);
    EXPECT_EQ(regions.length(), 1);
    for (int i = 1; i < regions.length(); ++i) delete static_cast<AcDbRegion*>(regions[i]);
    return std::unique_ptr<AcDbRegion>(regions.isEmpty() ? nullptr : static_cast<AcDbRegion*>(regions[0]));
}

inline std::unique_ptr<AcDbRegion> RegionOf(const AcDbCurve& curve) { return RegionOf({&curve}); }

// An x by y by z box centred at the point.
inline std::unique_ptr<AcDb3dSolid> Box(double x, double y, double z, const AcGeVector3d& at = {0, 0, 0}) {
    auto box = std::make_unique<AcDb3dSolid>();
    EXPECT_EQ(box->createBox(x, y, z), Acad::eOk);
    box->transformBy(AcGeMatrix3d::translation(at));
    return box;
}

inline double AreaOf(const AcDb3dSolid& solid) {
    double area = -1.0;
    EXPECT_EQ(solid.getArea(area), Acad::eOk);
    return area;
}

inline double AreaOf(const AcDbRegion& region) {
    double area = -1.0;
    EXPECT_EQ(region.getArea(area), Acad::eOk);
    return area;
}

inline AcDbExtents ExtentsOf(const AcDbEntity& entity) {
    AcDbExtents extents;
    EXPECT_EQ(entity.getGeomExtents(extents), Acad::eOk);
    return extents;
}

}  // namespace solid_test

// Extents compared corner by corner within 1e-6.
#define EXPECT_EXTENTS(extents, x0, y0, z0, x1, y1, z1)     \
    do {                                                    \
        const AcDbExtents solidTestBox = (extents);         \
        EXPECT_NEAR(solidTestBox.minPoint().x, (x0), 1e-6); \
        EXPECT_NEAR(solidTestBox.minPoint().y, (y0), 1e-6); \
        EXPECT_NEAR(solidTestBox.minPoint().z, (z0), 1e-6); \
        EXPECT_NEAR(solidTestBox.maxPoint().x, (x1), 1e-6); \
        EXPECT_NEAR(solidTestBox.maxPoint().y, (y1), 1e-6); \
        EXPECT_NEAR(solidTestBox.maxPoint().z, (z1), 1e-6); \
    } while (false)
