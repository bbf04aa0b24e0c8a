/*
 * Drives property sheets, file dialogs and docking bars without a person at the screen. DoModal
 * does not return until the dialog is answered, so the user's part is prepared first, as a queued
 * callback, queued file choices or script lines, and results are read afterwards. The sheet and
 * file dialog tests share a fixture with a backend and a message sink, which a test may cover with
 * its own for a scope. The control bar test has no fixture and destroys its windows itself.
 */
#include <gtest/gtest.h>

#include "mfc/control_bar.h"
#include "mfc/dialog_driver.h"
#include "mfc/file_dialog.h"
#include "mfc/property_sheet.h"
#include "mfc/window_system.h"
#include "script_lines.h"
#include "temp_dir.h"
#include "ui_fixture.h"
#include "win32/message_sink.h"

namespace pv::test {
namespace {

using pv::mfc::ControlKind;

// Both pages give their edit the id 300, so a lookup by number alone would be ambiguous once both
// pages exist; the symbolic names tell them apart.
const pv::mfc::DialogTemplate kHeightPage{
    9101, "高度", 0, 0, 150, 80, {{300, ControlKind::Edit, "", 5, 5, 60, 12, ES_NUMBER, "IDC_HEIGHT"}}};
const pv::mfc::DialogTemplate kLengthPage{
    9102, "长度", 0, 0, 180, 90, {{300, ControlKind::Edit, "", 5, 5, 60, 12, 0, "IDC_LENGTH"}}};
// The page constructors refer to the templates by id alone, so both must be registered before a
// sheet is run. Statics in one file are built in order of definition, which puts each template
// ahead of its registration.
const pv::mfc::DialogTemplateRegistration heightRegistration(kHeightPage);
const pv::mfc::DialogTemplateRegistration lengthRegistration(kLengthPage);

// A page whose value must lie within bounds before the user may leave it.
class CNumberPage : public CPropertyPage {
public:
    CNumberPage(UINT templateId, int value) : CPropertyPage(templateId), value_(value) {}
    int value_;
    // Stays -1 unless OnOK runs, so a stored value proves that the sheet was confirmed.
    int stored = -1;
    int activations = 0;

protected:
    // The range check must directly follow the exchange of the same field: it tests the number
    // just read, and a failure is reported against the control last exchanged. 9000 is read into
    // value_, then refused because it exceeds 5000.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, 300, value_);
        DDV_MinMaxInt(dx, value_, 1, 5000);
    }
    BOOL OnSetActive() override {
        ++activations;
        return TRUE;
    }
    void OnOK() override { stored = value_; }
};

using SheetTest = DialogFixture;

TEST_F(SheetTest, PagesAreMadeWhenShownCheckedWhenLeftAndStoredOnOk) {
    CNumberPage height(9101, 3000);
    // Starts out of bounds on purpose. The page is not checked before it is shown and left, so
    // 6000 raises no message as long as it is replaced by 4800 first.
    CNumberPage length(9102, 6000);
    CPropertySheet sheet("构件修改");
    // Must be set before DoModal builds the sheet; the callback then finds no Apply button.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&height);
    sheet.AddPage(&length);
    // The callback runs inside DoModal below, while the sheet is open. It captures locals by
    // reference, which works because they outlive that call.
    backend_.Queue([&](pv::ui::DialogDriver& user) {
        EXPECT_FALSE(length.IsWindow());
        EXPECT_EQ(user.Window().GetDlgItem(ID_APPLY_NOW), nullptr);
        user.SetText("IDC_HEIGHT", "9000");
        user.Select("12320", "长度");  // refused: the height is out of bounds
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        user.SetText("IDC_HEIGHT", "4500");
        user.Select("12320", "长度");
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_FALSE(height.IsWindowVisible());
        user.SetText("IDC_LENGTH", "4800");  // the length page's own edit 300, the shown one
        const std::string state = user.Dump();
        // The hidden page keeps its window and its 4500, while the typed 4800 went to the page on
        // show, although both edits have the same id.
        EXPECT_NE(
            state.find(
                "  0 page \"高度\" hidden\n    300 edit \"4500\"\n  0 page \"长度\"\n    300 edit \"4800\" focus"),
            std::string::npos)
            << state;
        user.Ok();
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(height.stored, 4500);
    EXPECT_EQ(length.stored, 4800);
    // The refused switch did not activate the page a second time.
    EXPECT_EQ(height.activations, 1);
    // One message in all: 9000 was refused once, and neither 4500 nor 4800 was.
    EXPECT_EQ(boxes_.Texts(), (std::vector<std::string>{"Please enter an integer between 1 and 5000."}));
}

TEST_F(SheetTest, FileDialogTakesTheAnswerAndTheDefaultExtension) {
    struct Case {
        std::vector<std::string> lines;
        BOOL open;
        INT_PTR result;
        std::string path;
    };
    // A name without an extension gains the default one, so 模型 becomes 模型.sat, while log.yxl keeps
    // its own. Quotes around a path with a space are dropped. An exhausted script counts as a
    // cancel, and a result of -1 marks the case that must throw.
    const Case cases[] = {
        {{"@dialog file /tmp/out/模型"}, FALSE, IDOK, "/tmp/out/模型.sat"},
        {{"@dialog file \"/tmp/a b/log.yxl\""}, TRUE, IDOK, "/tmp/a b/log.yxl"},
        {{"@dialog cancel"}, TRUE, IDCANCEL, ""},
        {{}, TRUE, IDCANCEL, ""},
        {{"@dialog ok"}, TRUE, -1, ""},  // not an answer for a file dialog: the run stops
    };
    pv::ui::ScriptedDialogBackend scripted;
    pv::ui::ScopedDialogBackend useScript(scripted);
    for (const Case& c : cases) {
        ScriptLines script(c.lines);
        pv::ui::ScopedScriptSource source(script);
        CFileDialog dialog(c.open, "sat", nullptr, OFN_OVERWRITEPROMPT, "sat文件(*.sat)|*.sat|");
        // Keeps what the scripted dialog prints out of the test output. Google Test allows one
        // stdout capture at a time, so each pass must end its capture before the next begins.
        testing::internal::CaptureStdout();
        if (c.result < 0) {
            EXPECT_THROW(dialog.DoModal(), pv::ui::ScriptFault);
        } else {
            EXPECT_EQ(dialog.DoModal(), c.result);
        }
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(dialog.GetPathName(), c.path.c_str());
        EXPECT_EQ(dialog.GetFilters().size(), 1u);
    }
}

// A save dialog with OFN_OVERWRITEPROMPT asks before it gives a file that is there; a
// "no" goes back to the choice. Other dialogs, and new files, ask nothing.
TEST_F(SheetTest, SavingOverAFileAsksFirst) {
    pv::test::TempDir dir;
    const std::string there = dir.Write("there.zpf", "kept");
    const std::string fresh = dir.File("new.zpf");
    pv::ui::QueuedDialogBackend files;
    pv::ui::ScopedDialogBackend useFiles(files);
    const std::string asked = there + " 已存在。\n要替换它吗?";
    // Each inner list of choices is one round of the file dialog, and an empty one cancels it.
    // With {there}, {fresh} and the answer IDNO, the first round is turned down and the second
    // returns the new file after a single question.
    const struct {
        BOOL open;
        DWORD flags;
        std::vector<std::vector<std::string>> choices;
        std::vector<int> answers;
        INT_PTR result;
        std::string path;
        std::vector<std::string> texts;
    } cases[] = {
        {FALSE, OFN_OVERWRITEPROMPT, {{there}}, {IDYES}, IDOK, there, {asked}},
        {FALSE, OFN_OVERWRITEPROMPT, {{there}, {fresh}}, {IDNO}, IDOK, fresh, {asked}},
        {FALSE, OFN_OVERWRITEPROMPT, {{there}, {}}, {IDNO}, IDCANCEL, "", {asked}},
        {FALSE, 0, {{there}}, {}, IDOK, there, {}},
        {TRUE, OFN_OVERWRITEPROMPT, {{there}}, {}, IDOK, there, {}},
    };
    for (const auto& c : cases) {
        // A new sink for each case keeps the questions of one case out of the next one's texts.
        pv::ui::RecordingMessageSink sink;
        pv::ui::ScopedMessageSink scope(sink);
        for (const auto& choice : c.choices) files.QueueFiles(choice);
        for (const int answer : c.answers) sink.QueueAnswer(answer);
        CFileDialog dialog(c.open, "zpf", nullptr, c.flags, "图库文件(*.zpf)|*.zpf|");
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(dialog.GetPathName(), c.path.c_str());
        EXPECT_EQ(sink.Texts(), c.texts);
        // The dialog only hands back a path; even a confirmed overwrite leaves the file's content
        // alone.
        EXPECT_EQ(pv::test::TempDir::Read(there), "kept");
    }
}

class CResultBar : public CControlBar {};

TEST(ControlBarTest, BarsRememberWhereTheyDockAndTheirFloatingSize) {
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("Frame", "", WS_OVERLAPPED, CRect(0, 0, 800, 600), nullptr, 0));
    frame.EnableDocking(CBRS_ALIGN_ANY);
    CResultBar bar;
    ASSERT_TRUE(bar.Create("Bar", "结果", WS_CHILD | WS_VISIBLE, CRect(0, 0, 450, 150), &frame, 10001));
    // Only the bottom is allowed, so docking without a named side must land there.
    bar.EnableDocking(CBRS_ALIGN_BOTTOM);
    frame.DockControlBar(&bar);
    EXPECT_EQ(bar.GetDockedSide(), CBRS_ALIGN_BOTTOM);
    frame.DockControlBar(&bar, AFX_IDW_DOCKBAR_LEFT);  // not allowed there: it floats
    EXPECT_TRUE(bar.IsFloating());
    frame.FloatControlBar(&bar, CPoint(750, 150));
    EXPECT_EQ(bar.GetFloatPoint(), CPoint(750, 150));
    EXPECT_EQ(bar.CalcDynamicLayout(300, LM_COMMIT), CSize(300, 200));
    // A width of -1 with LM_MRUWIDTH asks for the size committed just before, so the two calls
    // must stay in this order.
    EXPECT_EQ(bar.CalcDynamicLayout(-1, LM_MRUWIDTH), CSize(300, 200));
    frame.DockControlBar(&bar, AFX_IDW_DOCKBAR_BOTTOM);
    EXPECT_EQ(frame.GetDockedBars(CBRS_ALIGN_BOTTOM), std::vector<CControlBar*>{&bar});
    frame.ShowControlBar(&bar, FALSE, FALSE);
    EXPECT_FALSE(bar.IsVisible());
    pv::ui::DestroyAllWindows();
}

}  // namespace
}  // namespace pv::test
