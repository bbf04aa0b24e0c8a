/*
 * Checks solids by building them from primitives, extrusions and sweeps, changing them with
 * booleans, slices and transforms, and comparing the results with values worked out by hand.
 * Extents show where a shape lies and surface area shows what it is made of, since a hole or a cut
 * changes the area even where the extents stay. Refused operations must return the expected
 * status, and several tests measure the solid again to see that it kept its shape. Tools of a
 * successful boolean end up empty, so tests make a new one for each step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "acdb/gi_recording_draw.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/circle.h"
#include "acdbgeom/line.h"
#include "solid_test_shapes.h"

using namespace solid_test;
using std::numbers::pi;

TEST(Solid, PrimitivesAreCentredAtTheOrigin) {
    // Slant height of the frustum: height 10 and radii 5 and 2 give sqrt(10² + 3²). Its side area
    // is then pi * (5 + 2) * slant. For the cone, height 8 and radius 6 give a slant of 10.
    const double slant = std::sqrt(100.0 + 9.0);
    struct Case {
        const char* name;
        std::function<Acad::ErrorStatus(AcDb3dSolid&)> make;
        double half[3];
        double area;
    };
    const Case cases[] = {
        {"box", [](AcDb3dSolid& s) { return s.createBox(10, 20, 30); }, {5, 10, 15}, 2200.0},
        {"cylinder", [](AcDb3dSolid& s) { return s.createFrustum(10, 5, 5, 5); }, {5, 5, 5}, 100 * pi + 50 * pi},
        {"frustum",
         [](AcDb3dSolid& s) { return s.createFrustum(10, 5, 5, 2); },
         {5, 5, 5},
         pi * (25 + 4) + pi * 7 * slant},
        {"cone", [](AcDb3dSolid& s) { return s.createFrustum(8, 6, 6, 0); }, {6, 6, 4}, pi * 36 + pi * 6 * 10},
        {"sphere", [](AcDb3dSolid& s) { return s.createSphere(3); }, {3, 3, 3}, 36 * pi},
    };
    for (const Case& c : cases) {
        AcDb3dSolid solid;
        ASSERT_EQ(c.make(solid), Acad::eOk) << c.name;
        // Centred means half the height on either side of the origin, not the centre of mass: the
        // cone of height 8 spans z from -4 to 4.
        EXPECT_EXTENTS(ExtentsOf(solid), -c.half[0], -c.half[1], -c.half[2], c.half[0], c.half[1], c.half[2]);
        EXPECT_NEAR(AreaOf(solid), c.area, 1e-9 * c.area) << c.name;
    }
}

TEST(Solid, UnusableInputAnswersAStatusAndKeepsTheShape) {
    // All the steps act on this one box, so a step that damaged it would also show in the cases
    // after it.
    auto solid = Box(1, 2, 3);
    auto region = RegionOf(*Rectangle(4, 4));
    const AcDbLine flat({0, 0, 0}, {5, 0, 0});  // runs in the region's plane
    // Doubles X alone. Such a matrix is refused, whereas the rotations, translations and mirroring
    // used in other tests are accepted.
    const AcGeMatrix3d stretch = [] {
        AcGeMatrix3d m;
        m(0, 0) = 2.0;
        return m;
    }();
    struct Case {
        const char* name;
        std::function<Acad::ErrorStatus()> step;
        Acad::ErrorStatus expected;
    };
    const Case cases[] = {
        {"flat box", [&] { return solid->createBox(0, 1, 1); }, Acad::eInvalidInput},
        {"elliptic frustum", [&] { return solid->createFrustum(1, 2, 3, 1); }, Acad::eInvalidInput},
        {"no sphere", [&] { return solid->createSphere(-1); }, Acad::eInvalidInput},
        // A size the drawing file could not read back.
        {"endless box", [&] { return solid->createBox(1, HUGE_VAL, 1); }, Acad::eInvalidInput},
        {"endless cylinder", [&] { return solid->createFrustum(HUGE_VAL, 1, 1, 1); }, Acad::eInvalidInput},
        {"endless sphere", [&] { return solid->createSphere(HUGE_VAL); }, Acad::eInvalidInput},
        {"zero height", [&] { return solid->extrude(region.get(), 0.0); }, Acad::eInvalidInput},
        {"taper", [&] { return solid->extrude(region.get(), 1.0, 0.1); }, Acad::eNotApplicable},
        {"no region", [&] { return solid->extrude(nullptr, 1.0); }, Acad::eInvalidInput},
        {"path in the plane", [&] { return solid->extrudeAlongPath(region.get(), &flat); }, Acad::eInvalidInput},
        {"circle path",
         [&] {
             // The circle is a closed curve of a kind not taken as a path, which has its own
             // status, apart from the one for a line lying in the region's plane.
             const AcDbCircle circle({0, 0, 0}, AcGeVector3d::kXAxis, 10);
             return solid->extrudeAlongPath(region.get(), &circle);
         },
         Acad::eIllegalEntityType},
        {"stretch", [&] { return solid->transformBy(stretch); }, Acad::eInvalidInput},
        {"itself", [&] { return solid->booleanOper(AcDb::kBoolUnite, solid.get()); }, Acad::eInvalidInput},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.step(), c.expected) << c.name;
        // Half of 1, 2 and 3 on each side of the origin, the box as first made.
        EXPECT_EXTENTS(ExtentsOf(*solid), -0.5, -1, -1.5, 0.5, 1, 1.5);
    }
}

TEST(Solid, ExtrudesAlongTheRegionNormalBySignedHeight) {
    auto region = RegionOf(*Rectangle(10, 20));
    AcDb3dSolid up, down;
    ASSERT_EQ(up.extrude(region.get(), 5.0), Acad::eOk);
    // A negative height goes against the normal, so the solid spans z from -5 to 0 instead of 0 to
    // 5.
    ASSERT_EQ(down.extrude(region.get(), -5.0), Acad::eOk);
    EXPECT_EXTENTS(ExtentsOf(up), -5, -10, 0, 5, 10, 5);
    EXPECT_EXTENTS(ExtentsOf(down), -5, -10, -5, 5, 10, 0);
    // Two 10 x 20 ends and a perimeter of 60 times the height 5: 400 + 300.
    EXPECT_NEAR(AreaOf(down), 700.0, 1e-9);
    // A solid turned inside out would make the subtraction grow it.
    ASSERT_EQ(down.booleanOper(AcDb::kBoolSubtract, Box(2, 2, 20).get()), Acad::eOk);
    // The 2 x 2 tool goes right through: two openings take away 8, and four walls of 2 x 5 add 40.
    EXPECT_NEAR(AreaOf(down), 700.0 - 8.0 + 40.0, 1e-9);
}

TEST(Solid, SweepsAlongALineByItsVectorWhereverItLies) {
    auto region = RegionOf(*Rectangle(10, 20));
    // Only the direction and length matter, here (0, 0, 50). The solid starts at the region
    // although the line is at (100, 100).
    const AcDbLine path({100, 100, 0}, {100, 100, 50});
    AcDb3dSolid solid;
    ASSERT_EQ(solid.extrudeAlongPath(region.get(), &path), Acad::eOk);
    EXPECT_EXTENTS(ExtentsOf(solid), -5, -10, 0, 5, 10, 50);
    EXPECT_NEAR(AreaOf(solid), 400.0 + 60.0 * 50.0, 1e-9);
}

TEST(Solid, SweepsAlongAnArcMovedToTheRegionCentroid) {
    // A 10 x 10 square in the XZ plane centred at (100, 0, 0); the path is a quarter
    // circle of radius 50 that starts at (50, 0, 0): moved to start at the centroid,
    // it turns about (50, 0, 0).
    auto region = RegionOf(*Rectangle(10, 10, 100, 0));
    // Turned about an axis through its own centre, the square stands upright without leaving (100,
    // 0, 0), and the arc's starting direction is square to it.
    region->transformBy(AcGeMatrix3d::rotation(pi / 2, AcGeVector3d::kXAxis, {100, 0, 0}));
    const AcDbArc path({0, 0, 0}, 50.0, 0.0, pi / 2);
    AcDb3dSolid solid;
    ASSERT_EQ(solid.extrudeAlongPath(region.get(), &path), Acad::eOk);
    // Moving the path by 50 along X puts its axis at x = 50. The square's near and far sides then
    // run at radii 45 and 55, which gives x up to 50 + 55 = 105 and y up to 55.
    EXPECT_EXTENTS(ExtentsOf(solid), 50, 0, -5, 105, 55, 5);
    // Two end squares, the outer and inner cylinder quarters, top and bottom quarter rings.
    const double area = 200.0 + (55.0 + 45.0) * pi / 2 * 10.0 + 2 * (55.0 * 55.0 - 45.0 * 45.0) * pi / 4;
    // The terms come to 200 + 500 pi + 500 pi. The refused sweep further down must leave this same
    // area.
    EXPECT_NEAR(AreaOf(solid), area, 1e-6);

    // A region reaching across the arc's axis would sweep through itself.
    auto wide = RegionOf(*Rectangle(200, 10, 100, 0));
    // This region spans x from 0 to 200, on both sides of the turning axis at x = 50.
    wide->transformBy(AcGeMatrix3d::rotation(pi / 2, AcGeVector3d::kXAxis, {100, 0, 0}));
    EXPECT_EQ(solid.extrudeAlongPath(wide.get(), &path), Acad::eInvalidInput);
    EXPECT_NEAR(AreaOf(solid), area, 1e-6);
}

TEST(Solid, SweepsAlongAPolylineMovedToTheRegionCentroid) {
    // A 10 x 10 square across the X axis at x = 0; the path runs 100 along X from
    // (0, -50), then 100 along Y.
    auto region = RegionOf(*Rectangle(10, 10));
    // The quarter turn about Y stands the square in the YZ plane, facing along X as the first leg
    // of the path does.
    region->transformBy(AcGeMatrix3d::rotation(pi / 2, AcGeVector3d::kYAxis));
    auto path = Outline({{0, -50}, {100, -50}, {100, 50}});
    // Leaves out the segment from the last vertex back to the first, so the path has two ends.
    path->setClosed(false);
    AcDb3dSolid solid;
    ASSERT_EQ(solid.extrudeAlongPath(region.get(), path.get()), Acad::eOk);
    // The path moves by 50 along Y and turns its corner at (100, 0). The half width of 5 carries
    // the outer side of the mitre to x = 105 and y = -5.
    EXPECT_EXTENTS(ExtentsOf(solid), 0, -5, -5, 105, 100, 5);
    // A mitred bend: each leg is a 10 x 10 bar whose inner length is 95 and outer 105.
    EXPECT_NEAR(AreaOf(solid), 2 * 100.0 + 2 * (2 * 100.0 * 10.0) + 2 * 10.0 * (95.0 + 105.0) / 2 * 2, 1e-6);

    // A quarter turn of radius 50 after the straight: moved to the centroid, it turns
    // about (100, 50).
    const double quarter = std::tan(pi / 8);
    // The third number is the bulge, the tangent of a quarter of the arc's angle: a 90 degree turn
    // gives tan(pi / 8). From (100, -50) to (150, 0) that is an arc of radius 50.
    auto bent = Outline({{0, -50}, {100, -50, quarter}, {150, 0}});
    bent->setClosed(false);
    AcDb3dSolid curved;
    ASSERT_EQ(curved.extrudeAlongPath(region.get(), bent.get()), Acad::eOk);
    EXPECT_EXTENTS(ExtentsOf(curved), 0, -5, -5, 155, 50, 5);
    // Two ends of 100, then the perimeter 40 along the straight 100 and along the bend of 25 pi.
    EXPECT_NEAR(AreaOf(curved), 200.0 + 4000.0 + 1000.0 * pi, 1e-6);
    // A ring sweeps as its outline less its hole (Pappus: each boundary's length times
    // the path's length, 100 + 25 pi).
    auto ring = RegionOf(*Rectangle(10, 10));
    auto hole = RegionOf(AcDbCircle({0, 0, 0}, AcGeVector3d::kZAxis, 2.0));
    // The hole is cut while both regions still lie in the XY plane. The ring is turned upright
    // only afterwards.
    ASSERT_EQ(ring->booleanOper(AcDb::kBoolSubtract, hole.get()), Acad::eOk);
    ring->transformBy(AcGeMatrix3d::rotation(pi / 2, AcGeVector3d::kYAxis));
    AcDb3dSolid tube;
    ASSERT_EQ(tube.extrudeAlongPath(ring.get(), bent.get()), Acad::eOk);
    EXPECT_NEAR(AreaOf(tube), 2 * (100.0 - 4 * pi) + (40.0 + 4 * pi) * (100.0 + 25.0 * pi), 1e-6);
    // A turn tighter than the region's half width would sweep through itself.
    auto tight = Outline({{0, -50}, {100, -50, quarter}, {103, -47}});
    // The bend from (100, -50) to (103, -47) has a radius of 3, less than the region's half width
    // of 5. The refused call must leave the earlier sweep in place.
    tight->setClosed(false);
    EXPECT_EQ(curved.extrudeAlongPath(region.get(), tight.get()), Acad::eInvalidInput);
    EXPECT_NEAR(AreaOf(curved), 200.0 + 4000.0 + 1000.0 * pi, 1e-6);
}

TEST(Solid, UnionAndSubtraction) {
    auto solid = Box(10, 10, 10);
    auto other = Box(10, 10, 10, {5, 0, 0});
    ASSERT_EQ(solid->booleanOper(AcDb::kBoolUnite, other.get()), Acad::eOk);
    EXPECT_TRUE(other->isNull());
    EXPECT_NEAR(AreaOf(*solid), 800.0, 1e-9);  // a 15 x 10 x 10 box

    // Spans x from 5 to 15, so it cuts the united box, which runs from -5 to 10, back to x = 5.
    auto cut = Box(10, 10, 10, {10, 0, 0});
    ASSERT_EQ(solid->booleanOper(AcDb::kBoolSubtract, cut.get()), Acad::eOk);
    EXPECT_NEAR(AreaOf(*solid), 600.0, 1e-9);  // 10 x 10 x 10 left
    EXPECT_TRUE(cut->isNull());

    // A hole through it: less two discs, plus the bore.
    AcDb3dSolid drill;
    ASSERT_EQ(drill.createFrustum(30, 2, 2, 2), Acad::eOk);
    ASSERT_EQ(solid->booleanOper(AcDb::kBoolSubtract, &drill), Acad::eOk);
    // The bore has radius 2 and runs 10 through the cube: two discs of 4 pi go, and a wall of 2 *
    // pi * 2 * 10 = 40 pi comes.
    EXPECT_NEAR(AreaOf(*solid), 600.0 - 8 * pi + 40 * pi, 1e-9);

    // Subtracting everything leaves an empty solid.
    auto all = Box(50, 50, 50);
    // A result with nothing left is still a success: the status is eOk, and only isNull tells.
    ASSERT_EQ(solid->booleanOper(AcDb::kBoolSubtract, all.get()), Acad::eOk);
    EXPECT_TRUE(solid->isNull());
}

TEST(Solid, IntersectionKeepsTheSharedVolume) {
    auto solid = Box(10, 10, 10);
    auto other = Box(10, 10, 10, {5, 5, 0});
    ASSERT_EQ(solid->booleanOper(AcDb::kBoolIntersect, other.get()), Acad::eOk);
    EXPECT_TRUE(other->isNull());
    // The cubes overlap from 0 to 5 in X and Y and share their full height in Z.
    EXPECT_EXTENTS(ExtentsOf(*solid), 0, 0, -5, 5, 5, 5);
    EXPECT_NEAR(AreaOf(*solid), 2 * 25.0 + 4 * 50.0, 1e-9);  // a 5 x 5 x 10 box

    // Apart, or with an empty solid: nothing is shared.
    auto apart = Box(1, 1, 1, {100, 0, 0});
    ASSERT_EQ(solid->booleanOper(AcDb::kBoolIntersect, apart.get()), Acad::eOk);
    EXPECT_TRUE(solid->isNull());
    auto box = Box(1, 1, 1);
    AcDb3dSolid empty;
    ASSERT_EQ(box->booleanOper(AcDb::kBoolIntersect, &empty), Acad::eOk);
    EXPECT_TRUE(box->isNull());
}

TEST(Solid, SliceKeepsTheSideTheNormalPointsTo) {
    auto solid = Box(10, 10, 10);
    AcDb3dSolid* negative = nullptr;
    // The plane is x = 1 with its normal along +X, so the solid keeps x from 1 to 5. The other
    // part comes back as a new solid that the caller owns.
    ASSERT_EQ(solid->getSlice(AcGePlane({1, 0, 0}, AcGeVector3d::kXAxis), true, negative), Acad::eOk);
    std::unique_ptr<AcDb3dSolid> negHalf(negative);
    EXPECT_EXTENTS(ExtentsOf(*solid), 1, -5, -5, 5, 5, 5);
    ASSERT_NE(negHalf, nullptr);
    EXPECT_EXTENTS(ExtentsOf(*negHalf), -5, -5, -5, 1, 5, 5);

    // An oblique plane through the centre halves the area of the cut faces.
    auto cube = Box(10, 10, 10);
    ASSERT_EQ(cube->getSlice(AcGePlane({0, 0, 0}, AcGeVector3d(-1, 0, 1)), false, negative), Acad::eOk);
    // The pointer still held the half owned by negHalf, so this shows that the call clears it when
    // the other side is not asked for.
    EXPECT_EQ(negative, nullptr);
    // Two whole faces and two halved ones make 300, and the cut itself is 10 by 10 * sqrt(2).
    EXPECT_NEAR(AreaOf(*cube), 300.0 + 100.0 * std::sqrt(2.0), 1e-9);

    // A plane that misses keeps all or nothing.
    auto whole = Box(2, 2, 2);
    // The box lies below x = 5. With the normal along -X that is the kept side, so nothing is cut.
    // The next slice turns the normal round, and the whole box moves to the negative part.
    ASSERT_EQ(whole->getSlice(AcGePlane({5, 0, 0}, -AcGeVector3d::kXAxis), false, negative), Acad::eOk);
    EXPECT_NEAR(AreaOf(*whole), 24.0, 1e-9);
    ASSERT_EQ(whole->getSlice(AcGePlane({5, 0, 0}, AcGeVector3d::kXAxis), true, negative), Acad::eOk);
    EXPECT_TRUE(whole->isNull());
    ASSERT_NE(negative, nullptr);
    EXPECT_NEAR(AreaOf(*negative), 24.0, 1e-9);
    delete negative;
}

TEST(Solid, InterferenceIsSharedVolume) {
    const auto solid = Box(10, 10, 10);
    struct Case {
        const char* name;
        AcGeVector3d offset;
        bool interferes;
    };
    for (const Case& c : {Case{"overlapping", {9, 0, 0}, true}, Case{"touching", {10, 0, 0}, false},
                          Case{"apart", {30, 0, 0}, false}, Case{"inside", {0, 1, 1}, true}}) {
        // The name is compared as a string, since comparing the literals would compare addresses.
        // The touching box spans x from 5 to 15 and shares only a face with the cube, which is no
        // volume.
        const auto other = Box(c.name == std::string("inside") ? 2 : 10, 2, 2, c.offset);
        // Starts as the wrong answer, so a call that left it unset would fail the case.
        Adesk::Boolean interferes = !c.interferes;
        AcDb3dSolid* common = nullptr;
        ASSERT_EQ(solid->checkInterference(other.get(), false, interferes, common), Acad::eOk) << c.name;
        EXPECT_EQ(interferes, c.interferes) << c.name;
        EXPECT_EQ(common, nullptr);
    }
    Adesk::Boolean interferes = false;
    AcDb3dSolid* common = nullptr;
    // A solid checked against itself is refused, even when the common solid is asked for.
    EXPECT_EQ(solid->checkInterference(solid.get(), true, interferes, common), Acad::eNotApplicable);
}

TEST(Solid, SectionByAPlaneIsARegion) {
    AcDb3dSolid frustum;
    ASSERT_EQ(frustum.createFrustum(10, 6, 6, 2), Acad::eOk);
    AcDbRegion* section = nullptr;
    ASSERT_EQ(frustum.getSection(AcGePlane({0, 0, 0}, -AcGeVector3d::kZAxis), section), Acad::eOk);
    std::unique_ptr<AcDbRegion> region(section);
    EXPECT_NEAR(AreaOf(*region), 16 * pi, 1e-9);  // radius 4 half way up
    AcGeVector3d normal;
    region->getNormal(normal);
    // The region's normal follows the plane's, here pointing down, and is not flipped to +Z.
    EXPECT_TRUE(normal.isEqualTo(-AcGeVector3d::kZAxis));

    // A section of a drilled box keeps the hole.
    auto box = Box(10, 20, 30);
    AcDb3dSolid drill;
    drill.createFrustum(40, 2, 2, 2);
    ASSERT_EQ(box->booleanOper(AcDb::kBoolSubtract, &drill), Acad::eOk);
    ASSERT_EQ(box->getSection(AcGePlane({0, 0, 3}, AcGeVector3d::kZAxis), section), Acad::eOk);
    // The reset frees the frustum's section and takes over the new one.
    region.reset(section);
    EXPECT_NEAR(AreaOf(*region), 200.0 - 4 * pi, 1e-9);

    // The plane passes above the box. The call must also clear the pointer, which until now held
    // the region owned above.
    EXPECT_EQ(box->getSection(AcGePlane({0, 0, 100}, AcGeVector3d::kZAxis), section), Acad::eNotApplicable);
    EXPECT_EQ(section, nullptr);
}

TEST(Solid, VerticesSnapPointsAndDrawing) {
    const auto box = Box(2, 4, 6, {1, 2, 3});
    AcGePoint3dArray vertices;
    ASSERT_EQ(box->getVertices(vertices), Acad::eOk);
    ASSERT_EQ(vertices.length(), 8);
    for (int i = 0; i < vertices.length(); ++i) {
        const AcGePoint3d& v = vertices[i];
        // Exact comparison works because the half sizes and offsets are small whole numbers. Eight
        // points, each at a corner and no two alike, must be the eight corners.
        EXPECT_TRUE((v.x == 0 || v.x == 2) && (v.y == 0 || v.y == 4) && (v.z == 0 || v.z == 6)) << i;
        for (int j = 0; j < i; ++j) EXPECT_FALSE(v.isEqualTo(vertices[j]));
    }
    struct Case {
        AcDb::OsnapMode mode;
        int count;
    };
    AcDbIntArray geomIds;
    // One end point per corner and one midpoint per edge. The box has no round edges, so it offers
    // no centres.
    for (const Case& c : {Case{AcDb::kOsModeEnd, 8}, Case{AcDb::kOsModeMid, 12}, Case{AcDb::kOsModeCen, 0},
                          Case{AcDb::kOsModeNear, 0}}) {
        AcGePoint3dArray points;
        ASSERT_EQ(box->getOsnapPoints(c.mode, 0, {}, {}, AcGeMatrix3d::kIdentity, points, geomIds), Acad::eOk);
        EXPECT_EQ(points.length(), c.count) << c.mode;
    }
    AcDb3dSolid cylinder;
    cylinder.createFrustum(4, 1, 1, 1);
    AcGePoint3dArray centres;
    cylinder.getOsnapPoints(AcDb::kOsModeCen, 0, {}, {}, AcGeMatrix3d::kIdentity, centres, geomIds);
    ASSERT_EQ(centres.length(), 2);
    // One centre for each end circle, at z = 2 and z = -2. Either may come first, hence the
    // absolute value.
    EXPECT_TRUE(std::abs(centres[0].z) == 2.0 && centres[0].z == -centres[1].z);

    // Drawing: the twelve edges, then the six faces as one shell of twelve triangles.
    AcGiRecordingWorldDraw draw;
    EXPECT_TRUE(box->worldDraw(&draw));
    const auto& drawn = draw.primitives();
    ASSERT_EQ(drawn.size(), 13u);
    const auto isPolyline = [](const std::string& p) { return p.rfind("polyline", 0) == 0; };
    EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), isPolyline), 12);
    // Each of the six faces brings its own four vertices, 24 in all. Each of the twelve triangles
    // takes a count and three indices in the face list: 12 * 4 = 48.
    EXPECT_EQ(drawn.back().rfind("shell vertices=24 facelist=48", 0), 0u) << drawn.back();
}

TEST(Solid, MirrorTransformKeepsASoundSolid) {
    auto solid = Box(10, 10, 10, {10, 0, 0});
    // The mirror plane is x = 0, so the box spanning x from 5 to 15 comes to lie from -15 to -5.
    ASSERT_EQ(solid->transformBy(AcGeMatrix3d::mirroring(AcGePlane({0, 0, 0}, AcGeVector3d::kXAxis))), Acad::eOk);
    EXPECT_EXTENTS(ExtentsOf(*solid), -15, -5, -5, -5, 5, 5);
    EXPECT_NEAR(AreaOf(*solid), 600.0, 1e-9);
    // Still solid on the inside: a subtraction removes material.
    ASSERT_EQ(solid->booleanOper(AcDb::kBoolSubtract, Box(10, 10, 10, {-15, 0, 0}).get()), Acad::eOk);
    EXPECT_EXTENTS(ExtentsOf(*solid), -10, -5, -5, -5, 5, 5);
    // The tool reaches from x = -20 to -10, leaving a 5 x 10 x 10 box: 2 * (50 + 50 + 100) = 400.
    EXPECT_NEAR(AreaOf(*solid), 400.0, 1e-9);
}
