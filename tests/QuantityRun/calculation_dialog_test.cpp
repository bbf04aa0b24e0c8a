// The calculation dialog's range switch and the lists the run takes out of it, and
// the completion dialog's arithmetic.

#include <gtest/gtest.h>

#include "cal_quantity_dlg.h"
#include "completion_dlg.h"
#include "mfc/dialog_driver.h"

namespace {

// Hours are the total, never carried into days: 3725 is 1*3600 + 2*60 + 5, and 90000 is 25*3600,
// shown as 25 hours. Zero parts are still printed.
TEST(QuantityRunCompletion, ElapsedTimeCountsEveryWholeHour) {
    const struct {
        std::int64_t seconds;
        const char* line;
    } cases[] = {
        {3725, "计算花费的时间 : 1小时2分钟5秒"},
        {90000, "计算花费的时间 : 25小时0分钟0秒"},
        {0, "计算花费的时间 : 0小时0分钟0秒"},
        {59, "计算花费的时间 : 0小时0分钟59秒"},
    };
    for (const auto& c : cases) EXPECT_EQ(quantityrun::ElapsedTimeLine(c.seconds), c.line) << c.seconds;
}

// The caption is the outcome cut before its first "，" or its final "！", so the interrupted case
// loses the remark about the result file. An empty outcome counts as a completed calculation.
TEST(QuantityRunCompletion, TheCaptionSaysTheOutcome) {
    const struct {
        const char* outcome;
        const char* caption;
    } cases[] = {
        {"计算完成！", "计算完成"},
        {"计算被中断，结果文件保持原样！", "计算被中断"},
        {"计算没有进行，结果文件保持原样！", "计算没有进行"},
        {"计算结果没有保存！", "计算结果没有保存"},
        {"", "计算完成"},
    };
    for (const auto& c : cases) EXPECT_EQ(quantityrun::CompletionCaption(c.outcome), c.caption) << c.outcome;
}

// The start is outerStart plus half the spare extent, by integer division: (1001 - 400) / 2 gives
// 300, and an inner window wider than the outer one gives (100 - 103) / 2 = -1, where rounding
// down would give -2.
TEST(QuantityRunCompletion, CentringDropsTheHalfTowardZero) {
    const struct {
        int outerStart, outerExtent, innerExtent, start;
    } cases[] = {
        {0, 1001, 400, 300},
        {0, 100, 103, -1},
        {50, 200, 100, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quantityrun::CentredStart(c.outerStart, c.outerExtent, c.innerExtent), c.start)
            << c.outerExtent << " " << c.innerExtent;
}

TEST(QuantityRunCalculationDialog, ListsComeOutFirstElementFirstAndThenAnswerFalse) {
    CCalQuantityDlg dialog;
    CString path = "unchanged";
    // Popping from an empty list must leave the caller's string as it was, so the answer and not
    // the text tells that the list has run out.
    EXPECT_FALSE(dialog.PopLeafDir(path));
    EXPECT_EQ(path, "unchanged");
    dialog.m_leafDirs.Add("钢结构\\梁\\主梁");
    dialog.m_leafDirs.Add("钢结构\\梁\\次梁");
    ASSERT_TRUE(dialog.PopLeafDir(path));
    EXPECT_EQ(path, "钢结构\\梁\\主梁");
    ASSERT_TRUE(dialog.PopLeafDir(path));
    EXPECT_EQ(path, "钢结构\\梁\\次梁");
    EXPECT_FALSE(dialog.PopLeafDir(path));

    AcDbObjectId id;
    EXPECT_FALSE(dialog.PopSelectedId(id));
    EXPECT_EQ(dialog.IsSelectMode(), 0);
    // The dialog has no window here, so the range is set straight in the member that IsSelectMode
    // reads.
    dialog.m_nRange = 1;
    EXPECT_EQ(dialog.IsSelectMode(), 1);
}

TEST(QuantityRunCalculationDialog, RangeSwitchesBetweenKindTreeAndPickButton) {
    CCalQuantityDlg dialog;
    ASSERT_TRUE(dialog.Create(CCalQuantityDlg::IDD));
    dialog.ShowWindow(SW_SHOW);
    pv::ui::DialogDriver driver(dialog);
    CWnd& tree = driver.Control("20008");
    CWnd& pick = driver.Control("202");
    // A new dialog covers all floors.
    EXPECT_TRUE(tree.IsWindowEnabled());
    EXPECT_FALSE(pick.IsWindowEnabled());
    // Selecting through the driver exercises the dialog's own handling of the change; tree and
    // button must swap, so that exactly one of them is enabled in either range.
    driver.Select("201", "选择构件");
    EXPECT_FALSE(tree.IsWindowEnabled());
    EXPECT_TRUE(pick.IsWindowEnabled());
    driver.Select("201", "全楼层");
    EXPECT_TRUE(tree.IsWindowEnabled());
    EXPECT_FALSE(pick.IsWindowEnabled());
    // Without an attribute store the tree holds its root only.
    EXPECT_EQ(dialog.m_treeKinds.GetItemText(dialog.m_treeKinds.GetRootItem()), "全部");
    EXPECT_EQ(dialog.m_treeKinds.GetChildItem(dialog.m_treeKinds.GetRootItem()), nullptr);
    dialog.DestroyWindow();
}

}  // namespace
