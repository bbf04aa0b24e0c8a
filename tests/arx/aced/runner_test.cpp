/*
 * Runs scripts through the command runner and checks the order in which commands, posted input and
 * nested calls take effect. A reactor logs the start and end of commands, and the transcript shows
 * what was asked and answered. Posted text waits until the running command has ended, whereas
 * acedCommand runs at once inside its caller. The input stops with a fault at an unknown command,
 * a stray directive or an exception, and lines after that are not run. Drawing on command end,
 * undo steps and system variables are checked here too.
 */
#include <cstring>
#include <stdexcept>

#include "acdb/database.h"
#include "acdb/gi_recording_draw.h"
#include "acdb/host_services.h"
#include "aced/command_runner.h"
#include "aced/command_stack.h"
#include "aced/editor_input.h"
#include "aced/command_line.h"
#include "aced/selection.h"
#include "mfc/wnd.h"
#include "aced/system_variables.h"
#include "aced/view.h"
#include "acrx/acut.h"
#include "editor_fixture.h"

namespace {

std::string variableText(const char* name) {
    resbuf value;
    if (acedGetVar(name, &value) != RTNORM || value.restype != RTSTR) return "<none>";
    std::string text = value.resval.rstring;
    acutDelString(value.resval.rstring);
    return text;
}

// Writes one line for each event, so a single comparison checks both the names and the nesting.
class Recorder : public AcEditorReactor {
public:
    void commandWillStart(const ACHAR* name) override { log += std::string("start ") + name + "\n"; }
    void commandEnded(const ACHAR* name) override { log += std::string("end ") + name + "\n"; }
    void commandFailed(const ACHAR* name) override { log += std::string("failed ") + name + "\n"; }
    std::string log;
};

std::string namesInside;
void postingCommand() {
    // Read while the command runs, because CMDNAMES is empty again once it has ended.
    namesInside = variableText("CMDNAMES");
    acedPostCommandString("zoom e \x1b");
    acutPrintf("posting done\n");
}

// Types "zoom " and ESC into the command-line window, as a module posting keys does.
void typingCommand() {
    // The characters are only posted here; they are handled after this command returns, so "typing
    // done" comes before the zoom.
    for (const char c : std::string("zoom \x1b")) acedGetAcadDockCmdLine()->PostMessage(WM_CHAR, c, 0);
    acutPrintf("typing done\n");
}

void commandingCommand() {
    // Answers the command does not ask for are dropped.
    EXPECT_EQ(acedCommand(RTSTR, "_.zoom", RTSTR, "_e", RTSTR, "extra", 0), RTNORM);
    // This command cannot be run through acedCommand, yet the call is still logged.
    EXPECT_EQ(acedCommand(RTSTR, "rtpan", 0), RTERROR);
    const ads_point from = {0, 0, 0};
    const ads_point to = {3, 4, 0};
    // RTNONE ends the argument list just as 0 does, and both point codes are accepted. The empty
    // string is the Enter that ends LINE.
    EXPECT_EQ(acedCommand(RTSTR, "LINE", RTPOINT, from, RT3DPOINT, to, RTSTR, "", RTNONE), RTNORM);
}

class RunnerTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        acedRegCmds->addCommand("RT", "_posting", "posting", ACRX_CMD_MODAL, postingCommand);
        acedRegCmds->addCommand("RT", "_commanding", "commanding", ACRX_CMD_MODAL, commandingCommand);
        acedRegCmds->addCommand("RT", "_typing", "typing", ACRX_CMD_MODAL, typingCommand);
        acedEditor->addReactor(&recorder_);
    }
    void TearDown() override {
        // The reactor is a member of the fixture, so it must be taken off the editor before the
        // fixture is destroyed.
        acedEditor->removeReactor(&recorder_);
        acedRegCmds->removeGroup("RT");
        EditorTest::TearDown();
    }
    Recorder recorder_;
};

