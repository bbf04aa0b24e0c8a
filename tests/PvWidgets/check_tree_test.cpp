#include <gtest/gtest.h>

#include "PvWidgets/PvCheckTreeCtrl.h"
#include "mfc/dialog_driver.h"
#include "mfc/window_system.h"

namespace {

class CheckTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host_.Create("Bar", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 300, 600), nullptr, 0));
        ASSERT_TRUE(tree_.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES, CRect(0, 0, 300, 600), &host_, 55555));
        images_.Create(16, 16, ILC_COLOR8, 5, 1);
        tree_.SetImageList(&images_, TVSIL_NORMAL);
        // The catalogue's layout: "", parent id, own id, text; the root's parent is 0.
        const std::vector<std::string> groups = {
            "", "0", "900", "全部", "", "900", "1", "构件显示控制", "", "1",   "2",   "梁",      "", "2",   "3", "主梁",
            "", "2", "4",   "次梁", "", "1",   "5", "柱",           "", "900", "400", "CAD图层", "", "400", "9"};
        EXPECT_EQ(tree_.ImpByIds(groups, TRUE, nullptr), 7);  // the partial group makes nothing
        tree_.Expand(tree_.GetRootItem(), TVE_EXPAND);
    }
    void TearDown() override { pv::ui::DestroyAllWindows(); }

    HTREEITEM Item(const char* dir) const { return tree_.GetItemByDir(dir); }
    std::string Ticks() const {
        std::string out;
        for (const char* dir : {"全部", "全部\\构件显示控制", "全部\\构件显示控制\\梁", "全部\\构件显示控制\\梁\\主梁",
                                "全部\\构件显示控制\\梁\\次梁", "全部\\构件显示控制\\柱", "全部\\CAD图层"})
            out += "-xm"[tree_.GetTick(Item(dir))];
        return out;
    }

    CWnd host_;
    CPvCheckTreeCtrl tree_;
    CImageList images_;
};

TEST_F(CheckTreeTest, ImportLinksByIdsAndNamesItemsByDirectory) {
    CString dir;
    EXPECT_FALSE(tree_.GetItemDir(dir));
    tree_.SelectItem(Item("全部\\构件显示控制\\梁\\次梁"));
    EXPECT_TRUE(tree_.GetItemDir(dir));
    EXPECT_EQ(dir, "全部\\构件显示控制\\梁\\次梁");
    int image = -1;
    int selected = -1;
    tree_.GetItemImage(Item("全部\\CAD图层"), image, selected);
    EXPECT_EQ(std::make_pair(image, selected), std::make_pair(0, 1));

    // The equipment library's layout: kind, own id, parent id, text; kinds pick images.
    CPvTreeCtrl equipment;
    ASSERT_TRUE(equipment.Create(WS_CHILD | TVS_HASLINES, CRect(0, 0, 10, 10), &host_, 214));
    equipment.ImpByIds({"1", "0", "-1", "设备图库", "2", "1", "0", "泵", "3", "2", "1", "离心泵"}, TRUE, nullptr);
    equipment.GetItemImage(equipment.GetItemByDir("设备图库\\泵\\离心泵"), image, selected);
    EXPECT_EQ(std::make_pair(image, selected), std::make_pair(6, 7));
    CStringArray leaves;
    CPvTreeCtrl::GetLeafDirs(equipment, "", equipment.GetRootItem(), leaves, FALSE);
    ASSERT_EQ(leaves.GetSize(), 1);
    EXPECT_EQ(leaves[0], "\\泵\\离心泵");
}

TEST_F(CheckTreeTest, TicksPropagateToChildrenAndParents) {
    struct Step {
        const char* clicked;
        const char* ticks;  // 全部, 构件显示控制, 梁, 主梁, 次梁, 柱, CAD图层: - off, x on, m mixed
    };
    const Step steps[] = {
        {"全部\\构件显示控制\\梁\\主梁", "mmmx---"},  // one leaf: every ancestor mixed
        {"全部\\构件显示控制\\梁\\次梁", "mmxxx--"},  // both leaves: their folder ticked
        {"全部\\构件显示控制", "mxxxxx-"},  // a folder ticks everything below
        {"全部\\CAD图层", "xxxxxxx"},
        {"全部\\构件显示控制\\梁", "mm---x x"},
    };
    for (const Step& step : steps) {
        tree_.ToggleTick(Item(step.clicked));
        std::string expected = step.ticks;
        std::erase(expected, ' ');
        EXPECT_EQ(Ticks(), expected) << step.clicked;
    }
    // A mixed item becomes ticked with everything below it.
    tree_.ToggleTick(Item("全部"));
    EXPECT_EQ(Ticks(), "xxxxxxx");

    CStringArray ticked;
    tree_.ToggleTick(Item("全部\\构件显示控制\\梁\\次梁"));
    CPvTreeCtrl::GetLeafDirs(tree_, "钢结构", tree_.GetRootItem(), ticked, TRUE);
    std::vector<std::string> dirs;
    for (INT_PTR i = 0; i < ticked.GetSize(); ++i) dirs.push_back(ticked[i].str());
    EXPECT_EQ(dirs, (std::vector<std::string>{"钢结构\\构件显示控制\\梁\\主梁", "钢结构\\构件显示控制\\柱",
                                              "钢结构\\CAD图层"}));
}

TEST_F(CheckTreeTest, ClickOnAnItemTogglesItsTickThroughTheNotification) {
    // The tree sits in a dialog-less bar; the user clicks where the item is drawn.
    pv::ui::ControlAdapter& adapter = pv::ui::AdapterOf(tree_);
    EXPECT_EQ(adapter.Kind(tree_), "checktree");
    adapter.Click(tree_, std::string("全部\\构件显示控制\\柱"));
    EXPECT_EQ(Ticks(), "mm---x-");
    adapter.Check(tree_, std::string("全部\\构件显示控制\\柱"), BST_CHECKED);  // already ticked: no click
    EXPECT_EQ(Ticks(), "mm---x-");
    adapter.Check(tree_, std::string("全部\\构件显示控制\\柱"), BST_UNCHECKED);
    EXPECT_EQ(Ticks(), "-------");
}

}  // namespace
