/*
 * Checks AcDbPolyline, a planar chain of vertices whose segments are straight or circular, against
 * lengths, areas and points worked out by hand. Most tests build a polyline from a short vertex
 * table, call it through one family of methods and compare the results within a small tolerance.
 * The shared shapes cover outward arcs, an inward clockwise arc and a full circle, so a mistake in
 * the sense of an arc shows up in area, derivative or centre. Other tests edit vertices, tilt or
 * mirror the plane, and explode the polyline into separate entities.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acge/circ_arc2d.h"
#include "acge/circ_arc3d.h"
#include "ge_matchers.h"

using arx_test::NearPoint;
using arx_test::NearPoint2d;
using arx_test::NearVector;
using std::numbers::pi;

namespace {

// The bulge belongs to the segment that starts at this vertex and is the tangent of a quarter of
// the arc's included angle. Zero is a straight segment, 1 a half circle (tan of 45 degrees), and a
// negative value turns clockwise.
struct Vertex {
    double x, y, bulge;
};

// Appends each vertex by passing the current count as the index, so the table order becomes the
// parameter order. Failures are EXPECT, not ASSERT, because an ASSERT needs a function returning
// void.
std::unique_ptr<AcDbPolyline> MakePolyline(const std::vector<Vertex>& vertices, bool closed) {
    auto pline = std::make_unique<AcDbPolyline>();
    for (const Vertex& v : vertices)
        EXPECT_EQ(pline->addVertexAt(pline->numVerts(), AcGePoint2d(v.x, v.y), v.bulge), Acad::eOk);
    pline->setClosed(closed);
    return pline;
}

// A 10 x 4 slot: straight sides joined by half circles of radius 2 bulging outward.
const std::vector<Vertex> kSlot = {{0, 0, 0}, {10, 0, 1}, {10, 4, 0}, {0, 4, 1}};
// A 10 x 10 square whose top edge dips in as a clockwise half circle of radius 5.
const std::vector<Vertex> kDentedSquare = {{0, 0, 0}, {10, 0, 0}, {10, 10, -1}, {0, 10, 0}};
// A tube's outer circle of radius 50 as two half circles.
const std::vector<Vertex> kTube = {{0, 50, 1}, {0, -50, 1}};

}  // namespace

// Open and closed shapes differ by one segment: the slot left open loses its last half circle, so
// the length drops by 2 pi and the area, bounded by the chord instead, also by 2 pi. The clockwise
// rectangle shows that the area comes back positive whichever way the vertices run.
TEST(Polyline, LengthAndAreaCountTrueArcs) {
    struct Case {
        const char* name;
        std::vector<Vertex> vertices;
        bool closed;
        double length, area;
    };
    const Case cases[] = {
        {"slot", kSlot, true, 20 + 4 * pi, 40 + 4 * pi},
        {"slot left open", kSlot, false, 20 + 2 * pi, 40 + 2 * pi},  // closed by a chord
        {"dented square", kDentedSquare, true, 30 + 5 * pi, 100 - 12.5 * pi},
        {"tube circle", kTube, true, 100 * pi, 2500 * pi},
        {"clockwise rectangle", {{0, 0, 0}, {0, 4, 0}, {10, 4, 0}, {10, 0, 0}}, true, 28, 40},
    };
    for (const Case& c : cases) {
        const auto pline = MakePolyline(c.vertices, c.closed);
        double endParam = 0, length = 0, area = 0;
        ASSERT_EQ(pline->getEndParam(endParam), Acad::eOk) << c.name;
        // One unit of parameter per segment: four vertices end at 4 when closed and at 3 when
        // open.
        EXPECT_DOUBLE_EQ(endParam, c.closed ? c.vertices.size() : c.vertices.size() - 1) << c.name;
        ASSERT_EQ(pline->getDistAtParam(endParam, length), Acad::eOk) << c.name;
        EXPECT_NEAR(length, c.length, 1e-9) << c.name;
        ASSERT_EQ(pline->getArea(area), Acad::eOk) << c.name;
        EXPECT_NEAR(area, c.area, 1e-9) << c.name;
    }
}

// Each row is read in both directions, parameter to distance or point and back again. Within a
// segment the parameter runs evenly, so the derivative has the segment's length: 10 on a straight
// side, radius 2 times pi on a half circle. At 3.0, a vertex, the derivative is that of the
// segment starting there.
TEST(Polyline, ParametersDistancesAndDerivativesAlongArcs) {
    const auto slot = MakePolyline(kSlot, true);
    struct Case {
        double param, dist;
        AcGePoint3d point;
        AcGeVector3d firstDeriv;
    };
    const Case cases[] = {
        {0.5, 5, {5, 0, 0}, {10, 0, 0}},
        {1.5, 10 + pi, {12, 2, 0}, {0, 2 * pi, 0}},  // the arc turns pi per unit of parameter
        {2.5, 15 + 2 * pi, {5, 4, 0}, {-10, 0, 0}},
        {3.0, 20 + 2 * pi, {0, 4, 0}, {-2 * pi, 0, 0}},
    };
    for (const Case& c : cases) {
        double dist = 0, param = 0;
        AcGePoint3d point;
        AcGeVector3d deriv;
        ASSERT_EQ(slot->getDistAtParam(c.param, dist), Acad::eOk);
        EXPECT_NEAR(dist, c.dist, 1e-9) << c.param;
        ASSERT_EQ(slot->getParamAtDist(c.dist, param), Acad::eOk);
        EXPECT_NEAR(param, c.param, 1e-9);
        ASSERT_EQ(slot->getPointAtParam(c.param, point), Acad::eOk);
        EXPECT_TRUE(NearPoint(point, c.point)) << c.param;
        ASSERT_EQ(slot->getFirstDeriv(c.param, deriv), Acad::eOk);
        EXPECT_TRUE(NearVector(deriv, c.firstDeriv)) << c.param;
        ASSERT_EQ(slot->getParamAtPoint(c.point, param), Acad::eOk);
        EXPECT_NEAR(param, c.param, 1e-9);
    }
    double dist = 0;
    // The slot ends at parameter 4, so 4.5 lies beyond the curve, as does a negative distance
    // before it.
    EXPECT_EQ(slot->getDistAtParam(4.5, dist), Acad::eInvalidInput);
    EXPECT_EQ(slot->getParamAtDist(-1, dist), Acad::eInvalidInput);
    double param = 0;
    // The middle of the slot is on no segment; a point off the curve is refused, not moved to the
    // nearest one.
    EXPECT_EQ(slot->getParamAtPoint(AcGePoint3d(5, 2, 0), param), Acad::eInvalidInput);
}

// The reference vector points from the centre to the segment's start vertex and angles are
// measured from it, so the start angle is 0 and the end angle is the included angle. For slot
// segment 1 the start (10, 0) lies straight below the centre (10, 2), which gives 3 pi / 2.
TEST(Polyline, ArcSegmentsGiveCentreRadiusReferenceAngleAndSense) {
    const auto slot = MakePolyline(kSlot, true);
    const auto dented = MakePolyline(kDentedSquare, true);
    struct Case {
        const AcDbPolyline* pline;
        unsigned int index;
        AcGePoint2d center;
        double radius, refAngle, endAngle;
        bool clockwise;
    };
    const Case cases[] = {
        {slot.get(), 1, {10, 2}, 2, 3 * pi / 2, pi, false},
        {slot.get(), 3, {0, 2}, 2, pi / 2, pi, false},
        {dented.get(), 2, {5, 10}, 5, 0, pi, true},
    };
    for (const Case& c : cases) {
        AcGeCircArc2d arc;
        ASSERT_EQ(c.pline->getArcSegAt(c.index, arc), Acad::eOk);
        EXPECT_TRUE(NearPoint2d(arc.center(), c.center));
        EXPECT_NEAR(arc.radius(), c.radius, 1e-12);
        EXPECT_NEAR(arc.refVec().angle(), c.refAngle, 1e-12);
        EXPECT_NEAR(arc.startAng(), 0.0, 1e-12);
        EXPECT_NEAR(arc.endAng(), c.endAngle, 1e-12);
        EXPECT_EQ(arc.isClockWise(), c.clockwise);
    }
    // In space a clockwise segment runs counter-clockwise about the reversed normal.
    AcGeCircArc3d dent;
    ASSERT_EQ(dented->getArcSegAt(2, dent), Acad::eOk);
    EXPECT_TRUE(NearVector(dent.normal(), -AcGeVector3d::kZAxis));
    // A quarter turn from (10, 10) about (5, 10) reaches the bottom of the dent, which confirms
    // that the arc bends into the square.
    EXPECT_TRUE(NearPoint(dent.evalPoint(pi / 2), {5, 5, 0}));

    AcGeCircArc2d unused;
    // A straight segment is a valid index of the wrong kind, while index 4 is past the last
    // segment; the two errors stay distinct.
    EXPECT_EQ(slot->getArcSegAt(0, unused), Acad::eNotApplicable);
    EXPECT_EQ(slot->getArcSegAt(4, unused), Acad::eInvalidIndex);
}

TEST(Polyline, SegmentTypes) {
    auto pline = std::make_unique<AcDbPolyline>();
    EXPECT_EQ(pline->segType(0), AcDbPolyline::kEmpty);
    pline->addVertexAt(0, {0, 0}, 0.5);
    // A lone vertex is a point even though it carries a bulge, because there is no second end for
    // an arc.
    EXPECT_EQ(pline->segType(0), AcDbPolyline::kPoint);
    pline->addVertexAt(1, {5, 0});
    pline->addVertexAt(2, {5, 0});
    pline->addVertexAt(3, {5, 5});
    EXPECT_EQ(pline->segType(0), AcDbPolyline::kArc);
    EXPECT_EQ(pline->segType(1), AcDbPolyline::kCoincident);
    EXPECT_EQ(pline->segType(2), AcDbPolyline::kLine);
    EXPECT_EQ(pline->segType(3), AcDbPolyline::kEmpty);  // open: no segment starts at the last vertex
    pline->setClosed(true);
    // Closing adds the segment from (5, 5) back to (0, 0), with the last vertex's bulge of zero.
    EXPECT_EQ(pline->segType(3), AcDbPolyline::kLine);
    EXPECT_FALSE(pline->isOnlyLines());
}

TEST(Polyline, VertexEditing) {
    const auto pline = MakePolyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, true);
    // With three vertices, index 3 would append and 5 would leave a gap, so it is refused.
    EXPECT_EQ(pline->addVertexAt(5, {1, 1}), Acad::eInvalidIndex);
    ASSERT_EQ(pline->addVertexAt(1, {5, -5}, 0, 2.0, 3.0), Acad::eOk);  // in the middle
    AcGePoint2d p;
    pline->getPointAt(2, p);
    // The insertion shifts later vertices up by one: (10, 0) moves from index 1 to 2.
    EXPECT_TRUE(NearPoint2d(p, {10, 0}));
    double startWidth = 0, endWidth = 0;
    pline->getWidthsAt(1, startWidth, endWidth);
    EXPECT_EQ(startWidth, 2.0);
    EXPECT_EQ(endWidth, 3.0);
    pline->getWidthsAt(0, startWidth, endWidth);
    EXPECT_EQ(startWidth, -1.0);  // the default width
    double area = 0;
    pline->getArea(area);
    // The triangle of 50 gains the one below its base, with base 10 and height 5, which adds 25.
    EXPECT_NEAR(area, 75.0, 1e-9);

    ASSERT_EQ(pline->removeVertexAt(1), Acad::eOk);
    // Three vertices remain, so index 3, good for appending, is out of range for removal.
    EXPECT_EQ(pline->removeVertexAt(3), Acad::eInvalidIndex);
    ASSERT_EQ(pline->setBulgeAt(1, -std::tan(pi / 8)), Acad::eOk);  // a quarter circle cutting into the triangle
    pline->getArea(area);
    // The chord is 10, so a quarter circle has a squared radius of 50: its sector is 12.5 pi, less
    // a triangle of 25.
    EXPECT_NEAR(area, 50.0 - (12.5 * pi - 25), 1e-9);
    ASSERT_EQ(pline->setPointAt(2, {0, 10}), Acad::eOk);
    EXPECT_EQ(pline->setBulgeAt(7, 0.0), Acad::eInvalidIndex);
    // With true, reset keeps as many vertices as the count says; with false and 0 it empties the
    // polyline, which then has no end parameter.
    pline->reset(true, 2);
    EXPECT_EQ(pline->numVerts(), 2u);
    pline->reset(false, 0);
    EXPECT_EQ(pline->numVerts(), 0u);
    double param = 0;
    EXPECT_EQ(pline->getEndParam(param), Acad::eNotApplicable);
}

TEST(Polyline, PlaneOfTheNormalAndElevation) {
    const auto pline = MakePolyline({{1, 2, 0}, {4, 6, 0}}, false);
    pline->setNormal(AcGeVector3d::kXAxis);
    pline->setElevation(3);
    // The object coordinate system of +X has its axes along +Y and +Z.
    AcGePoint3d p;
    pline->getPointAt(0, p);
    // The elevation 3 runs along the normal, so vertex (1, 2) becomes X 3, Y 1, Z 2. The length of
    // 5 does not depend on the plane.
    EXPECT_TRUE(NearPoint(p, {3, 1, 2}));
    double length = 0;
    pline->getDistAtParam(1.0, length);
    EXPECT_NEAR(length, 5.0, 1e-12);
}

// The plane carries the arcs: an elevation or a normal that puts an arc's centre beyond the
// largest number is refused, as its reader would refuse the record.
TEST(Polyline, RefusesAPlaneThatPutsAnArcBeyondTheLargestNumber) {
    // Elevation and normal are each accepted alone and refused together, so both setters must
    // check the arcs against the other's current value. The two polylines set them in opposite
    // order, and each refused call leaves the old value in place.
    const double far = 1.7e308;
    const AcGeVector3d tilted(0.6, 0, 0.8);
    AcDbPolyline flat;
    ASSERT_EQ(flat.addVertexAt(0, {far, 0}, 1.0), Acad::eOk);
    ASSERT_EQ(flat.addVertexAt(1, {far, 10}), Acad::eOk);
    ASSERT_EQ(flat.setNormal(tilted), Acad::eOk);
    EXPECT_EQ(flat.setElevation(far), Acad::eInvalidInput);
    EXPECT_EQ(flat.elevation(), 0.0);

    AcDbPolyline raised;
    ASSERT_EQ(raised.addVertexAt(0, {far, 0}, 1.0), Acad::eOk);
    ASSERT_EQ(raised.addVertexAt(1, {far, 10}), Acad::eOk);
    ASSERT_EQ(raised.setElevation(far), Acad::eOk);
    EXPECT_EQ(raised.setNormal(tilted), Acad::eInvalidInput);
    EXPECT_EQ(raised.normal(), AcGeVector3d::kZAxis);
}

TEST(Polyline, MirroringTurnsTheNormalOverAndKeepsTheShape) {
    const auto slot = MakePolyline(kSlot, true);
    ASSERT_EQ(slot->transformBy(AcGeMatrix3d::mirroring(AcGePlane::kYZPlane)), Acad::eOk);
    EXPECT_TRUE(NearVector(slot->normal(), -AcGeVector3d::kZAxis));
    AcGePoint3d p;
    slot->getPointAtParam(1.5, p);
    // Parameter 1.5 was at (12, 2) before mirroring, so the vertices keep their order and
    // parameters.
    EXPECT_TRUE(NearPoint(p, {-12, 2, 0}));
    double area = 0;
    slot->getArea(area);
    EXPECT_NEAR(area, 40 + 4 * pi, 1e-9);

    const auto stretched = MakePolyline(kSlot, true);
    AcGeMatrix3d squash;
    // Stretches X alone to double. Only a polyline with arcs is refused; straight segments stay
    // straight under an uneven scale, so the box goes through.
    squash.entry[0][0] = 2.0;
    EXPECT_EQ(stretched->transformBy(squash), Acad::eNotApplicable);  // arcs would become ellipses
    const auto box = MakePolyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true);
    ASSERT_EQ(box->transformBy(squash), Acad::eOk);
    box->getPointAt(1, p);
    EXPECT_TRUE(NearPoint(p, {2, 0, 0}));
}

// Pieces come in segment order, the closing one last. The clockwise arc keeps the polyline's
// normal and has its ends swapped instead, unlike the three-dimensional getArcSegAt, which
// reverses the normal.
TEST(Polyline, ExplodesIntoLinesAndArcsWithThePolylinesNormal) {
    const auto dented = MakePolyline(kDentedSquare, true);
    AcDbVoidPtrArray pieces;
    ASSERT_EQ(dented->explode(pieces), Acad::eOk);
    ASSERT_EQ(pieces.length(), 4);
    auto* arc = AcDbArc::cast(static_cast<AcRxObject*>(pieces[2]));
    ASSERT_NE(arc, nullptr);
    EXPECT_TRUE(NearPoint(arc->center(), {5, 10, 0}));
    EXPECT_NEAR(arc->startAngle(), pi, 1e-12);  // clockwise: from the end vertex round to the start
    EXPECT_NEAR(arc->endAngle(), 0.0, 1e-12);
    EXPECT_TRUE(NearVector(arc->normal(), AcGeVector3d::kZAxis));
    auto* line = AcDbLine::cast(static_cast<AcRxObject*>(pieces[3]));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(NearPoint(line->startPoint(), {0, 10, 0}));
    EXPECT_TRUE(NearPoint(line->endPoint(), {0, 0, 0}));
    // The exploded entities belong to the caller and are in no database, so the test deletes them.
    for (void* piece : pieces) delete static_cast<AcDbEntity*>(piece);
}
