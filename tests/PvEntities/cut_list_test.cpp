#include <cmath>
#include <memory>

#include "PvEntities/GeCut.h"
#include "PvEntities/SolidBody.h"
#include "PvSolids/SolidFactory.h"
#include "acsolid/solid3d.h"
#include "entities_fixture.h"

namespace {

using CutListTest = EntitiesFixture;

AcGePlane Plane(double x, double y, double z, AcGeVector3d normal) {
    return AcGePlane(AcGePoint3d(x, y, z), normal.normal());
}

// Cuts of several planes on the cube [-50, 50]^3 (area 60000): the material on the
// negative side of all their planes goes, whichever way the planes lie to each other.
TEST_F(CutListTest, SeveralPlanesRemoveTheCommonPartOfTheirNegativeSides) {
    const double diagonalSide = 50 * std::sqrt(2.0);
    const struct {
        const char* name;
        AcArray<AcGePlane> planes;
        double area;
    } cases[] = {
        // x >= 0 and y <= x: a wedge along Z; the cube keeps a pentagon section.
        {"oblique wedge",
         {Plane(0, 0, 0, {-1, 0, 0}), Plane(0, 0, 0, {-1, 1, 0})},
         2 * 6250 + 100 * (300 + diagonalSide)},
        // The same wedge in the upper half only: its floor shows on z = 0.
        {"wedge over a square floor",
         {Plane(0, 0, 0, {-1, 0, 0}), Plane(0, 0, 0, {-1, 1, 0}), Plane(0, 0, 0, {0, 0, -1})},
         10000 + 20000 + 6250 + 3750 + 50 * (300 + diagonalSide)},
        // x >= -20 and x >= 10: the end beyond 10 goes.
        {"parallel, same side", {Plane(-20, 0, 0, {-1, 0, 0}), Plane(10, 0, 0, {-1, 0, 0})}, 2 * (6000 + 6000 + 10000)},
        // -10 <= x <= 10: a slab through the cube leaves two blocks.
        {"parallel, facing", {Plane(-10, 0, 0, {-1, 0, 0}), Plane(10, 0, 0, {1, 0, 0})}, 4 * (4000 + 4000 + 10000)},
        // x >= 20 and x <= 10 share nothing: nothing goes.
        {"parallel, apart", {Plane(20, 0, 0, {-1, 0, 0}), Plane(10, 0, 0, {1, 0, 0})}, 60000},
        // A 20 x 20 square hole along Z.
        {"square hole",
         {Plane(-10, 0, 0, {-1, 0, 0}), Plane(10, 0, 0, {1, 0, 0}), Plane(0, -10, 0, {0, -1, 0}),
          Plane(0, 10, 0, {0, 1, 0})},
         60000 - 2 * 400 + 4 * 20 * 100},
    };
    for (const SolidFactory::Mode mode : {SolidFactory::kHostSolid, SolidFactory::kLightBody}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", mode " << mode);
            AcDb3dSolid* solid = SolidFactory::NewSolid(mode);
            ASSERT_NE(solid, nullptr);
            ASSERT_EQ(solid->createBox(100, 100, 100), Acad::eOk);
            const CGeCut cut(c.planes);
            EXPECT_TRUE(PvSolidBody::ApplyCutList(solid, {&cut}, mode));
            std::unique_ptr<AcDb3dSolid> owned(solid);
            double area = 0;
            ASSERT_EQ(owned->getArea(area), Acad::eOk);
            EXPECT_NEAR(area, c.area, 1e-6 * c.area);
        }
    }
}

// A square hole of side 20 along Z, centred at (x, y).
AcArray<AcGePlane> SquareHole(double x, double y) {
    return {Plane(x - 10, 0, 0, {-1, 0, 0}), Plane(x + 10, 0, 0, {1, 0, 0}), Plane(0, y - 10, 0, {0, -1, 0}),
            Plane(0, y + 10, 0, {0, 1, 0})};
}

// Holes before and after a one-plane cut, and one the cut opens into a notch: every
// cut counts, in its order.
TEST_F(CutListTest, HolesAroundAOnePlaneCutAllGo) {
    const CGeCut holeA(SquareHole(-30, 0)), notch(SquareHole(15, 30)),
        end(AcArray<AcGePlane>{Plane(15, 0, 0, {-1, 0, 0})}), holeB(SquareHole(0, 0));
    // The cube keeps x <= 15 (65 x 100 x 100), less two holes and the notch's 10 x 20 x 100.
    const double volume = 650000.0 - 2 * 40000.0 - 20000.0;
    const double area = 46000.0 + 2 * (8000.0 - 800.0) + (4000.0 - 400.0 - 2000.0);
    for (const SolidFactory::Mode mode : {SolidFactory::kHostSolid, SolidFactory::kLightBody}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        std::unique_ptr<AcDb3dSolid> solid(SolidFactory::NewSolid(mode));
        ASSERT_EQ(solid->createBox(100, 100, 100), Acad::eOk);
        AcDb3dSolid* cut = solid.release();
        EXPECT_TRUE(PvSolidBody::ApplyCutList(cut, {&holeA, &notch, &end, &holeB}, mode));
        solid.reset(cut);
        double v = 0, a = 0;
        AcGePoint3d centroid;
        ASSERT_EQ(solid->getMassProp(v, centroid), Acad::eOk);
        ASSERT_EQ(solid->getArea(a), Acad::eOk);
        EXPECT_NEAR(v, volume, 1e-9 * volume);
        EXPECT_NEAR(a, area, 1e-9 * area);
    }
}

}  // namespace
