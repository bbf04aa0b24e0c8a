// Double-clicks: the edit attached to an entity's class or an ancestor runs with the
// entity and the point; the "@dblclick" line does it from a script.
#include <string>

#include "acdb/entity.h"
#include "acdb/handle.h"
#include "acdbgeom/curve.h"
#include "acdbgeom/line.h"
#include "aced/command_runner.h"
#include "aced/double_click_edit.h"
#include "aced/editor_input.h"
#include "acrx/rx_class.h"
#include "editor_fixture.h"

namespace {

class RecordingEdit : public AcDbDoubleClickEdit {
public:
    void startEdit(AcDbEntity* entity, AcGePoint3d point) override {
        log += std::string("start ") + entity->isA()->name() + " at " + std::to_string(point.x) + "\n";
        entity->close();
    }
    void finishEdit() override { log += "finish\n"; }
    std::string log;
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
