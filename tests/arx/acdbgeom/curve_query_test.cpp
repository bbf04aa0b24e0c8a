/*
 * Checks the geometric queries of lines, arcs, circles and polylines against values worked out by
 * hand. The broader tests run a table of cases through AcDbCurve pointers, so one loop puts the
 * same questions to different classes and the answers have to agree with one another: parameter to
 * point and back, parameter to distance, distance to point. Smaller tests pin down areas, extents,
 * snap points and geometric copies. The last test compares the line's own answers with those of
 * the base class bit by bit, so a change to either has to keep both in step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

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

// One curve with the answers expected of it. The point, distance and derivatives all belong to
// param, and length is the distance at endParam. A new case must keep them consistent, because the
// loop converts between them.
struct QueryCase {
    const char* name;
    std::shared_ptr<AcDbCurve> curve;
    double startParam, endParam, length;
    double param;  // a parameter inside the curve
    AcGePoint3d point;
    // Measured along the curve from its start, not from parameter 0: the arc that starts at 3 * pi
    // / 2 has distance pi at parameter 2 * pi, a quarter turn at radius 2.
    double dist;
    // Derivatives are per unit of parameter, so their size depends on the class: 1 for the line,
    // whose parameter is a length; the radius for arcs and circles, whose parameter is an angle;
    // the segment's length for the 3d polyline, here 5.
    AcGeVector3d firstDeriv, secondDeriv;
};

}  // namespace

// The 3d polyline counts its parameter in segments. Its segments are 4 and 5 long, so parameter
// 1.5 is half way along the second: the point is (1.5, 0, 6) and the distance 4 + 2.5 = 6.5.
TEST(CurveQueries, ParametersPointsDistancesAndDerivatives) {
    const double r2 = std::sqrt(2.0);
    // An arc whose end angle is below its start angle has a full turn added to its end parameter,
    // so parameters rise along the arc: 3 * pi / 2 to pi / 2 ends at 5 * pi / 2, and the length is
    // 2 * pi.
    const QueryCase cases[] = {
        {"line",
         std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0)),
         0,
         5,
         5,
         2.5,
         {1.5, 2, 0},
         2.5,
         {0.6, 0.8, 0},
         {0, 0, 0}},
        {"arc",
         std::make_shared<AcDbArc>(AcGePoint3d(1, 1, 0), 2.0, 0.0, pi / 2),
         0,
         pi / 2,
         pi,
         pi / 4,
         {1 + r2, 1 + r2, 0},
         pi / 2,
         {-r2, r2, 0},
         {-r2, -r2, 0}},
        {"arc across angle zero",
         std::make_shared<AcDbArc>(AcGePoint3d(0, 0, 0), 2.0, 3 * pi / 2, pi / 2),
         3 * pi / 2,
         5 * pi / 2,
         2 * pi,
         2 * pi,
         {2, 0, 0},
         pi,
         {0, 2, 0},
         {-2, 0, 0}},
        {"circle",
         std::make_shared<AcDbCircle>(AcGePoint3d(0, 0, 5), AcGeVector3d::kZAxis, 3.0),
         0,
         2 * pi,
         6 * pi,
         pi / 2,
         {0, 3, 5},
         1.5 * pi,
         {-3, 0, 0},
         {0, -3, 0}},
        {"3d polyline",
         std::make_shared<AcDb3dPolyline>(AcDb::k3dSimplePoly, AcGePoint3dArray{{0, 0, 0}, {0, 0, 4}, {3, 0, 8}}),
         0,
         2,
         9,
         1.5,
         {1.5, 0, 6},
         6.5,
         {3, 0, 4},
         {0, 0, 0}},
    };
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.name);
        double value = 0;
        ASSERT_EQ(c.curve->getStartParam(value), Acad::eOk);
        EXPECT_NEAR(value, c.startParam, 1e-12);
        ASSERT_EQ(c.curve->getEndParam(value), Acad::eOk);
        EXPECT_NEAR(value, c.endParam, 1e-12);
        // The distance at the end parameter doubles as the check of the curve's length.
        ASSERT_EQ(c.curve->getDistAtParam(c.endParam, value), Acad::eOk);
        EXPECT_NEAR(value, c.length, 1e-9);

        AcGePoint3d point;
        ASSERT_EQ(c.curve->getPointAtParam(c.param, point), Acad::eOk);
        EXPECT_TRUE(NearPoint(point, c.point));
        ASSERT_EQ(c.curve->getDistAtParam(c.param, value), Acad::eOk);
        EXPECT_NEAR(value, c.dist, 1e-9);
        ASSERT_EQ(c.curve->getPointAtDist(c.dist, point), Acad::eOk);
        EXPECT_TRUE(NearPoint(point, c.point));
        // On the arc across angle zero the point (2, 0, 0) fits both angle 0 and angle 2 * pi. The
        // answer has to be the one within the arc's range, 2 * pi.
        ASSERT_EQ(c.curve->getParamAtPoint(c.point, value), Acad::eOk);
        EXPECT_NEAR(value, c.param, 1e-9);

        AcGeVector3d deriv;
        ASSERT_EQ(c.curve->getFirstDeriv(c.param, deriv), Acad::eOk);
        EXPECT_TRUE(NearVector(deriv, c.firstDeriv));
        // Asking by point must give the same derivative as asking by the parameter of that point.
        ASSERT_EQ(c.curve->getFirstDeriv(c.point, deriv), Acad::eOk);
        EXPECT_TRUE(NearVector(deriv, c.firstDeriv));
        ASSERT_EQ(c.curve->getSecondDeriv(c.param, deriv), Acad::eOk);
        EXPECT_TRUE(NearVector(deriv, c.secondDeriv));

        // Half a unit past the end is refused rather than clamped to the end point, for the circle
        // too, although its angles could wrap round.
        EXPECT_EQ(c.curve->getPointAtParam(c.endParam + 0.5, point), Acad::eInvalidInput);
        EXPECT_EQ(c.curve->getPointAtDist(c.length + 0.5, point), Acad::eInvalidInput);
    }
}

TEST(CurveQueries, StartAndEndPointsAndClosedness) {
    const AcDbArc arc(AcGePoint3d(0, 0, 0), 1.0, 0.0, pi);
    AcGePoint3d start, end;
    arc.getStartPoint(start);
    arc.getEndPoint(end);
    EXPECT_TRUE(NearPoint(start, {1, 0, 0}));
    EXPECT_TRUE(NearPoint(end, {-1, 0, 0}));
    EXPECT_FALSE(arc.isClosed());
    EXPECT_TRUE(AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1).isClosed());
    double area = 0;
    arc.getArea(area);  // closed by its chord
    // The chord of this half circle passes through its centre, so the area is half of pi * 1 * 1.
    EXPECT_NEAR(area, pi / 2, 1e-12);
    // The area is taken in the circle's own plane: one that faces along X still has pi * 2 * 2,
    // though its shadow on the XY plane has none.
    AcDbCircle(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, 2).getArea(area);
    EXPECT_NEAR(area, 4 * pi, 1e-12);
}

TEST(CurveQueries, ArcsFollowTheirNormalsFrame) {
    // About -Z the frame's X axis is -X: angle 0 lies at -X and angles run clockwise seen from above.
    const AcDbArc arc(AcGePoint3d(0, 0, 0), -AcGeVector3d::kZAxis, 1.0, 0.0, pi / 2);
    AcGePoint3d start, end;
    arc.getStartPoint(start);
    arc.getEndPoint(end);
    EXPECT_TRUE(NearPoint(start, {-1, 0, 0}));
    // The frame's Y axis is the normal cross its X axis, -Z cross -X, which is +Y. A quarter turn
    // from -X therefore ends at (0, 1, 0).
    EXPECT_TRUE(NearPoint(end, {0, 1, 0}));
}

TEST(CurveQueries, ClosestPointsOnTheCurveAndOnItsExtension) {
    struct Case {
        const char* name;
        std::shared_ptr<AcDbCurve> curve;
        // onExtension is the answer when the curve may run on past its ends: a line along its
        // direction, an arc round its full circle, the 3d polyline backwards along its first
        // segment.
        AcGePoint3d given, onCurve, onExtension;
    };
    const Case cases[] = {
        {"line past its end",
         std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0)),
         {10, 0, 0},
         {3, 4, 0},
         {3.6, 4.8, 0}},
        {"line beside it",
         std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)),
         {4, 3, 7},
         {4, 0, 0},
         {4, 0, 0}},
        {"arc past its end",
         std::make_shared<AcDbArc>(AcGePoint3d(0, 0, 0), 2.0, 0.0, pi / 2),
         {0, -4, 0},
         {2, 0, 0},
         {0, -2, 0}},
        {"3d polyline before its start",
         std::make_shared<AcDb3dPolyline>(AcDb::k3dSimplePoly, AcGePoint3dArray{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}),
         {-3, 1, 0},
         {0, 0, 0},
         {-3, 0, 0}},
    };
    for (const Case& c : cases) {
        AcGePoint3d point;
        ASSERT_EQ(c.curve->getClosestPointTo(c.given, point), Acad::eOk) << c.name;
        EXPECT_TRUE(NearPoint(point, c.onCurve)) << c.name;
        // The third argument allows the extension; the call above leaves it out and must stay on
        // the curve.
        ASSERT_EQ(c.curve->getClosestPointTo(c.given, point, true), Acad::eOk) << c.name;
        EXPECT_TRUE(NearPoint(point, c.onExtension)) << c.name;
    }
}

// Both ends of this arc lie at y = sqrt(2), but at angle pi / 2 it rises to y = 2. A box made from
// the end points alone would be flat and miss that.
TEST(CurveQueries, ExtentsIncludeTheArcsBulge) {
    AcDbExtents extents;
    ASSERT_EQ(AcDbArc(AcGePoint3d(0, 0, 0), 2.0, pi / 4, 3 * pi / 4).getGeomExtents(extents), Acad::eOk);
    const double r2 = std::sqrt(2.0);
    EXPECT_TRUE(NearPoint(extents.minPoint(), {-r2, r2, 0}));
    EXPECT_TRUE(NearPoint(extents.maxPoint(), {r2, 2, 0}));
    // A circle about the X axis has no thickness in x, so both corners have x = 1, while y and z
    // run from 1 - 2 to 1 + 2.
    ASSERT_EQ(AcDbCircle(AcGePoint3d(1, 1, 1), AcGeVector3d::kXAxis, 2).getGeomExtents(extents), Acad::eOk);
    EXPECT_TRUE(NearPoint(extents.minPoint(), {1, -1, -1}));
    EXPECT_TRUE(NearPoint(extents.maxPoint(), {1, 3, 3}));
    // A polyline in a tilted plane, raised along its normal: its box is that of its
    // corners placed in the world, to the bit.
    AcDbPolyline tilted;
    const AcGePoint2d corners[] = {{0, 0}, {4, 0}, {4, 3}, {-1, 2}};
    for (unsigned i = 0; i < 4; ++i) tilted.addVertexAt(i, corners[i]);
    tilted.setClosed(true);
    tilted.setNormal(AcGeVector3d(0, 1, 1).normal());
    tilted.setElevation(5);
    ASSERT_EQ(tilted.getGeomExtents(extents), Acad::eOk);
    AcDbExtents placed;
    // getPointAt gives a corner in world coordinates, with elevation and normal applied, so this
    // box is gathered independently of getGeomExtents. The edges are straight, and the corners
    // alone bound the shape.
    for (unsigned i = 0; i < 4; ++i) {
        AcGePoint3d corner;
        ASSERT_EQ(tilted.getPointAt(i, corner), Acad::eOk);
        placed.addPoint(corner);
    }
    EXPECT_EQ(extents.minPoint(), placed.minPoint());
    EXPECT_EQ(extents.maxPoint(), placed.maxPoint());
}

TEST(CurveQueries, GeometricCopiesOfSinglePieceCurves) {
    AcGeCurve3d* curve = nullptr;
    ASSERT_EQ(AcDbArc(AcGePoint3d(1, 0, 0), 2.0, 0.0, pi).getAcGeCurve(curve), Acad::eOk);
    // The caller owns the returned curve. It is taken over here, before the next call stores
    // another pointer in the same variable.
    std::unique_ptr<AcGeCurve3d> arc(curve);
    EXPECT_EQ(arc->type(), AcGe::kCircArc3d);
    // The nearest point of the arc is its top, (1, 2, 0), so the distance is 5 - 2 = 3.
    EXPECT_NEAR(arc->distanceTo({1, 5, 0}), 3.0, 1e-12);
    ASSERT_EQ(AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)).getAcGeCurve(curve), Acad::eOk);
    std::unique_ptr<AcGeCurve3d> line(curve);
    EXPECT_EQ(line->type(), AcGe::kLineSeg3d);
    // Two segments that meet at a corner are not a single line or arc, so the request is answered
    // with a status instead of a curve.
    const AcDb3dPolyline bent(AcDb::k3dSimplePoly, AcGePoint3dArray{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    EXPECT_EQ(bent.getAcGeCurve(curve), Acad::eNotApplicable);
}

TEST(CurveQueries, LineSnapPointsAreItsEndsAndMiddle) {
    const AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 20, 30));
    const struct {
        AcDb::OsnapMode mode;
        std::vector<AcGePoint3d> points;
    } cases[] = {
        {AcDb::kOsModeEnd, {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 20, 30)}},
        {AcDb::kOsModeMid, {AcGePoint3d(5, 10, 15)}},
        {AcDb::kOsModeCen, {}},
    };
    for (const auto& c : cases) {
        AcGePoint3dArray points;
        AcDbIntArray ids;
        // A mode that does not apply to a line, such as the centre, still succeeds and adds no
        // points. The length check below is what tells the cases apart, and it also guards the
        // indexing after it.
        EXPECT_EQ(line.getOsnapPoints(c.mode, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), points, ids), Acad::eOk);
        ASSERT_EQ(points.length(), static_cast<int>(c.points.size()));
        for (int i = 0; i < points.length(); ++i) EXPECT_TRUE(points[i].isEqualTo(c.points[i]));
    }
}

namespace {

// Comparing bytes is stricter than ==: it tells -0.0 from 0.0, which == treats as equal.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(const AcGePoint3d& a, const AcGePoint3d& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

}  // namespace

// A line answers its parameters, points and distances without a path: bit for bit as the
// general path of curves answers them, statuses included, at the ends, inside, within and
// beyond the slack past the ends, for lines of negative and signed-zero coordinates, long
// lines whose length does not divide evenly, and a line of no length.
TEST(CurveQueries, ALineAnswersAsItsPathBitForBit) {
    const AcDbLine lines[] = {
        {AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0)},
        {AcGePoint3d(-0.0, 12345.678, -3.3), AcGePoint3d(-9876.5, 0.1, 7.77)},
        {AcGePoint3d(1e6 / 3, 2e6 / 7, 1), AcGePoint3d(-1e6 / 11, 5e5 / 13, 3001.7)},
        {AcGePoint3d(5, 5, 5), AcGePoint3d(5, 5, 5)},
    };
    for (const AcDbLine& line : lines) {
        SCOPED_TRACE(testing::Message() << line.startPoint().x << " " << line.endPoint().x);
        double start = 0, end = 0, baseStart = 0, baseEnd = 0;
        // The qualified AcDbCurve:: calls bypass virtual dispatch and run the general version on
        // the same line object, which is what gives the test its reference answers.
        ASSERT_EQ(line.getStartParam(start), line.AcDbCurve::getStartParam(baseStart));
        ASSERT_EQ(line.getEndParam(end), line.AcDbCurve::getEndParam(baseEnd));
        EXPECT_TRUE(SameBits(start, baseStart));
        EXPECT_TRUE(SameBits(end, baseEnd));
        // The slack grows with the line but does not fall below 1e-9: a line of length 5 gets
        // 5e-9, the line of no length 1e-9. The parameters below fall half a slack and two slacks
        // beyond both ends to try either side of that limit.
        const double slack = 1e-9 * std::max(1.0, end);
        for (const double param : {start, -0.0, end, end / 3, end * 0.5, end - 1e-12, end + slack / 2, end + 2 * slack,
                                   -slack / 2, -2 * slack, -1.0, end + 1}) {
            SCOPED_TRACE(param);
            AcGePoint3d point, basePoint;
            const Acad::ErrorStatus es = line.getPointAtParam(param, point);
            ASSERT_EQ(es, line.AcDbCurve::getPointAtParam(param, basePoint));
            // Outputs are compared where the call succeeded; for a refused parameter it is the
            // equal statuses that count.
            if (es == Acad::eOk) {
                EXPECT_TRUE(SameBits(point, basePoint));
            }
            double dist = 0, baseDist = 0;
            const Acad::ErrorStatus distStatus = line.getDistAtParam(param, dist);
            ASSERT_EQ(distStatus, line.AcDbCurve::getDistAtParam(param, baseDist));
            if (distStatus == Acad::eOk) {
                EXPECT_TRUE(SameBits(dist, baseDist));
            }
        }
        AcGePoint3d first, last, baseFirst, baseLast;
        ASSERT_EQ(line.getStartPoint(first), Acad::eOk);
        ASSERT_EQ(line.getEndPoint(last), Acad::eOk);
        // The end points have short answers of their own, so they are held against the general
        // point at the general start and end parameters.
        ASSERT_EQ(line.AcDbCurve::getPointAtParam(baseStart, baseFirst), Acad::eOk);
        ASSERT_EQ(line.AcDbCurve::getPointAtParam(baseEnd, baseLast), Acad::eOk);
        EXPECT_TRUE(SameBits(first, baseFirst));
        EXPECT_TRUE(SameBits(last, baseLast));
    }
}
