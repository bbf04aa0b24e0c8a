// Double-clicks: the edit attached to an entity's class or an ancestor runs with the
// entity and the point; the "@dblclick" line does it from a script.
#include <string>

#include "acdb/entity.h"
#include "acdb/handle.h"
#include "acdb/host_services.h"
#include "acdb/database.h"
#include "acdb/open_object.h"
#include "acdbgeom/curve.h"
#include "acdbgeom/line.h"
#include "aced/command_runner.h"
#include "aced/double_click_edit.h"
#include "aced/editor_input.h"
#include "acrx/rx_class.h"
#include "editor_fixture.h"

namespace {

// Logs its calls; with `moveBy` set it moves the entity by that much along X, as an
// edit that changes the drawing does.
class RecordingEdit : public AcDbDoubleClickEdit {
public:
    void startEdit(AcDbEntity* entity, AcGePoint3d point) override {
        log += std::string("start ") + entity->isA()->name() + " at " + std::to_string(point.x) + "\n";
        if (moveBy != 0.0 && entity->upgradeOpen() == Acad::eOk)
            entity->transformBy(AcGeMatrix3d::translation(AcGeVector3d(moveBy, 0, 0)));
        entity->close();
    }
    void finishEdit() override { log += "finish\n"; }
    std::string log;
    double moveBy = 0.0;
};

class DoubleClickTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        AcDbCurve::desc()->addX(AcDbDoubleClickEdit::desc(), &edit_);
    }
    void TearDown() override {
        AcDbCurve::desc()->delX(AcDbDoubleClickEdit::desc());
        EditorTest::TearDown();
    }
    RecordingEdit edit_;
};

TEST_F(DoubleClickTest, TheEditOfTheClassOrAnAncestorRuns) {
    const AcDbObjectId line = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    EXPECT_EQ(aced::doubleClickEntity(line, AcGePoint3d(4, 0, 0)), aced::DoubleClickResult::kEdited);
    EXPECT_EQ(edit_.log, "start AcDbLine at 4.000000\nfinish\n");

    AcDbCurve::desc()->delX(AcDbDoubleClickEdit::desc());
    EXPECT_EQ(aced::doubleClickEntity(line, AcGePoint3d(4, 0, 0)), aced::DoubleClickResult::kNoEdit);
    EXPECT_EQ(aced::doubleClickEntity(AcDbObjectId(), AcGePoint3d(4, 0, 0)), aced::DoubleClickResult::kNotOpenable);
    EXPECT_EQ(edit_.log, "start AcDbLine at 4.000000\nfinish\n");
}

// A double-click's edit runs outside any command, yet UNDO takes back what it changed,
// whole and in a step of its own: the command before it stays.
TEST_F(DoubleClickTest, UndoTakesTheEditBackInAStepOfItsOwn) {
    const AcDbObjectId line = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    const std::string handle = AcDbHandle(line).asciiText();
    const std::string click = "@dblclick " + handle;
    edit_.moveBy = 5.0;
    answer({"LINE", "0,20", "10,20", "", click.c_str(), "UNDO", ""});
    ASSERT_TRUE(AcEdCommandRunner::instance().runInput()) << takeFault();
    EXPECT_NE(takeTranscript().find("1 command(s) undone."), std::string::npos);
    AcDbLine* clicked = nullptr;
    ASSERT_EQ(acdbOpenObject(clicked, line, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(clicked->startPoint(), AcGePoint3d(0, 0, 0));
    clicked->close();
    // The LINE's step is still there: one more UNDO takes the second line away.
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase()->undoStepCount(), 1);
}

TEST_F(DoubleClickTest, ScriptLinesDoubleClickByHandle) {
    const std::string handle = AcDbHandle(addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))).asciiText();
    // Without a point the origin is picked; the keyword is read without regard to case.
    const std::string atPoint = "@dblclick " + handle + " 2.5,0";
    const std::string atOrigin = "@DBLCLICK " + handle;
    answer({atPoint.c_str(), atOrigin.c_str()});
    EXPECT_TRUE(AcEdCommandRunner::instance().runInput());
    EXPECT_EQ(takeTranscript(), "Double-click: " + handle + "\nDouble-click: " + handle + "\n");
    EXPECT_EQ(edit_.log, "start AcDbLine at 2.500000\nfinish\nstart AcDbLine at 0.000000\nfinish\n");

    struct Case {
        const char* line;
        const char* fault;
    };
    for (const Case& c : {Case{"@dblclick FFFF", "no entity has the handle \"FFFF\""},
                          {"@dblclick", "@dblclick takes a handle and an optional point"},
                          {"@dblclick 1 x,y", "expected a point, got \"x,y\""}}) {
        AcEdInputQueue::instance().clear();
        answer({c.line});
        EXPECT_FALSE(AcEdCommandRunner::instance().runInput()) << c.line;
        EXPECT_EQ(takeFault(), c.fault) << c.line;
    }
}

}  // namespace
