// Spacing lists, the common plane of two curves, and the plan-view test.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "aced/view.h"
#include "acrx/acut.h"
#include "point_plane_helpers.h"

namespace {

// An item is a length, or a length, a star and a number of copies; commas and spaces part the
// items. The answer, the values left in the list and the text on the command line are checked
// together, because a refusal can still leave values behind.
TEST(SpacingList, ItemsCopiesAndRefusals) {
    struct Case {
        const char* text;
        bool answer;
        std::vector<double> values;
        const char* said;
    };
    // A star without a number counts as one copy, while a star with nothing before it stops the
    // reading: "1000 *3" answers false but leaves 1000. Likewise "500 1*1001 600" keeps 500 and
    // never reaches 600. A thousand copies is the most one item may ask for.
    const Case cases[] = {
        {"1000,1000,1000", true, {1000, 1000, 1000}, ""},
        {"1400*8", true, std::vector<double>(8, 1400), ""},
        {"1500*2 3000", true, {1500, 1500, 3000}, ""},
        {"1000, 2000", true, {1000, 2000}, ""},
        {"1000,,2000", true, {1000, 2000}, ""},  // an empty item stands for nothing
        {"1000  2000,", true, {1000, 2000}, ""},
        {"1200*", true, {1200}, ""},
        {"1000 *3", false, {1000}, ""},
        {" 1000", false, {}, ""},
        {",1000", false, {}, ""},
        {"2.5*0", false, {}, ""},
        {"2.5*-3", false, {}, ""},
        {"1*1000", true, std::vector<double>(1000, 1), ""},
        {"1*100000000", false, {}, "\n间距个数100000000超过上限1000，请重新输入\n"},
        {"500 1*1001 600", false, {500}, "\n间距个数1001超过上限1000，请重新输入\n"},
        {"", false, {}, ""},
    };
    for (const Case& c : cases) {
        std::vector<double> values;
        // The transcript is one shared instance, so it is emptied before each parse; otherwise a
        // message from an earlier case would be compared with this one.
        AcCommandLineTranscript::instance().clear();
        EXPECT_EQ(pvhub::ParseSpacingList(c.text, values), c.answer) << c.text;
        EXPECT_EQ(values, c.values) << c.text;
        EXPECT_EQ(AcCommandLineTranscript::instance().text(), c.said) << c.text;
    }
    // Values already in the list count: the answer is about the whole list.
    std::vector<double> held = {300};
    EXPECT_TRUE(pvhub::ParseSpacingList("2.5*0", held));
}

// Two curves share a plane when their geometry fixes exactly one, whichever of them is given
// first.
TEST(LinesPlane, CurvesInOnePlaneOrNot) {
    const AcGeTol tol(0.1, 1e-6);
    const AcDbLine alongX(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
    const AcDbLine parallel(AcGePoint3d(0, 1000, 0), AcGePoint3d(1000, 1000, 0));
    const AcDbLine crossing(AcGePoint3d(500, -500, 0), AcGePoint3d(500, 500, 0));
    const AcDbLine sameLine(AcGePoint3d(2000, 0, 0), AcGePoint3d(3000, 0, 0));
    // Lies 0.2 above alongX, more than the point tolerance of 0.1, so the two cross in plan only.
    const AcDbLine passingOver(AcGePoint3d(500, -500, 0.2), AcGePoint3d(500, 500, 0.2));
    const AcDbArc flatArc(AcGePoint3d(0, 0, 0), 500, 0, std::numbers::pi);
    const AcDbLine vertical(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 1000));
    struct Case {
        const AcDbCurve* a;
        const AcDbCurve* b;
        bool onePlane;
    };
    // Two pieces of the same line are refused because countless planes pass through them. An arc
    // brings its own plane, which the vertical line leaves. A null curve is answered with false.
    const Case cases[] = {
        {&alongX, &parallel, true},     {&alongX, &crossing, true},  {&alongX, &sameLine, false},
        {&alongX, &passingOver, false}, {&flatArc, &crossing, true}, {&crossing, &flatArc, true},
        {&flatArc, &vertical, false},   {&alongX, nullptr, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        AcGePlane plane;
        EXPECT_EQ(pvhub::GetLinesPlane(cases[i].a, cases[i].b, tol, &plane), cases[i].onePlane) << i;
        // The plane is looked at only where one was found. Its normal may point up or down, as
        // isParallelTo accepts both.
        if (cases[i].onePlane) {
            EXPECT_TRUE(plane.normal().isParallelTo(AcGeVector3d::kZAxis)) << i;
        }
    }
    // The plane argument can be left out when only the answer matters.
    EXPECT_TRUE(pvhub::GetLinesPlane(&alongX, &parallel, tol));
}

TEST(PlanView, ViewsAlongTheZAxisEitherWay) {
    struct Case {
        AcGeVector3d direction;
        bool plan;
    };
    // Looking from below counts as plan too, and so does a tilt of 1e-5, which is within
    // tolerance.
    for (const Case& c : {Case{{0, 0, 1}, true}, {{-1, -1, 1}, false}, {{0, 0, -1}, true}, {{1e-5, 0, 1}, true}}) {
        AcEdView::instance().setViewDirection(c.direction);
        EXPECT_EQ(pvhub::IsPlanView(), c.plan) << c.direction.x << "," << c.direction.y << "," << c.direction.z;
    }
    // The view is shared by the whole test program, so it is put back along z after the last
    // tilted case.
    AcEdView::instance().setViewDirection(AcGeVector3d::kZAxis);
    // With the world as the user system the transforms leave points as they are.
    EXPECT_EQ(pvhub::UcsToWcs(AcGePoint3d(1, 2, 3)), AcGePoint3d(1, 2, 3));
    EXPECT_EQ(pvhub::WcsToUcs(AcGePoint3d(1, 2, 3)), AcGePoint3d(1, 2, 3));
}

}  // namespace
