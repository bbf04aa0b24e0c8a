/*
 * Checks date arithmetic and formatting, and rectangle operations whose right and bottom edges lie
 * outside the rectangle.
 */
#include <gtest/gtest.h>

#include "mfc/geometry_types.h"
#include "mfc/time.h"

namespace {

TEST(CTime, KeepsLocalFieldsAndFormatsWithStrftimeCodes) {
    const CTime time(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(time.GetYear(), 2024);
    EXPECT_EQ(time.GetMonth(), 3);
    EXPECT_EQ(time.GetDay(), 5);
    EXPECT_EQ(time.GetDayOfWeek(), 3);  // a Tuesday; 1 is Sunday
    EXPECT_EQ(time.Format("%Y%m%d%H%M%S"), "20240305140709");
    EXPECT_EQ((CTime(2024, 3, 6, 14, 7, 9) - time).GetTotalSeconds(), 86400);
    EXPECT_GE(CTime::GetCurrentTime(), time);
}

TEST(CRect, IntersectsAndUnitesLikeWindowRectangles) {
    CRect overlap;
    EXPECT_TRUE(overlap.IntersectRect(CRect(0, 0, 10, 10), CRect(5, 5, 20, 20)));
    EXPECT_EQ(overlap, CRect(5, 5, 10, 10));
    // The two rectangles touch at x = 10, but that column is outside the first one, so nothing is
    // shared. The result of the earlier call must be cleared to null.
    EXPECT_FALSE(overlap.IntersectRect(CRect(0, 0, 10, 10), CRect(10, 0, 20, 10)));
    EXPECT_TRUE(overlap.IsRectNull());

    CRect both;
    EXPECT_TRUE(both.UnionRect(CRect(0, 0, 1, 1), CRect(5, 5, 6, 8)));
    EXPECT_EQ(both, CRect(0, 0, 6, 8));
    EXPECT_TRUE(both.PtInRect(CPoint(0, 0)));
    EXPECT_FALSE(both.PtInRect(CPoint(6, 0)));  // right edge is outside

    CRect r(CPoint(1, 2), CSize(3, 4));
    r.InflateRect(1, 1);
    // Each side moves outward by 1: from (1, 2, 4, 6) to (0, 1, 5, 7). The centre x is 5 / 2,
    // rounded down to 2.
    EXPECT_EQ(r, CRect(0, 1, 5, 7));
    EXPECT_EQ(r.CenterPoint(), CPoint(2, 4));
}

}  // namespace
