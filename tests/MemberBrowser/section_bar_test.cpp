/*
 * Checks the path from a section's kind and size text to the section bar. SectionParams yields a
 * flat list of names and values, taken from the size text for plates and from the steel catalogue
 * for other kinds; the bar shows them in a read-only grid beside a picture read from the kind's
 * GJD file. The catalogue is static state, so the fixture that fills it also clears it. Windows
 * are destroyed in TearDown, while the objects that own them still exist.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSecMgr.h"
#include "ShareFacts/ComData.h"
#include "mfc/window_system.h"
#include "director/plate_params.h"
#include "section_bar.h"
#include "section_params.h"
#include "temp_dir.h"
#include "win32/message_sink.h"

namespace memberbrowser {
namespace {

// The pairs as "name=value name=value".
std::string Joined(const CStringArray& pairs) {
    std::string text;
    // Names stand at even places and values at the odd ones after them; a last name without a
    // value is passed over.
    for (INT_PTR at = 0; at + 1 < pairs.GetSize(); at += 2)
        text += (text.empty() ? "" : " ") + pairs[at].str() + "=" + pairs[at + 1].str();
    return text;
}

TEST(SectionParams, PlateValuesComeFromTheSizeTextByTheNumberRule) {
    const struct {
        const char* kind;
        const char* size;
        const char* pairs;
    } cases[] = {
        {"钢板", "12*300", "Tw=300 B=12"},
        {"钢板", "abc", "Tw=10 B=100"},
        {"钢板", "2.96*2.94", "Tw=2.9 B=3"},
        {"菱形花纹钢板", "5*1000", "Tw=1000 B=5"},
        {"梯形钢板", "10*(20~8.96)", "Tw=9 H1=10 H2=20"},
        // Falls back to the parameter input's defaults, so the size it would make
        // from these reads again.
        {"梯形钢板", "10*200", "Tw=100 H1=100 H2=100"},
        {"no such kind", "12*300", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        CStringArray pairs;
        // The leftover entry proves that the list is emptied first, even for an unknown kind that
        // adds nothing.
        pairs.Add("stale");
        SectionParams(c.kind, c.size, pairs);
        EXPECT_EQ(Joined(pairs), c.pairs) << c.kind << " " << c.size;
    }
}

// Half up means toward the larger number, also below zero: -1.25 becomes -1.2, not -1.3, while
// 2.95 becomes 3. A whole result is written without decimals, except for the very large value,
// which keeps its ".0".
TEST(SectionParams, NumberRuleRoundsHalfUpToOneDecimal) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2.96, "3"}, {2.94, "2.9"}, {2.95, "3"}, {12, "12"}, {0.04, "0"}, {-1.25, "-1.2"}, {1e12, "1000000000000.0"}};
    for (const auto& c : cases) EXPECT_EQ(SectionNumber(c.value), c.text) << c.value;
}

// A catalogue of one rolled I type, loaded for a project folder of its own.
class CatalogueSizes : public ::testing::Test {
protected:
    void SetUp() override {
        // The project folder must be set before Load, so that the catalogue is read for the empty
        // temporary folder and holds only what is added below.
        CComData::SetComParPrjDir(folder_.path().c_str());
        PvSteelSecMgr::Load();
        char index = 0;
        ASSERT_TRUE(PvSteelSecMgr::AddTypeNode(PvSecTypeID(), index));
        PvSecTypeID node;
        // The index handed back by AddTypeNode makes the id of the new node, under which the
        // section type is then added.
        node.SetSecTypeId(0, index);
        PvSteelSecType* type = nullptr;
        ASSERT_TRUE(PvSteelSecMgr::AddSecType(node, kSecRolledI, type));
        AddSize(*type, "I10 ", {{"H", 100}, {"B", 68}});
        AddSize(*type, "I12",
                {{"A1", 1},
                 {"A2", 2},
                 {"A3", 3},
                 {"A4", 4},
                 {"A5", 5},
                 {"A6", 6},
                 {"B1", 7},
                 {"B2", 8},
                 {"B3", 9},
                 {"B4", 10},
                 {"B5", 11},
                 {"B6", 12}});
    }
    void TearDown() override {
        PvSteelSecMgr::Clear(nullptr);
        pv::ui::DestroyAllWindows();
    }
    // Returns void because ASSERT_TRUE needs it; a failure leaves this helper only, and SetUp
    // carries on. The name and values are set before the size is inserted into the type.
    static void AddSize(PvSteelSecType& type, const char* name,
                        std::initializer_list<std::pair<const char*, double>> values) {
        PvSteelSec* size = nullptr;
        ASSERT_TRUE(PvSteelSecType::NewSteelSec(size));
        size->SetSizeName(name);
        for (const auto& [key, value] : values) size->SetParamValue(key, value);
        ASSERT_TRUE(type.InsertSecSize(size));
    }

    pv::test::TempDir folder_;
};

TEST_F(CatalogueSizes, OtherKindsListTheCatalogueSizeOfThatName) {
    CStringArray pairs;
    SectionParams("热轧普通工字钢", "I10", pairs);  // the catalogue's name ends in a blank
    // B comes before H although H was set first: the list does not keep the order of setting.
    EXPECT_EQ(Joined(pairs), "B=68 H=100");
    SectionParams("热轧普通工字钢", "I10 ", pairs);
    EXPECT_EQ(Joined(pairs), "B=68 H=100");
    // The list still holds the pairs of I10 here, so an empty result shows that an unknown size
    // clears it.
    SectionParams("热轧普通工字钢", "I14", pairs);
    EXPECT_EQ(Joined(pairs), "");
    SectionParams("热轧H型钢（宽翼缘）", "I10", pairs);  // a kind without a type here
    EXPECT_EQ(Joined(pairs), "");
}

TEST_F(CatalogueSizes, TheBarShowsTheFirstTenParametersOnly) {
    CWnd frame;
    ASSERT_TRUE(frame.Create("Frame", "", WS_OVERLAPPED, CRect(0, 0, 1000, 800), nullptr, 0));
    CDlgGjBar bar;
    ASSERT_TRUE(bar.Create("截面栏", &frame, CSize(800, 195), TRUE, 59426));
    bar.ShowSection("热轧普通工字钢", "I12");
    EXPECT_EQ(bar.Grid().GetItemText(0, 1), "A1");
    // I12 has twelve parameters, but after the caption column there is room for ten: A1 to A6 and
    // B1 to B4. B5 and B6 are dropped and the grid does not grow.
    EXPECT_EQ(bar.Grid().GetItemText(0, 10), "B4");
    EXPECT_EQ(bar.Grid().GetItemText(1, 10), "10");
    EXPECT_EQ(bar.Grid().GetColumnCount(), 11);
    // A size the catalogue does not have leaves nothing of the one before.
    bar.ShowSection("热轧普通工字钢", "I99");
    for (int column = 1; column < 11; ++column) EXPECT_EQ(bar.Grid().GetItemText(0, column), "") << column;
}

class SectionBar : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder_.File("sys16/GjData/SteelSec"));
        // The two VALUE lines carry the names that SectionParams gives for a plate, and place each
        // label on the drawing.
        folder_.Write("sys16/GjData/SteelSec/钢板.GJD",
                      "GJD 1\nLINE 0 0 300 0\nLINE 0 0 0 12\nVALUE B 150 -20\nVALUE Tw -20 6\n");
        ASSERT_TRUE(frame_.Create("Frame", "", WS_OVERLAPPED, CRect(0, 0, 1000, 800), nullptr, 0));
        ASSERT_TRUE(bar_.Create("截面栏", &frame_, CSize(800, 195), TRUE, 59426));
        bar_.SetPictureFolder(CString((folder_.File("sys16") + "\\").c_str()));
    }
    void TearDown() override { pv::ui::DestroyAllWindows(); }

    // Joins the cells of a row with bars. Empty cells keep their bar, so a cleared row of eleven
    // columns is its caption followed by ten bars.
    CString Row(int row) {
        CString text;
        for (int column = 0; column < bar_.Grid().GetColumnCount(); ++column)
            text += (column == 0 ? "" : "|") + bar_.Grid().GetItemText(row, column);
        return text;
    }

    pv::test::TempDir folder_;
    CWnd frame_;
    CDlgGjBar bar_;
    pv::ui::RecordingMessageSink messages_;
    pv::ui::ScopedMessageSink messageScope_{messages_};
};

TEST_F(SectionBar, MadeWithItsGridAndPictureLaidOutSideBySide) {
    CEnterGrid& grid = bar_.Grid();
    EXPECT_EQ(grid.GetDlgCtrlID(), 1101);
    EXPECT_EQ(grid.GetRowCount(), 2);
    EXPECT_EQ(grid.GetFixedRowCount(), 1);
    EXPECT_EQ(grid.GetColumnWidth(10), 60);
    EXPECT_EQ(Row(0), "参数||||||||||");
    EXPECT_EQ(Row(1), "参数值||||||||||");
    EXPECT_FALSE(grid.IsCellEditable(1, 0));
    CDrawWnd& picture = bar_.Picture();
    EXPECT_EQ(picture.GetDlgCtrlID(), 1102);
    EXPECT_EQ(picture.GetDrawMode(), 0);
    EXPECT_EQ(picture.GetViewStyle(), 11u);
    EXPECT_EQ(picture.GetStyle() & WS_VISIBLE, WS_VISIBLE);  // shown in the bar

    bar_.MoveWindow(0, 0, 800, 195);
    CRect place;
    // GetWindowRect answers in screen coordinates, so the rectangle is turned into the bar's own
    // before comparing. The picture ends at 350 and the grid starts at 358, ending 5 short of the
    // bar's width of 800.
    picture.GetWindowRect(&place);
    bar_.ScreenToClient(&place);
    EXPECT_EQ(place, CRect(3, 2, 350, 189));
    grid.GetWindowRect(&place);
    bar_.ScreenToClient(&place);
    EXPECT_EQ(place, CRect(358, 3, 795, 191));
}

TEST_F(SectionBar, APlateRowShowsItsPictureAndReadOnlyValuesUntilCleared) {
    bar_.ShowSection("钢板", "12*300");
    EXPECT_EQ(Row(0), "参数|Tw|B||||||||");
    EXPECT_EQ(Row(1), "参数值|300|12||||||||");
    EXPECT_FALSE(bar_.Grid().IsCellEditable(1, 1));
    EXPECT_FALSE(bar_.Grid().IsCellEditable(1, 2));
    ASSERT_TRUE(bar_.Picture().GetPicture()) << bar_.Picture().GetLastError();
    // One entry for each of the two VALUE lines in the picture file.
    EXPECT_EQ(bar_.Picture().GetPicture()->values.size(), 2u);
    EXPECT_EQ(bar_.PictureFile(), "钢板.GJD");

    // A bolt row, a floor or nothing: the director clears the bar.
    bar_.ClearSection();
    EXPECT_EQ(Row(0), "参数||||||||||");
    EXPECT_EQ(Row(1), "参数值||||||||||");
    EXPECT_FALSE(bar_.Picture().GetPicture());
    EXPECT_TRUE(messages_.Texts().empty());
}

TEST_F(SectionBar, AMissingOrDamagedPictureLeavesThePictureEmptyWithoutAMessage) {
    // A good picture is shown first, so that the empty one afterwards proves it was removed and
    // not just never loaded.
    bar_.ShowSection("钢板", "12*300");
    ASSERT_TRUE(bar_.Picture().GetPicture());
    bar_.ShowSection("扁钢", "abc");  // no picture file for it
    EXPECT_FALSE(bar_.Picture().GetPicture());
    // The name of the file looked for is kept even though no such file was found.
    EXPECT_EQ(bar_.PictureFile(), "扁钢.GJD");
    // This LINE has two numbers where the good file has four, so the picture cannot be read.
    folder_.Write("sys16/GjData/SteelSec/梯形钢板.GJD", "GJD 1\nLINE 1 2\n");
    bar_.ShowSection("梯形钢板", "10*(20~8.96)");
    EXPECT_FALSE(bar_.Picture().GetPicture());
    // The values do not depend on the picture: 8.96 is rounded to 9, and the row is filled
    // although the drawing failed.
    EXPECT_EQ(Row(1), "参数值|9|10|20|||||||");
    EXPECT_TRUE(messages_.Texts().empty());
}

}  // namespace
}  // namespace memberbrowser
