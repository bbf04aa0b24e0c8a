// A bar refuses a move, mirror or grip move that would carry its path beyond the
// model's bound, or to no number, says why and stays where it was.
#include <limits>
#include <memory>

#include "PvEntities/ModelBound.h"
#include "acrx/acut.h"
#include "bar_fixture.h"

namespace {

using ModelBoundTest = BarFixture;

TEST_F(ModelBoundTest, EditsStopAtTheBound) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto move = [](double x, double y, double z) { return AcGeMatrix3d::translation({x, y, z}); };
    const auto mirrorAt = [](double x) {
        return AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(x, 0, 0), AcGeVector3d::kXAxis));
    };
    // The bar runs from 0 to 6000 along x at height 3000; grips move by the matrix's shift.
    struct Case {
        const char* edit;
        AcGeMatrix3d xform;
        bool grips;
        bool taken;
    } cases[] = {
        {"moved to end at the bound", move(994000, 0, 0), false, true},
        {"moved 1 beyond", move(994001, 0, 0), false, false},
        {"moved far beyond", move(0, 1e20, 0), false, false},
        {"lifted beyond", move(0, 0, 997001), false, false},
        {"moved by no number", move(nan, 0, 0), false, false},
        {"mirrored to start at 999998", mirrorAt(499999), false, true},
        {"mirrored to start at 1000002", mirrorAt(500001), false, false},
        {"grips moved to the bound", move(0, -1e6, 0), true, true},
        {"grips moved beyond", move(0, -1000000.5, 0), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        auto bar = NewBar(AcGePoint3d(0, 0, 3000), AcGePoint3d(6000, 0, 3000));
        AcCommandLineTranscript::instance().clear();
        const Acad::ErrorStatus es =
            c.grips ? bar->moveGripPointsAt({}, c.xform.translation()) : bar->transformBy(c.xform);
        const std::string told = AcCommandLineTranscript::instance().take();
        const std::unique_ptr<AcDbLine> path(bar->GetBaseCurve());
        ASSERT_NE(path, nullptr);
        if (c.taken) {
            EXPECT_EQ(es, Acad::eOk);
            EXPECT_EQ(told, "");
            EXPECT_TRUE(pventities::PointWithinModelBound(path->startPoint()));
            EXPECT_TRUE(pventities::PointWithinModelBound(path->endPoint()));
            EXPECT_NE(path->startPoint(), AcGePoint3d(0, 0, 3000));
        } else {
            EXPECT_EQ(es, Acad::eOutOfRange);
            EXPECT_NE(told.find("超出±1000000mm，不能修改"), std::string::npos) << told;
            EXPECT_EQ(path->startPoint(), AcGePoint3d(0, 0, 3000));
            EXPECT_EQ(path->endPoint(), AcGePoint3d(6000, 0, 3000));
        }
    }
}

TEST_F(ModelBoundTest, TheRefusalNamesThePointAsPlacementDoes) {
    auto bar = NewBar(AcGePoint3d(0, 0, 3000), AcGePoint3d(6000, 0, 3000));
    AcCommandLineTranscript::instance().clear();
    EXPECT_EQ(bar->transformBy(AcGeMatrix3d::translation({1e20, 0, 0})), Acad::eOutOfRange);
    EXPECT_EQ(AcCommandLineTranscript::instance().take(), "\n修改后构件坐标\"1e+20,0,3000\"超出±1000000mm，不能修改\n");
}

// Where the section stands, its path and its offsets together, is held to the bound too:
// a bar set 990 000 above its path (or aside, along the section's x axis, which for a bar
// along x is y) moves so far and no farther.
TEST_F(ModelBoundTest, TheSectionsPlaceStopsAtTheBound) {
    struct Case {
        const char* edit;
        double x, y;
        AcGeVector3d by;
        bool taken;
    } cases[] = {
        {"set up, lifted within", 0, 990000, {0, 0, 5000}, true},
        {"set up, lifted beyond", 0, 990000, {0, 0, 8000}, false},
        {"set aside, moved within", -990000, 0, {0, -5000, 0}, true},
        {"set aside, moved beyond", -990000, 0, {0, -15000, 0}, false},
        {"set aside, moved the other way", -990000, 0, {0, 15000, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        auto bar = NewBar(AcGePoint3d(0, 0, 3000), AcGePoint3d(6000, 0, 3000));
        ASSERT_NE(bar->SetInsPtInfo(8, c.x, c.y, 0), 0);
        EXPECT_FALSE(pventities::PlacePointBeyondBound(*bar));
        AcCommandLineTranscript::instance().clear();
        EXPECT_EQ(bar->transformBy(AcGeMatrix3d::translation(c.by)), c.taken ? Acad::eOk : Acad::eOutOfRange);
        const std::string told = AcCommandLineTranscript::instance().take();
        EXPECT_EQ(told.find("超出±1000000mm，不能修改") != std::string::npos, !c.taken) << told;
    }
}

// An offset of the section from its path is held to the same bound: a bar keeps one on
// the bound and refuses one beyond it or at no number, whoever sets it.
TEST_F(ModelBoundTest, OffsetsStopAtTheBound) {
    auto bar = NewBar(AcGePoint3d(0, 0, 3000), AcGePoint3d(6000, 0, 3000));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double x, y;
        bool taken;
    } cases[] = {{-1e6, 250, true}, {1000001, 0, false}, {0, 1e20, false}, {nan, 0, false}, {0, -2e6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(bar->SetInsPtInfo(8, c.x, c.y, 0) != 0, c.taken);
        short index = 0;
        double x = 0, y = 0, angle = 0;
        bar->GetInsPtInfo(index, x, y, angle);
        EXPECT_EQ(x, -1e6);
        EXPECT_EQ(y, 250);
    }
}

}  // namespace
