// The level bars: what they offer on first use and after, the keep-focus answer, and
// the beam level rule on lines and arcs.

#include <gtest/gtest.h>

#include <memory>

#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "mfc/controls.h"
#include "mfc/dialog_driver.h"
#include "placement/beam_level.h"
#include "placement/level_bars.h"

namespace {

using pv::ui::DialogDriver;

// The texts a level bar remembers outlive the bar itself, so they are forgotten on both sides of
// each test; the defaults could not be checked otherwise.
class LevelBarTest : public ::testing::Test {
protected:
    void SetUp() override { pvhub::ForgetLevelTexts(); }
    void TearDown() override { pvhub::ForgetLevelTexts(); }
};

CString ListText(CWnd& bar, UINT id) {
    CString text;
    bar.GetDlgItem(id)->GetWindowText(text);
    return text;
}

TEST_F(LevelBarTest, ColumnBarOffersDefaultsFirstAndTheTextsLastReadAfter) {
    {
        // This bar is destroyed at the end of the block, so the second one can take its texts only
        // from what was remembered.
        CZHeightDlg bar;
        ASSERT_TRUE(bar.Create());
        EXPECT_EQ(ListText(bar, pvhub::kBottomLevelList), "0");
        EXPECT_EQ(ListText(bar, pvhub::kTopLevelList), "3000");
        DialogDriver driver(bar);
        driver.SetText("283", "3300.6");
        driver.SetText("282", "-450");
        // These two reads do more than check: the texts last read are the ones the next bar
        // offers.
        EXPECT_EQ(bar.GetTopText(), "3300.6");
        EXPECT_EQ(bar.GetBottomText(), "-450");
    }
    CZHeightDlg again;
    ASSERT_TRUE(again.Create());
    EXPECT_EQ(ListText(again, pvhub::kTopLevelList), "3300.6");
    EXPECT_EQ(ListText(again, pvhub::kBottomLevelList), "-450");
}

TEST_F(LevelBarTest, TypingKeepsTheFocusAndAPickGivesItBack) {
    CZHeightDlg bar;
    ASSERT_TRUE(bar.Create());
    // A bar nobody has typed in does not ask to keep the focus.
    EXPECT_EQ(bar.SendMessage(WM_ACAD_KEEPFOCUS, 0, 0), FALSE);
    DialogDriver driver(bar);
    driver.SetText("282", "100");
    EXPECT_EQ(bar.SendMessage(WM_ACAD_KEEPFOCUS, 0, 0), TRUE);
    // The pick is made in the other list than the typing, so the answer belongs to the bar as a
    // whole and not to one list.
    driver.Select("283", "6000");
    EXPECT_EQ(bar.SendMessage(WM_ACAD_KEEPFOCUS, 0, 0), FALSE);
    // Enter and Esc inside the bar do not close it.
    driver.Ok();
    driver.Cancel();
    EXPECT_TRUE(bar.IsWindowVisible());
}

TEST_F(LevelBarTest, BeamBarModes) {
    struct Case {
        int mode;
        const char* remembered;  // a text read by an earlier bar, or null
        const char* shown;
        bool enabled;
        const char* firstItem;
    };
    // Mode 0 offers 随线 as its first item and accepts it as a remembered text. Mode 1 does not
    // offer it, so a remembered 随线 falls back to 3300 while 3900 is kept. Mode 2 is disabled and
    // shows 随线 even after 3900.
    const Case cases[] = {
        {0, nullptr, "3300", true, "随线"}, {0, "随线", "随线", true, "随线"}, {0, "4200", "4200", true, "随线"},
        {1, nullptr, "3300", true, "3300"}, {1, "随线", "3300", true, "3300"}, {1, "3900", "3900", true, "3300"},
        {2, "3900", "随线", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " after " << (c.remembered ? c.remembered : "-"));
        // SetUp runs once for the whole table, so each case has to forget what the one before it
        // left.
        pvhub::ForgetLevelTexts();
        if (c.remembered) {
            CLHeightDlg earlier;
            ASSERT_TRUE(earlier.Create(0));
            DialogDriver(earlier).SetText("283", c.remembered);
            // The result is dropped on purpose: the call is there to make the typed text a
            // remembered one.
            earlier.GetTopText();
        }
        CLHeightDlg bar;
        ASSERT_TRUE(bar.Create(c.mode));
        EXPECT_EQ(ListText(bar, pvhub::kTopLevelList), c.shown);
        // IsWindowEnabled gives a BOOL, which may be any non-zero value, so it is turned into a
        // bool before comparing.
        EXPECT_EQ(bar.GetDlgItem(pvhub::kTopLevelList)->IsWindowEnabled() != FALSE, c.enabled);
        CString first;
        static_cast<CComboBox*>(bar.GetDlgItem(pvhub::kTopLevelList))->GetLBText(0, first);
        EXPECT_EQ(first, c.firstItem);
    }
}

TEST(BeamLevelTest, LinesAndArcsTakeTheLevelWithItsDecimals) {
    struct Case {
        const char* text;
        double startZ, endZ;  // expected; the path runs from z 0 to z 3000
    };
    // A text that gives no level leaves the path as it is (the commands refuse it first).
    const Case cases[] = {
        {"3300", 3300, 3300}, {"3300.6", 3300.6, 3300.6}, {"随线", 0, 3000},  {"-150.5m", -150.5, -150.5},
        {" 4e3", 4000, 4000}, {"abc", 0, 3000},           {"", 0, 3000},      {"-", 0, 3000},
        {"inf", 0, 3000},     {"nan", 0, 3000},           {"1e999", 0, 3000}, {"0x10", 0, 0}};
    // A leading number is enough: "-150.5m" gives -150.5, and "0x10" gives 0 because reading stops
    // at the x. Texts with no number, or with one that is not finite, leave the path alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The line slopes from 0 to 3000, so an untouched path cannot be mistaken for one set
        // level, where both ends share one z.
        AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 3000));
        pvhub::ApplyBeamLevel(line, c.text);
        EXPECT_DOUBLE_EQ(line.startPoint().z, c.startZ);
        EXPECT_DOUBLE_EQ(line.endPoint().z, c.endZ);
        EXPECT_DOUBLE_EQ(line.endPoint().x, 6000);
    }
    // On an arc the level moves the centre from z 50 to 4200; its x and y, the radius and the end
    // angle stay.
    AcDbArc arc(AcGePoint3d(100, 200, 50), 3000, 0, 1.5);
    pvhub::ApplyBeamLevel(arc, "4200");
    EXPECT_EQ(arc.center(), AcGePoint3d(100, 200, 4200));
    EXPECT_DOUBLE_EQ(arc.radius(), 3000);
    EXPECT_DOUBLE_EQ(arc.endAngle(), 1.5);
}

}  // namespace
