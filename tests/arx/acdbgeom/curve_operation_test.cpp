/*
 * Runs projection, offset, extension and intersection on lines, arcs, circles and polylines, and
 * compares the results with figures that can be worked out by hand. Calls that succeed in
 * projecting or offsetting give back new curves, which the tests wrap in owning pointers before
 * the next call reuses the variable. Two helpers supply closed 10 by 4 outlines, one with round
 * ends and one with square corners. Most groups also include input that must be refused, with the
 * expected status.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "acdbgeom/arc.h"
#include "acdbgeom/circle.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acdbgeom/polyline3d.h"
#include "ge_matchers.h"

using arx_test::NearPoint;
using arx_test::NearVector;
using std::numbers::pi;

namespace {

// Takes ownership of the curves a call handed back.
std::unique_ptr<AcDbCurve> Owned(AcDbCurve* curve) { return std::unique_ptr<AcDbCurve>(curve); }
// The array stores AcDbEntity pointers as void*, so the cast goes back to that type first and only
// then down to the curve.
std::unique_ptr<AcDbCurve> Owned(void* curve) {
    return std::unique_ptr<AcDbCurve>(static_cast<AcDbCurve*>(static_cast<AcDbEntity*>(curve)));
}

// A bulge of 1 is a half circle, and it belongs to the segment that starts at its vertex. The ends
// are thus arcs of radius 2 about (10, 2) and (0, 2), reaching x = 12 and x = -2. The area is 10 *
// 4 plus one full circle, 40 + 4 pi. Travel is counterclockwise.
std::unique_ptr<AcDbPolyline> Slot() {
    auto slot = std::make_unique<AcDbPolyline>();
    slot->addVertexAt(0, {0, 0});
    slot->addVertexAt(1, {10, 0}, 1.0);
    slot->addVertexAt(2, {10, 4});
    slot->addVertexAt(3, {0, 4}, 1.0);
    slot->setClosed(true);
    return slot;
}

// Travel is counterclockwise, as in Slot, so the right-hand side is the outside and a positive
// offset makes the outline grow.
std::unique_ptr<AcDbPolyline> Rectangle() {
    auto rectangle = std::make_unique<AcDbPolyline>();
    rectangle->addVertexAt(0, {0, 0});
    rectangle->addVertexAt(1, {10, 0});
    rectangle->addVertexAt(2, {10, 4});
    rectangle->addVertexAt(3, {0, 4});
    rectangle->setClosed(true);
    return rectangle;
}

}  // namespace

TEST(CurveOperations, ProjectionsOntoAPlane) {
    AcDbCurve* projected = nullptr;
    const AcDbLine line(AcGePoint3d(0, 0, 5), AcGePoint3d(3, 4, 9));
    ASSERT_EQ(line.getOrthoProjectedCurve(AcGePlane::kXYPlane, projected), Acad::eOk);
    auto ownedLine = Owned(projected);
    AcGePoint3d p;
    ownedLine->getEndPoint(p);
    EXPECT_TRUE(NearPoint(p, {3, 4, 0}));
    ASSERT_EQ(line.getProjectedCurve(AcGePlane::kXYPlane, AcGeVector3d(0, 1, -1), projected), Acad::eOk);
    auto oblique = Owned(projected);
    oblique->getStartPoint(p);
    // From (0, 0, 5) it takes five steps of (0, 1, -1) to reach z = 0, which moves y to 5.
    EXPECT_TRUE(NearPoint(p, {0, 5, 0}));
    // The X axis runs parallel to the plane, so a point moved along it would never arrive.
    EXPECT_EQ(line.getProjectedCurve(AcGePlane::kXYPlane, AcGeVector3d::kXAxis, projected), Acad::eInvalidInput);

    // A horizontal arc drops onto the plane unchanged; a tilted one would be an ellipse.
    const AcDbArc high(AcGePoint3d(1, 2, 7), 3.0, 0.5, 2.0);
    ASSERT_EQ(high.getOrthoProjectedCurve(AcGePlane::kXYPlane, projected), Acad::eOk);
    auto dropped = Owned(projected);
    auto* arc = AcDbArc::cast(dropped.get());
    ASSERT_NE(arc, nullptr);
    EXPECT_TRUE(NearPoint(arc->center(), {1, 2, 0}));
    EXPECT_NEAR(arc->startAngle(), 0.5, 1e-12);
    EXPECT_NEAR(arc->endAngle(), 2.0, 1e-12);
    // The normal lies along X, so this arc stands upright and is seen edge-on from above. No arc
    // can represent that, and the call declines.
    const AcDbArc standing(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, 3.0, 0.0, 1.0);
    EXPECT_EQ(standing.getOrthoProjectedCurve(AcGePlane::kXYPlane, projected), Acad::eNotApplicable);

    const auto slot = Slot();
    slot->setElevation(3);
    ASSERT_EQ(slot->getOrthoProjectedCurve(AcGePlane({0, 0, -1}, AcGeVector3d::kZAxis), projected), Acad::eOk);
    auto flat = Owned(projected);
    auto* flatSlot = AcDbPolyline::cast(flat.get());
    ASSERT_NE(flatSlot, nullptr);
    EXPECT_NEAR(flatSlot->elevation(), -1.0, 1e-12);
    double area = 0;
    flatSlot->getArea(area);
    // The full 40 + 4 pi shows that the bulges survived; straight ends would leave 40.
    EXPECT_NEAR(area, 40 + 4 * pi, 1e-9);
}

// Each call adds to the same array, so the three results are told apart by the order of the calls.
// Heading along +X, the right is -Y, which puts the line at y = -2. On a counterclockwise arc or
// circle the right is outside: radius 2 grows to 3 with 1.0 and shrinks to 1.5 with -0.5.
TEST(CurveOperations, OffsetsGoToTheRightOfTravel) {
    AcDbVoidPtrArray curves;
    ASSERT_EQ(AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)).getOffsetCurves(2.0, curves), Acad::eOk);
    ASSERT_EQ(AcDbArc(AcGePoint3d::kOrigin, 2.0, 0.0, pi).getOffsetCurves(1.0, curves), Acad::eOk);
    ASSERT_EQ(AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 2.0).getOffsetCurves(-0.5, curves), Acad::eOk);
    ASSERT_EQ(curves.length(), 3);
    auto line = Owned(curves[0]);
    auto arc = Owned(curves[1]);
    auto circle = Owned(curves[2]);
    AcGePoint3d p;
    line->getStartPoint(p);
    EXPECT_TRUE(NearPoint(p, {0, -2, 0}));
    EXPECT_DOUBLE_EQ(AcDbArc::cast(arc.get())->radius(), 3.0);
    EXPECT_DOUBLE_EQ(AcDbCircle::cast(circle.get())->radius(), 1.5);
    AcDbVoidPtrArray none;
    // A radius of 2 less 3 would be negative, so the offset fails and adds nothing.
    EXPECT_EQ(AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 2.0).getOffsetCurves(-3, none),
              Acad::eInvalidOffset);
    EXPECT_EQ(none.length(), 0);
}

TEST(CurveOperations, PolylineOffsetsJoinAtTheCorners) {
    struct Case {
        const char* name;
        std::shared_ptr<AcDbPolyline> source;
        double distance;
        AcGePoint2d firstVertex;
        double area;
    };
    // Outward by 1, the rectangle is 12 by 6; inward, 8 by 2. The slot's straight part becomes 10
    // by 6 and its ends get radius 3, giving 60 + 9 pi. Its first vertex moves only in y, because
    // the end arc meets the side tangentially.
    const Case cases[] = {
        {"rectangle outward", Rectangle(), 1.0, {-1, -1}, 12 * 6},
        {"rectangle inward", Rectangle(), -1.0, {1, 1}, 8 * 2},
        {"slot outward", Slot(), 1.0, {0, -1}, 60 + 9 * pi},
    };
    for (const Case& c : cases) {
        AcDbVoidPtrArray curves;
        ASSERT_EQ(c.source->getOffsetCurves(c.distance, curves), Acad::eOk) << c.name;
        ASSERT_EQ(curves.length(), 1);
        auto offset = Owned(curves[0]);
        auto* pline = AcDbPolyline::cast(offset.get());
        // Neighbouring segments meet in a single vertex, so a joined offset has as many vertices
        // as its source.
        ASSERT_EQ(pline->numVerts(), 4u) << c.name;
        AcGePoint2d first;
        pline->getPointAt(0, first);
        EXPECT_TRUE(arx_test::NearPoint2d(first, c.firstVertex)) << c.name;
        double area = 0;
        pline->getArea(area);
        EXPECT_NEAR(area, c.area, 1e-9) << c.name;
    }
    AcDbVoidPtrArray none;
    EXPECT_EQ(Slot()->getOffsetCurves(-2.5, none), Acad::eInvalidOffset);  // the end arcs would vanish
}

TEST(CurveOperations, ExtendMovesAnEndOutward) {
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0));
    // The parameter is the distance from the start point. The line is 5 long, so -5 lies before
    // the start and moves that end back along (0.6, 0.8) to (-3, -4).
    ASSERT_EQ(line.extend(-5.0), Acad::eOk);
    EXPECT_TRUE(NearPoint(line.startPoint(), {-3, -4, 0}));
    EXPECT_EQ(line.extend(2.0), Acad::eInvalidInput);  // inside the line
    // The flag picks the end to move: true for the start, false for the end.
    ASSERT_EQ(line.extend(false, AcGePoint3d(6, 8, 0)), Acad::eOk);
    EXPECT_TRUE(NearPoint(line.endPoint(), {6, 8, 0}));
    EXPECT_EQ(line.extend(false, AcGePoint3d(6, 9, 0)), Acad::eInvalidInput);  // off the line
    EXPECT_EQ(line.extend(true, AcGePoint3d(0, 0, 0)), Acad::eInvalidInput);  // would shorten it

    AcDbArc arc(AcGePoint3d::kOrigin, 1.0, 0.0, pi / 2);
    ASSERT_EQ(arc.extend(pi), Acad::eOk);
    EXPECT_NEAR(arc.endAngle(), pi, 1e-12);
    ASSERT_EQ(arc.extend(-pi / 2), Acad::eOk);
    // An arc's parameter is its angle. The new start of -pi/2 is reported as the same angle within
    // a full turn, 3 pi/2.
    EXPECT_NEAR(arc.startAngle(), 3 * pi / 2, 1e-12);
    EXPECT_EQ(arc.extend(4 * pi), Acad::eInvalidInput);  // past a full turn
    // (0, -1) is where the arc already starts, and extending to that very point is accepted. (0,
    // -2) is off the unit circle and is not.
    ASSERT_EQ(arc.extend(true, AcGePoint3d(0, -1, 0)), Acad::eOk);
    EXPECT_EQ(arc.extend(true, AcGePoint3d(0, -2, 0)), Acad::eInvalidInput);
}

TEST(CurveOperations, IntersectionsOnTrueGeometryWithExtension) {
    const double r3 = std::sqrt(3.0);
    struct Case {
        const char* name;
        std::shared_ptr<AcDbCurve> a, b;
        AcDb::Intersect mode;
        AcGePoint3dArray expected;
    };
    // The chord at y = 1 meets the circle of radius 2 at x = ±√3, and the quarter arc holds only
    // the positive one. The stub stops at y = -3, short of the circle's lowest point at -2, so it
    // needs extending to hit anything. At x = 11 the slot has only its end arc about (10, 2),
    // crossed at y = 2 ± √3. Sharing pointers lets one curve serve several cases.
    const auto circle = std::make_shared<AcDbCircle>(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 2.0);
    const auto chord = std::make_shared<AcDbLine>(AcGePoint3d(-5, 1, 0), AcGePoint3d(5, 1, 0));
    const auto stub = std::make_shared<AcDbLine>(AcGePoint3d(0, -5, 0), AcGePoint3d(0, -3, 0));
    const auto quarter = std::make_shared<AcDbArc>(AcGePoint3d::kOrigin, 2.0, 0.0, pi / 2);
    std::shared_ptr<AcDbPolyline> slot = Slot();
    const auto cut = std::make_shared<AcDbLine>(AcGePoint3d(5, -1, 0), AcGePoint3d(5, 6, 0));
    const auto across = std::make_shared<AcDbLine>(AcGePoint3d(11, -1, 0), AcGePoint3d(11, 6, 0));
    const Case cases[] = {
        {"line through circle", chord, circle, AcDb::kOnBothOperands, {{-r3, 1, 0}, {r3, 1, 0}}},
        {"circle through line", circle, chord, AcDb::kOnBothOperands, {{-r3, 1, 0}, {r3, 1, 0}}},
        {"line and quarter arc", chord, quarter, AcDb::kOnBothOperands, {{r3, 1, 0}}},
        {"short line", stub, circle, AcDb::kOnBothOperands, {}},
        {"short line extended", stub, circle, AcDb::kExtendThis, {{0, -2, 0}, {0, 2, 0}}},
        {"arc extended to its circle", quarter, stub, AcDb::kExtendBoth, {{0, -2, 0}, {0, 2, 0}}},
        {"slot and line", slot, cut, AcDb::kOnBothOperands, {{5, 0, 0}, {5, 4, 0}}},
        {"slot end arc", across, slot, AcDb::kOnBothOperands, {{11, 2 - r3, 0}, {11, 2 + r3, 0}}},
    };
    for (const Case& c : cases) {
        AcGePoint3dArray points;
        // kExtendThis applies to the curve the call is made on, here c.a.
        ASSERT_EQ(c.a->intersectWith(c.b.get(), c.mode, points), Acad::eOk) << c.name;
        ASSERT_EQ(points.length(), c.expected.length()) << c.name;
        for (int i = 0; i < points.length(); ++i) {
            bool found = false;
            // The hits may come in whatever order the call finds them, so each is looked up among
            // the expected points.
            for (const AcGePoint3d& e : c.expected) found = found || points[i].isEqualTo(e, AcGeTol(1e-9, 1e-9));
            EXPECT_TRUE(found) << c.name << " point " << i;
        }
    }
}
