// A straight bar no cut reaches has its length from its placement: the extent its solid
// measures along the bar, in every mode. Other bars leave the length to their solid,
// which a curved bar is measured along its curve.
#include <cmath>
#include <functional>
#include <memory>

#include "PvEntities/BarBody.h"
#include "PvEntities/NodeLocalize.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/polyline.h"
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
        for (const SolidFactory::Mode mode : SolidFactory::kAllModes) {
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
    ASSERT_TRUE(cut->CalLength(length, *cut->GetSolidMode()));
    EXPECT_NEAR(length, 1000, 1e-6);

    auto curved = NewBar({0, 0, 0}, {3000, 0, 0});
    auto* pos = new ObjXBLIPos();
    AcDbArc path(AcGePoint3d(0, 0, 0), 5000, 0, 0.6);
    pos->SetCurve(&path);
    curved->SetObjectPos(pos);
    EXPECT_FALSE(curved->UncutStraightLength(length));
}

// A bar along an arc or a polyline with arcs is as long as the curve its section's
// centroid is swept along (the path, or beside it at the centroid's offset), in every
// mode, whatever the angle, the way the arc turns, the section's place on the path and a
// move of the bar; a cut takes its part.
TEST_F(BarLengthTest, ACurvedBarIsAsLongAsItsPath) {
    constexpr double kPi = 3.14159265358979323846;
    const auto arc = [](double radius, double from, double to, const AcGeVector3d& normal = AcGeVector3d::kZAxis) {
        return std::make_shared<AcDbArc>(AcGePoint3d(1000, 2000, 4200), normal, radius, from, to);
    };
    const auto polyline = [] {
        // 4 000 straight along X, then a half circle of radius 2 000 back.
        auto path = std::make_shared<AcDbPolyline>();
        path->addVertexAt(0, AcGePoint2d(0, 0), 0);
        path->addVertexAt(1, AcGePoint2d(4000, 0), 1);
        path->addVertexAt(2, AcGePoint2d(4000, 4000), 0);
        return path;
    };
    const auto arcFirst = [] {
        // A quarter circle of radius 3 000, then 1 000 straight.
        auto path = std::make_shared<AcDbPolyline>();
        path->addVertexAt(0, AcGePoint2d(0, 0), std::tan(kPi / 8));
        path->addVertexAt(1, AcGePoint2d(3000, 3000), 0);
        path->addVertexAt(2, AcGePoint2d(3000, 4000), 0);
        return path;
    };
    const struct {
        const char* name;
        std::shared_ptr<AcDbCurve> path;
        double length;
        std::function<void(PvProfiledBar&)> change;
    } cases[] = {
        {"a quarter circle", arc(6000, 0, kPi / 2), 3000 * kPi, {}},
        {"under 180 degrees", arc(21250, 1.1, 1.1 + 0.8747), 21250 * 0.8747, {}},
        {"a half circle", arc(3000, 0, kPi), 3000 * kPi, {}},
        {"a half circle from the left", arc(3000, kPi, 2 * kPi), 3000 * kPi, {}},
        {"270 degrees", arc(3000, 0, 1.5 * kPi), 4500 * kPi, {}},
        {"turning the other way", arc(5000, 0.3, 2.2, -AcGeVector3d::kZAxis), 5000 * 1.9, {}},
        {"its top on the path", arc(4000, 0, 2), 8000, [](PvProfiledBar& b) { b.SetInsPtInfo(3, 0, 0, 0); }},
        // The section's x runs left of the way the arc turns, towards its centre: the
        // centroid follows the arc of radius 3 850.
        {"set off across the path", arc(4000, 0, 2), 7700, [](PvProfiledBar& b) { b.SetInsPtInfo(8, 150, 0, 0); }},
        {"set off across an arc turning right", arc(4000, 0, 2, -AcGeVector3d::kZAxis), 8300,
         [](PvProfiledBar& b) { b.SetInsPtInfo(8, 150, 0, 0); }},
        // Upright, the section's y runs out from the arc's centre: the centroid, 200 under
        // the top, follows the arc of radius 4 800.
        {"an upright arch, its top on it", arc(5000, 0.5, 2.5, AcGeVector3d::kYAxis), 9600,
         [](PvProfiledBar& b) { b.SetInsPtInfo(3, 0, 0, 0); }},
        {"moved and turned", arc(4000, 0, 2), 8000,
         [](PvProfiledBar& b) {
             b.transformBy(AcGeMatrix3d::rotation(0.7, AcGeVector3d::kZAxis, AcGePoint3d(10, 20, 30)) *
                           AcGeMatrix3d::translation(AcGeVector3d(1000, -2000, 0)));
         }},
        {"a polyline with a half circle", polyline(), 4000 + 2000 * kPi, {}},
        {"a polyline beginning with an arc", arcFirst(), 1500 * kPi + 1000, {}},
        // 150 to the left all along: the straight run as long, the half circle's radius 1 850.
        {"a polyline set off across", polyline(), 4000 + 1850 * kPi,
         [](PvProfiledBar& b) { b.SetInsPtInfo(8, 150, 0, 0); }},
        {"cut square half way round", arc(3000, 0, kPi), 1500 * kPi,
         [](PvProfiledBar& b) {
             // A plane through the arc's axis at 90 degrees, keeping the start's half.
             b.AddCut({AcGePlane(AcGePoint3d(1000, 2000, 0), AcGeVector3d(1, 0, 0))});
         }},
    };
    for (const auto& c : cases) {
        auto bar = NewBar({0, 0, 0}, {1, 0, 0});
        auto* pos = new ObjXBLIPos();
        pos->SetCurve(c.path.get());
        bar->SetObjectPos(pos);
        if (c.change) c.change(*bar);
        double length = -1;
        EXPECT_FALSE(bar->UncutStraightLength(length)) << c.name;
        for (const SolidFactory::Mode mode : SolidFactory::kAllModes) {
            ASSERT_TRUE(bar->CalLength(length, mode)) << c.name << ", mode " << mode;
            EXPECT_NEAR(length, c.length, 1e-6) << c.name << ", mode " << mode;
        }
    }
}

