/*
 * Checks how MessageBoxA reaches whichever message sink is current, and what it answers. A
 * RecordingMessageSink keeps each request and replies from a queue of scripted answers, falling
 * back to the box's default button; the headless sink prints the message and takes the default.
 * ScopedMessageSink installs a sink for a block, so the recorder has to be declared before its
 * scope and outlive it.
 */
#include "win32/message_box.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "win32/message_sink.h"

namespace {

using pv::ui::RecordingMessageSink;
using pv::ui::ScopedMessageSink;

TEST(MessageBox, DefaultButtonFollowsTheFlags) {
    struct Case {
        UINT type;
        int expected;
    };
    // MB_DEFBUTTON2 and MB_DEFBUTTON3 pick by position among the box's own buttons: the third of
    // Yes, No, Cancel is IDCANCEL. Icon and modality flags must not disturb that choice.
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL | MB_ICONQUESTION, IDOK},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_OK | MB_DEFBUTTON2, IDOK},  // past the last button: the first
        {MB_SETFOREGROUND | MB_TASKMODAL | MB_ICONWARNING, IDOK},  // 0x12030
    };
    for (const auto& c : cases) EXPECT_EQ(pv::ui::DefaultButtonOf(c.type), c.expected) << std::hex << c.type;
}

TEST(MessageBox, RecordingSinkRecordsAndAnswersFromItsScript) {
    RecordingMessageSink sink;
    ScopedMessageSink scope(sink);
    // One answer is queued for three boxes. The first box uses it up, and the other two get their
    // defaults, IDOK and IDCANCEL.
    sink.QueueAnswer(IDNO);

    EXPECT_EQ(MessageBoxA(nullptr, "是否保存?", "Parvexsoft", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(MessageBoxA(nullptr, "没有此编号的记录!", nullptr, MB_OK), IDOK);  // script used up: default
    EXPECT_EQ(MessageBoxA(nullptr, "继续?", "提示", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);

    const auto requests = sink.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].caption, "Parvexsoft");
    EXPECT_EQ(requests[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(requests[1].caption, "Error");  // Windows' caption for a null one
    EXPECT_EQ(sink.Texts(), (std::vector<std::string>{"是否保存?", "没有此编号的记录!", "继续?"}));
}

TEST(MessageBox, ScriptedAnswerMustBeAButtonOfTheBox) {
    RecordingMessageSink sink;
    ScopedMessageSink scope(sink);
    sink.QueueAnswer(IDYES);
    // An OK box has no Yes button, so a script that is out of step with the code under test throws
    // instead of returning an impossible answer.
    EXPECT_THROW(MessageBoxA(nullptr, "保存失败!", "Parvexsoft", MB_OK), std::logic_error);
}

TEST(MessageBox, GuardRestoresThePreviousSink) {
    RecordingMessageSink outer;
    RecordingMessageSink inner;
    // The address of the sink in use before either scope is kept, so the last check can show that
    // unwinding both returns to that very object.
    pv::ui::MessageSink& headless = pv::ui::CurrentMessageSink();
    {
        ScopedMessageSink outerScope(outer);
        {
            ScopedMessageSink innerScope(inner);
            MessageBoxA(nullptr, "inner", "t", MB_OK);
        }
        MessageBoxA(nullptr, "outer", "t", MB_OK);
    }
    EXPECT_EQ(inner.Texts(), std::vector<std::string>{"inner"});
    EXPECT_EQ(outer.Texts(), std::vector<std::string>{"outer"});
    EXPECT_EQ(&pv::ui::CurrentMessageSink(), &headless);
}

TEST(MessageBox, HeadlessSinkPrintsOneLineAndAnswersTheDefault) {
    pv::ui::ResetMessageSink();
    testing::internal::CaptureStdout();
    // The text holds "%s" to show that it is printed as it is and not taken as a format. The
    // "\r\n" becomes one space, which keeps the message on a single line.
    const int answer = MessageBoxA(nullptr, "保存%s失败!\r\n请检查", "Parvexsoft", MB_YESNO | MB_DEFBUTTON2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Parvexsoft: 保存%s失败! 请检查\n");
    EXPECT_EQ(answer, IDNO);
}

}  // namespace
