/*
 * Runs the control test dialog modally and modelessly and checks what it stores, prints and
 * refuses. A modal run blocks in DoModal, so the user's actions are prepared beforehand, either as
 * a callback queued on the fixture's backend or as script lines read by a scripted backend. Both
 * routes play the same steps and share one set of expected values. Modeless windows are driven by
 * window directives applied directly from the test. Faults of a script surface as ScriptFault, and
 * refused user actions as DriverError.
 */
#include <gtest/gtest.h>

#include "control_test_dialog.h"
#include "mfc/control_bar.h"
#include "mfc/controls.h"
#include "mfc/dialog_driver.h"
#include "mfc/window_system.h"
#include "script_lines.h"
#include "ui_fixture.h"
#include "win32/message_sink.h"

namespace pv::test {
namespace {

using pv::ui::DialogDriver;

using ControlDialogTest = DialogFixture;

// What a user does in the dialog; the script test plays the same steps from lines.
void PlayUser(DialogDriver& user) {
    // Controls are addressed by the name given in the template or by their number as text; those
    // without a name, such as 1005, have only the number.
    user.SetText("IDC_NAME", "主梁");
    user.SetText("1002", "12");
    user.Check("IDC_STIFFENER");
    user.Check("1005");
    user.Select("IDC_MATERIAL", "Q390");
    user.SetText("1008", "自定义");
    user.Select("1009", "腹板");
    // The list box allows several selections, so this adds to the first choice instead of
    // replacing it.
    user.Select("1009", "#1");  // 加劲肋: 腹板 comes first in code page 936 order
    user.Click("IDC_ADD");
    user.ClickItem("1010", "柱");
    // Has to come after the name was typed, because the double-click handler overwrites it; the
    // expected name depends on this order.
    user.DoubleClick("1011", "钢结构\\梁\\次梁");
    user.Select("1012", "第二页");
    user.SetText("1015", "15");  // the bar stops at the end of its range
    user.Ok();
}

void ExpectPlayedValues(const CControlTestDlg& dialog) {
    EXPECT_EQ(dialog.m_name, "次梁");  // the double-click put the item's text in the name
    // The numbers are positions or codes: side 1 is the right button, material 390 is the item
    // data of Q390, and page 1 is the second tab. One added message means the posted message was
    // handled before the dialog closed.
    EXPECT_EQ(dialog.m_count, 12);
    EXPECT_EQ(dialog.m_stiffener, 1);
    EXPECT_EQ(dialog.m_side, 1);
    EXPECT_EQ(dialog.m_materialCode, 390u);
    EXPECT_EQ(dialog.m_grade, "自定义");
    EXPECT_EQ(dialog.m_parts, (std::vector<std::string>{"腹板", "加劲肋"}));
    EXPECT_EQ(dialog.m_member, "柱");
    EXPECT_EQ(dialog.m_kindPath, "钢结构\\梁\\次梁");
    EXPECT_EQ(dialog.m_page, 1);
    EXPECT_EQ(dialog.m_addedMessages, 1);
    EXPECT_EQ(dialog.Summary(),
              "name=次梁 count=12 stiffener=1 side=1 material=390 grade=自定义 parts=腹板,加劲肋 member=柱 "
              "kind=钢结构\\梁\\次梁 page=1 added=1 scroll=10");
}

TEST_F(ControlDialogTest, DrivenUserFillsTheDataAndOkReturnsIt) {
    std::string before;
    // The dump is taken before the first action, so it shows the state OnInitDialog left behind.
    // The string is captured by reference to be checked after the run.
    backend_.Queue([&before](DialogDriver& user) {
        before = user.Dump();
        PlayUser(user);
    });
    CControlTestDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ExpectPlayedValues(dialog);
    EXPECT_FALSE(dialog.IsWindow());
    EXPECT_FALSE(dialog.m_kinds.IsWindow());  // members let go of their controls
    // What OnInitDialog filled in, as the dump shows it.
    EXPECT_NE(before.find("dialog 9001 \"控件测试\""), std::string::npos) << before;
    EXPECT_NE(before.find("1001 edit \"梁\" focus"), std::string::npos) << before;
    // Q345 was added first, yet Q235 leads the list and is selected, because the combo box sorts
    // its items.
    EXPECT_NE(before.find("1007 droplist \"Q235\" sel=0\n    * \"Q235\"\n      \"Q345\"\n      \"Q390\""),
              std::string::npos)
        << before;
    EXPECT_NE(before.find("    \"钢结构\" image=0/1 expanded\n      \"梁\" image=0/1\n        \"主梁\""),
              std::string::npos)
        << before;
    EXPECT_NE(before.find("1010 listview \"\"\n    columns: \"构件\" \"数量\"\n      \"梁\" | \"4\""),
              std::string::npos)
        << before;
    EXPECT_NE(before.find("1013 spin \"\" pos=1"), std::string::npos) << before;
}

TEST_F(ControlDialogTest, ScriptLinesPlayTheSameUser) {
    ScriptLines script({
        "@dialog expect 9001",
        "@dialog set IDC_NAME 主梁",
        "@dialog set 1002 12",
        "@dialog check IDC_STIFFENER",
        "@dialog check 1005",
        "@dialog select IDC_MATERIAL Q390",
        "@dialog set 1008 \"自定义\"",
        "@dialog select 1009 腹板",
        "@dialog select 1009 #1",
        "# comments between lines are skipped",
        "@dialog click IDC_ADD",
        "@dialog click 1010 柱",
        "@dialog dblclick 1011 \"钢结构\\梁\\次梁\"",
        "@dialog select 1012 第二页",
        "@dialog set 1015 15",
        "@dialog ok",
        "@msgbox yes",
    });
    // The source supplies the lines and the backend below consumes them during DoModal. Both are
    // scoped, so the replacement ends with the test.
    pv::ui::ScopedScriptSource source(script);
    pv::ui::ScriptedDialogBackend scripted;
    pv::ui::ScopedDialogBackend useScript(scripted);
    CControlTestDlg dialog;
    testing::internal::CaptureStdout();
    // Kept in a variable so that the output capture encloses just the run and is closed before the
    // result is checked.
    const INT_PTR result = dialog.DoModal();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Dialog \"控件测试\" (9001): OK\n");
    EXPECT_EQ(result, IDOK);
    ExpectPlayedValues(dialog);
    EXPECT_EQ(script.Remaining(), 1u);  // the line for another prompt stays
}

TEST_F(ControlDialogTest, UnansweredScriptCancelsAndAMisfittingLineStopsTheRun) {
    struct Case {
        std::vector<std::string> lines;
        std::string fault;  // the ScriptFault's text; empty for none
        std::size_t left;
    };
    const Case cases[] = {
        {{}, "", 0},
        {{"@msgbox ok"}, "", 1},
        {{"@dialog set IDC_NAME 柱", "@dialog set 4711 x", "@dialog ok"},
         "test.scr:2: the dialog has no control 4711",
         1},
        {{"@dialog set 1002 a1"}, "test.scr:1: edit 1002 takes digits only", 0},
        {{"@dialog select 1007 Q999"}, "test.scr:1: control 1007 has no item Q999", 0},
        {{"@dialog click 1000"}, "test.scr:1: control 1000 (static) cannot be clicked", 0},
        {{"@dialog frobnicate"}, "test.scr:1: unknown @dialog directive: frobnicate", 0},
        {{"@dialog set 1001"}, "test.scr:1: usage: @dialog set <control> <text>", 0},
        {{"@dialog expect 200"}, "test.scr:1: the open dialog is 9001 \"控件测试\", not 200", 0},
        {{"@dialog set 1001 \"open"}, "test.scr:1: unclosed quote in: set 1001 \"open", 0},
    };
    pv::ui::ScriptedDialogBackend scripted;
    pv::ui::ScopedDialogBackend useScript(scripted);
    for (const Case& c : cases) {
        ScriptLines script(c.lines);
        pv::ui::ScopedScriptSource source(script);
        CControlTestDlg dialog;
        testing::internal::CaptureStdout();
        std::string fault;
        try {
            // Reached with a result only when the script cancels quietly. A fault leaves DoModal
            // as an exception instead, yet the checks after the catch expect the same printed
            // Cancel and a destroyed window.
            EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        } catch (const pv::ui::ScriptFault& error) {
            fault = error.what();
        }
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Dialog \"控件测试\" (9001): Cancel\n");
        EXPECT_EQ(fault, c.fault);
        EXPECT_FALSE(dialog.IsWindow()) << "the window goes also when the run stops";
        // The third case did type another name before its fault, but that changed only the edit
        // control; members are stored on OK.
        EXPECT_EQ(dialog.m_name, "梁") << "a cancelled dialog stores nothing";
        EXPECT_EQ(script.Remaining(), c.left);
    }
}

