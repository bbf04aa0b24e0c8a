/*
 * Drives a docking control bar through the moves a user can make and checks where it ends up and
 * what it remembers. Places survive the bar: one is moved and destroyed, then a second bar with
 * the same title and tool ID is restored to the place of the first. The tests share the host main
 * window, so each ends by destroying all windows. The last test covers lifetime in both
 * directions, bars that go before their frame and a frame that goes before its bar.
 */
#include <gtest/gtest.h>

#include <memory>

#include "adui/AdUiDockControlBar.h"
#include "mfc/window_system.h"

namespace {

// Keeps each size reported through SizeChanged, so a test can check how often the bar was told as
// well as what it was told.
class CDisplayBar : public CAdUiDockControlBar {
public:
    CDisplayBar() : CAdUiDockControlBar(2) {}
    std::vector<CSize> sizes;
    void SizeChanged(CRect* rect, BOOL, int) override { sizes.push_back(rect->Size()); }
};

TEST(adui, ToolIdsParseAndBarsComeBackWhereTheyWereLeft) {
    CLSID tool;
    ASSERT_TRUE(pv::adui::ParseGuid("{EDCF2DBA-1FAF-453B-8027-421A95005580}", tool));
    EXPECT_EQ(tool.Data1, 0xEDCF2DBAu);
    // The last byte of the ID is the last pair of digits in the text, the 80 of "5580".
    EXPECT_EQ(tool.Data4[7], 0x80);
    // In turn: no braces, one digit short in the last group, a character after the closing brace,
    // and no text at all.
    for (const char* bad : {"EDCF2DBA-1FAF-453B-8027-421A95005580", "{EDCF2DBA-1FAF-453B-8027-421A9500558}",
                            "{EDCF2DBA-1FAF-453B-8027-421A95005580}x", ""}) {
        CLSID ignored;
        EXPECT_FALSE(pv::adui::ParseGuid(bad, ignored)) << bad;
    }

    CMDIFrameWnd* host = pv::ui::HostMainWindow();
    host->EnableDocking(CBRS_ALIGN_ANY);
    {
        CDisplayBar bar;
        ASSERT_TRUE(bar.Create(nullptr, "构件显示控制"));
        // Created without a parent, the bar belongs to the host main window.
        EXPECT_EQ(bar.GetParent(), host);
        bar.SetToolID(&tool);
        bar.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
        // Side 0 asks for no docked side, so the bar starts out floating.
        bar.RestoreControlBar(0, nullptr);
        EXPECT_TRUE(bar.IsFloating());
        bar.UserFloat(CPoint(750, 150));
        bar.UserResize(CSize(170, 250));
        // Exactly one entry: neither the restoring nor the move to (750, 150) reported a size,
        // only the resize did.
        EXPECT_EQ(bar.sizes, std::vector<CSize>{CSize(170, 250)});
        bar.UserDock(CBRS_ALIGN_BOTTOM);  // not allowed there: it stays floating
        EXPECT_TRUE(bar.IsFloating());
        bar.UserDock(CBRS_ALIGN_RIGHT);
        EXPECT_EQ(bar.GetDockedSide(), CBRS_ALIGN_RIGHT);
        bar.DestroyWindow();
    }
    CDisplayBar again;
    ASSERT_TRUE(again.Create(nullptr, "构件显示控制"));
    again.SetToolID(&tool);
    again.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    // Asks for the left side, but the side where the first bar was left wins. The floating size
    // also comes back, although that bar was docked when it was destroyed.
    again.RestoreControlBar(CBRS_ALIGN_LEFT, nullptr);
    EXPECT_EQ(again.GetDockedSide(), CBRS_ALIGN_RIGHT);
    EXPECT_EQ(again.m_szFloat, CSize(170, 250));
    pv::ui::DestroyAllWindows();
}

TEST(adui, TheCloseCommandHidesTheBarAndOtherCommandsDoNot) {
    CDisplayBar bar;
    ASSERT_TRUE(bar.Create(nullptr, "构件显示控制"));
    bar.RestoreControlBar(0, nullptr);
    ASSERT_TRUE(bar.IsVisible());
    // An unrelated command number must leave the bar as it is.
    bar.SendMessage(WM_COMMAND, 10002, 0);
    EXPECT_TRUE(bar.IsVisible());
    bar.SendMessage(WM_COMMAND, CAdUiDockControlBar::kCloseCommand, 0);
    EXPECT_FALSE(bar.IsVisible());
    // Closing only hides the bar; its window still exists and can be shown again.
    EXPECT_TRUE(bar.IsWindow());
    pv::ui::DestroyAllWindows();
}

// A bar deleted while docked or floating leaves its frame's lists: the frame never
// hands out a bar that is gone.
TEST(adui, ADeletedBarLeavesItsFrame) {
    CMDIFrameWnd* host = pv::ui::HostMainWindow();
    host->EnableDocking(CBRS_ALIGN_ANY);
    // Other bars may already be docked in the shared host window, so the counts are compared with
    // this one.
    const size_t before = host->GetDockedBars(CBRS_ALIGN_BOTTOM).size();
    auto docked = std::make_unique<CDisplayBar>();
    auto floating = std::make_unique<CDisplayBar>();
    ASSERT_TRUE(docked->Create(nullptr, "docked"));
    ASSERT_TRUE(floating->Create(nullptr, "floating"));
    docked->EnableDocking(CBRS_ALIGN_BOTTOM);
    host->DockControlBar(docked.get(), CBRS_ALIGN_BOTTOM);
    host->FloatControlBar(floating.get(), CPoint(10, 10));
    // Two bars were handed to the frame, but the floating one is not listed under a side, so the
    // count grows by one.
    EXPECT_EQ(host->GetDockedBars(CBRS_ALIGN_BOTTOM).size(), before + 1);
    // Deletes the bar without calling DestroyWindow first, so the destructor alone has to take it
    // off the frame's list.
    docked.reset();
    floating.reset();
    EXPECT_EQ(host->GetDockedBars(CBRS_ALIGN_BOTTOM).size(), before);

    // A frame that goes first leaves its bar without a frame, not with a dangling one.
    auto frame = std::make_unique<CFrameWnd>();
    frame->EnableDocking(CBRS_ALIGN_ANY);
    CDisplayBar bar;
    ASSERT_TRUE(bar.Create(nullptr, "outliving"));
    bar.EnableDocking(CBRS_ALIGN_LEFT);
    // The bar was created without naming this frame; docking is what ties the two together.
    frame->DockControlBar(&bar, CBRS_ALIGN_LEFT);
    EXPECT_EQ(bar.GetDockingFrame(), frame.get());
    frame.reset();
    EXPECT_EQ(bar.GetDockingFrame(), nullptr);
    pv::ui::DestroyAllWindows();
}

}  // namespace
