/*
 * Tests the window layer: message maps, posted messages, timers, geometry, focus, cursors, copied
 * data and modeless dialogs. Recorder windows write a line for each message their handlers
 * receive, and the tests compare whole logs, so the order of delivery is checked too. Sent
 * messages are handled at once, whereas posted ones wait until a test pumps and timers until it
 * fires them, so no test depends on the clock. The dialogs at the end free themselves when their
 * window goes, and report that through data owned by the test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "mfc/control_bar.h"
#include "mfc/dialog_driver.h"
#include "mfc/window_system.h"
#include "win32/message_box.h"
#include "win32/message_sink.h"

namespace pv::test {
namespace {

constexpr UINT kPing = WM_USER + 8;
constexpr UINT kAnswer = 0x7101;

// A window that records what reaches its handlers.
class CRecorder : public CWnd {
public:
    std::vector<std::string> log;

protected:
    afx_msg void OnTimer(UINT_PTR id) { log.push_back("timer " + std::to_string(id)); }
    // Each ping below 2 posts its successor, so ping 0 leads to 1 and 2 and then stops. The limit
    // keeps the pump from running for ever.
    afx_msg LRESULT OnPing(WPARAM wParam, LPARAM) {
        log.push_back("ping " + std::to_string(wParam));
        // A handler that posts again is served in the same pump, after what was queued before.
        if (wParam < 2) PostMessage(kPing, wParam + 1);
        return 0;
    }
    // Returns 1, not the usual 0, so a test can see that the handler's result travels back through
    // SendMessage.
    afx_msg LRESULT OnAnswer(WPARAM, LPARAM) { return 1; }
    afx_msg void OnClick() { log.push_back("click"); }
    afx_msg void OnCommandRange(UINT id) { log.push_back("range " + std::to_string(id)); }
    afx_msg void OnSetFocus(CWnd*) { log.push_back("focus"); }
    afx_msg void OnEditFocus() { log.push_back("edit in"); }
    afx_msg void OnEditLeft() { log.push_back("edit out"); }
    afx_msg void OnComboFocus() { log.push_back("combo in"); }
    afx_msg void OnComboLeft() { log.push_back("combo out"); }
    afx_msg void OnKillFocus(CWnd*) { log.push_back("lost focus"); }
    afx_msg void OnSize(UINT, int cx, int cy) {
        log.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    DECLARE_MESSAGE_MAP()
};

// The tests create their controls with these ids: 10 for a button, 41 for an edit and 42 for a
// combo box. Focus changes of a control with another id leave no line here.
BEGIN_MESSAGE_MAP(CRecorder, CWnd)
ON_WM_TIMER()
ON_MESSAGE(kPing, OnPing)
ON_MESSAGE(kAnswer, OnAnswer)
ON_BN_CLICKED(10, OnClick)
ON_COMMAND_RANGE(20, 29, OnCommandRange)
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_SIZE()
ON_EN_SETFOCUS(41, OnEditFocus)
ON_EN_KILLFOCUS(41, OnEditLeft)
ON_CBN_SETFOCUS(42, OnComboFocus)
ON_CBN_KILLFOCUS(42, OnComboLeft)
END_MESSAGE_MAP()

// A derived class whose own map comes first and whose base map still serves the rest.
class CDerivedRecorder : public CRecorder {
protected:
    // Not virtual: it wins because its entry is found in the derived map before the base map is
    // searched.
    afx_msg void OnClick() { log.push_back("derived click"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedRecorder, CRecorder)
ON_BN_CLICKED(10, OnClick)
END_MESSAGE_MAP()

// A panel whose box refuses the value it is left with, with a message.
class CRefusingPanel : public CRecorder {
protected:
    // Opens its message box while the focus is still changing, which is the condition the
    // lost-click test needs.
    afx_msg void OnEditLeft() {
        log.push_back("refused");
        ::MessageBoxA(nullptr, "no", "panel", MB_OK);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRefusingPanel, CRecorder)
ON_EN_KILLFOCUS(41, OnEditLeft)
END_MESSAGE_MAP()

class WindowTest : public ::testing::Test {
protected:
    // Removes windows a test leaves behind, for instance when an assertion ends it early, so they
    // do not reach the next test.
    void TearDown() override { pv::ui::DestroyAllWindows(); }
};

TEST_F(WindowTest, MessagesReachTheMapOfTheClassOrItsBase) {
    CDerivedRecorder window;
    ASSERT_TRUE(window.Create("Frame", "记录", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 0));
    window.SendMessage(WM_COMMAND, MAKEWPARAM(10, BN_CLICKED), 0);
    window.SendMessage(WM_COMMAND, MAKEWPARAM(23, BN_CLICKED), 0);
    window.SendMessage(WM_COMMAND, MAKEWPARAM(30, BN_CLICKED), 0);  // nobody's
    EXPECT_EQ(window.SendMessage(kAnswer), 1);
    window.MoveWindow(0, 0, 120, 80);
    window.MoveWindow(5, 5, 120, 80);  // moved, same size: no WM_SIZE
    // Creating the window logged nothing, and 30 lies just outside the range 20 to 29. Of the two
    // moves only the first changed the size.
    EXPECT_EQ(window.log, (std::vector<std::string>{"derived click", "range 23", "size 120x80"}));
}

TEST_F(WindowTest, PostedMessagesAndTimersWaitForThePump) {
    CRecorder window;
    ASSERT_TRUE(window.Create("Frame", "记录", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 0));
    window.PostMessage(kPing, 0);
    window.SetTimer(7, 500);
    window.SetTimer(3, 100);
    // Setting a timer again does not add one: the period of 7 changes from 500 to 250 and it still
    // fires before 3.
    window.SetTimer(7, 250);  // same id: replaced, keeps its place
    EXPECT_TRUE(window.log.empty());
    // Only the posted ping counts as pending; the timers are not in the queue.
    EXPECT_EQ(pv::ui::PendingMessages(), 1u);
    // One message was queued, but the pump also serves the two posted by its handler, so it
    // returns 3.
    EXPECT_EQ(pv::ui::PumpMessages(), 3);
    EXPECT_EQ(pv::ui::TimersOf(window.m_hWnd), (std::vector<std::pair<UINT_PTR, UINT>>{{7, 250}, {3, 100}}));
    pv::ui::FireTimers();
    EXPECT_TRUE(window.KillTimer(7));
    EXPECT_FALSE(window.KillTimer(7));
    // Timer 7 has been killed, so this round fires only timer 3, the second "timer 3" in the log.
    pv::ui::FireTimers(window.m_hWnd);
    EXPECT_EQ(window.log, (std::vector<std::string>{"ping 0", "ping 1", "ping 2", "timer 7", "timer 3", "timer 3"}));
    // Messages for a window that is gone are dropped with it.
    window.PostMessage(kPing, 5);
    window.DestroyWindow();
    // Ping 5 was still queued when its window was destroyed and went with it; it never reached the
    // log.
    EXPECT_EQ(pv::ui::PendingMessages(), 0u);
    EXPECT_FALSE(::PostMessage(window.m_hWnd, kPing, 0, 0));
}

TEST_F(WindowTest, FamilyGeometryFocusAndFinding) {
    CRecorder frame;
    ASSERT_TRUE(frame.Create("Frame", "构件浏览", WS_OVERLAPPED | WS_VISIBLE, CRect(100, 50, 600, 450), nullptr, 0));
    CRecorder panel;
    ASSERT_TRUE(panel.Create("Panel", "", WS_CHILD | WS_VISIBLE, CRect(10, 20, 210, 220), &frame, 30));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 105, 25), &panel, 31));

    EXPECT_EQ(frame.GetDlgItem(30), &panel);
    EXPECT_EQ(edit.GetParent(), &panel);
    EXPECT_EQ(edit.GetTopLevelParent(), &frame);
    EXPECT_TRUE(frame.IsChild(&edit));
    CRect rect;
    edit.GetWindowRect(&rect);
    // Offsets add up through the parents: 100 + 10 + 5 = 115 and 50 + 20 + 5 = 75, with no room
    // taken by borders or a title. The size of 100 by 20 gives the other corner.
    EXPECT_EQ(rect, CRect(115, 75, 215, 95));
    CPoint point(120, 80);
    edit.ScreenToClient(&point);
    // Subtracting the edit's origin (115, 75) from (120, 80) leaves (5, 5).
    EXPECT_EQ(point, CPoint(5, 5));
    panel.ScreenToClient(&rect);
    // The panel's origin on the screen is (110, 70), so the conversion gives back the rectangle
    // the edit was created with.
    EXPECT_EQ(rect, CRect(5, 5, 105, 25));

    panel.SetFocus();
    edit.SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), &edit);
    // The panel loses the focus to its own child. That edit has id 31, which the recorder's map
    // does not cover, so no "edit in" appears.
    EXPECT_EQ(panel.log, (std::vector<std::string>{"focus", "lost focus"}));

    // Finding by exact title, then bringing it forward.
    EXPECT_EQ(::FindWindow(nullptr, "构件浏览"), frame.m_hWnd);
    EXPECT_EQ(::FindWindow(nullptr, "构件"), nullptr);
    // A child's handle brings its top-level window forward, so the frame becomes the foreground
    // window and not the edit.
    EXPECT_TRUE(::SetForegroundWindow(edit.m_hWnd));
    EXPECT_EQ(CWnd::GetForegroundWindow(), &frame);

    // Hiding the parent hides the child; destroying it takes the children and the focus.
    panel.ShowWindow(SW_HIDE);
    // The edit's own visible style was not changed; a window is visible only while its parents are
    // too.
    EXPECT_FALSE(edit.IsWindowVisible());
    frame.DestroyWindow();
    EXPECT_FALSE(edit.IsWindow());
    EXPECT_EQ(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(pv::ui::WindowCount(), 0u);
}

TEST_F(WindowTest, EditsAndComboBoxesTellTheirParentOfTheFocusAndAButtonClickedTakesIt) {
    CRecorder panel;
    ASSERT_TRUE(panel.Create("Panel", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 105, 25), &panel, 41));
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(5, 30, 105, 130), &panel, 42));
    CButton button;
    ASSERT_TRUE(button.Create("OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(5, 140, 105, 160), &panel, 10));
    edit.SetFocus();
    combo.SetFocus();
    panel.SetFocus();
    // The control that loses the focus reports before the one that gains it, and the panel logs
    // its own focus last.
    EXPECT_EQ(panel.log, (std::vector<std::string>{"edit in", "edit out", "combo in", "combo out", "focus"}));
    // The box left for a button hands its value over before the click is handled.
    panel.log.clear();
    edit.SetFocus();
    button.SendMessage(BM_CLICK);
    // The click first moves the focus to the button. That makes the edit report its loss, so a
    // handler can read the edit's value before the command runs.
    EXPECT_EQ(panel.log, (std::vector<std::string>{"lost focus", "edit in", "edit out", "click"}));
    EXPECT_EQ(CWnd::GetFocus(), &button);
    // A disabled button neither acts nor takes the focus.
    edit.SetFocus();
    button.EnableWindow(FALSE);
    button.SendMessage(BM_CLICK);
    EXPECT_EQ(CWnd::GetFocus(), &edit);
    // The last entry is from giving the edit the focus again; the disabled button added neither
    // "edit out" nor "click".
    EXPECT_EQ(panel.log.back(), "edit in");
}

TEST_F(WindowTest, AClickIsLostToTheMessageOfABoxThatRefusesItsValue) {
    // Answers the panel's message box without showing one and keeps its text. It must outlive the
    // scope object declared after it.
    pv::ui::RecordingMessageSink boxes;
    pv::ui::ScopedMessageSink scope(boxes);
    CRefusingPanel panel;
    ASSERT_TRUE(panel.Create("Panel", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 105, 25), &panel, 41));
    CButton button;
    ASSERT_TRUE(button.Create("OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(5, 30, 105, 50), &panel, 10));
    edit.SetFocus();
    // Drops the entries made by entering the edit, so the log starts with the click.
    panel.log.clear();
    button.SendMessage(BM_CLICK);
    // The message box opened while the edit was losing the focus, and the click that caused it is
    // not delivered as a command.
    EXPECT_EQ(panel.log, std::vector<std::string>{"refused"});
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"no"});
    // Pressed again, with nothing left to refuse, it acts.
    button.SendMessage(BM_CLICK);
    // The edit no longer has the focus, so this click causes no second refusal and arrives.
    EXPECT_EQ(panel.log.back(), "click");
}

TEST_F(WindowTest, MouseCursorCaptureAndWaitCursorAreRecorded) {
    CRecorder view;
    ASSERT_TRUE(view.Create("View", "", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 0));
    pv::ui::SetMousePosition(CPoint(30, 40));
    // The position is packed as two 16-bit halves; the X and Y macros take them out with their
    // sign.
    const DWORD position = GetMessagePos();
    EXPECT_EQ(GET_X_LPARAM(position), 30);
    EXPECT_EQ(GET_Y_LPARAM(position), 40);
    HCURSOR cross = LoadCursor(nullptr, IDC_CROSS);
    LPCTSTR barClass = AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW));
    // Registering the same style and cursor again gives the same class name, and a different style
    // gives another name. The windows below depend on sharing one class.
    EXPECT_EQ(barClass, AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW)));
    EXPECT_NE(std::string(barClass), AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW)));
    SetCursor(cross);
    EXPECT_EQ(pv::ui::CurrentCursor(), cross);
    // The class cursor belongs to the class: a change shows in every window of it.
    CRecorder bar1, bar2;
    ASSERT_TRUE(bar1.Create(barClass, "", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
    ASSERT_TRUE(bar2.Create(barClass, "", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_EQ(GetClassLongPtr(bar1.m_hWnd, GCLP_HCURSOR), reinterpret_cast<UINT_PTR>(LoadCursor(nullptr, IDC_ARROW)));
    // Returns the previous cursor, here still the arrow.
    EXPECT_EQ(SetClassLongPtr(bar1.m_hWnd, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cross)),
              reinterpret_cast<UINT_PTR>(LoadCursor(nullptr, IDC_ARROW)));
    EXPECT_EQ(GetClassLongPtr(bar2.m_hWnd, GCLP_HCURSOR), reinterpret_cast<UINT_PTR>(cross));
    // The "View" class was given no cursor, and the change to the other class does not touch it.
    EXPECT_EQ(GetClassLongPtr(view.m_hWnd, GCLP_HCURSOR), 0u);
    view.SetCapture();
    EXPECT_EQ(CWnd::GetCapture(), &view);
    ReleaseCapture();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    {
        // Wait cursors nest: the depth rises with each object and falls as each one is destroyed
        // at the end of the block.
        CWaitCursor wait;
        CWaitCursor nested;
        EXPECT_EQ(pv::ui::WaitCursorDepth(), 2);
    }
    EXPECT_EQ(pv::ui::WaitCursorDepth(), 0);
}

TEST_F(WindowTest, CopyDataToTheHostWindowGoesToTheHostsHandler) {
    std::vector<std::string> received;
    // The handler refers to the local vector, so it has to be taken out again before the test
    // returns. The sender counts the closing zero byte, and the handler drops it: 11 characters
    // are sent as 12 bytes and stored as 11.
    pv::ui::SetCopyDataHandler([&received](const COPYDATASTRUCT& data) {
        received.emplace_back(static_cast<const char*>(data.lpData), data.cbData - 1);
        return TRUE;
    });
    const std::string command = "_rptsearch\n";
    COPYDATASTRUCT data;
    data.dwData = 1;
    data.cbData = static_cast<DWORD>(command.size() + 1);
    // The structure wants a writable pointer, though the handler here only reads. The string must
    // stay alive during the call, which holds because SendMessage returns only after handling.
    data.lpData = const_cast<char*>(command.c_str());
    CWnd* host = pv::ui::HostMainWindow();
    EXPECT_EQ(::SendMessage(host->m_hWnd, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), TRUE);
    pv::ui::SetCopyDataHandler({});
    // With no handler set the same message is answered FALSE, and nothing more is added to
    // received.
    EXPECT_EQ(::SendMessage(host->m_hWnd, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), FALSE);
    EXPECT_EQ(received, (std::vector<std::string>{"_rptsearch\n"}));
}

// A modeless dialog as the system keeps them: made once, OK and Cancel only hide it,
// closing destroys it and it deletes itself; while shown its caller is disabled.
constexpr UINT kBrowserDialog = 9002;
// The ids IDOK and IDCANCEL lead the buttons to OnOK and OnCancel. The list with id 200 later
// serves as an owner inside the dialog.
const pv::mfc::DialogTemplate kBrowserTemplate{
    kBrowserDialog,
    "反查结果",
    0,
    0,
    200,
    120,
    {{200, pv::mfc::ControlKind::ListView, "", 5, 5, 190, 90},
     {IDOK, pv::mfc::ControlKind::DefPushButton, "确定", 90, 100, 50, 14},
     {IDCANCEL, pv::mfc::ControlKind::PushButton, "取消", 145, 100, 50, 14}}};
const pv::mfc::DialogTemplateRegistration browserRegistration(kBrowserTemplate);

class CBrowserDlg : public CDialog {
public:
    // Owns neither pointer: the caller window and the counter must both outlive the dialog, which
    // uses them while it closes.
    CBrowserDlg(CWnd* caller, int* deleted) : caller_(caller), deleted_(deleted) {}
    // Makes the window on the first call and reuses it after a hide. The caller is disabled before
    // the dialog takes the focus, and GiveBack undoes that.
    void Show() {
        if (!IsWindow()) Create(kBrowserDialog, nullptr);
        caller_->EnableWindow(FALSE);
        ShowWindow(SW_SHOW);
        SetFocus();
    }

protected:
    // Does not call the base class, which would end the dialog; hiding keeps the window for the
    // next Show.
    void OnOK() override { Hide(); }
    void OnCancel() override { Hide(); }
    // The caller gets its state back first, because DestroyWindow ends in PostNcDestroy, which
    // deletes this object. No member may be used after that call.
    afx_msg void OnClose() {
        GiveBack();
        DestroyWindow();
    }
    // The last call the object gets. It requires that the dialog was made with new, and the
    // counter must be raised before the delete.
    void PostNcDestroy() override {
        ++*deleted_;
        delete this;
    }
    DECLARE_MESSAGE_MAP()

private:
    void Hide() {
        ShowWindow(SW_HIDE);
        GiveBack();
    }
    // Enabling comes first, since a disabled window cannot take the focus.
    void GiveBack() {
        caller_->EnableWindow(TRUE);
        caller_->SetForegroundWindow();
        caller_->SetFocus();
    }
    CWnd* caller_;
    int* deleted_;
};

BEGIN_MESSAGE_MAP(CBrowserDlg, CDialog)
ON_WM_CLOSE()
END_MESSAGE_MAP()

TEST_F(WindowTest, ModelessDialogDisablesItsCallerGivesFocusBackAndDeletesItself) {
    CWnd caller;
    ASSERT_TRUE(caller.Create("Frame", "主窗口", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
    int deleted = 0;
    // Never deleted by the test, as the dialog frees itself when closed.
    auto* browser = new CBrowserDlg(&caller, &deleted);
    browser->Show();
    EXPECT_FALSE(caller.IsWindowEnabled());
    auto user = pv::ui::DialogDriver::Find(kBrowserDialog);
    ASSERT_TRUE(user);
    user->Ok();  // hides only
    EXPECT_TRUE(browser->IsWindow());
    EXPECT_FALSE(browser->IsWindowVisible());
    EXPECT_TRUE(caller.IsWindowEnabled());
    EXPECT_EQ(CWnd::GetFocus(), &caller);

    // Shows the same window again, so the driver found earlier still works.
    browser->Show();
    EXPECT_EQ(CWnd::GetFocus(), browser);
    user->Close();
    // Exactly one deletion; browser is a dangling pointer from here on and is not used again.
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(caller.IsWindowEnabled());
    EXPECT_EQ(CWnd::GetFocus(), &caller);
    EXPECT_EQ(CWnd::GetForegroundWindow(), &caller);
    EXPECT_FALSE(pv::ui::DialogDriver::Find(kBrowserDialog));
}

// A modeless dialog that deletes itself when its window goes, and says so.
class CSelfDeletingDlg : public CDialog {
public:
    // Keeps a reference to the caller's vector, which must therefore outlive the dialog.
    explicit CSelfDeletingDlg(std::vector<std::string>& gone, std::string name) : gone_(gone), name_(std::move(name)) {}

protected:
    void PostNcDestroy() override {
        gone_.push_back(name_);
        delete this;
    }

private:
    std::vector<std::string>& gone_;
    std::string name_;
};

TEST_F(WindowTest, ModelessWindowsGoWithTheWindowThatOwnsThem) {
    std::vector<std::string> gone;
    // The count is compared with this value at the end, so windows that existed before the test do
    // not matter.
    const std::size_t before = pv::ui::WindowCount();
    auto* frame = new CSelfDeletingDlg(gone, "frame");
    ASSERT_TRUE(frame->Create(kBrowserDialog, nullptr));
    CWnd* list = frame->GetDlgItem(200);
    // Opens a dialog over the given owner. The returned pointer is valid only until that dialog or
    // its owner is destroyed.
    auto open = [&gone](std::string name, CWnd* owner) {
        auto* dialog = new CSelfDeletingDlg(gone, std::move(name));
        EXPECT_TRUE(dialog->Create(kBrowserDialog, owner));
        return dialog;
    };
    // Made over the frame, over one of its controls, and over a dialog made over it.
    CSelfDeletingDlg* overFrame = open("over the frame", frame);
    open("over a control", list);
    open("over a dialog", overFrame);
    CSelfDeletingDlg* alone = open("alone", nullptr);
    overFrame->DestroyWindow();
    // Owned windows go before their owner, so the dialog opened last is the first to report.
    EXPECT_EQ(gone, (std::vector<std::string>{"over a dialog", "over the frame"}));
    frame->DestroyWindow();
    // The dialog opened over the list goes with the frame, because the list is one of the frame's
    // controls. The frame reports last.
    EXPECT_EQ(gone, (std::vector<std::string>{"over a dialog", "over the frame", "over a control", "frame"}));
    // It was made without an owner, so destroying the frame does not touch it and it must be
    // destroyed by itself.
    EXPECT_TRUE(alone->IsWindow());
    alone->DestroyWindow();
    EXPECT_EQ(gone.back(), "alone");
    EXPECT_EQ(pv::ui::WindowCount(), before);
}

}  // namespace
}  // namespace pv::test
