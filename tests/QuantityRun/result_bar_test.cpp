/*
 * Creates the result bar under the main frame, calls its sizing and layout methods directly, sends
 * it a tab notification by hand, and checks the resulting control places, floating sizes and grid
 * cells.
 */
#include <gtest/gtest.h>

#include "aced/main_frame.h"
#include "result_bar.h"

namespace {

// Window rectangles come in screen coordinates; converting them to the parent's client area keeps
// the expected numbers independent of where the frame stands.
CRect PlaceIn(const CWnd& parent, const CWnd& child) {
    CRect rect;
    child.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    return rect;
}

// The bar opens on an empty first page; its grid, tabs and information line follow
// its size, and its floating size follows the frame's layout queries.
TEST(ResultBar, ControlsFollowTheBarAndTheTabsPageTheGrid) {
    CResultDlg bar;
    ASSERT_TRUE(bar.Create(acedGetAcadFrame(), "构件可视化校验"));
    ASSERT_EQ(bar.Tab()->GetItemCount(), 3);
    EXPECT_EQ(bar.Tab()->GetCurSel(), 0);
    EXPECT_EQ(bar.Grid()->GetRowCount(), 0);
    EXPECT_FALSE(bar.Grid()->IsEditable());

    CRect client(0, 0, 800, 200);
    bar.SizeChanged(&client, FALSE, 0);
    EXPECT_EQ(PlaceIn(bar, *bar.Grid()), CRect(16, 33, 794, 174));
    EXPECT_EQ(PlaceIn(bar, *bar.Tab()), CRect(16, 11, 466, 31));

    struct Case {
        int length;
        DWORD mode;
        CSize size;
    };
    // Order matters, as one bar answers all four: 300 without flags sets the width, LM_LENGTHY
    // then changes only the height to 120, and LM_MRUWIDTH ignores 999 and returns the remembered
    // 300 by 120.
    const Case cases[] = {{300, LM_MRUWIDTH, {450, 150}},
                          {300, 0, {300, 150}},
                          {120, LM_LENGTHY, {300, 120}},
                          {999, LM_MRUWIDTH | LM_LENGTHY, {300, 120}}};
    for (const Case& c : cases) EXPECT_EQ(bar.CalcDynamicLayout(c.length, c.mode), c.size) << c.length;

    CCalResultSet rows;
    rows.AddSteelRow("钢板", 29, "20*400", 1, 400, "400", 25.12, "f", 0.352, "a", 1, 25.12, 0.352, "");
    bar.Grid()->m_pResultSet = &rows;
    bar.Tab()->SetCurSel(1);
    NMHDR changed;
    // SetCurSel sends no TCN_SELCHANGE itself, so the page change has to be notified here.
    changed.code = TCN_SELCHANGE;
    bar.Tab()->SendNotifyToParent(changed);
    EXPECT_EQ(bar.Grid()->GetColumnCount(), 13);
    // Row 0 holds the titles, so the steel row is row 1.
    EXPECT_EQ(bar.Grid()->GetItemText(1, 2), "20*400");
}

}  // namespace
