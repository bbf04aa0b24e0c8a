// The page actions and the pick lists: type choice, calculation switch, the section
// picker's two lists and the keys its sizes are typed by.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "texts.h"
#include "catalogue_fixture.h"
#include "custom_pic.h"
#include "dlg_import.h"
#include "mfc/dialog_driver.h"
#include "page_actions.h"
#include "section_picker.h"
#include "win32/message_sink.h"

namespace {

using pv::test::Array;

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A page that records what the actions ask of it.
struct RecordingPage : IPartsCtrlCenter {
    void SetCtrlValue(int id, const CString& value) override {
        calls.push_back("value " + std::to_string(id) + " " + value.str());
    }
    void SetCalRule(const CString& name) override { calls.push_back("rule " + name.str()); }
    void EnableCtrl(int id, bool enable) override {
        calls.push_back("enable " + std::to_string(id) + (enable ? " 1" : " 0"));
    }
    void RefreshCtrl(int id) override { calls.push_back("refresh " + std::to_string(id)); }
    void SetIsCal(bool calculate) override { calls.push_back(calculate ? "calc 1" : "calc 0"); }
    // SEC alone has an attribute here. With "AnalogIpt" the picture opens the pick lists for it; a
    // test that sets "Supplement" sees the picture decline.
    CString GetParaAttr(const CString& name) override { return name == "SEC" ? sectionAttr : CString(); }
    std::vector<std::string> calls;
    CString sectionAttr = "AnalogIpt";
};

// Dialogs and messages are redirected for the life of the fixture. Each scoped object is declared
// after the backend or sink it refers to, so it is destroyed first and never outlives it.
class PageActions : public ::testing::Test {
protected:
    pv::ui::QueuedDialogBackend backend_;
    pv::ui::ScopedDialogBackend useBackend_{backend_};
    pv::ui::RecordingMessageSink messages_;
    pv::ui::ScopedMessageSink useMessages_{messages_};
    CPartsActMng actions_;
    RecordingPage page_;
};

TEST_F(PageActions, SetIsCalSwitchesThePageAndItsControls) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> calls;
    };
    // The first argument is the switch and the rest are control ids: "0", "3001", "3002" gives
    // "calc 0", then a disable for each id in turn. An empty list asks nothing of the page.
    const Case cases[] = {
        {{"0", "3001", "3002"}, {"calc 0", "enable 3001 0", "enable 3002 0"}},
        {{"1", "3001"}, {"calc 1", "enable 3001 1"}},
        {{"", "3001"}, {"calc 1", "enable 3001 1"}},  // only "0" turns it off
        {{}, {}},
    };
    for (const Case& c : cases) {
        page_.calls.clear();
        // RunAct takes the array by non-const reference, so each case passes its own copy and
        // leaves the table untouched.
        CStringArray args = Array(c.args);
        actions_.RunAct("SETISCAL", args, &page_, nullptr);
        EXPECT_EQ(page_.calls, c.calls);
    }
    CStringArray args = Array({"0", "3001"});
    page_.calls.clear();
    actions_.RunAct("setiscal", args, &page_, nullptr);  // names compare exactly
    actions_.RunAct("", args, &page_, nullptr);
    EXPECT_THAT(page_.calls, IsEmpty());
}