// A node's cut trims a curved bar at the end the node holds it by, and there only: three
// quarters of a circle of radius 3000 (HN400*200: its flanges' edges 100 either side of
// its middle) come back behind a plane 170 from either end, and keep their steel there.
// The plane meets the flanges' outer edge, on the circle of radius 3100, first: it takes
// 3000 asin(170/3100) along the middle. A cut of no end (the bar's own) takes its whole
// negative side, the way back included.
TEST_F(BarLengthTest, ANodesCutTrimsACurvedBarAtItsOwnEndOnly) {
    constexpr double kPi = 3.14159265358979323846;
    const AcGePoint3d centre(1000, 2000, 4200);
    const double take = 3000 * std::asin(170.0 / 3100);
    // Square to the start (at angle 0, along +Y) and to the end (at 270 degrees, along +X).
    const AcGePlane atStart(centre + AcGeVector3d(3000, 170, 0), AcGeVector3d::kYAxis);
    const AcGePlane atEnd(centre + AcGeVector3d(-170, -3000, 0), -AcGeVector3d::kXAxis);
    // With a plane whose negative side (x - y > 2000 from the centre) holds both ends:
    // a notch taking the whole section there too.
    const AcGePlane across(centre + AcGeVector3d(1000, -1000, 0), -AcGeVector3d(1, -1, 0).normal());
    const struct {
        const char* name;
        int end;  // -1: the bar's own cut
        AcArray<AcGePlane> planes;
        double length;
    } cases[] = {
        {"a plane at the start", 0, {atStart}, 4500 * kPi - take},
        {"a plane at the end", 1, {atEnd}, 4500 * kPi - take},
        {"two planes at the start", 0, {atStart, across}, 4500 * kPi - take},
        {"the bar's own plane", -1, {atStart}, 3000 * kPi - 2 * take},
    };
    for (const auto& c : cases) {
        auto bar = NewBar({0, 0, 0}, {1, 0, 0});
        auto* pos = new ObjXBLIPos();
        const AcDbArc path(centre, AcGeVector3d::kZAxis, 3000, 0, 1.5 * kPi);
        pos->SetCurve(&path);
        bar->SetObjectPos(pos);
        CMemberLocalize record;
        if (c.end >= 0) {
            record.SetDirectFlag(c.end);
            record.AddCut(c.planes);
            bar->SetTempMemLocalize(&record);
        } else {
            bar->AddCut(c.planes);
        }
        double length = -1;
        ASSERT_TRUE(bar->CalLength(length, *bar->GetSolidMode())) << c.name;
        EXPECT_NEAR(length, c.length, 0.01) << c.name;
        bar->SetTempMemLocalize(nullptr);
    }
}

}  // namespace
