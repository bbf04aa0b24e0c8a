// The break key: Ctrl+C while a command runs, and "@break <n>" from a script, each
// answered by one acedUsrBrk poll.
#include <signal.h>

#include <string>

#include "aced/command_runner.h"
#include "aced/command_stack.h"
#include "aced/editor_input.h"
#include "aced/user_break.h"
#include "acrx/acut.h"
#include "editor_fixture.h"

namespace {

// Prints what four polls answer.
void pollingCommand() {
    // Each digit is one poll, so the place of the 1 shows which poll took the break: "0010" means
    // the third.
    std::string answers;
    for (int i = 0; i < 4; ++i) answers += acedUsrBrk() ? '1' : '0';
    acutPrintf("%s\n", answers.c_str());
}

void ctrlCCommand() {
    // The signal arrives before the first poll, so that poll must answer it and the other three
    // must not.
    raise(SIGINT);
    pollingCommand();
}

// Ends with the break still pending, to show whether it leaks into the next command.
void ctrlCUnpolledCommand() { raise(SIGINT); }

class UserBreakTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        acedRegCmds->addCommand("UB", "_poll", "poll", ACRX_CMD_MODAL, pollingCommand);
        acedRegCmds->addCommand("UB", "_ctrlc", "ctrlc", ACRX_CMD_MODAL, ctrlCCommand);
        acedRegCmds->addCommand("UB", "_press", "press", ACRX_CMD_MODAL, ctrlCUnpolledCommand);
    }
    void TearDown() override {
        acedRegCmds->removeGroup("UB");
        aced::breakAfterPolls(-1);
        EditorTest::TearDown();
    }
};

TEST_F(UserBreakTest, AScriptedBreakAnswersTheOnePollItNames) {
    // A count of 2 lets two polls pass and breaks the third, giving 0010, and the command after it
    // runs undisturbed. A count of 0 breaks the very first poll, and the word is accepted in
    // capitals.
    answer({"poll", "@break 2", "poll", "poll", "@BREAK 0", "poll"});
    EXPECT_TRUE(AcEdCommandRunner::instance().runInput());
    EXPECT_EQ(takeTranscript(),
              "Command: poll\n0000\nBreak after 2 polls\nCommand: poll\n0010\nCommand: poll\n"
              "0000\nBreak after 0 polls\nCommand: poll\n1000\n");

    // No count, a negative one, a word, two counts and a number too large for 32 bits must all
    // give the same message.
    for (const char* line : {"@break", "@break -1", "@break x", "@break 1 2", "@break 99999999999"}) {
        AcEdInputQueue::instance().clear();
        answer({line});
        EXPECT_FALSE(AcEdCommandRunner::instance().runInput()) << line;
        EXPECT_EQ(takeFault(), "@break takes the number of polls before the break") << line;
    }
}

// A break no poll took ends with its command.
TEST_F(UserBreakTest, CtrlCBreaksTheRunningCommandOnce) {
    // Must precede the first raise, since the default action of SIGINT would end the test process.
    aced::installBreakKeyHandler();
    // Expects 1000 from ctrlc, nothing from press, and 0000 from poll because the break of press
    // is dropped.
    answer({"ctrlc", "press", "poll"});
    EXPECT_TRUE(AcEdCommandRunner::instance().runInput());
    signal(SIGINT, SIG_DFL);
    EXPECT_EQ(takeTranscript(), "Command: ctrlc\n1000\nCommand: press\nCommand: poll\n0000\n");
}

}  // namespace
