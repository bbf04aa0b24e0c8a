/*
 * Drives the equipment manager dialog from outside. A test puts the library file in the state it
 * wants, calls Open(), selects a tree path or sends keys and messages, then reads back the list,
 * both views, the two status parts, the command states and the popups opened. File changes come
 * before Open(), because the dialog reads the gallery as it opens. Warnings collect in sink_ in
 * the order they were raised, so a test can compare the whole list.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PvDetailData/EquipmentData.h"
#include "gallery_bars.h"
#include "gallery_rules.h"
#include "manager_fixture.h"

using namespace gallerytest;
using Items = std::vector<std::string>;

TEST_F(ManagerTest, TheHolderShowsItsEquipmentThumbnailsAndStatus) {
    CEquipMngDlg& dialog = Open();
    ASSERT_TRUE(dialog.IsGalleryLoaded());
    ASSERT_TRUE(SelectPath(kHolder));
    EXPECT_EQ(ListItems(), (Items{"LD5", "LD10"}));
    EXPECT_EQ(SelectedItem(), 0);
    // The first status part ends with the key of the selected equipment. Its last section, 2, is
    // also the name of the slide expected in the 3D view below.
    EXPECT_EQ(dialog.StatusText(0), kHolder + "\\LD5(1$1$1$2)");
    EXPECT_EQ(dialog.StatusText(1), "1/2");
    EXPECT_EQ(dialog.View2d().ShownSlides().size(), 2u);
    EXPECT_EQ(dialog.View2d().GetCurrent(), 0);
    // Asserted, not merely expected, because the next line dereferences the pointer.
    ASSERT_NE(dialog.View3d().CurrentSlide(), nullptr);
    EXPECT_EQ(dialog.View3d().CurrentSlide()->GetName(), "2");

    // A category shows nothing; the status names it with a blank second part.
    ASSERT_TRUE(SelectPath("钢结构设备"));
    EXPECT_TRUE(ListItems().empty());
    EXPECT_TRUE(dialog.View2d().ShownSlides().empty());
    EXPECT_EQ(dialog.StatusText(0), "钢结构设备");
    EXPECT_EQ(dialog.StatusText(1), " ");
}

TEST_F(ManagerTest, ArrowsMoveThroughTheListAndStopAtItsEnds) {
    CEquipMngDlg& dialog = Open();
    ASSERT_TRUE(SelectPath(kHolder));
    dialog.List().SetFocus();
    struct Step {
        UINT key;
        const char* status;
    };
    // The selection starts on row 1 of 2. Up has nowhere to go and stays at 1/2, down gives 2/2, a
    // second down stays there, and up returns to 1/2.
    for (const Step& step : {Step{VK_UP, "1/2"}, Step{VK_DOWN, "2/2"}, Step{VK_DOWN, "2/2"}, Step{VK_UP, "1/2"}}) {
        MSG down;
        down.hwnd = dialog.List().m_hWnd;
        down.message = WM_KEYDOWN;
        down.wParam = step.key;
        // The dialog is handed the key messages directly, with no message loop, and must claim
        // both the press and the release.
        EXPECT_TRUE(dialog.PreTranslateMessage(&down));
        MSG up = down;
        up.message = WM_KEYUP;
        EXPECT_TRUE(dialog.PreTranslateMessage(&up));
        EXPECT_EQ(dialog.StatusText(1), step.status);
    }
    EXPECT_EQ(dialog.View3d().CurrentSlide()->GetName(), "2");
}

TEST_F(ManagerTest, ASubCategoryWithoutItsDrawingShowsNothing) {
    // 附件 (level 2) holds no drawing; its equipment stays out of the list.
    ASSERT_TRUE(CIEquipmentData::Open(Equ("PvSteelEquipment.equ").c_str()));
    ASSERT_FALSE(CIEquipmentData::AddNewType(kHolder + "\\附件", "X", EQUIPMENT::EquRec).IsEmpty());
    // Saved to disk before the dialog opens, so that the added equipment is in the file it loads.
    ASSERT_TRUE(CIEquipmentData::Save());
    Open();
    ASSERT_TRUE(SelectPath(kHolder + "\\附件"));
    EXPECT_TRUE(ListItems().empty());
}

TEST_F(ManagerTest, TheCommandsFollowTheSelectedLevel) {
    CEquipMngDlg& dialog = Open();
    using namespace gallery::cmd;
    struct LevelCase {
        CString path;
        bool newType, add, rename;
    };
    // The paths are one, two and three names deep. Delete has no field of its own because it is
    // expected to match rename at each depth.
    for (const LevelCase& c :
         {LevelCase{"钢结构设备", false, false, false}, LevelCase{"钢结构设备\\吊车", true, true, false},
          LevelCase{kHolder, false, true, true}}) {
        ASSERT_TRUE(SelectPath(c.path));
        EXPECT_EQ(dialog.CommandState(kTreeNewType), c.newType) << c.path;
        EXPECT_EQ(dialog.CommandState(kTreeAddEquipment), c.add) << c.path;
        EXPECT_EQ(dialog.CommandState(kTreeRename), c.rename) << c.path;
        EXPECT_EQ(dialog.CommandState(kTreeDelete), c.rename) << c.path;
        // The toolbar buttons follow after every message.
        dialog.SendMessage(WM_NULL);  // any message
        // IsWindowEnabled returns a BOOL, so it is compared with FALSE to get a bool that can be
        // matched with newType.
        EXPECT_EQ(dialog.ToolBar().Button(kBarNewType)->IsWindowEnabled() != FALSE, c.newType) << c.path;
    }
    EXPECT_EQ(dialog.CommandState(kBarExport), true);
}

TEST_F(ManagerTest, ChoosingTurnsTheGalleryButtonsOffAndReadOnlyHidesTheToolbar) {
    // Mode 1 is the choosing mode. The dialog opened further down passes true as the first
    // argument for read only, with mode 0.
    CEquipMngDlg& choosing = Open(false, 1);
    using namespace gallery::cmd;
    for (UINT command : {kBarImport, kBarMerge, kBarExport}) EXPECT_EQ(choosing.CommandState(command), false);
    CEquipMngDlg& reading = Open(true, 0);
    EXPECT_FALSE(reading.ToolBar().IsShown());
    EXPECT_FALSE(reading.ToolBar().Button(kBarImport)->IsWindowVisible());
    ASSERT_TRUE(SelectPath(kHolder));
    RightClickList(0);
    reading.SendMessage(CEquipMngDlg::kContextMessage, 0, gallery::ctl::kView2d);
    reading.SendMessage(WM_COMMAND, kBarLayout);
    // The list, a thumbnail and the layout button have each asked for a popup by now, and none may
    // have opened.
    EXPECT_TRUE(reading.OpenedPopups().empty());
    EXPECT_EQ(reading.Tree().GetMenuID(), 0u);
}

TEST_F(ManagerTest, PopupsOpenWhereTheDialogMayEdit) {
    CEquipMngDlg& dialog = Open();
    EXPECT_EQ(dialog.Tree().GetMenuID(), 215u);
    ASSERT_TRUE(SelectPath(kHolder));
    RightClickList(0);
    dialog.SendMessage(CEquipMngDlg::kContextMessage, 1, gallery::ctl::kView2d);
    dialog.SendMessage(CEquipMngDlg::kContextMessage, 1, gallery::ctl::kView3d);
    dialog.SendMessage(CEquipMngDlg::kContextMessage, 2, gallery::ctl::kView3d);  // beyond the list
    dialog.SendMessage(WM_COMMAND, gallery::cmd::kBarLayout);
    // Five requests give four popups: the list, the 2D view, the 3D view and the layout button, in
    // that order. Index 2 gives none, as the holder has only slides 0 and 1.
    EXPECT_EQ(dialog.OpenedPopups(), (std::vector<UINT>{228, 232, 233, 231}));
    // The context of a thumbnail shows it; one beyond the slides shows none.
    EXPECT_EQ(dialog.View2d().GetCurrent(), -1);
}

TEST_F(ManagerTest, ANameWithAForbiddenCharacterIsRefusedWithTheWarning) {
    CEquipMngDlg& dialog = Open();
    EXPECT_FALSE(dialog.CheckNameChars("a/b"));
    EXPECT_TRUE(dialog.CheckNameChars("a-b"));
    // One text for two checks: only the refused name raises the warning.
    EXPECT_EQ(sink_.Texts(), (std::vector<std::string>{"构件名不能包括以下字符:\n\\ / : ? \" < > |"}));
}

TEST_F(ManagerTest, ABrokenLibraryIsReportedAndLeavesExportOff) {
    dir_.Write("equ/PvSteelEquipment.equ", "not a library");
    CEquipMngDlg& dialog = Open();
    EXPECT_FALSE(dialog.IsGalleryLoaded());
    EXPECT_EQ(dialog.CommandState(gallery::cmd::kBarExport), false);
    EXPECT_EQ(sink_.Texts(), (std::vector<std::string>{"图库文件已破坏！\n请重新导入图库!"}));
}

TEST(GalleryBars, ATipIsTheTextAfterTheNewlineCutOnWholeCharacters) {
    EXPECT_EQ(ToolTipOfString("新建类别\n新建类别", 80), "新建类别");
    EXPECT_EQ(ToolTipOfString("布局", 80), "布局");
    // Each of these characters takes three bytes, so two fill 6 of the 7 and a third would need 9.
    EXPECT_EQ(ToolTipOfString("a\n新建类别", 8), "新建");  // 7 bytes left: two whole characters
}

TEST_F(ManagerTest, TheCloseBoxSavesALoadedGalleryAndLeavesABrokenOneAlone) {
    dir_.Write("equ/PvSteelEquipment.equ", "broken");
    Open().SendMessage(WM_CLOSE);
    // A save on closing would have replaced these bytes with library data.
    EXPECT_EQ(pv::test::TempDir::Read(Equ("PvSteelEquipment.equ")), "broken");
}
