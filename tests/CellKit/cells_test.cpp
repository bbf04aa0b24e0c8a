/*
 * Drives the grid's edit cells by calling them directly, and also through the dialog driver's
 * adapter. The fixture gives a factory one window, one event log, one callback and one tip, so
 * what a cell reports reaches OnCellChange and becomes a line of text in the log. Each fixture
 * test ends its actions by comparing the whole log, which checks the order of events and also that
 * refused input raised none.
 */
#include "CellKit/Cells.h"

#include <gtest/gtest.h>

#include "mfc/dialog_driver.h"
#include "mfc/window_system.h"

namespace {

struct Grid {
    std::vector<std::string> events;
};

void OnCellChange(CCellBase* cell, int event) {
    // The cast is unchecked, so this callback may only be paired with a factory whose owner
    // argument is a Grid.
    auto* grid = static_cast<Grid*>(cell->GetCellOwner());
    grid->events.push_back(std::to_string(event) + " " + cell->GetKey().str() + "=" + cell->GetContent().str());
}

TEST(CellKit, ShowRealContentsSplitAtTheFirstDollar) {
    struct Case {
        const char* content;
        const char* show;
        const char* real;
    };
    // Without a dollar both parts are the whole text. With one, all that follows it is the real
    // part, so "a$b$c" keeps its second dollar in "b$c".
    const Case cases[] = {{"Q235$Q235B", "Q235", "Q235B"},
                          {"自动计算$自动计算", "自动计算", "自动计算"},
                          {"plain", "plain", "plain"},
                          {"a$b$c", "a", "b$c"},
                          {"$", "", ""}};
    for (const Case& c : cases) {
        const pv::cells::ShowReal parts = pv::cells::SplitShowReal(c.content);
        EXPECT_EQ(parts.show, c.show) << c.content;
        EXPECT_EQ(parts.real, c.real) << c.content;
    }
    EXPECT_EQ(pv::cells::JoinShowReal({"H300", "3"}), "H300$3");
}

class CellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(view_.Create("ParaView", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    }
    // Runs after the cells of the test body are gone but before the fixture's members are
    // destroyed.
    void TearDown() override { pv::ui::DestroyAllWindows(); }
    CWnd view_;
    Grid grid_;
    CCellTip tip_;
    // Declared last because it takes the addresses of the three members above, which are thus
    // destroyed after it.
    CCellFactory factory_{&view_, &grid_, OnCellChange, &tip_};
};

TEST_F(CellTest, CellKindsTakeWhatTheirModeAllows) {
    std::unique_ptr<CNameCell> name(factory_.NewNameCell(CRect(0, 0, 99, 21), "节点名称"));
    std::unique_ptr<CTextCell> text(factory_.NewTextCell(CRect(100, 0, 199, 21), "Thick", "10"));
    std::unique_ptr<CComboCell> list(factory_.NewComboCell(
        CRect(0, 21, 99, 42), "Material", CComboData(CComboData::kList, {"Q235$Q235", "Q345$Q345B"}), "Q235$Q235"));
    int callbacks = 0;
    std::unique_ptr<CComboCell> section(
        factory_.NewComboCell(CRect(100, 21, 199, 42), "SectType",
                              CComboData(CComboData::kSection, {"H型钢", "H300x150", "3"}, &callbacks), "H型钢$3"));
    std::unique_ptr<CComboCell> size(factory_.NewComboCell(
        CRect(200, 21, 299, 42), "Sect", CComboData(CComboData::kSize, {"H300x150", "H400x200"}), "H300x150"));
    size->SetTyping(true);

    EXPECT_FALSE(name->UserType("x"));
    EXPECT_TRUE(text->UserType("12"));
    EXPECT_FALSE(list->UserType("Q390"));  // a drop-down without typing
    EXPECT_EQ(list->GetShowText(), "Q235");
    EXPECT_TRUE(list->UserPick(1));
    EXPECT_EQ(list->GetRealText(), "Q345B");
    // The list has entries 0 and 1, so index 2 is refused and the earlier pick stays.
    EXPECT_FALSE(list->UserPick(2));
    EXPECT_EQ(section->GetComboData().GetSectionCallbacks(), &callbacks);
    EXPECT_EQ(section->GetComboData().GetMode(), 12);
    EXPECT_TRUE(size->UserType("H350x175"));
    // Find needs both halves to match: "Q345" is shown by entry 1, but its real text is "Q345B".
    EXPECT_EQ(list->GetComboData().Find("Q345", "Q345B"), 1);
    EXPECT_FALSE(list->GetComboData().Find("Q345", "Q345"));

    list->SetCellColor(RGB(255, 255, 0));
    list->SetTextColor(RGB(255, 0, 0));
    EXPECT_EQ(list->GetCellColor(), RGB(255, 255, 0));
    EXPECT_EQ(grid_.events, (std::vector<std::string>{"0 Thick=12", "0 Material=Q345$Q345B", "0 Sect=H350x175"}));
}

TEST_F(CellTest, UserActionsRaiseEventsTwoThreeFourAndShareTheTip) {
    std::unique_ptr<CComboCell> list(factory_.NewComboCell(
        CRect(0, 0, 99, 21), "Grade", CComboData(CComboData::kList, {"8.8$8.8", "10.9$10.9"}), "8.8$8.8"));
    pv::ui::ControlAdapter& user = pv::ui::AdapterOf(*list);
    EXPECT_EQ(user.Kind(*list), "combocell");
    // Events 4 and 2 carry the old content and 0 and 3 the new one, so the log shows which were
    // raised before the pick took hold.
    user.Click(*list, std::nullopt);
    user.Select(*list, "10.9");
    EXPECT_THROW(user.Select(*list, "12.9"), pv::ui::DriverError);
    EXPECT_THROW(user.SetText(*list, "12.9"), pv::ui::DriverError);
    list->GetTip()->Show("等级", CPoint(5, 5));
    list->UserLeave();
    // The tip was shown through the cell, yet its state is read from the fixture's member: both
    // are the same object.
    EXPECT_FALSE(tip_.IsShown());
    EXPECT_EQ(grid_.events, (std::vector<std::string>{"4 Grade=8.8$8.8", "2 Grade=8.8$8.8", "0 Grade=10.9$10.9",
                                                      "3 Grade=10.9$10.9"}));
    CString shown;
    list->GetWindowText(shown);
    EXPECT_EQ(shown, "10.9");
}

}  // namespace
