// Runs of the custom wizard: the sheet of pages from the data folder, new and edit
// runs, the parameter text and the rows handed back.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "texts.h"
#include "main_model.h"
#include "sel_dlg4.h"
#include "mfc/bitmap_file.h"
#include "mfc/dialog_driver.h"
#include "script_lines.h"
#include "win32/message_sink.h"
#include "wizard_data.h"

namespace {

using pv::test::Array;
using pv::test::Texts;

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// What the first run of the fixture gives when the user only presses OK.
const std::vector<std::string> kDefaultText = {"WIZTYPE",
                                               "CUSTOM",
                                               "梯梁",
                                               "20",
                                               "3001IsEnable",
                                               "1",
                                               "L",
                                               "3000",
                                               "CAL",
                                               "2",
                                               "3002IsEnable",
                                               "1",
                                               "T",
                                               "0",
                                               "3003IsEnable",
                                               "1",
                                               "3004IsEnable",
                                               "1",
                                               "PIC",
                                               "a.GJD",
                                               "PgIsCal",
                                               "1",
                                               "PgCalRule",
                                               "stringer_rule.xml",
                                               "踏步",
                                               "8",
                                               "3101IsEnable",
                                               "1",
                                               "N",
                                               "10",
                                               "PgIsCal",
                                               "1",
                                               "PgCalRule",
                                               "tread_rule.xml",
                                               "说明",
                                               "8",
                                               "3201IsEnable",
                                               "1",
                                               "M",
                                               "1",
                                               "PgIsCal",
                                               "0",
                                               "PgCalRule",
                                               "note_rule.xml"};

// Fixture for runs against a real data folder on disk. Each test gets its own temporary folder,
// model, dialog answers and message record. Within a test these live on from run to run: the model
// answers GetRows from its last run, while the recorded runs and messages pile up, so tests with
// several runs compare counts before and after.
class WizardRun : public ::testing::Test {
protected:
    // The data files must be written before the model is pointed at them. WriteWizardData returns
    // the folder with its closing separator, the form in which the host hands it over.
    WizardRun() {
        model_.SetWizName("楼梯");
        model_.SetDataFolder(pv::test::WriteWizardData(dir_));
    }

    // One run answered by the plays given, the sheet's first.
    bool Run(CStringArray& text, int isNew, std::vector<pv::ui::QueuedDialogBackend::Answer> plays) {
        // Answers are taken in the order queued, one for each dialog opened. A dialog opened from
        // a control of the sheet therefore uses the second one, even though the sheet's own answer
        // is still running.
        for (auto& play : plays) backend_.Queue(std::move(play));
        // The text array and name_ go in as well as out: an edit run reads the stored component
        // from the text and, for an older atlas component, looks at the name. A test that depends
        // on the name sets name_ before the call.
        return model_.RunWizard(&text, isNew, &name_, nullptr);
    }
    // Of each six-field row, the two fields the fixture's rules fill from the pages:
    // a steel row's kind and length, a bolt row's diameter and remark (the rule's name).
    std::vector<std::string> Rows(int which) {
        CStringArray rows;
        model_.GetRows(which, &rows);
        std::vector<std::string> fields;
        // The bound admits whole rows alone, so a broken list can't be read past its end. For
        // steel the fields at 0 and 2 are taken, for bolts those at 2 and 5: the default stringer
        // gives "梯梁" and "3000", then "M20" and "stringer_rule.xml".
        for (INT_PTR at = 0; at + 6 <= rows.GetSize(); at += 6) {
            fields.push_back(rows[at + (which == 0 ? 0 : 2)].str());
            fields.push_back(rows[at + (which == 0 ? 2 : 5)].str());
        }
        // The loop silently drops a remainder, so a list that isn't a multiple of six fails here
        // instead of passing as a shorter one.
        EXPECT_EQ(rows.GetSize() % 6, 0);
        return fields;
    }
    // The plainest answer, confirming a dialog untouched. Being static, it can be passed by name
    // in the list of plays.
    static void Ok(pv::ui::DialogDriver& sheet) { sheet.Ok(); }
    static std::string TextOf(pv::ui::DialogDriver& dialog, const char* control) {
        CString text;
        dialog.Control(control).GetWindowText(text);
        return text.str();
    }

