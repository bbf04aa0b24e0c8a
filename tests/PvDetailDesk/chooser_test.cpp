/*
 * Drives the equipment chooser dialog as a user would, and checks what it lists and what it
 * reports once closed. Each test passes a callback that a queued dialog backend runs during
 * DoModal; the callback reads the tree, list or slide view, or acts on them, and the results are
 * examined after the dialog has returned. The library is opened through static calls, so equipment
 * that a test adds before running the dialog is listed in it.
 */
#include <gtest/gtest.h>

#include "PvDetailData/EquipmentData.h"
#include "PvDetailDesk/Sel3dGallery.h"
#include "gallery_fixture.h"
#include "mfc/dialog_driver.h"
#include "mfc/menu.h"

using namespace gallerytest;

namespace {

// The gallery of the fixture library with the holder 单梁吊车's files; 单梁吊车 lists
// LD5 (2) and LD10 (4), so the tests add two more equipment with slides. The library's
// folders build the tree's hierarchy (吊车 > 单梁吊车 > 附件, 双梁吊车), so the first
// child of the root 吊车 is 单梁吊车.
class ChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = MakeGallery(dir_, "g", true);
        ASSERT_TRUE(CIEquipmentData::Open((folder_ + "/PvSteelEquipment.equ").c_str()));
        for (const char* name : {"LD20", "LD30"})
            ASSERT_FALSE(CIEquipmentData::AddNewType(kHolder, name, EQUIPMENT::EquRec).IsEmpty());
        // Slides are named by equipment index, and the two additions take 5 and 6. Each length is
        // ten times the index plus one, so a measured 61 can only be the slide of LD30.
        WriteLibrary(folder_ + "/1$1$1@3d.slb", {{"2", 21}, {"4", 41}, {"5", 51}, {"6", 61}});
    }

    // Runs the chooser; `play` plays the user.
    void Run(CSel3dGallery& chooser, std::function<void(CSel3dGallery&)> play) {
        // The callback must be queued and the backend installed before DoModal, which returns only
        // when the dialog has ended. `scope` is declared after `backend` so that it is destroyed
        // first.
        chooser.SetEquipmentFolder(Slash(folder_));
        pv::ui::QueuedDialogBackend backend;
        backend.Queue([&](pv::ui::DialogDriver&) { play(chooser); });
        pv::ui::ScopedDialogBackend scope(backend);
        chooser.DoModal();
    }

    static std::vector<std::string> Items(CSel3dGallery& chooser) {
        std::vector<std::string> items;
        for (int i = 0; i < chooser.List().GetItemCount(); ++i)
            items.emplace_back(chooser.List().GetItemText(i, 0).GetString());
        return items;
    }

    pv::test::TempDir dir_;
    std::string folder_;
};

}  // namespace

TEST_F(ChooserTest, WithoutALastChoiceTheRootsFirstChildIsListed) {
    CSel3dGallery chooser("钢结构设备\\吊车", "", "");
    std::vector<std::string> items;
    CString selected;
    Run(chooser, [&](CSel3dGallery& dialog) {
        items = Items(dialog);
        selected = dialog.Tree().GetItemText(dialog.Tree().GetSelectedItem());
        // Thumbnails count from 0, so 1 is LD10, whose index "4" and slide length 41 are expected
        // below.
        dialog.SlideView().ChooseThumbnail(1);
    });
    EXPECT_EQ(selected, "单梁吊车");
    EXPECT_EQ(items, (std::vector<std::string>{"LD5", "LD10", "LD20", "LD30"}));
    ASSERT_TRUE(chooser.IsChosen());
    EXPECT_EQ(chooser.ResultKey(), kHolderKey);
    EXPECT_EQ(chooser.NamePath(), kHolder + "\\LD10");
    EXPECT_EQ(chooser.NodeIndex(), "4");
    ASSERT_NE(chooser.ResultSlide(), nullptr);
    EXPECT_EQ(LineLength(*chooser.ResultSlide()), 41);
}

TEST_F(ChooserTest, AnIndexTextPreselectsItsItemAndShowsItsThumbnail) {
    // The index text counts list rows from 0, so "3" selects LD30 even though the path beside it
    // names LD5.
    CSel3dGallery chooser("钢结构设备\\吊车", "3", kHolder + "\\LD5");
    int selected = -1;
    const CSldFileData* current = nullptr;
    Run(chooser, [&](CSel3dGallery& dialog) {
        selected = dialog.List().GetNextItem(-1, LVNI_SELECTED);
        current = dialog.SlideView().CurrentSlide();
        // The slide is measured while the dialog is open; afterwards the pointer is only compared
        // with null. A missing slide skips the measurement and fails that later check.
        if (current != nullptr) {
            EXPECT_EQ(LineLength(*current), 61);
        }
        dialog.SlideView().PickThumbnail(0);
    });
    EXPECT_EQ(selected, 3);
    EXPECT_NE(current, nullptr);
}

// The toolbar's one button, without a tip, opens the layout menu.
TEST_F(ChooserTest, TheLayoutButtonSetsTheGrid) {
    CSel3dGallery chooser("钢结构设备\\吊车", "0", "");
    std::string described;
    // Starts at a value other than the expected 0, so a callback that never ran cannot pass.
    int current = -2;
    Run(chooser, [&](CSel3dGallery& dialog) {
        CToolBarXP& bar = dialog.ToolBar();
        described = pv::ui::AdapterOf(bar).Describe(bar);
        // The choice is queued before the click, because the click opens the menu and needs its
        // answer waiting.
        pv::ui::QueuePopupChoice(32796);
        pv::ui::DialogDriver(dialog).ClickItem(std::to_string(AFX_IDW_TOOLBAR), "32805");
        current = dialog.SlideView().GetCurrent();
    });
    EXPECT_EQ(described, "\n    32805 tip \"\"");
    EXPECT_EQ(chooser.SlideView().GetRows(), 4);
    EXPECT_EQ(chooser.SlideView().GetColumns(), 4);
    EXPECT_EQ(current, 0) << "the selected item's thumbnail stays current";
}

TEST_F(ChooserTest, EnterAndEscapeLeaveTheChosenFlagClear) {
    for (const bool enter : {true, false}) {
        // Index "0" has an item selected from the start, yet closing the dialog with either key
        // does not count as choosing it.
        CSel3dGallery chooser("钢结构设备\\吊车", "0", "");
        Run(chooser, [&](CSel3dGallery& dialog) {
            pv::ui::DialogDriver driver(dialog);
            enter ? driver.Ok() : driver.Cancel();
        });
        EXPECT_FALSE(chooser.IsChosen()) << (enter ? "Enter" : "Escape");
    }
}

TEST_F(ChooserTest, ARootWithoutChildrenListsItsOwnEquipment) {
    ASSERT_FALSE(CIEquipmentData::AddNewType("钢结构设备\\吊车\\双梁吊车", "SL1", EQUIPMENT::EquRec).IsEmpty());
    // This root has equipment but no type below it, so it is its own holder, and its key is the
    // result key even though nothing was chosen. The index text "x" is not a number and does not
    // keep the list from filling.
    CSel3dGallery chooser("钢结构设备\\吊车\\双梁吊车", "x", "");
    std::vector<std::string> items;
    Run(chooser, [&](CSel3dGallery& dialog) { items = Items(dialog); });
    EXPECT_EQ(items, std::vector<std::string>{"SL1"});
    EXPECT_EQ(chooser.ResultKey(), "1$1$2");
    EXPECT_FALSE(chooser.IsChosen());
}
