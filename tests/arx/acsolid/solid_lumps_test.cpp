// Solids of several lumps, their faces' boxes, and which way every made solid faces.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acsolid/face_boxes.h"
#include "solid_test_shapes.h"

using namespace solid_test;
using std::numbers::pi;

namespace {

constexpr double kTouching = 1e-7;

double VolumeOf(const AcDb3dSolid& solid) {
    double volume = 0;
    AcGePoint3d centroid;
    EXPECT_EQ(solid.getMassProp(volume, centroid), Acad::eOk);
    return volume;
}

// The union of the solids, each given up.
std::unique_ptr<AcDb3dSolid> United(std::vector<std::unique_ptr<AcDb3dSolid>> pieces) {
    std::unique_ptr<AcDb3dSolid> united = std::move(pieces.front());
    for (std::size_t i = 1; i < pieces.size(); ++i)
        EXPECT_EQ(united->booleanOper(AcDb::kBoolUnite, pieces[i].get()), Acad::eOk);
    return united;
}

// The area two solids share, by the kernel's intersection.
double CommonArea(const AcDb3dSolid& a, const AcDb3dSolid& b) {
    std::unique_ptr<AcDb3dSolid> common(a.sharedCopy());
    std::unique_ptr<AcDb3dSolid> other(b.sharedCopy());
    EXPECT_EQ(common->booleanOper(AcDb::kBoolIntersect, other.get()), Acad::eOk);
    return common->isNull() ? 0.0 : AreaOf(*common);
}

}  // namespace

