/*
 * Checks curve helpers against results worked out by hand: length, midpoint, direction, extension,
 * offset, crossing and collinearity, together with an index sort and a string splitter. The curves
 * are local objects passed by address and are not added to a drawing. Helpers that build a new
 * curve return a pointer the caller must free, so the tests put it straight into a unique_ptr.
 * Lengths and coordinates are compared within 1e-9 because they carry rounding, while indexes and
 * strings must match exactly.
 */
#include <cmath>
#include <memory>

#include "PvToolbox/CalMethod.h"
#include "PvToolbox/LayerView.h"
#include "PvToolbox/PVToolKit.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acge/entity3d.h"
#include "toolbox_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void expectPoint(const AcGePoint3d& actual, const AcGePoint3d& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

TEST(CalMethodTest, MeasuresLinesAndArcs) {
    const AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    const AcDbArc quarter(AcGePoint3d(0, 0, 0), 10, 0, kPi / 2);
    struct Case {
        const char* what;
        const AcDbCurve* curve;
        double length;
        AcGePoint3d mid;
        AcGePoint3d at;
        AcGeVector3d direction;
    };
    // The middle of the quarter circle lies at 45 degrees, where x and y are both 10 / sqrt(2),
    // about 7.071.
    const double r = 10 / std::sqrt(2.0);
    const Case cases[] = {
        {"line", &line, 10, {5, 0, 0}, {3, 0, 0}, {1, 0, 0}},
        {"arc", &quarter, 10 * kPi / 2, {r, r, 0}, {10, 0, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(CalMethod::getLengthOfCurve(c.curve), c.length, 1e-9);
        AcGePoint3d mid;
        ASSERT_TRUE(CalMethod::GetMidPoint(c.curve, mid));
        expectPoint(mid, c.mid);
        AcGeVector3d direction;
        ASSERT_TRUE(CalMethod::GetCurveDirect(c.curve, c.at, direction));
        // Adding both vectors to the origin turns them into points, so expectPoint can compare
        // them. The expected directions have length 1 although the line is 10 long, so the helper
        // must normalise its result.
        expectPoint(AcGePoint3d::kOrigin + direction, AcGePoint3d::kOrigin + c.direction);
    }
    AcGePoint3d untouched(7, 7, 7);
    // A null curve is answered through the return value: false for the midpoint and 0 for the
    // length.
    EXPECT_FALSE(CalMethod::GetMidPoint(nullptr, untouched));
    EXPECT_EQ(CalMethod::getLengthOfCurve(nullptr), 0.0);
}

TEST(PVToolKitCurveTest, ExtendsOffsetsAndTellsShortCurves) {
    const AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    std::unique_ptr<AcDbCurve> longer(PVToolKit::ExtendCurve(&line, 2));
    ASSERT_NE(longer, nullptr);
    // The distance is added at both ends: 2 + 10 + 2 = 14.
    EXPECT_NEAR(CalMethod::getLengthOfCurve(longer.get()), 14, 1e-9);

    const AcDbArc arc(AcGePoint3d(0, 0, 0), 10, 0, kPi / 2);
    std::unique_ptr<AcDbCurve> longerArc(PVToolKit::ExtendCurve(&arc, 1));
    ASSERT_NE(longerArc, nullptr);
    // An arc grows along its own circle, by 1 at either end, so about 15.708 becomes 17.708.
    EXPECT_NEAR(CalMethod::getLengthOfCurve(longerArc.get()), 10 * kPi / 2 + 2, 1e-9);

    // Offsets go to the right of the direction of travel.
    std::unique_ptr<AcDbCurve> offset(PVToolKit::GetOffsetCurve(&line, 3));
    ASSERT_NE(offset, nullptr);
    AcGePoint3d start;
    offset->getStartPoint(start);
    expectPoint(start, AcGePoint3d(0, -3, 0));

    // 0.009 counts as short and 10 does not, so the limit lies somewhere between them. A null
    // curve counts as short too, which lets a caller drop both with one test.
    const AcDbLine tiny(AcGePoint3d(0, 0, 0), AcGePoint3d(0.009, 0, 0));
    EXPECT_TRUE(PVToolKit::IsShortCurve(&tiny));
    EXPECT_FALSE(PVToolKit::IsShortCurve(&line));
    EXPECT_TRUE(PVToolKit::IsShortCurve(nullptr));
}

TEST(PVToolKitCurveTest, IntersectsGeometryCurves) {
    const AcDbLine across(AcGePoint3d(5, -5, 0), AcGePoint3d(5, 5, 0));
    const AcDbLine along(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    const AcDbLine apart(AcGePoint3d(0, 3, 0), AcGePoint3d(10, 3, 0));
    std::unique_ptr<AcGeCurve3d> a(PVToolKit::DbCurvetoGeCurve(&across));
    std::unique_ptr<AcGeCurve3d> b(PVToolKit::DbCurvetoGeCurve(&along));
    std::unique_ptr<AcGeCurve3d> c(PVToolKit::DbCurvetoGeCurve(&apart));
    AcGePoint3dArray points;
    // The first two lines cross at (5, 0), inside both. The other pair is parallel, 3 apart, and
    // must give false as well as an empty array.
    EXPECT_TRUE(GetTwoGeSegInterPoints_Basic(a.get(), b.get(), points));
    ASSERT_EQ(points.length(), 1);
    expectPoint(points[0], AcGePoint3d(5, 0, 0));
    AcGePoint3dArray none;
    EXPECT_FALSE(GetTwoGeSegInterPoints_Basic(b.get(), c.get(), none));
    EXPECT_TRUE(none.isEmpty());
}

TEST(CQSortTest, GivesIndexesInAscendingOrderKeepingTies) {
    AcArray<double> values;
    for (double v : {3.0, 1.0, 2.0, 1.0}) values.append(v);
    const AcArray<int> order = CQSort::Sort(values);
    ASSERT_EQ(order.length(), 4);
    // The result holds positions, not values: the two 1.0 entries at 1 and 3 keep their order,
    // then comes 2.0 at 2 and 3.0 at 0.
    EXPECT_EQ(std::vector<int>({order[0], order[1], order[2], order[3]}), std::vector<int>({1, 3, 2, 0}));
}

TEST(CGloblFunTest, SplitsAtSeparators) {
    struct Case {
        const char* text;
        const char* separator;
        std::vector<std::string> pieces;
    };
    // Empty pieces at the start and between separators are kept, but a separator at the end adds
    // none: ",a,,b," gives four pieces, not five. A longer separator such as "--" is matched as a
    // whole.
    const Case cases[] = {
        {"a,b,c", ",", {"a", "b", "c"}},          {",a,,b,", ",", {"", "a", "", "b"}}, {"", ",", {}},
        {"PV_柱\\钢柱", "\\", {"PV_柱", "钢柱"}}, {"a--b", "--", {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CStringArray pieces;
        CGlobl_Fun::StrToStrAry(c.text, c.separator, pieces);
        std::vector<std::string> actual;
        for (int i = 0; i < pieces.GetSize(); ++i) actual.push_back(pieces[i].str());
        EXPECT_EQ(actual, c.pieces);
    }
}

}  // namespace

TEST(PVToolKitCurveTest, ColinearLinesLieOnOneCarrier) {
    const AcDbLine base(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
    const AcDbArc arc(AcGePoint3d(0, 0, 0), 10, 0, 1);
    struct Case {
        const char* name;
        AcGePoint3d start, end;
        bool expected;
    };
    // What counts is the infinite line, not overlap or direction, so 2000 to 3000 matches 0 to
    // 1000. The last two miss the 1e-4 tolerances: one lies 0.01 to the side, the other is turned
    // by about 0.001 radians.
    const Case cases[] = {
        {"further along", {2000, 0, 0}, {3000, 0, 0}, true},
        {"the other way", {500, 0, 0}, {-200, 0, 0}, true},
        {"parallel, off by 0.01", {0, 0.01, 0}, {1000, 0.01, 0}, false},
        {"turned", {0, 0, 0}, {1000, 1, 0}, false},
    };
    for (const Case& c : cases) {
        const AcDbLine other(c.start, c.end);
        EXPECT_EQ(PVToolKit::isTwoCurveColine(&base, &other, 1e-4, 1e-4), c.expected) << c.name;
    }
    EXPECT_FALSE(PVToolKit::isTwoCurveColine(&base, &arc, 1e-4, 1e-4));
}
