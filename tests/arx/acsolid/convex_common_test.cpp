// The common area of convex solids from their faces, held to the kernel's intersection.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>
#include <optional>

#include "acsolid/boolean_fuzz.h"
#include "acsolid/convex_common.h"
#include "solid_test_shapes.h"

using namespace solid_test;
using std::numbers::pi;

namespace {

using SolidPtr = std::unique_ptr<AcDb3dSolid>;

// The area of the two solids' intersection by the kernel's boolean (0 for no solid).
double IntersectedArea(const AcDb3dSolid& a, const AcDb3dSolid& b) {
    // The boolean changes the solids it is given, so it runs on copies, and a and b are still
    // whole for the caller. SolidPtr takes ownership of the raw pointers sharedCopy returns.
    SolidPtr common(a.sharedCopy());
    SolidPtr other(b.sharedCopy());
    EXPECT_EQ(common->booleanOper(AcDb::kBoolIntersect, other.get()), Acad::eOk);
    return common->isNull() ? 0.0 : AreaOf(*common);
}

// Takes the solid over and hands the same one back, so calls can be nested in a case's lambda. The
// angle is in radians, and a solid whose centre is off the axis is also carried round it.
SolidPtr Turned(SolidPtr solid, double angle, const AcGeVector3d& axis, const AcGePoint3d& at = {0, 0, 0}) {
    solid->transformBy(AcGeMatrix3d::rotation(angle, axis, at));
    return solid;
}

// Keeps the half on the side the plane's normal points to. With false no other half is asked for,
// so none stays null and there is nothing to delete.
SolidPtr Sliced(SolidPtr solid, const AcGePlane& plane) {
    AcDb3dSolid* none = nullptr;
    EXPECT_EQ(solid->getSlice(plane, false, none), Acad::eOk);
    return solid;
}

SolidPtr United(SolidPtr a, SolidPtr b) {
    EXPECT_EQ(a->booleanOper(AcDb::kBoolUnite, b.get()), Acad::eOk);
    return a;
}

// Restores the booleans' fuzzy distance when it ends.
struct FuzzScope {
    // kept is initialized before the body runs, so it holds the distance in force until then.
    explicit FuzzScope(double fuzz) : kept(acsolid::booleanFuzz()) { acsolid::setBooleanFuzz(fuzz); }
    // Runs also when an ASSERT leaves the test in the middle of a case, so one case's distance
    // does not reach the next test.
    ~FuzzScope() { acsolid::setBooleanFuzz(kept); }
    double kept;
};

}  // namespace

