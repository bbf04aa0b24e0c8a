#include <gtest/gtest.h>

#include <filesystem>

#include "mfc/bitmap_file.h"
#include "mfc/dialog_driver.h"
#include "mfc/window_system.h"
#include "temp_dir.h"
#include "toolbar_fixture.h"
#include "toolbar_manager.h"
#include "win32/message_sink.h"

namespace memberbrowser {
namespace {

// The first toolbar's disabled strip is missing and its hot strip damaged; the second
// is hidden; the third names a command nobody registered.
constexpr const char* kManagerToolbars = R"(<?xml version="1.0" encoding="UTF-8"?>
<TOOLBAR>
  <ITEM TYPE="0" NAME="标准" DOCKING="TOP" NORMALIMG="std.bmp" HOTIMG="std_hot.bmp" DISIMG="std_dis.bmp" SHOW="1">
    <ITEM CMDNAME="SSCMD_SAVE"/>
    <ITEM CMDNAME="SSCMD_NEWCOM" TBStyle="TBSTYLE_DROPDOWN"/>
  </ITEM>
  <ITEM TYPE="0" NAME="编辑" DOCKING="TOP" NORMALIMG="edit.bmp" HOTIMG="edit.bmp" DISIMG="edit.bmp" SHOW="0">
    <ITEM CMDNAME="SSCMD_COPY"/>
  </ITEM>
  <ITEM TYPE="0" NAME="查看" DOCKING="LEFT" NORMALIMG="view.bmp" HOTIMG="view.bmp" DISIMG="view.bmp" SHOW="1">
    <ITEM CMDNAME="SSCMD_EXPEND"/>
    <ITEM CMDNAME="SSCMD_NOSUCH"/>
    <ITEM CMDNAME="SSCMD_SHRINK"/>
  </ITEM>
</TOOLBAR>
)";

class ToolBars : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir_.File("sys16/GjData/ToolBar"));
        dir_.Write("sys16/GjData/ToolBar/ToolBar.xml", kManagerToolbars);
        Strip("std.bmp", 2);
        dir_.Write("sys16/GjData/ToolBar/std_hot.bmp", "BM and no more");
        Strip("edit.bmp", 1);
        Strip("view.bmp", 3);
    }
    void TearDown() override { pv::ui::DestroyAllWindows(); }

    // A strip of images whose top left pixel is red and the rest the mask colour.
    void Strip(const char* name, int images) {
        pv::bmp::Image strip(16 * images, 16, CToolBarMng::kMaskColour);
        for (int i = 0; i < images; ++i) strip.Set(16 * i, 0, RGB(255, 0, 0));
        dir_.Write(std::string("sys16/GjData/ToolBar/") + name, pv::bmp::EncodeBmp(strip, 24));
    }
    std::vector<std::string> TopRow() {
        std::vector<std::string> titles;
        for (CControlBar* bar : frame_.Window().GetDockedBars(CBRS_ALIGN_TOP)) {
            if (!bar->IsVisible()) continue;  // a toolbar switched off stays docked, hidden
            CString title;
            bar->GetWindowText(title);
            titles.push_back(title.str());
        }
        return titles;
    }

    pv::test::TempDir dir_;
    FrameWithModuleFolder frame_{dir_.File("sys16") + "\\"};
    CToolBarMng manager_;
    pv::ui::RecordingMessageSink messages_;
    pv::ui::ScopedMessageSink messageScope_{messages_};
};

TEST_F(ToolBars, ButtonsAreBoundByCommandAndShowImagesOfTheirStrips) {
    frame_.Window().EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_RIGHT);
    manager_.SetFrame(&frame_);
    manager_.Build();
    ASSERT_EQ(manager_.Windows().size(), 3u);

    const CToolBarWrap& standard = *manager_.Windows()[0];
    const CToolBar& bar = standard.Bar();
    ASSERT_EQ(bar.GetCount(), 2);
    EXPECT_EQ(bar.GetDlgCtrlID(), 59392);
    UINT id = 0;
    UINT style = 0;
    int image = 0;
    bar.GetButtonInfo(1, id, style, image);
    EXPECT_EQ(id, 7501u);  // SSCMD_NEWCOM
    EXPECT_EQ(style, TBSTYLE_DROPDOWN);
    EXPECT_EQ(image, 1);
    EXPECT_EQ(bar.GetToolBarCtrl().GetExtendedStyle() & TBSTYLE_EX_DRAWDDARROWS, TBSTYLE_EX_DRAWDDARROWS);
    // The strip that reads gives its images, with the mask colour clear; the damaged and
    // the missing one leave their lists empty, and the toolbar is built all the same.
    EXPECT_EQ(standard.Images(0).GetImageCount(), 2);
    EXPECT_EQ(standard.Images(0).GetImagePixel(1, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(standard.Images(0).GetImagePixel(1, 1, 0), CLR_NONE);
    EXPECT_EQ(standard.Images(1).GetImageCount(), 0);
    EXPECT_EQ(standard.Images(2).GetImageCount(), 0);
    EXPECT_EQ(bar.GetToolBarCtrl().GetHotImageList(), &standard.Images(1));

    const CToolBar& view = manager_.Windows()[2]->Bar();
    EXPECT_EQ(view.GetItemID(1), 0u);  // no such command: a button that does nothing
    EXPECT_EQ(view.GetToolBarCtrl().GetExtendedStyle(), 0u);

    // The shown ones side by side at the top, in file order; the hidden one made but
    // neither shown nor docked.
    EXPECT_EQ(TopRow(), (std::vector<std::string>{"标准", "查看"}));
    EXPECT_FALSE(manager_.Windows()[1]->Bar().IsVisible());
    EXPECT_EQ(manager_.Windows()[1]->Bar().GetDockingFrame(), nullptr);
    EXPECT_TRUE(messages_.Texts().empty());
}

TEST_F(ToolBars, SwitchedOnInTheSettingTheHiddenOneJoinsTheRow) {
    frame_.Window().EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_RIGHT);
    manager_.SetFrame(&frame_);
    manager_.Build();
    pv::ui::QueuedDialogBackend backend;
    pv::ui::ScopedDialogBackend scope(backend);
    backend.Queue([](pv::ui::DialogDriver& dialog) {
        dialog.Check("4201");
        dialog.Check("4200", BST_UNCHECKED);
        dialog.Ok();
    });
    ASSERT_TRUE(manager_.EditSettings());
    EXPECT_EQ(TopRow(), (std::vector<std::string>{"编辑", "查看"}));
    EXPECT_TRUE(manager_.Windows()[1]->Bar().IsVisible());
    EXPECT_FALSE(manager_.Windows()[0]->Bar().IsVisible());
}

TEST_F(ToolBars, WithoutAWindowForThemNoToolbarIsOffered) {
    FrameWithModuleFolder windowless(dir_.File("sys16") + "\\", false);
    manager_.SetFrame(&windowless);
    manager_.Build();
    EXPECT_TRUE(manager_.Windows().empty());
    EXPECT_TRUE(manager_.Toolbars().empty());
    pv::ui::QueuedDialogBackend backend;
    pv::ui::ScopedDialogBackend scope(backend);
    std::string controls;
    backend.Queue([&controls](pv::ui::DialogDriver& dialog) {
        controls = dialog.Dump();
        dialog.Ok();
    });
    EXPECT_TRUE(manager_.EditSettings());
    EXPECT_EQ(controls.find("4200"), std::string::npos) << controls;
}

}  // namespace
}  // namespace memberbrowser