TEST_F(ControlDialogTest, FailedCheckKeepsTheDialogOpenWithTheFocusOnTheField) {
    backend_.Queue([](DialogDriver& user) {
        // One above the limit of 99, so OK shows the message box and does not close the dialog.
        user.SetText("1002", "100");
        user.Ok();
        EXPECT_TRUE(user.IsOpen());
        EXPECT_EQ(CWnd::GetFocus(), &user.Control("1002"));
        // Loading the name limited its edit: typing stops at 20.
        user.SetText("1001", std::string(30, 'x'));
        user.SetText("1002", "7");
        user.Ok();
    });
    CControlTestDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // A single message proves that the second OK passed both checks: the count was 7 and the name
    // had been cut from 30 to 20 characters while typing.
    EXPECT_EQ(boxes_.Texts(), (std::vector<std::string>{"Please enter an integer between 1 and 99."}));
    EXPECT_EQ(dialog.m_count, 7);
    EXPECT_EQ(dialog.m_name, std::string(20, 'x'));
}

TEST_F(ControlDialogTest, DisabledControlsAndClosedDialogsRefuseTheUser) {
    backend_.Queue([](DialogDriver& user) {
        user.Control("IDOK").EnableWindow(FALSE);
        // The exceptions are caught inside the callback, so the run goes on after each refusal and
        // can still end through the close box.
        EXPECT_THROW(user.Ok(), pv::ui::DriverError);
        user.Control("1001").ShowWindow(SW_HIDE);
        EXPECT_THROW(user.SetText("1001", "x"), pv::ui::DriverError);
        user.Close();  // the close box is Cancel
        EXPECT_FALSE(user.IsOpen());
        EXPECT_THROW(user.Cancel(), pv::ui::DriverError);
    });
    CControlTestDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(ControlDialogTest, ModalRunDisablesTheOwnerAndGivesTheFocusBack) {
    CWnd owner;
    ASSERT_TRUE(owner.Create("Frame", "主窗口", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
    CEdit field;
    ASSERT_TRUE(field.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 100, 30), &owner, 5));
    // The focus must be set before the run, as this is the window expected to get it back.
    field.SetFocus();
    bool ownerWasDisabled = false;
    backend_.Queue([&](DialogDriver& user) {
        // Has to be read during the run, because the owner is enabled again by the time DoModal
        // returns.
        ownerWasDisabled = !owner.IsWindowEnabled();
        EXPECT_EQ(DialogDriver::FindByCaption("控件测试")->Dialog(), user.Dialog());
        EXPECT_EQ(user.Window().GetParent(), &owner);
        user.Cancel();
    });
    CControlTestDlg dialog(&owner);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(ownerWasDisabled);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(CWnd::GetFocus(), &field);
    EXPECT_EQ(backend_.Runs(), (std::vector<std::pair<UINT, INT_PTR>>{{kControlTestDialog, IDCANCEL}}));
}

TEST_F(ControlDialogTest, MissingTemplateFailsTheModalRun) {
    CDialog dialog(4242);
    // No template 4242 is registered, so the run fails with -1 before the backend is asked to play
    // anything.
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_TRUE(backend_.Runs().empty());
}

}  // namespace
// "@window" lines act on a modeless dialog by its template id or caption, and on a
// window inside another (a bar of the main window) by its caption.
TEST_F(ControlDialogTest, WindowDirectivesActOnModelessWindows) {
    CControlTestDlg dialog;
    // Create returns at once, so the directives below can act while the test keeps control.
    ASSERT_TRUE(dialog.Create(kControlTestDialog));
    dialog.ShowWindow(SW_SHOW);
    dialog.SetWindowText("构件 选项");
    pv::ui::ApplyWindowDirective("9001 set IDC_NAME 主梁");
    // The caption contains a space and must be quoted to count as one word.
    pv::ui::ApplyWindowDirective("\"构件 选项\" check IDC_STIFFENER");
    pv::ui::ApplyWindowDirective("9001 select 1012 \"第二页\"");
    // The length counts UTF-8 bytes: two characters of three bytes each make 6.
    EXPECT_EQ(DialogDriver(dialog).Control("IDC_NAME").GetWindowTextLength(), 6);
    EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_STIFFENER), static_cast<UINT>(BST_CHECKED));

    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("Frame", "主窗口", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
    CWnd bar;
    ASSERT_TRUE(bar.Create("Bar", "显示控制", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 600), &frame, 7));
    CButton button;
    ASSERT_TRUE(button.Create("切换", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 0, 50, 20), &bar, 55));
    // The bar has no template id, so it is found by its caption although it is a child of the
    // frame. The button is an auto check box and changes its own state when clicked.
    pv::ui::ApplyWindowDirective("显示控制 check 55");
    EXPECT_EQ(button.GetCheck(), BST_CHECKED);

    struct Refused {
        const char* line;
        const char* reason;
    };
    const Refused refused[] = {
        {"9002 ok", "no window 9002 is open"},
        {"没有的窗口 click 55", "no window 没有的窗口 is open"},
        {"9001", "usage: @window <template id>|<caption> <action> ..."},
        {"显示控制 set 99 x", "the dialog has no control 99"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.line);
        try {
            pv::ui::ApplyWindowDirective(r.line);
            // Reached only when the directive did not throw, which would otherwise pass unnoticed.
            ADD_FAILURE() << "not refused";
        } catch (const pv::ui::DriverError& error) {
            EXPECT_NE(std::string(error.what()).find(r.reason), std::string::npos) << error.what();
        }
    }
    // A dump says whether the window is shown, or that none is open.
    testing::internal::CaptureStdout();
    pv::ui::ApplyWindowDirective("显示控制 dump");
    // Unlike the refused actions above, a dump of a window that is not open prints a line and does
    // not throw.
    pv::ui::ApplyWindowDirective("9005 dump");
    const std::string dumped = testing::internal::GetCapturedStdout();
    EXPECT_EQ(dumped.substr(0, dumped.find('\n') + 1), "Window \"显示控制\": shown\n");
    EXPECT_NE(dumped.find("切换"), std::string::npos) << dumped;
    // The expected line is 24 bytes long including its line break, so this compares exactly the
    // end of the output.
    EXPECT_EQ(dumped.substr(dumped.size() - 24), "No window 9005 is open.\n");
}

}  // namespace pv::test