TEST(ConvexCommon, TheAreaOfTwoConvexSolidsIsTheIntersections) {
    struct Case {
        const char* name;
        std::function<SolidPtr()> a, b;
        double fuzz = 0;
    };
    // A 220 x 20 x 326 end plate on a column's flange skin, 0.02 thick, far from the origin.
    const auto plate = [] { return Box(220, 20, 326, {12150, 310, 3150}); };
    // The skin spans y 300 to 300.02 and the plate y 300 to 320, with the plate inside the skin's
    // outline in x and z. Their common solid is therefore 220 x 0.02 x 326.
    const auto strip = [] { return Box(300, 0.02, 3600, {12150, 300.01, 1800}); };
    const Case cases[] = {
        {"a plate on a flange's skin", plate, strip},
        {"the same, the skin first", strip, plate},
        {"a plate on a skin, within the fuzzy distance", plate, strip, 1e-4},
        // Reaching 0.00005 into the skin's far side: touching, within the fuzzy distance.
        {"a plate touching a skin within the fuzzy distance",
         [] {
             return Box(220, 20, 326, {12150, 310.02 - 0.00005, 3150});
         },
         strip, 1e-4},
        {"a plate 0.001 into a skin",
         [] {
             // The plate's near face is at 310.019 - 10 = 300.019, so it is 0.001 deep in the
             // skin. That is ten times the fuzzy distance and must count as a real overlap.
             return Box(220, 20, 326, {12150, 310.019, 3150});
         },
         strip, 1e-4},
        {"corners overlapping", [] { return Box(10, 10, 10); },
         [] {
             // The boxes are given by their centres: this one spans -1 to 9, -2 to 8 and -3 to 7
             // against -5 to 5, which leaves 6 x 7 x 8 in common, an area of 292.
             return Box(10, 10, 10, {4, 3, 2});
         }},
        {"one within the other", [] { return Box(10, 10, 10); },
         [] {
             return Box(2, 3, 4, {1, 1, 1});
         }},
        {"sharing a base plane",
         [] {
             return Box(10, 10, 10, {0, 0, 5});
         },
         [] {
             // Both boxes stand on z = 0 and end at z = 10, so the common 4 x 4 x 10 box has two
             // faces that lie in faces of both solids.
             return Box(10, 4, 10, {6, 0, 5});
         }},
        {"turned about two axes", [] { return Turned(Box(10, 10, 10), pi / 7, AcGeVector3d(1, 2, 3).normal()); },
         [] {
             return Turned(Box(20, 4, 6, {3, 1, 0}), pi / 5, AcGeVector3d::kZAxis);
         }},
        {"a slanted cut",
         [] {
             // The half kept is x + y + 2z <= 1. The other box starts at the origin, so the common
             // solid is a small tetrahedron in that corner.
             return Sliced(Box(10, 10, 10), AcGePlane({1, 0, 0}, AcGeVector3d(-1, -1, -2).normal()));
         },
         [] {
             return Box(6, 6, 6, {3, 3, 3});
         }},
        {"touching on a face", [] { return Box(10, 10, 10); },
         [] {
             return Box(10, 10, 10, {10, 2, 0});
         }},
        {"touching along an edge", [] { return Box(10, 10, 10); },
         [] {
             return Box(10, 10, 10, {10, 10, 0});
         }},
        {"apart", [] { return Box(10, 10, 10); },
         [] {
             return Box(10, 10, 10, {50, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        // Set before the solids are made and held to the end of the pass, so both ways of finding
        // the area work with the same distance.
        const FuzzScope fuzz(c.fuzz);
        const SolidPtr a = c.a(), b = c.b();
        const std::optional<double> area = acsolid::convexCommonArea(*a, *b);
        ASSERT_TRUE(area) << c.name;
        const double intersected = IntersectedArea(*a, *b);
        // Solids that only touch or lie apart have an area of 0, where a purely relative tolerance
        // would be 0 too; the floor of 1 leaves them 1e-9.
        EXPECT_NEAR(*area, intersected, 1e-9 * std::max(intersected, 1.0)) << c.name;
    }
    // By hand: both faces of the plate's 220 x 326 contact and the 0.02 rim.
    EXPECT_NEAR(*acsolid::convexCommonArea(*plate(), *strip()), 2 * 220 * 326 + 0.02 * 2 * (220 + 326), 1e-6);
}

TEST(ConvexCommon, OtherSolidsAreLeftToTheBoolean) {
    const SolidPtr box = Box(10, 10, 10);
    struct Case {
        const char* name;
        SolidPtr other;
    };
    auto cylinder = std::make_unique<AcDb3dSolid>();
    ASSERT_EQ(cylinder->createFrustum(10, 3, 3, 3), Acad::eOk);
    Case cases[] = {
        {"an L", United(Box(10, 2, 2), Box(2, 10, 2, {4, 4, 0}))},
        {"a cylinder", std::move(cylinder)},
        {"two lumps", United(Box(2, 2, 2), Box(2, 2, 2, {5, 0, 0}))},
        {"a box with a hole",
         [] {
             SolidPtr holed = Box(10, 10, 2);
             // The tool is 4 high about the centre of a slab 2 high, so it comes out on both sides
             // and the hole goes right through.
             EXPECT_EQ(holed->booleanOper(AcDb::kBoolSubtract, Box(2, 2, 4).get()), Acad::eOk);
             return holed;
         }()},
        {"nothing", std::make_unique<AcDb3dSolid>()},
    };
    for (Case& c : cases) {
        // Asked in both orders, since a solid that is not convex and plane-faced must be noticed
        // as the first argument as well as the second.
        EXPECT_FALSE(acsolid::convexCommonArea(*box, *c.other)) << c.name;
        EXPECT_FALSE(acsolid::convexCommonArea(*c.other, *box)) << c.name;
    }
}