// The booleans do not ask the kernel to look for solids turned inside out: every way a
// solid is made must leave it facing outwards, which a positive volume shows.
TEST(SolidLumps, EverySolidMadeFacesOutwards) {
    const auto square = [] { return RegionOf(*Rectangle(10, 10)); };
    // Drawn clockwise, and on a plane facing down.
    const auto clockwise = [] { return RegionOf(*Outline({{-5, -5}, {-5, 5}, {5, 5}, {5, -5}})); };
    const auto facingDown = [] {
        return RegionOf(*Outline({{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}, -AcGeVector3d::kZAxis));
    };
    const auto swept = [](std::unique_ptr<AcDbRegion> region, const AcDbCurve& path) {
        region->transformBy(AcGeMatrix3d::rotation(pi / 2, AcGeVector3d::kYAxis));
        auto solid = std::make_unique<AcDb3dSolid>();
        EXPECT_EQ(solid->extrudeAlongPath(region.get(), &path), Acad::eOk);
        return solid;
    };
    struct Case {
        const char* name;
        std::function<std::unique_ptr<AcDb3dSolid>()> make;
    };
    const Case cases[] = {
        {"box", [] { return Box(1, 2, 3); }},
        {"frustum",
         [] {
             auto s = std::make_unique<AcDb3dSolid>();
             EXPECT_EQ(s->createFrustum(10, 5, 5, 2), Acad::eOk);
             return s;
         }},
        {"sphere",
         [] {
             auto s = std::make_unique<AcDb3dSolid>();
             EXPECT_EQ(s->createSphere(3), Acad::eOk);
             return s;
         }},
        {"extruded up, clockwise, facing down, down",
         [&] {
             std::vector<std::unique_ptr<AcDb3dSolid>> pieces;
             const double heights[] = {5, 5, 5, -5};
             std::unique_ptr<AcDbRegion> regions[] = {square(), clockwise(), facingDown(), square()};
             for (int i = 0; i < 4; ++i) {
                 auto s = std::make_unique<AcDb3dSolid>();
                 EXPECT_EQ(s->extrude(regions[i].get(), heights[i]), Acad::eOk);
                 s->transformBy(AcGeMatrix3d::translation({20.0 * i, 0, 0}));
                 pieces.push_back(std::move(s));
             }
             return United(std::move(pieces));
         }},
        {"swept along a line",
         [&] {
             return swept(clockwise(), AcDbLine({0, 0, 0}, {100, 0, 0}));
         }},
        {"swept along an arc",
         [&] {
             return swept(square(), AcDbArc({0, 50, 0}, 50.0, -pi / 2, 0.0));
         }},
        {"swept along a polyline",
         [&] {
             auto path = Outline({{0, 0}, {100, 0, std::tan(pi / 8)}, {150, 50}});
             path->setClosed(false);
             return swept(facingDown(), *path);
         }},
        {"mirrored sweep",
         [&] {
             auto s = swept(square(), AcDbArc({0, 50, 0}, 50.0, -pi / 2, 0.0));
             s->transformBy(AcGeMatrix3d::mirroring(AcGePlane({0, 0, 0}, AcGeVector3d::kYAxis)));
             return s;
         }},
        {"subtracted and intersected",
         [] {
             auto s = Box(10, 10, 10);
             EXPECT_EQ(s->booleanOper(AcDb::kBoolSubtract, Box(4, 4, 20).get()), Acad::eOk);
             EXPECT_EQ(s->booleanOper(AcDb::kBoolIntersect, Box(10, 10, 10, {3, 3, 3}).get()), Acad::eOk);
             return s;
         }},
        {"sliced, the other half",
         [] {
             auto s = Box(10, 10, 10);
             AcDb3dSolid* other = nullptr;
             EXPECT_EQ(s->getSlice(AcGePlane({1, 0, 0}, AcGeVector3d(1, 1, 0)), true, other), Acad::eOk);
             return std::unique_ptr<AcDb3dSolid>(other);
         }},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<AcDb3dSolid> solid = c.make();
        ASSERT_TRUE(solid && !solid->isNull()) << c.name;
        EXPECT_GT(VolumeOf(*solid), 0.0) << c.name;
        // An inverted solid would keep what lies outside it.
        EXPECT_LT(CommonArea(*solid, *Box(1000, 1000, 1000, {700, 0, 0})), AreaOf(*Box(1000, 1000, 1000)) / 2)
            << c.name;
    }
}

TEST(SolidLumps, SeparatingLeavesTheFirstLumpAndHandsOutTheOthers) {
    std::vector<std::unique_ptr<AcDb3dSolid>> pieces;
    pieces.push_back(Box(2, 2, 2));
    pieces.push_back(Box(2, 2, 2, {10, 0, 0}));
    pieces.push_back(Box(4, 4, 4, {0, 10, 0}));
    std::unique_ptr<AcDb3dSolid> three = United(std::move(pieces));
    AcArray<AcDb3dSolid*> others;
    ASSERT_EQ(three->separateBody(others), Acad::eOk);
    ASSERT_EQ(others.length(), 2);
    std::vector<double> volumes = {std::round(VolumeOf(*three))};
    for (AcDb3dSolid* other : others) {
        volumes.push_back(std::round(VolumeOf(*other)));
        delete other;
    }
    std::sort(volumes.begin(), volumes.end());
    EXPECT_EQ(volumes, (std::vector<double>{8.0, 8.0, 64.0}));

    // One lump stays as it is; no shape is refused.
    const double kept = VolumeOf(*three);
    others.removeAll();
    ASSERT_EQ(three->separateBody(others), Acad::eOk);
    EXPECT_TRUE(others.isEmpty());
    EXPECT_EQ(VolumeOf(*three), kept);
    AcDb3dSolid empty;
    EXPECT_EQ(empty.separateBody(others), Acad::eNotApplicable);
    EXPECT_TRUE(others.isEmpty());
}

// A base plate (z -30..0) with four washers on it (z 0..20) around a 300 x 300 column's
// foot: the column's box reaches into the node's, but no face of the node enters the
// column, except where a washer is moved under it. Each answer is held to the
// kernel's intersection.
TEST(SolidLumps, FaceBoxesTellASolidThatNoFaceEnters) {
    std::vector<std::unique_ptr<AcDb3dSolid>> parts;
    parts.push_back(Box(500, 500, 30, {150, 150, -15}));
    for (const double x : {50.0, 250.0}) {
        for (const double y : {-50.0, 350.0}) parts.push_back(Box(70, 70, 20, {x, y, 10}));
    }
    const std::unique_ptr<AcDb3dSolid> node = United(std::move(parts));
    const acsolid::FaceBoxes faces(*node);

    struct Case {
        const char* name;
        std::unique_ptr<AcDb3dSolid> other;
        bool keptOut;
    };
    std::vector<std::unique_ptr<AcDb3dSolid>> apartLumps;
    apartLumps.push_back(Box(300, 10, 3600, {150, 5, 1800}));
    apartLumps.push_back(Box(300, 10, 3600, {150, 295, 1800}));
    std::vector<std::unique_ptr<AcDb3dSolid>> oneIn;
    oneIn.push_back(Box(300, 10, 3600, {150, 5, 1800}));
    oneIn.push_back(Box(10, 10, 100, {250, -50, 50}));  // down through a washer
    Case cases[] = {
        {"column on the plate between the washers", Box(300, 300, 3600, {150, 150, 1800}), true},
        {"column sunk 1 into the plate", Box(300, 300, 3600, {150, 150, 1799}), false},
        {"column over a washer", Box(300, 300, 3600, {150, 100, 1800}), false},
        {"within the plate", Box(10, 10, 10, {150, 150, -15}), false},
        {"within the node's box, on the plate", Box(10, 10, 10, {150, 150, 5}), false},
        {"two lumps beside the washers", United(std::move(apartLumps)), true},
        {"two lumps, one through a washer", United(std::move(oneIn)), false},
        {"far away", Box(10, 10, 10, {5000, 0, 0}), true},
    };
    for (Case& c : cases) {
        EXPECT_EQ(faces.keepsOut(*c.other, kTouching), c.keptOut) << c.name;
        if (c.keptOut) {
            EXPECT_EQ(CommonArea(*node, *c.other), 0.0) << c.name;
        }
    }
    // Without a shape nothing is known.
    AcDb3dSolid empty;
    EXPECT_FALSE(acsolid::FaceBoxes(empty).keepsOut(*Box(1, 1, 1), kTouching));
    EXPECT_FALSE(faces.keepsOut(empty, kTouching));
}