TEST_F(PageActions, SelTypeChangesThePageOnlyForATypeItHas) {
    // Five texts describe one type. In the expected calls the fifth becomes the rule, the fourth
    // becomes the value of the control whose id is the third, and that control is then refreshed.
    const std::vector<std::string> item = {"x", "a.bmp", "3005", "b.GJD", "rule2.xml"};
    struct Case {
        const char* what;
        std::vector<std::string> args;
        bool pickFirst;  // click the first button, else confirm with Enter
        std::vector<std::string> calls;
        std::vector<std::string> messages;
    };
    // The argument before the item is the initial index. With a single item, 0 is the one valid
    // index; 3 and -1 lie on either side of the range.
    std::vector<std::string> one = {"0"};
    one.insert(one.end(), item.begin(), item.end());
    std::vector<std::string> beyond = {"3"};
    beyond.insert(beyond.end(), item.begin(), item.end());
    std::vector<std::string> negative = {"-1"};
    negative.insert(negative.end(), item.begin(), item.end());
    const Case cases[] = {
        {"chosen", one, true, {"rule rule2.xml", "value 3005 b.GJD", "refresh 3005"}, {}},
        {"kept by Enter", one, false, {"rule rule2.xml", "value 3005 b.GJD", "refresh 3005"}, {}},
        {"initial index past the items", beyond, false, {}, {}},
        {"negative initial index", negative, false, {}, {}},
        {"seven arguments", {"0", "1", "2", "3", "4", "5", "6", "7"}, false, {}, {"传入参数有误!"}},
        {"no item", {"0"}, false, {}, {}},
    };
    for (const Case& c : cases) {
        page_.calls.clear();
        // The sink also holds the messages of earlier cases, so the comparison below takes just
        // those added after this count.
        const std::size_t before = messages_.Texts().size();
        int enabledButtons = 0;
        // The answer runs while the dialog is open, so the buttons must be examined here; after
        // RunAct returns their windows can no longer be asked. The buttons 5000 to 5003 are
        // counted before the click or Enter that may close the dialog.
        backend_.Queue([&](pv::ui::DialogDriver& types) {
            for (int id = 5000; id <= 5003; ++id)
                enabledButtons += types.Control(std::to_string(id)).IsWindowEnabled() ? 1 : 0;
            if (c.pickFirst)
                types.Click("5000");
            else
                types.Ok();
        });
        CStringArray args = Array(c.args);
        actions_.RunAct("SELTYPE", args, &page_, nullptr);
        EXPECT_EQ(page_.calls, c.calls) << c.what;
        const std::vector<std::string> shown = messages_.Texts();
        EXPECT_EQ(std::vector<std::string>(shown.begin() + static_cast<long>(before), shown.end()), c.messages)
            << c.what;
        // An index and one whole item make six arguments and enable one button, even when the
        // index is 3 or -1. Seven texts after the index do not divide into fives and enable none.
        EXPECT_EQ(enabledButtons, c.args.size() == 6 ? 1 : 0) << c.what;
    }
    // Without arguments there is nothing to show.
    CStringArray none;
    actions_.RunAct("SELTYPE", none, &page_, nullptr);
    EXPECT_EQ(backend_.PendingAnswers(), 0u);
    // One run for each of the six cases: bad arguments still opened the dialog, while the call
    // without arguments added no run.
    EXPECT_EQ(backend_.Runs().size(), 6u);
}

TEST_F(PageActions, ThePickListFiltersByTheKeyAndAnswersTheNameChosen) {
    SetCursorPos(240, 130);
    CPoint cursor;
    GetCursorPos(&cursor);
    std::vector<std::string> lines;
    CRect placed;
    // The first of two queued answers, for the kind list: it filters by "1", copies the lines that
    // are left and confirms. The lines are copied out because the list box is gone once the dialog
    // closes.
    backend_.Queue([&](pv::ui::DialogDriver& list) {
        list.Window().GetWindowRect(&placed);
        list.SetText("2000", "1");
        auto& box = static_cast<CListBox&>(list.Control("2002"));
        for (int i = 0; i < box.GetCount(); ++i) {
            CString line;
            box.GetText(i, line);
            lines.push_back(line.str());
        }
        list.Ok();
    });
    CStringArray kinds;
    CString answer;
    RecordingPage page;
    CCustomPic picture;
    picture.SetCentre(&page);
    // The picture's own page marks SEC as a section: the kind list opens at the mouse.
    backend_.Queue([](pv::ui::DialogDriver& sizes) { sizes.Cancel(); });
    CString text = "old";
    // True says that the picture dealt with the parameter, not that the text changed: the size
    // list was cancelled, so "old" stays.
    EXPECT_TRUE(picture.EditText("SEC", text));
    EXPECT_EQ(text, "old");
    EXPECT_EQ(placed.TopLeft(), cursor);
    // The keys 1 and 10 to 19 match the filter, which makes eleven lines, with 19 at index 10.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "1   热轧轻型工字钢");
    EXPECT_EQ(lines[1], "10  薄壁卷边Z型钢");
    EXPECT_EQ(lines[10], "19  薄壁斜卷边Z型钢");
    // A parameter the page's rule does not mark is left to the picture.
    EXPECT_FALSE(picture.EditText("L", text));
    page.sectionAttr = "Supplement";
    EXPECT_FALSE(picture.EditText("SEC", text));
    // Both runs, kinds and then sizes, come from the first EditText; the two declined calls opened
    // nothing.
    EXPECT_EQ(backend_.Runs().size(), 2u);
}

