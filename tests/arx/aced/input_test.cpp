/*
 * Feeds queued script lines to the editor's prompt functions and checks the return code, the
 * value, the echoed command line and the recorded fault. A prompt takes its answer from the queue,
 * so answers are queued before the call. A wrong answer yields RTCAN and records a fault, which
 * cancels later prompts until takeFault clears it; ESC also yields RTCAN but records none. Tests
 * therefore read the fault to tell the two apart. The later tests cover event reading and commands
 * run from inside a waiting prompt.
 */
#include <cstring>

#include "aced/command_stack.h"
#include "aced/editor_input.h"
#include "aced/system_variables.h"
#include "editor_fixture.h"

namespace {

using InputTest = EditorTest;

TEST_F(InputTest, PointsAbsoluteAndFromTheLastPoint) {
    // The "@" answer is added to the point before it: 1,2,0 plus 3,4,5 gives 4,6,5. Blanks around
    // the numbers are ignored in the value but kept in the echo.
    answer({"1,2", "@3,4,5", " 7 , 8 "});
    ads_point p;
    ASSERT_EQ(acedGetPoint(nullptr, "P: ", p), RTNORM);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[1], 2);
    EXPECT_EQ(p[2], 0);
    ASSERT_EQ(acedGetPoint(nullptr, "P: ", p), RTNORM);
    EXPECT_EQ(p[0], 4);
    EXPECT_EQ(p[1], 6);
    EXPECT_EQ(p[2], 5);
    ASSERT_EQ(acedGetPoint(nullptr, "P: ", p), RTNORM);
    EXPECT_EQ(p[0], 7);
    EXPECT_EQ(p[1], 8);
    EXPECT_EQ(takeTranscript(), "P: 1,2\nP: @3,4,5\nP:  7 , 8 \n");
}

TEST_F(InputTest, EnterEscAndKeywords) {
    answer({"", "^C", "h", "Handle", "i", "xyz"});
    ads_real value = 100;
    EXPECT_EQ(acedGetReal("R: ", &value), RTNONE);
    // Enter leaves the caller's value alone, so a default set before the call survives.
    EXPECT_EQ(value, 100);
    EXPECT_EQ(acedGetReal("R: ", &value), RTCAN);
    ACHAR keyword[133];
    // Options and keywords hold for the next prompt only, so they are set again before each one.
    // Each word of the list is a keyword of its own: "h" gives "H", not "Handle", and "i" gives
    // "I" although "ID" stands first.
    acedInitGet(0, "ID I Handle H");
    EXPECT_EQ(acedGetKword("K: ", keyword), RTNORM);
    EXPECT_STREQ(keyword, "H");
    acedInitGet(0, "ID I Handle H");
    EXPECT_EQ(acedGetKword("K: ", keyword), RTNORM);
    EXPECT_STREQ(keyword, "Handle");
    ads_point p;
    acedInitGet(0, "ID I Handle H");
    EXPECT_EQ(acedGetPoint(nullptr, "P: ", p), RTKWORD);
    // RTKWORD says only that a word was typed; acedGetInput then fetches the text.
    acedGetInput(keyword);
    EXPECT_STREQ(keyword, "I");
    // With RSG_OTHER a text that is neither a point nor a keyword comes back like a keyword
    // instead of being a fault.
    acedInitGet(RSG_OTHER, "Y N");
    EXPECT_EQ(acedGetPoint(nullptr, "P: ", p), RTKWORD);
    acedGetInput(keyword);
    EXPECT_STREQ(keyword, "xyz");
    EXPECT_EQ(takeFault(), "");
}

TEST_F(InputTest, WrongAnswersStopWithTheirCause) {
    struct Case {
        const char* answer;
        int (*ask)();
        const char* fault;
    };
    // Static, because the lambdas below must convert to plain function pointers and so cannot
    // capture anything.
    static ads_real real;
    static int integer;
    const Case cases[] = {
        {"abc", [] { return acedGetReal("R: ", &real); }, "expected a number, got \"abc\""},
        {"2.5", [] { return acedGetInt("I: ", &integer); }, "expected an integer from -32768 to 32767, got \"2.5\""},
        {"",
         [] {
             // Set inside the lambda, right before its prompt, since the flag is used up by the
             // next request for input.
             acedInitGet(RSG_NONULL, nullptr);
             return acedGetReal("R: ", &real);
         },
         "expected an answer (Enter is not allowed here), got \"\""},
        {"0",
         [] {
             acedInitGet(RSG_NOZERO, nullptr);
             return acedGetInt("I: ", &integer);
         },
         "expected a number other than 0, got \"0\""},
        {"-1",
         [] {
             acedInitGet(RSG_NONEG, nullptr);
             return acedGetDist(nullptr, "D: ", &real);
         },
         "expected a number not below 0, got \"-1\""},
        {"Q",
         [] {
             ACHAR k[133];
             acedInitGet(0, "Left Right");
             return acedGetKword("K: ", k);
         },
         "expected one of the keywords \"Left Right\", got \"Q\""},
        {"@msgbox yes", [] { return acedGetReal("R: ", &real); },
         "no dialog or message box is waiting for \"@msgbox yes\""},
    };
    // takeFault clears the fault as well as returning it; without that the next case would be
    // cancelled before its answer was looked at.
    for (const Case& c : cases) {
        answer({c.answer});
        EXPECT_EQ(c.ask(), RTCAN) << c.answer;
        EXPECT_EQ(takeFault(), c.fault);
    }
    // Once the input has failed every prompt is cancelled until the fault is cleared.
    answer({"abc", "5"});
    EXPECT_EQ(acedGetReal("R: ", &real), RTCAN);
    EXPECT_EQ(acedGetReal("R: ", &real), RTCAN);
    // The fault still names "abc": the second cancelled prompt neither replaced it nor reported on
    // "5".
    EXPECT_EQ(takeFault(), "expected a number, got \"abc\"");
}

