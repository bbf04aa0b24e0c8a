// Scrolling the grid's rows: wheel, scroll bar and keeping a row in view.
#include "grid_fixture.h"

namespace pv::test {
namespace {

using GridScroll = GridTest;

// The top of the cell's rectangle; -1 when the cell is parked out of sight.
int Top(const CCellBase* cell) {
    CRect rect;
    cell->GetWindowRect(&rect);
    return rect.IsRectEmpty() ? -1 : rect.top;
}

void Wheel(PvParaView& grid, short delta) {
    grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0);
}

TEST_F(GridScroll, EachGridKeepsItsOwnFirstVisibleRow) {
    auto first = NewGrid(60);
    auto second = NewGrid(60);
    first->SetTabName("位置", kNodeItem);
    second->SetTabName("位置", kNodeItem);
    ASSERT_TRUE(first->HasVertScrol());
    const int top = Top(second->GetValueCells()[0]);

    Wheel(*first, -120);  // toward the user
    EXPECT_EQ(first->GetFirstVisibleRow(), 1);
    EXPECT_EQ(second->GetFirstVisibleRow(), 0);
    EXPECT_EQ(Top(first->GetValueCells()[0]), -1);
    EXPECT_EQ(Top(first->GetNameCells()[0]), -1);
    EXPECT_EQ(Top(first->GetValueCells()[1]), top);
    // The other grid's cells stay where they were, also after it lays them out.
    second->SendMessage(WM_HSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(Top(second->GetValueCells()[0]), top);

    Wheel(*first, 120);
    Wheel(*first, 120);  // already at the top
    EXPECT_EQ(first->GetFirstVisibleRow(), 0);
    EXPECT_EQ(Top(first->GetValueCells()[0]), top);
}

TEST_F(GridScroll, TheWheelStopsWhenTheLastRowIsInView) {
    auto grid = NewGrid(60);
    grid->SetTabName("位置", kNodeItem);
    for (int turn = 0; turn < 6; ++turn) Wheel(*grid, 0);  // a still wheel counts as toward the user
    // 3 rows: the wheel stops once the window holds (rows − first) × 21 + 56.
    EXPECT_EQ(grid->GetFirstVisibleRow(), 3);

    // A grid whose rows fit ignores the wheel.
    auto tall = NewGrid(300);
    tall->SetTabName("位置", kNodeItem);
    EXPECT_FALSE(tall->HasVertScrol());
    Wheel(*tall, -120);
    EXPECT_EQ(tall->GetFirstVisibleRow(), 0);
}

TEST_F(GridScroll, TheScrollBarMovesTheRowsWithinItsRange) {
    auto grid = NewGrid(60);
    grid->SetTabName("位置", kNodeItem);
    const struct {
        UINT code;
        int expected;
    } steps[] = {{SB_LINEDOWN, 1}, {SB_LINEUP, 0},   {SB_LINEUP, 0},    {SB_PAGEDOWN, 2},
                 {SB_BOTTOM, 3},   {SB_LINEDOWN, 3}, {SB_ENDSCROLL, 3}, {SB_TOP, 0}};
    for (const auto& step : steps) {
        grid->SendMessage(WM_VSCROLL, step.code, 0);
        EXPECT_EQ(grid->GetFirstVisibleRow(), step.expected) << step.code;
        EXPECT_EQ(grid->GetScrollPos(SB_VERT), step.expected) << step.code;
    }
}

TEST_F(GridScroll, EnsureCellVisibleScrollsOnlyWhenItMust) {
    auto grid = NewGrid(60);
    grid->SetTabName("位置", kNodeItem);
    EXPECT_FALSE(grid->EnsureCellVisible(-1));
    EXPECT_FALSE(grid->EnsureCellVisible(0));  // in view, and the grid is at its top
    EXPECT_TRUE(grid->EnsureCellVisible(2));
    EXPECT_EQ(grid->GetFirstVisibleRow(), (2 * 21 - 60 + 56) / 21);
    EXPECT_EQ(grid->GetScrollPos(SB_VERT), grid->GetFirstVisibleRow());
    EXPECT_TRUE(grid->EnsureCellVisible(0));
    EXPECT_EQ(grid->GetFirstVisibleRow(), 0);
}

TEST_F(GridScroll, AColumnWidthChangeLaysTheCellsOutAgain) {
    auto grid = NewGrid();
    grid->SetTabName("板", kNodeItem);
    HDITEM item;
    item.mask = HDI_WIDTH;
    item.cxy = 100;
    ASSERT_TRUE(grid->GetHeaderCtrl()->SetItem(0, &item));
    CRect rect;
    Cell(*grid, 1, "Material")->GetWindowRect(&rect);
    EXPECT_EQ(rect.left, 100);
    EXPECT_EQ(rect.right, 100 + 65 - 1);
}

}  // namespace
}  // namespace pv::test