TEST_F(PageActions, ThePickListKeepsOpenWithNothingToPick) {
    struct Case {
        const char* what;
        std::vector<std::string> filterThenSelection;  // filter text, then "#n" or ""
        bool closes;
        const char* answer;
    };
    // "#n" counts from zero among the lines shown. The filter "1" leaves keys 10 and 11, so "#1"
    // is 11; without a filter 11 is "#2" of the full list. OK without a selection takes the first
    // match, but needs a filter to do so.
    const Case cases[] = {
        {"no filter, no selection", {"", ""}, false, ""},   {"filter without match", {"9", ""}, false, ""},
        {"filter, first match", {"1", ""}, true, "十"},     {"selection among matches", {"1", "#1"}, true, "十一"},
        {"selection, no filter", {"", "#2"}, true, "十一"},
    };
    for (const Case& c : cases) {
        CDlgImport list(CPoint(0, 0));
        list.m_keys.Copy(Array({"2", "10", "11", "20"}));
        list.m_names.Copy(Array({"二", "十", "十一", "二十"}));
        bool open = true;
        backend_.Queue([&](pv::ui::DialogDriver& driver) {
            if (!c.filterThenSelection[0].empty()) driver.SetText("2000", c.filterThenSelection[0]);
            if (!c.filterThenSelection[1].empty()) driver.Select("2002", c.filterThenSelection[1]);
            driver.Ok();
            // Asked while DoModal is still running, which tells an OK that was ignored from one
            // that closed the list.
            open = driver.IsOpen();
        });
        const INT_PTR result = list.DoModal();
        EXPECT_EQ(open, !c.closes) << c.what;
        EXPECT_EQ(result == IDOK, c.closes) << c.what;
        EXPECT_EQ(list.GetAnswer(), c.answer) << c.what;
    }
    // A double-click takes the line under it.
    CDlgImport list(CPoint(0, 0));
    list.m_keys.Copy(Array({"2", "10"}));
    list.m_names.Copy(Array({"二", "十"}));
    backend_.Queue([](pv::ui::DialogDriver& driver) { driver.DoubleClick("2002", "#1"); });
    EXPECT_EQ(list.DoModal(), IDOK);
    EXPECT_EQ(list.GetAnswer(), "十");
}

// A catalogue whose medium-flange kind is held by two types.
class SectionPicker : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        // Both types carry the same kind but different names, so the size list has to gather from
        // each of them; stopping at the first would lose the HT size.
        PvSteelSecType* medium = AddType(-1, kSecRolledHMedium, "热轧H型钢（中翼缘）", "HM");
        AddSize(*medium, "HM300*200*8*12", {{"H", 300}, {"B", 200}, {"Tw", 8}, {"Tf", 12}});
        PvSteelSecType* thin = AddType(-1, kSecRolledHMedium, "热轧H型钢（薄壁）", "HT");
        AddSize(*thin, "HT150*75*5*7", {{"H", 150}, {"B", 75}, {"Tw", 5}, {"Tf", 7}});
    }
    pv::ui::QueuedDialogBackend backend_;
    pv::ui::ScopedDialogBackend useBackend_{backend_};
    RecordingPage page_;
};

TEST_F(SectionPicker, TheTextBecomesTheKindAndTheSizeChosen) {
    std::vector<std::string> sizes;
    // Answers are used in the order they are queued, so the kind list's answer must come before
    // the size list's.
    backend_.Queue([](pv::ui::DialogDriver& kinds) {
        kinds.SetText("2000", "23");
        kinds.Ok();
    });
    backend_.Queue([&sizes](pv::ui::DialogDriver& list) {
        // Keys are padded to the longest one plus two spaces to line the names up: "300200812" has
        // nine digits, so "1507557" with seven gets four spaces.
        auto& box = static_cast<CListBox&>(list.Control("2002"));
        for (int i = 0; i < box.GetCount(); ++i) {
            CString line;
            box.GetText(i, line);
            sizes.push_back(line.str());
        }
        // "150" fits the key 1507557 but not 300200812, which leaves the HT size as the first
        // match.
        list.SetText("2000", "150");
        list.Ok();
    });
    CString text = "old";
    EXPECT_TRUE(userpart::PickSection(&page_, "SEC", text));
    // The text joins the kind's name and the size. The size belongs to the thin-walled type, yet
    // the text carries the medium-flange name.
    EXPECT_EQ(text, "热轧H型钢（中翼缘） HT150*75*5*7");
    // Every type of the kind offers its sizes, each by its digits.
    EXPECT_THAT(sizes, ElementsAre("300200812  HM300*200*8*12", "1507557    HT150*75*5*7"));
}

TEST(SizeDigitKey, RunsTheDigitsTogetherWithoutPointsAndTrailingZeros) {
    // Zeros are dropped at the end of a fraction and nowhere else: 300 keeps its zeros, 8.0
    // becomes 8, and 8.05 becomes 805. So 300, 150, 6.5 and 9 run together as 300150659. Letters
    // and signs add nothing, and a name without digits gives an empty key.
    const std::pair<const char*, const char*> cases[] = {
        {"HN300*150*6.5*9", "300150659"},
        {"L100*8.0", "1008"},
        {"t8.05", "805"},
        {"PL-8.", "8"},
        {"[16a", "16"},
        {"无数字", ""},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(userpart::SizeDigitKey(name), key) << name;
}

}  // namespace
