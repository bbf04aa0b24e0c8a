// A straight bar no cut reaches has its length from its placement: the extent its solid
// measures along the bar, in every mode. Other bars leave the length to their solid.
#include <functional>
#include <memory>

#include "PvEntities/BarBody.h"
#include "acdbgeom/arc.h"
#include "bar_fixture.h"

namespace {

using BarLengthTest = BarFixture;

TEST_F(BarLengthTest, AStraightUncutBarsLengthIsWhatItsSolidMeasures) {
    const PvSectionID tapered = AddTaperedSection(kSecTaperedHSymmetric, "H400~600");
    const struct {
        const char* name;
        AcGePoint3d from, to;
        std::function<void(PvProfiledBar&)> change;
    } cases[] = {
        {"along X", {0, 0, 0}, {6000, 0, 0}, {}},
        {"a column", {1200, 3400, 0}, {1200, 3400, 3600}, {}},
        {"slanting in space", {100.25, 200.5, 300}, {4123.7, -2211.3, 3600.05}, {}},
        {"offset and turned in its section",
         {0, 0, 0},
         {0, 5000, 0},
         [](PvProfiledBar& b) { b.SetInsPtInfo(8, 30, -45, 17); }},
        {"moved and turned",
         {0, 0, 0},
         {4500, 0, 0},
         [](PvProfiledBar& b) {
             b.transformBy(AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 2, 3).normal(), AcGePoint3d(10, 20, 30)) *
                           AcGeMatrix3d::translation(AcGeVector3d(1000, -2000, 3600)));
         }},
        {"scaled", {0, 0, 0}, {3000, 1000, 0}, [](PvProfiledBar& b) { b.transformBy(AcGeMatrix3d::scaling(0.5)); }},
        {"tapered", {0, 0, 3600}, {6000, 0, 3600}, [tapered](PvProfiledBar& b) { b.SetSectionID(tapered); }},
    };
    for (const auto& c : cases) {
        auto bar = NewBar(c.from, c.to);
        if (c.change) c.change(*bar);
        double fromPlacement = -1;
        ASSERT_TRUE(bar->UncutStraightLength(fromPlacement)) << c.name;
        for (int mode = 0; mode < 3; ++mode) {
            double measured = -2;
            ASSERT_TRUE(bar->CalLength(measured, mode)) << c.name << ", mode " << mode;
            EXPECT_NEAR(fromPlacement, measured, 1e-7) << c.name << ", mode " << mode;
        }
    }
}

TEST_F(BarLengthTest, ACutOrCurvedBarLeavesItsLengthToItsSolid) {
    auto cut = NewBar({0, 0, 0}, {3000, 0, 0});
    cut->AddCut({AcGePlane(AcGePoint3d(1000, 0, 0), AcGeVector3d(-1, 0, 0))});
    double length = -1;
    EXPECT_FALSE(cut->UncutStraightLength(length));
    ASSERT_TRUE(cut->CalLength(length, cut->GetSolidMode()));
    EXPECT_NEAR(length, 1000, 1e-6);

    auto curved = NewBar({0, 0, 0}, {3000, 0, 0});
    auto* pos = new ObjXBLIPos();
    AcDbArc path(AcGePoint3d(0, 0, 0), 5000, 0, 0.6);
    pos->SetCurve(&path);
    curved->SetObjectPos(pos);
    EXPECT_FALSE(curved->UncutStraightLength(length));
}

}  // namespace