TEST_F(RunnerTest, PostedStringRunsAfterTheCommand) {
    // Gives zoom extents something to fit: from x 0 to x 100 the middle is 50, the view centre
    // expected below.
    addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 50, 0));
    answer({"posting", "regen"});
    EXPECT_TRUE(AcEdCommandRunner::instance().runInput());
    EXPECT_EQ(namesInside, "POSTING");
    EXPECT_EQ(takeTranscript(),
              "Command: posting\nposting done\nCommand: zoom\n"
              "Specify corner of window or [Extents/Previous/Window]: e\n"
              "Command: regen\nRegenerating model.\n");
    EXPECT_EQ(recorder_.log, "start POSTING\nend POSTING\nstart ZOOM\nend ZOOM\nstart REGEN\nend REGEN\n");
    EXPECT_NEAR(AcEdView::instance().center().x, 50.0, 1e-9);
    EXPECT_EQ(variableText("CMDNAMES"), "");
}

TEST_F(RunnerTest, KeysPostedToTheCommandLineWindowAreTypedOnceTheHostIsIdle) {
    answer({"typing", "regen"});
    EXPECT_TRUE(AcEdCommandRunner::instance().runInput());
    // ESC cancels the zoom that waits for its option; the script goes on.
    EXPECT_EQ(takeTranscript(),
              "Command: typing\ntyping done\nCommand: zoom\n"
              "Specify corner of window or [Extents/Previous/Window]: ^C\n"
              "Command: regen\nRegenerating model.\n");
}

TEST_F(RunnerTest, CommandWithAnswersRunsNestedInTheCallersStep) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    // Compared as a difference, so the test does not depend on the steps already there.
    const int stepsBefore = db->undoStepCount();
    answer({"commanding"});
    EXPECT_TRUE(AcEdCommandRunner::instance().runInput());
    const std::vector<std::string>& log = acedCommandLog();
    ASSERT_GE(log.size(), 3u);
    // Counted from the end, as the log may hold entries from before this test. The blank at the
    // end of the LINE entry comes from its empty last answer.
    EXPECT_EQ(log[log.size() - 3], "_.zoom _e extra");
    EXPECT_EQ(log[log.size() - 2], "rtpan");
    EXPECT_EQ(log[log.size() - 1], "LINE 0,0 3,4,0 ");
    // ZOOM and LINE add no steps of their own, so one undo takes back whatever the outer command
    // did.
    EXPECT_EQ(db->undoStepCount(), stepsBefore + 1);
    // RTPAN is absent because the refused call never started a command.
    EXPECT_EQ(recorder_.log, "start COMMANDING\nstart ZOOM\nend ZOOM\nstart LINE\nend LINE\nend COMMANDING\n");
}

TEST_F(RunnerTest, UnknownCommandAndStrayDirectiveStopTheInput) {
    answer({"nosuch", "regen"});
    EXPECT_FALSE(AcEdCommandRunner::instance().runInput());
    EXPECT_EQ(takeFault(), "unknown command \"nosuch\"");
    // The "regen" after the unknown command is still queued and would run first in the next part.
    AcEdInputQueue::instance().clear();
    // Blank lines and ESC are passed over at the command prompt, so the fault comes from the
    // directive.
    answer({"  ", "^C", "@dialog ok"});
    EXPECT_FALSE(AcEdCommandRunner::instance().runInput());
    EXPECT_EQ(takeFault(), "no dialog or message box is waiting for \"@dialog ok\"");
}

TEST_F(RunnerTest, EntitiesACommandTouchesAreDrawnWhenItEnds) {
    // Moving by 1,1 turns the line from 0,0 to 5,0 into one from 1,1 to 6,1. The recorded drawing
    // must show the moved points, not those from when the line was made.
    answer({"line", "0,0", "5,0", "", "move", "last", "", "0,0", "1,1"});
    EXPECT_TRUE(AcEdCommandRunner::instance().runInput());
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    ads_name last;
    ASSERT_EQ(acdbEntLast(last), RTNORM);
    AcDbObjectId id;
    acdbGetObjectId(id, last);
    const AcGiRecordingWorldDraw* drawing = db->lastDrawing(id);
    ASSERT_NE(drawing, nullptr);
    ASSERT_EQ(drawing->primitives().size(), 1u);
    EXPECT_NE(drawing->primitives()[0].find("(1,1,0) (6,1,0)"), std::string::npos) << drawing->primitives()[0];
}

