/*
 * Makes planar regions from polylines, circles, arcs and lines and holds their area, normal and
 * extents to figures worked out by hand. The regions then go through booleans, explosion,
 * transforms and extrusion, where the area or extents of the swept solid show what the region
 * passed on to it. A boolean that succeeds is expected to use up its operands, and one that is
 * refused to leave them as they were. Each test builds its own regions, so the tests can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "acdbgeom/arc.h"
#include "acdbgeom/circle.h"
#include "acdbgeom/line.h"
#include "solid_test_shapes.h"

using namespace solid_test;
using std::numbers::pi;

TEST(Region, AreasOfTheOutlinesSectionsAreMadeOf) {
    // Half the distance across the hexagon's flats: its corners lie 2s/√3 = 11.547 from the centre
    // and its area is 2√3 s² = 346.41.
    const double s = 10.0;
    const double r3 = std::sqrt(3.0);
    struct Case {
        const char* name;
        std::unique_ptr<AcDbPolyline> outline;
        double area;
    };
    // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle, to the right
    // of the segment's direction when positive and to the left when negative. On a side of 10 it
    // has radius 5 and area 12.5π: "bulges" adds one and loses one, which leaves 100.
    const Case cases[] = {
        {"rectangle", Rectangle(100, 50), 5000.0},
        {"strip", Rectangle(0.02, 300, 7, 8), 6.0},
        // A regular hexagon 2s across flats.
        {"hexagon",
         Outline({{-2 * s / r3, 0}, {-s / r3, s}, {s / r3, s}, {2 * s / r3, 0}, {s / r3, -s}, {-s / r3, -s}}),
         2 * r3 * s * s},
        // A square with a half circle bulging out of its top and one cut into its bottom.
        {"bulges", Outline({{0, 0, -1.0}, {10, 0}, {10, 10, 1.0}, {0, 10}}), 100.0},
        {"outward bulge", Outline({{0, 0}, {10, 0}, {10, 10, 1.0}, {0, 10}}), 100.0 + 12.5 * pi},
        // Clockwise vertices give the same area.
        {"clockwise", Outline({{0, 10}, {10, 10}, {10, 0}, {0, 0}}), 100.0},
    };
    for (const Case& c : cases) {
        const auto region = RegionOf(*c.outline);
        ASSERT_NE(region, nullptr) << c.name;
        EXPECT_NEAR(AreaOf(*region), c.area, 1e-9 * c.area) << c.name;
        AcGeVector3d normal;
        region->getNormal(normal);
        // Holds for the clockwise outline too: the side comes from the polyline's own normal, not
        // from the direction its vertices run in.
        EXPECT_TRUE(normal.isEqualTo(AcGeVector3d::kZAxis)) << c.name;
    }
}

TEST(Region, LoopsOfSeparateCurvesAndTheCurvesNormal) {
    const AcDbLine a({0, 0, 0}, {4, 0, 0}), b({4, 0, 0}, {4, 3, 0}), c({4, 3, 0}, {0, 0, 0});
    const auto triangle = RegionOf({&c, &a, &b});  // in any order
    ASSERT_NE(triangle, nullptr);
    EXPECT_NEAR(AreaOf(*triangle), 6.0, 1e-12);

    // Runs counter-clockwise from (10, 0) to (0, 0), and the base line closes it: half a disc of
    // radius 5.
    const AcDbArc half({5, 0, 0}, 5.0, 0.0, pi);
    const AcDbLine base({0, 0, 0}, {10, 0, 0});
    const auto halfDisc = RegionOf({&half, &base});
    ASSERT_NE(halfDisc, nullptr);
    EXPECT_NEAR(AreaOf(*halfDisc), 12.5 * pi, 1e-9);

    // The region takes the side of the normal its curves declare.
    const auto down = RegionOf(*Outline({{0, 0}, {2, 0}, {2, 2}}, -AcGeVector3d::kZAxis));
    // The normal is deliberately not of unit length; the region is expected to give it back
    // normalized.
    const AcDbCircle tilted({1, 2, 3}, AcGeVector3d(0, 1, 1), 2.0);
    const auto disc = RegionOf(tilted);
    ASSERT_NE(down, nullptr);
    ASSERT_NE(disc, nullptr);
    AcGeVector3d normal;
    down->getNormal(normal);
    EXPECT_TRUE(normal.isEqualTo(-AcGeVector3d::kZAxis));
    disc->getNormal(normal);
    EXPECT_TRUE(normal.isEqualTo(AcGeVector3d(0, 1, 1).normal()));
    EXPECT_NEAR(AreaOf(*disc), 4 * pi, 1e-9);
}

TEST(Region, CurvesThatCloseNoPlanarLoopMakeNoRegion) {
    const AcDbLine a({0, 0, 0}, {4, 0, 0}), b({4, 0, 0}, {4, 3, 0});
    // These two lead from the end of b back to the start of a through a point at z = 5, so a, b,
    // up and back do close, but not in one plane.
    const AcDbLine up({4, 3, 0}, {0, 0, 5}), back({0, 0, 5}, {0, 0, 0});
    const AcDbLine c({4, 3, 0}, {0, 0, 0});
    struct Case {
        const char* name;
        std::vector<const AcDbCurve*> curves;
        Acad::ErrorStatus expected;
    };
    // In "closed and open" the lines a, b and c are a good triangle, yet the loose fourth line
    // must fail the whole call rather than give a region of the other three.
    const Case cases[] = {
        {"open", {&a, &b}, Acad::eInvalidInput},
        {"closed and open", {&a, &b, &c, &up}, Acad::eInvalidInput},
        {"not planar", {&a, &b, &up, &back}, Acad::eInvalidInput},
        {"none", {}, Acad::eInvalidInput},
    };
    for (const Case& c : cases) {
        AcDbVoidPtrArray input, regions;
        for (const AcDbCurve* curve : c.curves) input.append(const_cast<AcDbCurve*>(curve));
        EXPECT_EQ(AcDbRegion::createFromCurves(input, regions), c.expected) << c.name;
        // A failed call must hand out nothing, not even the regions of loops it had already
        // closed.
        EXPECT_TRUE(regions.isEmpty()) << c.name;
    }
}

TEST(Region, ARingIsAnOutlineLessItsInnerOutline) {
    auto ring = RegionOf(*Rectangle(100, 100));
    // The circle reaches from -10 to 30 in x and -20 to 20 in y, well inside the square, so the
    // whole 400π is taken out.
    auto hole = RegionOf(AcDbCircle({10, 0, 0}, AcGeVector3d::kZAxis, 20.0));
    ASSERT_EQ(ring->booleanOper(AcDb::kBoolSubtract, hole.get()), Acad::eOk);
    // The subtraction uses its operand up: the object stays with its owner but is left empty.
    EXPECT_TRUE(hole->isNull());
    EXPECT_NEAR(AreaOf(*ring), 10000.0 - 400.0 * pi, 1e-8);

    // Regions of different planes do not combine, and both stay as they were.
    auto other = RegionOf(AcDbCircle({0, 0, 1}, AcGeVector3d::kZAxis, 5.0));
    // The circle lies at z = 1 and the ring at z = 0; parallel planes are not enough.
    EXPECT_EQ(ring->booleanOper(AcDb::kBoolUnite, other.get()), Acad::eInvalidInput);
    EXPECT_NEAR(AreaOf(*other), 25.0 * pi, 1e-9);
    EXPECT_NEAR(AreaOf(*ring), 10000.0 - 400.0 * pi, 1e-8);

    // A ring swept 10 along its normal has both its outer and its inner walls.
    AcDb3dSolid tube;
    ASSERT_EQ(tube.extrude(ring.get(), 10.0), Acad::eOk);
    // Two ring faces, then the walls: the outer perimeter 400 times 10 is 4000, and the inner
    // circumference 40π times 10 is 400π.
    EXPECT_NEAR(AreaOf(tube), 2 * (10000.0 - 400.0 * pi) + 4000.0 + 400.0 * pi, 1e-6);
}

TEST(Region, ExplodesIntoItsBoundaryLinesAndArcs) {
    auto region = RegionOf(*Outline({{0, 0}, {10, 0}, {10, 10, 1.0}, {0, 10}}));
    auto hole = RegionOf(AcDbCircle({5, 5, 0}, AcGeVector3d::kZAxis, 2.0));
    ASSERT_EQ(region->booleanOper(AcDb::kBoolSubtract, hole.get()), Acad::eOk);
    // Set before exploding, so that each piece can be checked for the region's colour.
    region->setColorIndex(3);
    AcDbVoidPtrArray pieces;
    ASSERT_EQ(region->explode(pieces), Acad::eOk);
    int lines = 0;
    double lineLength = 0.0;
    std::vector<const AcDbArc*> arcs;
    std::vector<const AcDbCircle*> circles;
    for (int i = 0; i < pieces.length(); ++i) {
        const auto* entity = static_cast<const AcDbEntity*>(pieces[i]);
        EXPECT_EQ(entity->colorIndex(), 3);
        if (const auto* line = AcDbLine::cast(entity)) {
            ++lines;
            lineLength += line->startPoint().distanceTo(line->endPoint());
        } else if (const auto* arc = AcDbArc::cast(entity)) {
            arcs.push_back(arc);
        } else if (const auto* circle = AcDbCircle::cast(entity)) {
            circles.push_back(circle);
        }
    }
    // The bottom and the two sides, 10 each; the top is the half circle and the hole comes out as
    // a whole circle.
    EXPECT_EQ(lines, 3);
    EXPECT_NEAR(lineLength, 30.0, 1e-9);
    ASSERT_EQ(arcs.size(), 1u);
    // The half circle over the top, counter-clockwise about the region's normal.
    EXPECT_TRUE(arcs[0]->center().isEqualTo({5, 10, 0}));
    EXPECT_NEAR(arcs[0]->radius(), 5.0, 1e-9);
    EXPECT_NEAR(arcs[0]->startAngle(), 0.0, 1e-9);
    EXPECT_NEAR(arcs[0]->endAngle(), pi, 1e-9);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0]->radius(), 2.0, 1e-9);
    EXPECT_TRUE(circles[0]->center().isEqualTo({5, 5, 0}));
    // The pieces belong to the caller. arcs and circles only point into them, so this comes after
    // the last check.
    for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcDbEntity*>(pieces[i]);
}

TEST(Region, KeepsItsNormalThroughEveryTransform) {
    auto region = RegionOf(*Rectangle(10, 20));
    const AcGeMatrix3d turn = AcGeMatrix3d::rotation(pi / 2, AcGeVector3d::kXAxis);
    const AcGeMatrix3d mirror = AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(0, 3, 0), AcGeVector3d::kYAxis));
    ASSERT_EQ(region->transformBy(turn), Acad::eOk);
    AcGeVector3d normal;
    region->getNormal(normal);
    // A quarter turn about X takes +Z to -Y and lays the region in the plane y = 0, with its 20
    // long side now along z.
    EXPECT_TRUE(normal.isEqualTo(-AcGeVector3d::kYAxis));
    ASSERT_EQ(region->transformBy(mirror), Acad::eOk);
    region->getNormal(normal);
    EXPECT_TRUE(normal.isEqualTo(AcGeVector3d::kYAxis));  // reflected with the plane
    EXPECT_NEAR(AreaOf(*region), 200.0, 1e-9);
    // The mirror at y = 3 moves the plane y = 0 to y = 6; the region is flat, so both its y
    // extents are 6.
    EXPECT_EXTENTS(ExtentsOf(*region), -5, 6, -10, 5, 6, 10);
    // Extrusion follows the carried normal: +Y from the mirrored plane y = 6.
    AcDb3dSolid solid;
    ASSERT_EQ(solid.extrude(region.get(), 4.0), Acad::eOk);
    // Swept 4 along +Y the solid spans y 6 to 10; had the normal been lost in the mirroring it
    // would span 2 to 6.
    EXPECT_EXTENTS(ExtentsOf(solid), -5, 6, -10, 5, 10, 10);

    // A clone is the same region.
    std::unique_ptr<AcDbRegion> copy(AcDbRegion::cast(region->clone()));
    ASSERT_NE(copy, nullptr);
    copy->getNormal(normal);
    EXPECT_TRUE(normal.isEqualTo(AcGeVector3d::kYAxis));
    EXPECT_NEAR(AreaOf(*copy), 200.0, 1e-9);
}

// Four strips along the sides of a square, overlapping at the corners, united in one
// step: one ring face, so that its prism has exactly the ring's walls.
TEST(Region, AListUnitesIntoWholeFacesInOneStep) {
    auto frame = RegionOf(*Rectangle(100, 2, 0, -49));
    // Owns the regions for the whole test; the list below holds bare pointers to them.
    std::vector<std::unique_ptr<AcDbRegion>> others;
    others.push_back(RegionOf(*Rectangle(100, 2, 0, 49)));
    others.push_back(RegionOf(*Rectangle(2, 100, -49, 0)));
    others.push_back(RegionOf(*Rectangle(2, 100, 49, 0)));
    AcArray<AcDbRegion*> list;
    for (auto& other : others) list.append(other.get());
    ASSERT_EQ(frame->booleanOper(AcDb::kBoolUnite, list), Acad::eOk);
    for (auto& other : others) EXPECT_TRUE(other->isNull());
    // The strips' outer edges make a square of 100 and their inner edges one of 96, so the ring is
    // 10000 - 9216 = 784, with each overlapped corner counted once.
    const double ring = 100.0 * 100.0 - 96.0 * 96.0;
    EXPECT_NEAR(AreaOf(*frame), ring, 1e-9 * ring);
    AcDb3dSolid prism;
    ASSERT_EQ(prism.extrude(frame.get(), 10.0), Acad::eOk);
    // 2 x 784 for the two ends and 10 x (400 + 384) for the walls, 9408 in all. A seam left
    // between two strips would add walls inside the ring and make the area larger.
    EXPECT_NEAR(AreaOf(prism), 2 * ring + 10.0 * (400.0 + 4 * 96.0), 1e-6);

    // A list subtraction takes every region out; an empty region adds nothing.
    auto plate = RegionOf(*Rectangle(100, 100));
    auto hole1 = RegionOf(AcDbCircle({-20, 0, 0}, AcGeVector3d::kZAxis, 10.0));
    auto hole2 = RegionOf(AcDbCircle({20, 0, 0}, AcGeVector3d::kZAxis, 10.0));
    AcDbRegion empty;
    ASSERT_EQ(plate->booleanOper(AcDb::kBoolSubtract, AcArray<AcDbRegion*>{hole1.get(), &empty, hole2.get()}),
              Acad::eOk);
    // The holes span x -30 to -10 and 10 to 30, so they do not meet and each takes 100π; the
    // second is still taken out although an empty region stands before it.
    EXPECT_NEAR(AreaOf(*plate), 10000.0 - 200.0 * pi, 1e-8);

    // A union into an empty region starts from the first region it is given.
    AcDbRegion start;
    auto square = RegionOf(*Rectangle(10, 10));
    // Shares the edge x = 5 with the first square, so the areas simply add up to 200.
    auto beside = RegionOf(*Rectangle(10, 10, 10, 0));
    ASSERT_EQ(start.booleanOper(AcDb::kBoolUnite, AcArray<AcDbRegion*>{square.get(), beside.get()}), Acad::eOk);
    EXPECT_NEAR(AreaOf(start), 200.0, 1e-9);
}

TEST(Region, UnusableListsChangeNothing) {
    auto base = RegionOf(*Rectangle(10, 10));
    auto lifted = RegionOf(AcDbCircle({0, 0, 1}, AcGeVector3d::kZAxis, 2.0));
    auto flat = RegionOf(AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 2.0));
    // The rows share base, flat and lifted, so each row depends on the ones before it having
    // changed nothing. In several rows flat is a usable first entry and the fault comes after it,
    // which shows that the list must be checked as a whole before any region is used.
    const struct {
        const char* name;
        AcDb::BoolOperType operation;
        AcArray<AcDbRegion*> list;
        Acad::ErrorStatus expected;
    } cases[] = {
        {"no regions", AcDb::kBoolUnite, {}, Acad::eInvalidInput},
        {"a null region", AcDb::kBoolUnite, {flat.get(), nullptr}, Acad::eInvalidInput},
        {"itself", AcDb::kBoolSubtract, {base.get()}, Acad::eInvalidInput},
        {"twice", AcDb::kBoolUnite, {flat.get(), flat.get()}, Acad::eInvalidInput},
        {"another plane", AcDb::kBoolUnite, {flat.get(), lifted.get()}, Acad::eInvalidInput},
        {"intersection", AcDb::kBoolIntersect, {flat.get()}, Acad::eNotApplicable},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(base->booleanOper(c.operation, c.list), c.expected) << c.name;
        EXPECT_NEAR(AreaOf(*base), 100.0, 1e-9) << c.name;
        // A region used up by a refused call would be empty here, so its full area shows it was
        // left alone.
        EXPECT_NEAR(AreaOf(*flat), 4.0 * pi, 1e-9) << c.name;
        EXPECT_NEAR(AreaOf(*lifted), 4.0 * pi, 1e-9) << c.name;
    }
}
