/*
 * Checks that a toolbar keeps its buttons' data, asks its owner window for tip texts and sends it
 * the commands of clicked buttons. The frame in the fixture is that owner: it counts the tip
 * requests and lists the commands, and the tests compare these records with what the bar returned.
 * Buttons are reached both through the bar's own methods and through the adapter that scripts use.
 * The counts build up within a test, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "mfc/dialog_driver.h"

#include "mfc/message_map.h"
#include "mfc/toolbar.h"
#include "mfc/tooltip.h"
#include "mfc/window_system.h"

namespace {

constexpr UINT kSave = 7512;

// A frame that names one command in its tool tips and records the commands it gets.
class CTipFrame : public CFrameWnd {
public:
    int asked = 0;
    std::vector<UINT> commands;
    // Records the command before passing it on, so that it is logged whether or not the base class
    // finds a handler.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        commands.push_back(LOWORD(wParam));
        return CFrameWnd::OnCommand(wParam, lParam);
    }

protected:
    // The button's command id arrives in idFrom. For other ids szText is left untouched, which
    // gives an empty tip while the request is still counted.
    afx_msg void OnNeedText(UINT, NMHDR* header, LRESULT* result) {
        ++asked;
        auto* tip = reinterpret_cast<TOOLTIPTEXTA*>(header);
        if (header->idFrom == kSave) std::strcpy(tip->szText, "Save");
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

// The range spans the full 32 bits because the notification carries a command id, not one fixed
// control id.
BEGIN_MESSAGE_MAP(CTipFrame, CFrameWnd)
ON_NOTIFY_RANGE(TTN_NEEDTEXTA, 0, 0xFFFFFFFFu, OnNeedText)
END_MESSAGE_MAP()

class ToolBarKit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(frame_.Create("Frame", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
    }
    void TearDown() override { pv::ui::DestroyAllWindows(); }

    CTipFrame frame_;
};

TEST_F(ToolBarKit, ButtonsKeepTheirCommandsStylesAndImages) {
    CToolBar bar;
    EXPECT_FALSE(bar.CreateEx(nullptr));
    ASSERT_TRUE(bar.CreateEx(&frame_, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS));
    EXPECT_EQ(bar.GetDlgCtrlID(), static_cast<int>(AFX_IDW_TOOLBAR));
    // The zero id still takes a place in the row, so the count is 3.
    const UINT ids[] = {kSave, 7501, 0};
    ASSERT_TRUE(bar.SetButtons(ids, 3));
    EXPECT_EQ(bar.GetToolBarCtrl().GetButtonCount(), 3);
    bar.SetButtonStyle(1, TBSTYLE_DROPDOWN);
    UINT id = 0;
    UINT style = 0;
    int image = 0;
    bar.GetButtonInfo(1, id, style, image);
    EXPECT_EQ(id, 7501u);
    EXPECT_EQ(style, TBSTYLE_DROPDOWN);
    EXPECT_EQ(image, 1);
    EXPECT_EQ(bar.CommandToIndex(kSave), 0);
    EXPECT_EQ(bar.CommandToIndex(4242), -1);
    // Outside the row: ignored, and nothing to read.
    bar.SetButtonInfo(7, 1, 0, 0);
    // The variables still hold 7501 and image 1 from the earlier call, so 0 and -1 show that the
    // call resets them for an index outside the row.
    bar.GetButtonInfo(7, id, style, image);
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(image, -1);
}

TEST_F(ToolBarKit, ToolTipsAreAskedOfTheOwnerByCommandId) {
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&frame_, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS));
    const UINT ids[] = {kSave, 7501};
    bar.SetButtons(ids, 2);
    EXPECT_EQ(bar.GetButtonTip(0), "Save");
    EXPECT_EQ(bar.GetButtonTip(1), "");  // the owner names no such command
    EXPECT_EQ(bar.GetButtonTip(5), "");
    // Places 0 and 1 each cost the owner one request. Place 5 has no button, so nothing was asked
    // for it.
    EXPECT_EQ(frame_.asked, 2);

    CToolBar silent;
    ASSERT_TRUE(silent.CreateEx(&frame_, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP));
    silent.SetButtons(ids, 2);
    EXPECT_EQ(silent.GetButtonTip(0), "");  // a bar without tool tips asks nobody
    EXPECT_EQ(frame_.asked, 2);
}

// A click reaches the owner as the button's command while the button is enabled; a
// script names a button by its command id, its tip or its place.
TEST_F(ToolBarKit, EnabledButtonsSendTheirCommandsToTheOwner) {
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&frame_, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS));
    const UINT ids[] = {kSave, 0, 7501};
    bar.SetButtons(ids, 3);
    // Makes the middle entry a separator, which keeps place 1 but cannot be clicked.
    bar.SetButtonInfo(1, 0, TBSTYLE_SEP, -1);
    EXPECT_TRUE(bar.ClickButton(0));
    EXPECT_FALSE(bar.ClickButton(1)) << "a separator";
    EXPECT_FALSE(bar.ClickButton(9));
    // Takes a command id, not a place: 7501 is the button at place 2, and the unknown 4242 is
    // refused.
    EXPECT_TRUE(bar.GetToolBarCtrl().EnableButton(7501, FALSE));
    EXPECT_FALSE(bar.GetToolBarCtrl().IsButtonEnabled(7501));
    EXPECT_FALSE(bar.GetToolBarCtrl().EnableButton(4242));
    EXPECT_FALSE(bar.ClickButton(2));
    EXPECT_EQ(frame_.commands, std::vector<UINT>{kSave});

    pv::ui::ControlAdapter& adapter = pv::ui::AdapterOf(bar);
    EXPECT_EQ(adapter.Kind(bar), "toolbar");
    adapter.Click(bar, std::string("Save"));
    adapter.Click(bar, std::string("#0"));
    adapter.Click(bar, std::to_string(kSave));
    // Where ClickButton returns FALSE, the adapter throws, so a script cannot miss a click that
    // did nothing.
    EXPECT_THROW(adapter.Click(bar, std::string("7501")), pv::ui::DriverError) << "disabled";
    EXPECT_THROW(adapter.Click(bar, std::string("#1")), pv::ui::DriverError) << "a separator";
    EXPECT_THROW(adapter.Click(bar, std::string("Open")), pv::ui::DriverError);
    // One direct click plus three through the adapter, by tip, place and id; the refused ones
    // added none.
    EXPECT_EQ(frame_.commands.size(), 4u);
    // The separator is left out of the description, so its lines do not count places.
    EXPECT_EQ(adapter.Describe(bar), "\n    7512 tip \"Save\"\n    7501 tip \"\" disabled");
}

}  // namespace