// "nan", "inf" and "1e999" read as numbers, but nothing that holds one can be saved and
// read back: every point, number and distance prompt refuses them, even where other text
// would be a keyword answer, and the value passed in stays as it was.
TEST_F(InputTest, NonFiniteNumbersAreWrongAnswers) {
    struct Case {
        const char* answer;
        int (*ask)(ads_real* value);
        const char* fault;
    };
    static const ads_point origin = {0, 0, 0};
    auto point = [](ads_real* value) {
        // RSG_OTHER would let free text through as a keyword answer, so this shows that the finite
        // check comes before that fallback.
        acedInitGet(RSG_OTHER, nullptr);
        return acedGetPoint(nullptr, "P: ", value);
    };
    auto corner = [](ads_real* value) { return acedGetCorner(origin, "C: ", value); };
    auto real = [](ads_real* value) {
        acedInitGet(RSG_OTHER, nullptr);
        return acedGetReal("R: ", value);
    };
    // A distance may be typed as a number or as a point measured from the origin, so both forms
    // appear in the table. The answer 1e308,1e308 has finite coordinates and is still refused as a
    // distance.
    auto dist = [](ads_real* value) { return acedGetDist(origin, "D: ", value); };
    const Case cases[] = {
        {"nan,nan", point, "expected a point with finite coordinates, got \"nan,nan\""},
        {"1,inf,0", point, "expected a point with finite coordinates, got \"1,inf,0\""},
        {"@1e308,0", point, "expected a point with finite coordinates, got \"@1e308,0\""},
        {"-1e999,2", corner, "expected a point with finite coordinates, got \"-1e999,2\""},
        {"inf", real, "expected a finite number, got \"inf\""},
        {"NaN", real, "expected a finite number, got \"NaN\""},
        {"inf", dist, "expected a finite number, got \"inf\""},
        {"1e308,1e308", dist, "expected a finite number, got \"1e308,1e308\""},
        {"nan,0", dist, "expected a finite number, got \"nan,0\""},
    };
    for (const Case& c : cases) {
        // A last point far out, for the relative answer that overflows.
        resbuf last;
        last.restype = RT3DPOINT;
        last.resval.rpoint[0] = 1e308;
        last.resval.rpoint[1] = last.resval.rpoint[2] = 0;
        // The answer "@1e308,0" then adds up to 2e308, above the largest double of about 1.8e308,
        // and becomes infinite. It is set in each pass so that the cases do not depend on their
        // order.
        acedSetVar("LASTPOINT", &last);
        answer({c.answer});
        // Three numbers are room enough for a point; the number and distance prompts use just the
        // first. The 7 shows whether a refused answer was written.
        ads_point value = {7, 7, 7};
        EXPECT_EQ(c.ask(value), RTCAN) << c.answer;
        EXPECT_EQ(takeFault(), c.fault);
        EXPECT_EQ(value[0], 7) << c.answer;
    }
}

TEST_F(InputTest, EndOfInputIsAFault) {
    ads_point p;
    // Nothing is queued here. The fault quotes the prompt without its leading line break and
    // trailing blank.
    EXPECT_EQ(acedGetPoint(nullptr, "\nPoint: ", p), RTCAN);
    EXPECT_EQ(takeFault(), "the script ended while a command waits for an answer to \"Point:\"");
}

