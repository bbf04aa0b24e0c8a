// Tool menu folds, entries, layouts and show switches.
#include <gtest/gtest.h>

#include "PvSysStore/ToolMenuData.h"
#include "system_folder.h"

namespace {

using ToolMenu = pv::test::SystemFolderTest;

// The empty path stands for the root of the menu. A list passed in is replaced, so the fold added
// beforehand must not be counted among the two.
TEST_F(ToolMenu, ListsTheFoldsDirectlyUnderANode) {
    ToolMenuFoldList folds;
    folds.push_back(std::make_unique<ToolMenuFold>());
    ASSERT_TRUE(CIToolMenuData::GetAllFold("", folds));
    ASSERT_EQ(folds.size(), 2u);  // the fold inside "其它" is not listed
    EXPECT_EQ(folds[0]->name, "建模");
    EXPECT_EQ(folds[0]->image, "model.bmp");
    EXPECT_EQ(folds[0]->index, 1);
    EXPECT_EQ(folds[0]->show, 1);
    EXPECT_EQ(folds[1]->name, "计算");
    EXPECT_EQ(folds[1]->index, 2);
    EXPECT_EQ(folds[1]->show, 0);  // no "show"

    ASSERT_TRUE(CIToolMenuData::GetAllFold("其它", folds));
    ASSERT_EQ(folds.size(), 1u);
    EXPECT_EQ(folds[0]->name, "隐藏");

    EXPECT_FALSE(CIToolMenuData::GetAllFold("无此菜单", folds));
    EXPECT_FALSE(CIToolMenuData::GetAllFold("布局\\工具条", folds));  // a leaf
    // The failing calls emptied the list too, as it still held 隐藏 before them.
    EXPECT_TRUE(folds.empty());
}

TEST_F(ToolMenu, ListsTheEntriesOfAFold) {
    ToolMenuItemList items;
    ASSERT_TRUE(CIToolMenuData::GetAllFoldItem("建模", items));
    ASSERT_EQ(items.size(), 2u);
    const ToolMenuItem& first = *items[0];
    EXPECT_EQ(first.name, "主梁");
    EXPECT_EQ(first.cmd, "zdbl");
    EXPECT_EQ(first.tip, "布置主梁");
    EXPECT_EQ(first.cmdtype, 1);
    EXPECT_EQ(first.itemtype, 2);
    EXPECT_EQ(first.width, 24);
    EXPECT_EQ(first.flagid, 7);
    EXPECT_EQ(first.media, "zl.avi");
    // Missing or non-numeric numbers read as 0.
    EXPECT_EQ(items[1]->cmdtype, 0);
    EXPECT_EQ(items[1]->itemtype, 0);
    EXPECT_EQ(items[1]->width, 0);

    // 其它 holds a fold, so GetAllFold accepts it, but it is no fold itself and has no entries to
    // give.
    EXPECT_FALSE(CIToolMenuData::GetAllFoldItem("其它", items));  // not a fold
    EXPECT_TRUE(items.empty());
}

TEST_F(ToolMenu, ListsTheLayouts) {
    ToolLayerItemList layouts;
    ASSERT_TRUE(CIToolMenuData::GetAllLayout(layouts));
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(layouts[0]->style, "dock");
    // The indexes stay one text as written, and splitting at the comma is left to the caller.
    EXPECT_EQ(layouts[0]->indexs, "1,2");
    EXPECT_EQ(layouts[1]->style, "float");
}

// Folds are addressed by index here, and just those directly under the root count, so index 4 can
// be neither read nor set.
TEST_F(ToolMenu, ShowSwitchesOfTopFoldsChangeInMemory) {
    int show = -1;
    EXPECT_TRUE(CIToolMenuData::GetToolShow(1, show));
    EXPECT_EQ(show, 1);
    EXPECT_TRUE(CIToolMenuData::GetToolShow(2, show));
    EXPECT_EQ(show, 0);
    show = -1;
    EXPECT_FALSE(CIToolMenuData::GetToolShow(4, show));  // inside "其它"
    // A failed read still writes 0 over the -1, so callers must look at the return value to tell
    // it from a hidden fold.
    EXPECT_EQ(show, 0);
    EXPECT_FALSE(CIToolMenuData::SetToolShow(4, 1));

    EXPECT_TRUE(CIToolMenuData::SetToolShow(2, 3));
    EXPECT_TRUE(CIToolMenuData::GetToolShow(2, show));
    // The number is stored as given, not reduced to 0 or 1.
    EXPECT_EQ(show, 3);
    // Puts the switch back because the menu is shared by the tests of this process, and the
    // listing of folds expects 0 for 计算.
    EXPECT_TRUE(CIToolMenuData::SetToolShow(2, 0));
}

}  // namespace
