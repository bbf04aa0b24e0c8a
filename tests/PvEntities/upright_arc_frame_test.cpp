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

class UprightArcFrameTest : public BarFixture {
protected:
    // The length of a bar of HN400*200 hung from its section's top along the curve.
    double LengthAlong(const AcDbCurve& path) const {
        auto bar = NewBar({0, 0, 0}, {1, 0, 0});
        auto* pos = new ObjXBLIPos();
        EXPECT_TRUE(pos->SetCurve(&path));
        bar->SetObjectPos(pos);
        bar->SetInsPtInfo(3, 0, 0, 0);
        double length = -1;
        EXPECT_TRUE(bar->CalLength(length, *bar->GetSolidMode()));
        return length;
    }
};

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
                EXPECT_NEAR(LengthAlong(*StoodUp(shape.path(), degrees, reversed)), shape.length, 1e-3) << name;
            }
        }
    }
}

constexpr double Degrees(double degrees) { return degrees * kPi / 180; }

// An arc stands by its shape, wherever its start lies: an arch (its middle over its
// centre) hangs inside it, on the radius 2800, however far past the half circle its feet
// reach; a sag (its middle under its centre) outside it, on the radius 3200, whether its
// ends lie over or under the centre. Before, the start's height against the centre's
// stood them: an arch past the half circle, a sag of more than 180 degrees and a concave
// quarter circle drawn from its level end turned their steel to the other side.
TEST_F(UprightArcFrameTest, AnArcInAnUprightPlaneStandsByItsShape) {
    const struct {
        const char* name;
        double from, to;  // degrees about 3000,0 in the plane, +Y the world's up
        double radius;
    } shapes[] = {
        {"an arch 1 degree past the half circle", -1, 181, 2800},
        {"a horseshoe arch of 240 degrees", -30, 210, 2800},
        {"a concave quarter circle, from its upright end", 180, 270, 3200},
        {"a sag of 120 degrees", 210, 330, 3200},
        {"a sag of 200 degrees", 170, 10, 3200},
    };
    for (const auto& shape : shapes) {
        for (const double degrees : {0.0, 90.0, 30.0}) {
            for (const bool reversed : {false, true}) {
                SCOPED_TRACE(std::string(shape.name) + " facing " + std::to_string(std::lround(degrees)) +
                             (reversed ? " degrees, drawn from its other end" : " degrees"));
                const auto path = StoodUp(
                    std::make_unique<AcDbArc>(AcGePoint3d(3000, 0, 0), 3000, Degrees(shape.from), Degrees(shape.to)),
                    degrees, reversed);
                const double sweep = std::fmod(shape.to - shape.from + 360, 360);
                EXPECT_NEAR(LengthAlong(*path), shape.radius * Degrees(sweep), 1e-3);
            }
        }
    }
}

// An arc in a leaning plane stands as at its middle, square to its tangent there and as
// near upright as that allows, all along. Arches leaning 30 degrees off upright about
// the line of their feet stand upright at their crowns: the centroid 200 under the
// crown, 200 cos 30 of that towards the centre in the plane (radius 2826.8), whether
// their feet lie over, on or under the centre's height. An arc not even about its middle
// is billed alike from either end. Before, the start's stance stood them: turned the
// other way past the half circle, and otherwise from the other end.
TEST_F(UprightArcFrameTest, AnArcInALeaningPlaneStandsAlikeFromEitherEnd) {
    const auto leaning = [](double from, double to, bool reversed) {
        auto path =
            StoodUp(std::make_unique<AcDbArc>(AcGePoint3d(3000, 0, 0), 3000, Degrees(from), Degrees(to)), 0, reversed);
        // Leant about the line of the feet, the X axis.
        path->transformBy(AcGeMatrix3d::rotation(Degrees(30), AcGeVector3d::kXAxis, AcGePoint3d::kOrigin));
        return path;
    };
    const double crownRadius = 3000 - 200 * std::cos(Degrees(30));
    for (const bool reversed : {false, true}) {
        for (const double past : {-0.5, 0.0, 0.5}) {
            SCOPED_TRACE(std::string(reversed ? "drawn from its other end, " : "") + "feet past the centre by " +
                         std::to_string(past) + " degrees");
            EXPECT_NEAR(LengthAlong(*leaning(-past, 180 + past, reversed)), crownRadius * Degrees(180 + 2 * past),
                        1e-3);
        }
    }
    const double uneven = LengthAlong(*leaning(-10, 140, false));
    EXPECT_NEAR(LengthAlong(*leaning(-10, 140, true)), uneven, 1e-6 * uneven);
}

}  // namespace
