// A bar along a curve leaving upright stands its section in the curve's own plane, as on
// a flatter arch: the web in the plane, the section's top outwards. Bars of HN400*200
// hung from their section's top along arcs of radius 3000 in upright planes facing 0,
// 90, 180 and 30 degrees in plan, each drawn from either end, hang inside their arc: the
// centroid follows the radius 2800. Standing outside (radius 3200) or on its side across
// the plane (radius 3000), as a column's frame stood them, the length differs.
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "acdbgeom/arc.h"
#include "acdbgeom/polyline.h"
#include "bar_fixture.h"

namespace {

using UprightArcFrameTest = BarFixture;

constexpr double kPi = 3.14159265358979323846;

// The curve drawn in the XY plane, stood up into the plane through the Z axis facing
// `degrees` in plan (the drawing's +Y turned to +Z), from its other end when `reversed`.
std::unique_ptr<AcDbCurve> StoodUp(std::unique_ptr<AcDbCurve> curve, double degrees, bool reversed) {
    if (reversed) {
        EXPECT_TRUE(ObjProfilePos::SwapEnds(curve.get()));
    }
    curve->transformBy(AcGeMatrix3d::rotation(degrees * kPi / 180, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin) *
                       AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kXAxis, AcGePoint3d::kOrigin));
    return curve;
}

TEST_F(UprightArcFrameTest, ACurveLeavingUprightStandsInItsOwnPlaneWhicheverWayItFaces) {
    // About 3000,0 from angle `from` to `to`: from 0 it leaves along +Y, upright once
    // stood up.
    const auto arc = [](double from, double to) -> std::function<std::unique_ptr<AcDbCurve>()> {
        return [from, to] { return std::make_unique<AcDbArc>(AcGePoint3d(3000, 0, 0), 3000, from, to); };
    };
    // A column's leg 2000 up, then a quarter circle of radius 3000 turning right to level:
    // the section hangs on the side it turns to all along.
    const auto leg = [] {
        auto path = std::make_unique<AcDbPolyline>();
        path->addVertexAt(0, AcGePoint2d(0, 0), 0);
        path->addVertexAt(1, AcGePoint2d(0, 2000), -std::tan(kPi / 8));
        path->addVertexAt(2, AcGePoint2d(3000, 5000), 0);
        return std::unique_ptr<AcDbCurve>(std::move(path));
    };
    const double r = 2800;
    const struct {
        const char* name;
        std::function<std::unique_ptr<AcDbCurve>()> path;
        double length;
    } shapes[] = {
        {"a half circle", arc(0, kPi), r * kPi},
        // Its start a hair under its centre's level, as a point drawn rounded to a
        // millionth leaves it: leaning outwards, upright all the same.
        {"a half circle through rounded points", arc(-1e-9, kPi), r * kPi},
        {"a knee, leaving upright and ending level", arc(0, kPi / 2), r * kPi / 2},
        {"an arch of 170 degrees", arc(5 * kPi / 180, 175 * kPi / 180), r * 170 * kPi / 180},
        {"a leg and a knee", leg, 2000 + r * kPi / 2},
    };
    for (const auto& shape : shapes) {
        for (const double degrees : {0.0, 90.0, 180.0, 30.0}) {
            for (const bool reversed : {false, true}) {
                const std::string name = std::string(shape.name) + " facing " + std::to_string(std::lround(degrees)) +
                                         (reversed ? " degrees, drawn from its other end" : " degrees");
                auto bar = NewBar({0, 0, 0}, {1, 0, 0});
                auto* pos = new ObjXBLIPos();
                ASSERT_TRUE(pos->SetCurve(StoodUp(shape.path(), degrees, reversed).get())) << name;
                bar->SetObjectPos(pos);
                bar->SetInsPtInfo(3, 0, 0, 0);
                double length = -1;
                ASSERT_TRUE(bar->CalLength(length, *bar->GetSolidMode())) << name;
                EXPECT_NEAR(length, shape.length, 1e-3) << name;
            }
        }
    }
}

}  // namespace