TEST_F(RunnerTest, QuitEndsTheInput) {
    // The unknown command would be a fault if it were read, so the empty fault shows that nothing
    // after "quit" ran.
    answer({"quit", "nosuch"});
    EXPECT_TRUE(AcEdCommandRunner::instance().runInput());
    EXPECT_TRUE(AcEdCommandRunner::instance().quitRequested());
    EXPECT_EQ(takeFault(), "");
}

TEST_F(RunnerTest, SystemVariables) {
    resbuf value;
    value.restype = RTSTR;
    // 127 Chinese characters take 254 bytes in code page 936; one more is too many.
    std::string text;
    for (int i = 0; i < 127; ++i) text += "钢";
    value.resval.rstring = text.data();
    EXPECT_EQ(acedSetVar("modemacro", &value), RTNORM);
    const std::string tooLong = text + "钢";
    value.resval.rstring = const_cast<char*>(tooLong.c_str());
    EXPECT_EQ(acedSetVar("MODEMACRO", &value), RTERROR);
    // The refused text leaves the earlier value whole. Variable names are found in either case.
    EXPECT_EQ(variableText("MODEMACRO"), text);

    value.restype = RTSHORT;
    value.resval.rint = 33;
    EXPECT_EQ(acedSetVar("OSMODE", &value), RTNORM);
    EXPECT_EQ(aced::shortVariable("osmode"), 33);
    // A string variable does not take a short; the type has to match.
    EXPECT_EQ(acedSetVar("MODEMACRO", &value), RTERROR);
    EXPECT_EQ(acedSetVar("VIEWDIR", &value), RTERROR);
    EXPECT_EQ(acedSetVar("NOSUCHVAR", &value), RTERROR);
    EXPECT_EQ(acedGetVar("NOSUCHVAR", &value), RTERROR);

    ASSERT_EQ(acedGetVar("VIEWDIR", &value), RTNORM);
    EXPECT_EQ(value.restype, RT3DPOINT);
    EXPECT_EQ(value.resval.rpoint[2], 1.0);
    EXPECT_EQ(aced::shortVariable("WORLDUCS"), 1);
    ASSERT_EQ(acedGetVar("EXTMIN", &value), RTNORM);
    // A drawing without entities reports its lower corner at 1e20, so callers must not take the
    // extents as real before something is drawn.
    EXPECT_EQ(value.resval.rpoint[0], 1e20);

    // Creates the layer AXIS along with the line: CLAYER accepts only a layer that exists, as
    // MISSING shows below.
    addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), "AXIS");
    value.restype = RTSTR;
    value.resval.rstring = const_cast<char*>("AXIS");
    EXPECT_EQ(acedSetVar("CLAYER", &value), RTNORM);
    EXPECT_EQ(variableText("CLAYER"), "AXIS");
    ASSERT_EQ(acedGetVar("EXTMAX", &value), RTNORM);
    EXPECT_EQ(value.resval.rpoint[0], 1.0);
    value.resval.rstring = const_cast<char*>("MISSING");
    EXPECT_EQ(acedSetVar("CLAYER", &value), RTERROR);
}

}  // namespace

namespace {

void throwingCommand() { throw std::runtime_error("out of steel"); }

TEST_F(RunnerTest, ACommandThatThrowsStopsTheInputAndEndsItsBracket) {
    // Put in the group RT so that TearDown removes it with the others.
    acedRegCmds->addCommand("RT", "_throwing", "throwing", ACRX_CMD_MODAL, throwingCommand);
    answer({"throwing", "regen"});
    EXPECT_FALSE(AcEdCommandRunner::instance().runInput());
    EXPECT_EQ(takeFault(), "command THROWING failed: out of steel");
    // The exception is caught by the runner, which must still close the command on the database
    // and in its list of active commands.
    EXPECT_FALSE(acdbHostApplicationServices()->workingDatabase()->isCommandActive());
    EXPECT_TRUE(AcEdCommandRunner::instance().activeCommands().empty());
    // The reactor hears of a failure in place of an end, and "regen" never starts.
    EXPECT_EQ(recorder_.log, "start THROWING\nfailed THROWING\n");
}

}  // namespace