    // Members are built in this order and destroyed in reverse. The folder is thus there before
    // the constructor writes into it, and it outlasts the model that reads it.
    pv::test::TempDir dir_;
    CMainModel model_;
    CString name_;
    pv::ui::QueuedDialogBackend backend_;
    // Has to stand after backend_: it is then destroyed first, and the backend is no longer
    // installed when it goes away. The sink pair below follows the same order.
    pv::ui::ScopedDialogBackend useBackend_{backend_};
    pv::ui::RecordingMessageSink messages_;
    pv::ui::ScopedMessageSink useMessages_{messages_};
};

// The answer confirms the sheet without selecting a tab, so the values of the later pages have to
// come from their files and not from controls the user has seen.
TEST_F(WizardRun, PagesNeverOpenedGiveTheirFileValuesAndRows) {
    CStringArray text;
    ASSERT_TRUE(Run(text, 1, {Ok}));
    EXPECT_EQ(name_, "自定义楼梯");
    // The number after a page's name counts the strings that follow, not the pairs: "踏步" has 8,
    // for four pairs. Its file gives no ISCAL, yet "PgIsCal" is "1", so a page calculates unless
    // its file says otherwise.
    EXPECT_EQ(Texts(text), kDefaultText);
    // The page that does not calculate gives values but no rows; the others follow
    // each other in page order.
    EXPECT_THAT(Rows(0), ElementsAre("梯梁", "3000", "踏步", "10"));
    // Each fixture rule writes its own file name as the bolt remark, so these rows show which rule
    // was run for which page, and in what order.
    EXPECT_THAT(Rows(1), ElementsAre("M20", "stringer_rule.xml", "M20", "tread_rule.xml"));
    EXPECT_THAT(messages_.Texts(), IsEmpty());
}

// The same text array serves both runs: what the first writes is the stored component that the
// second opens.
TEST_F(WizardRun, EditingBringsBackTheValuesOfTheLastRun) {
    CStringArray text;
    ASSERT_TRUE(Run(text, 1, {[](pv::ui::DialogDriver& sheet) {
                        sheet.SetText("3001", "4500");
                        // 12320 is the sheet's tab control (0x3020). The tread page is brought to
                        // the front before its field 3101 is typed into.
                        sheet.Select("12320", "踏步");
                        sheet.SetText("3101", "12");
                        sheet.Ok();
                    }}));
    const std::vector<std::string> first = Texts(text);
    EXPECT_THAT(Rows(0), ElementsAre("梯梁", "4500", "踏步", "12"));

    std::string shown;
    // This run stays on the first page. It tests two things: that the field shows the stored
    // value, and that confirming without a change returns the text string for string.
    ASSERT_TRUE(Run(text, 0, {[&shown](pv::ui::DialogDriver& sheet) {
                        shown = TextOf(sheet, "3001");
                        sheet.Ok();
                    }}));
    EXPECT_EQ(shown, "4500");
    EXPECT_EQ(Texts(text), first);
    // The tread page was not opened this time: its stored values still count.
    EXPECT_THAT(Rows(0), ElementsAre("梯梁", "4500", "踏步", "12"));
}

// Box 3002 carries SETISCAL(3001): it switches both the page's calculation and the enabled state
// of field 3001. The test goes through both directions, with the off state stored in the text
// between the two runs.
TEST_F(WizardRun, TheCheckBoxTurnsThePageAndItsControlsOffAndOnAgain) {
    CStringArray text;
    bool disabled = false;
    ASSERT_TRUE(Run(text, 1, {[&disabled](pv::ui::DialogDriver& sheet) {
                        auto& box = static_cast<CButton&>(sheet.Control("3002"));
                        EXPECT_EQ(box.GetCheck(), BST_CHECKED);  // "2" shows checked
                        sheet.Click("3002");
                        // Read inside the answer, while the sheet still exists; the result is
                        // checked after the run.
                        disabled = !sheet.Control("3001").IsWindowEnabled();
                        sheet.Ok();
                    }}));
    EXPECT_TRUE(disabled);
    // With its calculation off the stringer page adds no rows, and the tread page's rows are
    // unaffected.
    EXPECT_THAT(Rows(0), ElementsAre("踏步", "10"));
    const std::vector<std::string> off = Texts(text);
    // Skips "WIZTYPE" and "CUSTOM" and takes the stringer page whole: its name, its count and the
    // 20 strings counted, 22 in all, hence 2 to 24. Against the default text three values change
    // to "0": 3001IsEnable, CAL and PgIsCal. L keeps "3000" although its field is disabled.
    EXPECT_THAT(std::vector<std::string>(off.begin() + 2, off.begin() + 24), ElementsAreArray({"梯梁",
                                                                                               "20",
                                                                                               "3001IsEnable",
                                                                                               "0",
                                                                                               "L",
                                                                                               "3000",
                                                                                               "CAL",
                                                                                               "0",
                                                                                               "3002IsEnable",
                                                                                               "1",
                                                                                               "T",
                                                                                               "0",
                                                                                               "3003IsEnable",
                                                                                               "1",
                                                                                               "3004IsEnable",
                                                                                               "1",
                                                                                               "PIC",
                                                                                               "a.GJD",
                                                                                               "PgIsCal",
                                                                                               "0",
                                                                                               "PgCalRule",
                                                                                               "stringer_rule.xml"}));

    bool enabled = false;
    // The sheet must open with the field disabled, as "3001IsEnable" was stored as "0". One click
    // then has to undo the first run's click.
    ASSERT_TRUE(Run(text, 0, {[&enabled](pv::ui::DialogDriver& sheet) {
                        EXPECT_FALSE(sheet.Control("3001").IsWindowEnabled());
                        sheet.Click("3002");
                        enabled = sheet.Control("3001").IsWindowEnabled();
                        sheet.Ok();
                    }}));
    EXPECT_TRUE(enabled);
    // The length is 3000 again without being typed, because switching the page off had left the
    // value of L in the text.
    EXPECT_THAT(Rows(0), ElementsAre("梯梁", "3000", "踏步", "10"));
}

// Button 3003 carries SELTYPE(x,a.bmp,3004,b.GJD,rule2.xml). Choosing that type puts "b.GJD" into
// field 3004 and makes rule2.xml the rule of the page.
TEST_F(WizardRun, ChoosingATypeSwitchesThePagesRuleAndTheValueItNames) {
    // The first type's picture is a 60 by 40 bitmap: its button takes that size.
    std::ofstream(dir_.path() / "a.bmp", std::ios::binary)
        << pv::bmp::EncodeBmp(pv::bmp::Image(60, 40, RGB(0, 0, 255)), 24);
    CStringArray text;
    // Copies for the checks below: the type dialog is gone once the run returns, so picture,
    // rectangle and enabled states are collected while its answer runs.
    CSelDlg4::ButtonPicture first;
    CRect firstButton;
    std::vector<bool> enabled;
    ASSERT_TRUE(Run(text, 1,
                    {[](pv::ui::DialogDriver& sheet) {
                         // This click opens the type dialog, which the second answer in the list
                         // serves. The sheet's answer goes on to Ok after the type has been
                         // chosen.
                         sheet.Click("3003");
                         sheet.Ok();
                     },
                     [&](pv::ui::DialogDriver& types) {
                         auto& dialog = static_cast<CSelDlg4&>(*types.Dialog());
                         first = dialog.PictureOf(0);
                         types.Control("5000").GetWindowRect(&firstButton);
                         // The dialog has four type buttons, 5000 to 5003. The page's action names
                         // one type, so the first button is enabled and the other three must not
                         // be.
                         for (int id = 5000; id <= 5003; ++id)
                             enabled.push_back(types.Control(std::to_string(id)).IsWindowEnabled() != FALSE);
                         // A click on a type's button is the whole choice; the answer gives no Ok
                         // after it.
                         types.Click("5000");
                     }}));
    // The page file names the picture as "a.bmp"; the dialog has to look for it in the wizard's
    // data folder.
    EXPECT_EQ(first.bitmapPath, CString(dir_.path().string() + "/a.bmp"));
    EXPECT_TRUE(first.inverted);
    EXPECT_EQ(std::make_pair(first.width, first.height), std::make_pair(60, 40));
    EXPECT_EQ(firstButton.Size(), CSize(60, 40));
    EXPECT_THAT(enabled, ElementsAre(true, false, false, false));
    const std::vector<std::string> chosen = Texts(text);
    // The first page's 20 strings lie at 4 to 23, so 18 to 23 are its last three pairs. The two
    // strings after them show that the next page still starts in its place, with its count
    // unchanged.
    EXPECT_THAT(std::vector<std::string>(chosen.begin() + 18, chosen.begin() + 26),
                ElementsAre("PIC", "b.GJD", "PgIsCal", "1", "PgCalRule", "rule2.xml", "踏步", "8"));
    // rule2.xml calculates the length as L*2, here 3000*2 = 6000. The tread page keeps its own
    // rule.
    EXPECT_THAT(Rows(0), ElementsAre("另一种", "6000", "踏步", "10"));
}

// The same type choice as above, but driven by text lines. While this test runs, the scripted
// backend takes the place of the fixture's queued one.
TEST_F(WizardRun, AScriptAnswersTheSheetAndTheDialogsItsControlsOpen) {
    pv::ui::ScriptedDialogBackend scripted;
    pv::ui::ScopedDialogBackend useScript(scripted);
    // One list of lines serves both dialogs, so order matters: "click 3003" opens the type dialog,
    // "click 5000" answers it, and the lines after that go to the sheet again.
    pv::test::ScriptLines script({"@dialog set 3001 2500", "@dialog click 3003", "@dialog click 5000",
                                  "@dialog select 12320 踏步", "@dialog set 3101 9", "@dialog ok"});
    pv::ui::ScopedScriptSource source(script);
    CStringArray text;
    // The scripted backend prints the dialogs it shows to standard output. The capture keeps that
    // text out of the test log and lets it be checked.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(model_.RunWizard(&text, 1, &name_, nullptr));
    const std::string printed = testing::internal::GetCapturedStdout();
    // No line may be left over: one would mean that a dialog ended early or never opened.
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_THAT(printed, ::testing::HasSubstr("类型选择"));
    // The typed length 2500 goes through the chosen type's L*2 rule and gives 5000.
    EXPECT_THAT(Rows(0), ElementsAre("另一种", "5000", "踏步", "9"));
}

TEST_F(WizardRun, AnAtlasComponentIsEditedThroughItsPagesAndComesBackCustom) {
    // Atlas components are stored as plain pairs without page names or counts, and WIZTYPE may
    // stand anywhere among them. Here it is the second pair.
    CStringArray text = Array({"H", "300", "WIZTYPE", "LIBDEFINE", "B", "150", "PgCalRule", "atlas_rule.xml"});
    ASSERT_TRUE(Run(text, 0, {Ok}));
    // The page marked RECVLIBDATA="1" takes the atlas pairs in the order they came, without
    // WIZTYPE, and adds the pairs it lacked at the end: ten strings. B has no control on the page
    // but must be kept, since the rule reads its length from it. The other page starts from its
    // file.
    EXPECT_THAT(Texts(text), ElementsAreArray({"WIZTYPE",
                                               "CUSTOM",
                                               "图集参数",
                                               "10",
                                               "H",
                                               "300",
                                               "B",
                                               "150",
                                               "PgCalRule",
                                               "atlas_rule.xml",
                                               "PgIsCal",
                                               "1",
                                               "3301IsEnable",
                                               "1",
                                               "说明",
                                               "8",
                                               "3201IsEnable",
                                               "1",
                                               "M",
                                               "1",
                                               "PgIsCal",
                                               "0",
                                               "PgCalRule",
                                               "note_rule.xml"}));
    EXPECT_THAT(Rows(0), ElementsAre("300", "150"));
}

// An atlas component stored before its sub type named its rule (no "PgCalRule") is
// computed with the rule of its own code, its name (numbered or not), when that code's
// parameters are its own; renamed (to another code too), with the rule of the one sub
// type whose parameters it has. Where neither tells, the edit is refused: the page's
// own rule would make another component of it.
TEST_F(WizardRun, AnOlderAtlasComponentKeepsTheRuleOfItsCode) {
    // Main number Z1 names atlas_rule.xml, which counts for a sub type without a rule of its own.
    dir_.Write("LibQuery.xml", R"~(<LIBDEFINE version="1.0" LibNo="T">
      <ITEM NAME="Z1" INPUT="Z1.xml" CALRULE="atlas_rule.xml"/></LIBDEFINE>)~");
    // Sub type 1 has values of its own and names old_rule.xml. Sub types 2 and 3 share the values
    // 400 and 200 but differ in their rule, so those values alone can't decide between them.
    dir_.Write("Z1.xml", R"~(<Input version="1.0">
      <SubType NAME="1" GJD="z.GJD" CALRULE="old_rule.xml"><PARA NAME="H" VAL="300"/><PARA NAME="B" VAL="150"/></SubType>
      <SubType NAME="2" GJD="z.GJD"><PARA NAME="H" VAL="400"/><PARA NAME="B" VAL="200"/></SubType>
      <SubType NAME="3" GJD="z.GJD" CALRULE="old_rule.xml"><PARA NAME="H" VAL="400"/><PARA NAME="B" VAL="200"/></SubType>
    </Input>)~");
    // Its steel kind is the fixed text "旧", whereas atlas_rule.xml puts H there. The first field
    // of the row therefore tells which of the two rules was used.
    dir_.Write("old_rule.xml", R"~(<CALRULE version="1.0"><RECORD TYPE="STEEL"><ITEM VAL="旧"/><ITEM VAL="-"/>
      <ITEM VAL="B" DEAL="PARAVAL"/><ITEM VAL="Q235"/><ITEM VAL="1"/><ITEM VAL="-"/></RECORD>
      <PARAPOOL><PARA NAME="B"/></PARAPOOL></CALRULE>)~");
    // For example, "Z1-2" with 300 and 150 doesn't have the parameters of its code. Sub type 1
    // alone has them, so old_rule.xml is used. "Z1-1" with 400 and 200 fits sub types 2 and 3,
    // whose rules differ, and is refused.
    const struct {
        const char* name;
        const char* h;
        const char* b;
        std::vector<std::string> rows;  // empty: refused
    } cases[] = {
        {"Z1-1", "300", "150", {"旧", "150"}},
        {"Z1-1(2)", "300", "150", {"旧", "150"}},
        {"Z1-2", "400", "200", {"400", "200"}},  // the main number's rule
        {"底座", "300", "150", {"旧", "150"}},
        {"底座", "400", "200", {}},  // two sub types of other rules have these values
        {"Z9-9", "1", "2", {}},
        // Renamed to another code: its parameters tell, not the code's.
        {"Z1-2", "300", "150", {"旧", "150"}},
        {"Z1-1", "400", "200", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.h);
        CStringArray text = Array({"H", c.h, "B", c.b, "WIZTYPE", "LIBDEFINE"});
        // The search for the rule starts from this name, so it is set anew for each case.
        name_ = c.name;
        const std::size_t runs = backend_.Runs().size();
        const std::size_t told = messages_.Texts().size();
        // No answer is queued for a refused case, as the refusal has to come before a sheet is
        // shown.
        if (c.rows.empty()) {
            EXPECT_FALSE(Run(text, 0, {}));
            EXPECT_EQ(backend_.Runs().size(), runs);  // no sheet was shown
            ASSERT_EQ(messages_.Texts().size(), told + 1);
            EXPECT_EQ(messages_.Texts().back(), "图集构件“" + std::string(c.name) +
                                                    "”没有保存计算规则(PgCalRule)，图集中也找不到它的代号，不能编辑！");
            continue;
        }
        ASSERT_TRUE(Run(text, 0, {Ok}));
        EXPECT_EQ(Rows(0), c.rows);
        // From then on the component names its rule.
        EXPECT_THAT(Texts(text), ::testing::Contains(c.rows[0] == "旧" ? "old_rule.xml" : "atlas_rule.xml"));
    }
    // One stored with an empty rule (from an atlas input whose PgCalRule was left empty)
    // names none either: the page would calculate it without one, of no weight.
    CStringArray text = Array({"H", "300", "B", "150", "PgCalRule", "", "WIZTYPE", "LIBDEFINE"});
    name_ = "Z1-1";
    ASSERT_TRUE(Run(text, 0, {Ok}));
    EXPECT_EQ(Rows(0), (std::vector<std::string>{"旧", "150"}));
    EXPECT_THAT(Texts(text), ::testing::Contains("old_rule.xml"));
}

// On OK every damaged rule file of the wizard is named at once, each with its page, file
// and place, and the sheet stays open.
TEST_F(WizardRun, EveryDamagedRuleFileIsNamedAtOnce) {
    // One misspelt element gives two lines in the message: the unknown <Record> itself, and the
    // lack of a RECORD that follows from it.
    dir_.Write("stringer_rule.xml", R"~(<CALRULE version="1.0"><Record TYPE="STEEL"/></CALRULE>)~");
    // Two faults in one file: the record type is matched by case, so "Steel" is not STEEL, and the
    // parameter has no name.
    dir_.Write("tread_rule.xml", R"~(<CALRULE version="1.0"><RECORD TYPE="Steel"><ITEM/></RECORD>
      <PARAPOOL><PARA NAME=""/></PARAPOOL></CALRULE>)~");
    bool stayedOpen = false;
    CStringArray text;
    EXPECT_FALSE(Run(text, 1, {[&](pv::ui::DialogDriver& sheet) {
                         sheet.Ok();
                         // Asked between Ok and Cancel, since Cancel closes the sheet and would
                         // hide whether Ok had left it open.
                         stayedOpen = sheet.IsOpen();
                         sheet.Cancel();
                     }}));
    EXPECT_TRUE(stayedOpen);
    const std::string folder = dir_.path().string() + "/";
    // All four faults have to arrive in a single message, not in a box for each file.
    ASSERT_EQ(messages_.Texts().size(), 1u);
    EXPECT_EQ(messages_.Texts()[0],
              "以下构件向导文件已损坏，不能生成材料：\n"
              "页面“梯梁”：计算规则文件“" +
                  folder +
                  "stringer_rule.xml”中有不认识的元素<Record>\n"
                  "页面“梯梁”：计算规则文件“" +
                  folder +
                  "stringer_rule.xml”没有记录(RECORD)\n"
                  "页面“踏步”：计算规则文件“" +
                  folder +
                  "tread_rule.xml”第1条记录(RECORD)的类型“Steel”应为STEEL或BOLT\n"
                  "页面“踏步”：计算规则文件“" +
                  folder + "tread_rule.xml”第1个参数(PARA)：参数名不能为空!");
    EXPECT_THAT(Rows(0), IsEmpty());
}

// A page list or page file that does not read whole would make the component without a
// page's rows, and an edit would drop that page's stored values: every damaged file of
// the wizard is named at once, each with its page, file and place (the rule files too),
// no sheet is shown, and an edit keeps the text it was handed.
TEST_F(WizardRun, ADamagedPageListOrPageFileIsNamedAndMakesNothing) {
    const std::string folder = dir_.path().string() + "/";
    // Reads a file as raw bytes. The two originals are read once, before a case has damaged them,
    // and the damaging functions below work on copies of them.
    const auto read = [&](const char* name) {
        std::ifstream in(dir_.path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string mainList = read("Main.xml");
    const std::string treadPage = read("tread.xml");
    const auto untyped = [&] {
        std::string page = treadPage;
        // 15 is the length of the searched text including its closing space, so the attribute goes
        // and the element stays well-formed.
        page.replace(page.find("TYPE=\"SS_EDIT\" "), 15, "");
        dir_.Write("tread.xml", page);
    };
    const auto misspelt = [&] {
        std::string list = mainList;
        // Overwrites the five characters "<PAGE" of the first match, which is the third page of
        // CUSTOM; the page of the same name under LIBDEFINE stays as it is. The element closes
        // itself, so the file still parses as XML and the fault is the name alone.
        list.replace(list.find("<PAGE NAME=\"说明\""), 5, "<Page");
        dir_.Write("Main.xml", list);
    };
    const struct {
        const char* what;
        std::function<void()> damage;
        std::vector<std::string> lines;
    } cases[] = {
        {"a page file missing",
         [&] { std::filesystem::remove(dir_.path() / "tread.xml"); },
         {"页面“踏步”：页面文件“" + folder + "tread.xml”无法读取："}},
        {"its first element untyped",
         untyped,
         {"页面“踏步”：页面文件“" + folder + "tread.xml”的控件表(UICONFIG)中第1项(ELEMENT)没有类型(TYPE)"}},
        {"the third page misspelt", misspelt, {"页面表“" + folder + "Main.xml”的CUSTOM中第3项<Page>不是页面(PAGE)"}},
        {"with a damaged rule file",
         [&] {
             untyped();
             dir_.Write("stringer_rule.xml", "<CALRULE version=\"1.0\"/>");
         },
         {"页面“梯梁”：计算规则文件“" + folder + "stringer_rule.xml”没有记录(RECORD)",
          "页面“踏步”：页面文件“" + folder + "tread.xml”的控件表(UICONFIG)中第1项(ELEMENT)没有类型(TYPE)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Writes the whole folder again, which undoes the damage of the case before, including a
        // removed file.
        pv::test::WriteWizardData(dir_);
        CStringArray made;
        // A run over whole files comes first. It supplies a real component for the edit and leaves
        // rows in the model, which the refused runs below have to clear.
        ASSERT_TRUE(Run(made, 1, {Ok}));
        c.damage();
        // A new run and an edit are refused alike. Each works on a fresh copy of the component, so
        // a change made by one can't pass unnoticed in the other.
        for (const int isNew : {1, 0}) {
            CStringArray text;
            text.Copy(made);
            const std::size_t runs = backend_.Runs().size();
            const std::size_t told = messages_.Texts().size();
            EXPECT_FALSE(Run(text, isNew, {}));
            EXPECT_EQ(backend_.Runs().size(), runs);  // no sheet was shown
            EXPECT_EQ(Texts(text), Texts(made));
            EXPECT_THAT(Rows(0), IsEmpty());
            ASSERT_EQ(messages_.Texts().size(), told + 1);
            std::vector<std::string> lines;
            std::istringstream message(messages_.Texts().back());
            for (std::string line; std::getline(message, line);) lines.push_back(line);
            // The heading plus one line for each fault: a missing line and a surplus one both fail
            // here, before the lines are compared.
            ASSERT_EQ(lines.size(), c.lines.size() + 1);
            EXPECT_EQ(lines[0], "以下构件向导文件已损坏，不能生成材料：");
            // Compares just the start of each line; for an unreadable file the message goes on
            // with a reason that the test leaves open.
            for (std::size_t at = 0; at < c.lines.size(); ++at)
                EXPECT_EQ(lines[at + 1].rfind(c.lines[at], 0), 0u) << lines[at + 1];
        }
    }
}

TEST_F(WizardRun, ACountThatRunsPastTheTextIsReportedAndThePageStartsFromItsFile) {
    // Four ways for a count to be unusable: more than the strings left, negative, not a number,
    // and too large for a 32-bit integer.
    for (const char* count : {"99", "-1", "x", "99999999999"}) {
        CStringArray text = Array({"WIZTYPE", "CUSTOM", "说明", "2", "M", "7", "踏步", count, "N", "5"});
        const std::size_t before = messages_.Texts().size();
        ASSERT_TRUE(Run(text, 0, {Ok})) << count;
        ASSERT_EQ(messages_.Texts().size(), before + 1) << count;
        EXPECT_EQ(messages_.Texts().back(), "构件参数已损坏，页面\"踏步\"按默认值显示!") << count;
        // Like a page the text does not name, it does not calculate until told to.
        EXPECT_THAT(Rows(0), IsEmpty()) << count;
        // The page whose values were whole keeps them.
        const std::vector<std::string> stored = Texts(text);
        // The note page comes last in the new text although it was first in the old one, as pages
        // are written in the order of the page list. Its last eight strings are its values: the
        // stored M of "7", then the pairs the old text lacked.
        EXPECT_THAT(std::vector<std::string>(stored.end() - 8, stored.end()),
                    ElementsAre("M", "7", "3201IsEnable", "1", "PgIsCal", "0", "PgCalRule", "note_rule.xml"))
            << count;
    }
}

TEST_F(WizardRun, CancelAndMissingPagesGiveNoRows) {
    CStringArray text = Array({"kept"});
    EXPECT_FALSE(Run(text, 1, {[](pv::ui::DialogDriver& sheet) { sheet.Cancel(); }}));
    EXPECT_THAT(Texts(text), ElementsAre("kept"));
    EXPECT_THAT(Rows(0), IsEmpty());
    CStringArray rows = Array({"as it was"});
    // 0 asks for steel and 1 for bolts; another number leaves the caller's array untouched.
    model_.GetRows(2, &rows);
    EXPECT_THAT(Texts(rows), ElementsAre("as it was"));

    model_.SetDataFolder(CString(dir_.path().string() + "/nowhere/"));
    EXPECT_FALSE(Run(text, 1, {}));
    // The one run recorded is the cancelled sheet from above, so the missing folder has added
    // none.
    EXPECT_EQ(backend_.Runs().size(), 1u);  // no sheet was shown
    ASSERT_EQ(messages_.Texts().size(), 1u);
    EXPECT_THAT(messages_.Texts()[0], ::testing::HasSubstr("Main.xml"));
}

// A page of 3 000 controls gives every value in a new run, and an edit run brings back
// each value and enabled state it is handed; two controls of one parameter name give
// the value of the last, in the place of the first.
TEST_F(WizardRun, APageOfThreeThousandControlsKeepsEveryValue) {
    constexpr int kControls = 3000;
    // A folder of its own replaces the fixture's small one for this test; it has to outlive both
    // runs.
    pv::test::TempDir data;
    data.Write("Main.xml", R"~(<PLUG version="1.0"><CUSTOM><PAGE NAME="多" FILE="many.xml" RECVLIBDATA="0"/>
        </CUSTOM><LIBDEFINE/></PLUG>)~");
    std::string page = R"~(<PAGE version="1.0"><UICONFIG>)~";
    std::vector<std::string> expected = {"WIZTYPE", "CUSTOM", "多", ""};
    for (int i = 0; i < kControls; ++i) {
        const std::string id = std::to_string(10000 + i);
        // The remainder by 2999 names the controls P0 to P2998 and gives the last one, number
        // 2999, P0 again.
        const std::string name = "P" + std::to_string(i % (kControls - 1));  // the last is a second "P0"
        page += "<ELEMENT TYPE=\"SS_EDIT\" ID=\"" + id + "\" PARANAME=\"" + name + "\" PARAVAL=\"" + std::to_string(i) +
                "\"/>";
        expected.insert(expected.end(), {id + "IsEnable", "1"});
        // The last control adds its enable pair but no parameter pair, since P0 already has its
        // place near the front.
        if (i < kControls - 1) expected.insert(expected.end(), {name, std::to_string(i)});
    }
    // Four leading strings and the first control's enable pair put "P0" at 6 and its value at 7.
    // That value becomes "2999".
    expected[7] = std::to_string(kControls - 1);  // "P0" holds the last control's value
    // none.xml does not exist in this folder. The page does not calculate, and the run has to
    // succeed without the file.
    page += R"~(</UICONFIG><CALRULE ISCAL="0" PATH="none.xml"/></PAGE>)~";
    data.Write("many.xml", page);
    expected.insert(expected.end(), {"PgIsCal", "0", "PgCalRule", "none.xml"});
    // Set last, when the list is complete. The four leading strings aren't counted: 3000 enable
    // pairs, 2999 parameters and two page pairs make 12002.
    expected[3] = std::to_string(expected.size() - 4);
    model_.SetDataFolder((data.path().string() + "/").c_str());

    CStringArray text;
    ASSERT_TRUE(Run(text, 1, {Ok}));
    ASSERT_EQ(Texts(text), expected);

    // Control i has its pairs from 4 + 4 i: its enable pair, then its parameter.
    expected[5] = "0";  // the first control disabled
    // Guards the index arithmetic: 6 + 4 * 1234 must be the name of control 1234, or the next line
    // would overwrite some other string.
    ASSERT_EQ(expected[6 + 4 * 1234], "P1234");
    expected[7 + 4 * 1234] = "changed";
    text.RemoveAll();
    for (const std::string& piece : expected) text.Add(piece.c_str());
    std::string shown;
    bool enabled = true;
    ASSERT_TRUE(Run(text, 0, {[&](pv::ui::DialogDriver& sheet) {
                        shown = TextOf(sheet, "11234");
                        enabled = sheet.Control("10000").IsWindowEnabled();
                        sheet.Ok();
                    }}));
    EXPECT_EQ(shown, "changed");
    EXPECT_FALSE(enabled);
    // The changed value and the disabled state must come back just as they were handed in, with
    // the other strings unmoved.
    EXPECT_EQ(Texts(text), expected);
}

}  // namespace