TEST_F(InputTest, DistancesStringsAndIntegers) {
    answer({"3,4", "2.5", "one two", "a b c", "12"});
    const ads_point origin = {0, 0, 0};
    ads_real distance = 0;
    // The point 3,4 is measured from the origin and gives 5, while the plain 2.5 is taken as the
    // distance itself.
    ASSERT_EQ(acedGetDist(origin, "D: ", &distance), RTNORM);
    EXPECT_DOUBLE_EQ(distance, 5.0);
    ASSERT_EQ(acedGetDist(origin, "D: ", &distance), RTNORM);
    EXPECT_DOUBLE_EQ(distance, 2.5);
    ACHAR text[133];
    // Without spaces a blank ends the answer and the rest answers the next prompt.
    ASSERT_EQ(acedGetString(0, "S: ", text), RTNORM);
    EXPECT_STREQ(text, "one");
    ASSERT_EQ(acedGetString(0, "S: ", text), RTNORM);
    EXPECT_STREQ(text, "two");
    ASSERT_EQ(acedGetString(1, "S: ", text), RTNORM);
    EXPECT_STREQ(text, "a b c");
    // Two bytes hold one character and the terminating zero, so "12" does not fit and is refused,
    // not cut short.
    ACHAR tiny[2];
    EXPECT_EQ(acedGetString(1, "S: ", tiny, sizeof tiny), RTCAN);
    EXPECT_EQ(takeFault(), "expected a text of at most 1 bytes, got \"12\"");
}

TEST_F(InputTest, GrReadEvents) {
    struct Case {
        const char* line;
        int type;
        short restype;
    };
    // The first word of a line selects the kind of event, and a bare point is an event of type 3.
    // Keys carry a short and the others a point, so a caller must check the type before reading
    // the result.
    const Case cases[] = {{"1,2", 3, RT3DPOINT},   {"move 1,2", 5, RT3DPOINT},    {"key a", 2, RTSHORT},
                          {"key esc", 2, RTSHORT}, {"button 1,1", 12, RT3DPOINT}, {"right 0,0", 25, RT3DPOINT}};
    for (const Case& c : cases) {
        answer({c.line});
        int type = 0;
        resbuf result;
        ASSERT_EQ(acedGrRead(14, &type, &result), RTNORM) << c.line;
        EXPECT_EQ(type, c.type) << c.line;
        EXPECT_EQ(result.restype, c.restype) << c.line;
    }
    answer({"key esc"});
    int type = 0;
    resbuf result;
    acedGrRead(14, &type, &result);
    // A key arrives as its character code, and ESC is 27.
    EXPECT_EQ(result.resval.rint, 27);
}

// Both commands of the next test share this counter, so an unchanged count proves that the modal
// one did not run.
int transparentRuns = 0;
void transparentCommand() { ++transparentRuns; }

TEST_F(InputTest, TransparentCommandRunsWithinAPrompt) {
    ASSERT_EQ(acedRegCmds->addCommand("T", "_look", "look", ACRX_CMD_TRANSPARENT, transparentCommand), Acad::eOk);
    ASSERT_EQ(acedRegCmds->addCommand("T", "_modal", "modal", ACRX_CMD_MODAL, transparentCommand), Acad::eOk);
    // The command is run by the prompt that reads it, after which the same prompt is asked again
    // and takes the 4.
    answer({"'look", "4"});
    ads_real value = 0;
    EXPECT_EQ(acedGetReal("R: ", &value), RTNORM);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(transparentRuns, 1);
    EXPECT_EQ(takeTranscript(), "R: 'look\nR: 4\n");
    // A modal command is no answer.
    answer({"'modal"});
    EXPECT_EQ(acedGetReal("R: ", &value), RTCAN);
    EXPECT_EQ(transparentRuns, 1);
    takeFault();
    acedRegCmds->removeGroup("T");
}

// Each transparent command runs inside the prompt that took it, so nesting takes stack
// frames: it stops at a stated depth with a fault instead of overflowing the stack.
int nestedPrompts = 0;
// Its own prompt reads the next queued line, so a row of "'nest" answers goes one level deeper
// with each.
void nestingCommand() {
    ++nestedPrompts;
    ads_real value = 0;
    acedGetReal("N: ", &value);
}

TEST_F(InputTest, TransparentCommandsNestToAStatedDepth) {
    ASSERT_EQ(acedRegCmds->addCommand("T", "_nest", "nest", ACRX_CMD_TRANSPARENT, nestingCommand), Acad::eOk);
    for (const int depth : {aced::kMaxTransparentDepth, aced::kMaxTransparentDepth + 1}) {
        nestedPrompts = 0;
        for (int i = 0; i < depth; ++i) answer({"'nest"});
        // One answer more than the depth: one for each nested prompt and one for the outer prompt,
        // which finishes last.
        for (int i = 0; i <= depth; ++i) answer({"1"});
        ads_real value = 0;
        const bool refused = depth > aced::kMaxTransparentDepth;
        EXPECT_EQ(acedGetReal("R: ", &value), refused ? RTCAN : RTNORM) << depth;
        // The count is the same in both passes, because the command one level too deep is refused
        // before it runs.
        EXPECT_EQ(nestedPrompts, aced::kMaxTransparentDepth) << depth;
        EXPECT_EQ(
            takeFault(),
            refused ? "transparent commands nest at most " + std::to_string(aced::kMaxTransparentDepth) + " deep" : "");
        // The refused pass leaves its "1" answers unread, and they would otherwise stay in the
        // queue.
        AcEdInputQueue::instance().clear();
    }
    acedRegCmds->removeGroup("T");
}

}  // namespace
