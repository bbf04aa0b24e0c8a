// Sections by planes that lie on a solid's boundary (a plate cut at its own faces) are
// answered from the solid's faces; they must equal the general section's answer, and a
// plane that only looks like a boundary must still get the whole section.

#include <cmath>
#include <functional>
#include <memory>

#include "acge/matrix3d.h"
#include "solid_test_shapes.h"

using namespace solid_test;

namespace {

constexpr double pi = 3.14159265358979323846;

std::unique_ptr<AcDb3dSolid> DrilledBox() {
    auto box = Box(10, 20, 30);
    AcDb3dSolid drill;
    EXPECT_EQ(drill.createFrustum(40, 2, 2, 2), Acad::eOk);
    EXPECT_EQ(box->booleanOper(AcDb::kBoolSubtract, &drill), Acad::eOk);
    return box;
}

// Two boxes in a step: a 20 x 10 x 10 base (z 0..10) and a 10 x 10 x 10 block on its
// left half (z 10..20). The plane z = 10 holds the base's right top face, while the
// solid passes through it on the left.
std::unique_ptr<AcDb3dSolid> Step() {
    auto base = Box(20, 10, 10, {0, 0, 5});
    auto block = Box(10, 10, 10, {-5, 0, 15});
    EXPECT_EQ(base->booleanOper(AcDb::kBoolUnite, block.get()), Acad::eOk);
    return base;
}

// A 200 x 100 x 10 plate turned about an oblique axis and moved off the origin.
std::unique_ptr<AcDb3dSolid> TurnedPlate(AcGeMatrix3d& placement) {
    placement = AcGeMatrix3d::translation({1234.5, -678.25, 90}) *
                AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 2, 3).normal(), AcGePoint3d::kOrigin);
    auto plate = Box(200, 100, 10);
    plate->transformBy(placement);
    return plate;
}

int CurveCount(const AcDbRegion& region) {
    AcDbVoidPtrArray curves;
    EXPECT_EQ(region.explode(curves), Acad::eOk);
    for (int i = 0; i < curves.length(); ++i) delete static_cast<AcDbEntity*>(curves[i]);
    return curves.length();
}

TEST(BoundarySection, FacesOnThePlaneAreTheSection) {
    AcGeMatrix3d placement;
    const auto plate = TurnedPlate(placement);
    AcGeVector3d up = AcGeVector3d::kZAxis;
    up.transformBy(placement);
    AcGePoint3d top(0, 0, 5), bottom(0, 0, -5);
    top.transformBy(placement);
    bottom.transformBy(placement);
    struct Case {
        const char* what;
        std::function<std::unique_ptr<AcDb3dSolid>()> solid;
        AcGePlane plane;
        double area;
        int curves;  // of the section's outline; -1: not checked
        double inside;  // where along the normal the general section shows the same; 0: nowhere
    };
    const Case cases[] = {
        {"a box's top face", [] { return Box(10, 20, 30); }, AcGePlane({0, 0, 15}, AcGeVector3d::kZAxis), 200, 4,
         -1e-3},
        {"the same, the plane facing into the box", [] { return Box(10, 20, 30); },
         AcGePlane({0, 0, 15}, -AcGeVector3d::kZAxis), 200, 4, 1e-3},
        {"a box's bottom face", [] { return Box(10, 20, 30); }, AcGePlane({0, 0, -15}, AcGeVector3d::kZAxis), 200, 4,
         1e-3},
        {"a drilled box's top face keeps its hole", DrilledBox, AcGePlane({0, 0, 15}, AcGeVector3d::kZAxis),
         200 - 4 * pi, 5, -1e-3},
        {"a turned plate's upper face", [&] { return TurnedPlate(placement); }, AcGePlane(top, up), 20000, 4, -1e-3},
        {"a turned plate's lower face", [&] { return TurnedPlate(placement); }, AcGePlane(bottom, up), 20000, 4, 1e-3},
        // The plane holds a face but cuts the solid too: the whole section, both halves.
        {"a step's face where the solid goes on", Step, AcGePlane({0, 0, 10}, AcGeVector3d::kZAxis), 200, -1, 0},
        // A cone's side is not bounded by its vertices along the normal: the general way.
        {"a frustum's base",
         [] {
             auto frustum = std::make_unique<AcDb3dSolid>();
             EXPECT_EQ(frustum->createFrustum(10, 6, 6, 2), Acad::eOk);
             return frustum;
         },
         AcGePlane({0, 0, -5}, AcGeVector3d::kZAxis), 36 * pi, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto solid = c.solid();
        AcDbRegion* section = nullptr;
        ASSERT_EQ(solid->getSection(c.plane, section), Acad::eOk);
        const std::unique_ptr<AcDbRegion> region(section);
        EXPECT_NEAR(AreaOf(*region), c.area, 1e-6 * c.area);
        AcGeVector3d normal;
        ASSERT_EQ(region->getNormal(normal), Acad::eOk);
        EXPECT_TRUE(normal.isEqualTo(c.plane.normal()));
        if (c.curves >= 0) {
            EXPECT_EQ(CurveCount(*region), c.curves);
        }
        if (c.inside != 0) {
            AcDbRegion* near = nullptr;
            const AcGePlane shifted(c.plane.pointOnPlane() + c.plane.normal() * c.inside, c.plane.normal());
            ASSERT_EQ(solid->getSection(shifted, near), Acad::eOk);
            const std::unique_ptr<AcDbRegion> general(near);
            EXPECT_NEAR(AreaOf(*general), AreaOf(*region), 1e-6 * c.area);
            EXPECT_EQ(CurveCount(*general), c.curves);
        }
    }
}

TEST(BoundarySection, APlaneThatOnlyTouchesAnEdgeOrMissesHasNoSection) {
    const auto box = Box(10, 20, 30);
    AcDbRegion* section = nullptr;
    EXPECT_EQ(box->getSection(AcGePlane({0, 0, 100}, AcGeVector3d::kZAxis), section), Acad::eNotApplicable);
    EXPECT_EQ(section, nullptr);
    // Through the edge x = 5, z = 15 only, at 45 degrees.
    const AcGePlane edgeOnly({5, 0, 15}, AcGeVector3d(1, 0, 1).normal());
    EXPECT_EQ(box->getSection(edgeOnly, section), Acad::eNotApplicable);
    EXPECT_EQ(section, nullptr);
}

}  // namespace
