// The quick bar's floor list: its items and ticks, the control the floor display asks
// for, and ticking by script.
#include <gtest/gtest.h>

#include "PvQuickBar/CheckComboBox.h"
#include "PvQuickBar/HotMBar.h"
#include "mfc/dialog_driver.h"

namespace {

class QuickBarTest : public ::testing::Test {
protected:
    void TearDown() override { CIHotMBar::Destroy(); }

    static void Show(std::initializer_list<const char*> names, std::initializer_list<UINT> ticks) {
        CStringArray nameArray;
        CUIntArray tickArray;
        for (const char* name : names) nameArray.Add(name);
        for (UINT tick : ticks) tickArray.Add(tick);
        ASSERT_TRUE(CIHotMBar::ShowFloors(nameArray, tickArray));
    }
    static CCheckComboBox* Floors() {
        return dynamic_cast<CCheckComboBox*>(CIHotMBar::GetItemInfo(CIHotMBar::kFloorItem));
    }
};

TEST_F(QuickBarTest, FloorListExistsOnlyWhileTheBarIsShown) {
    EXPECT_EQ(CIHotMBar::GetItemInfo(CIHotMBar::kFloorItem), nullptr);
    Show({"F1"}, {1});
    EXPECT_NE(Floors(), nullptr);
    EXPECT_EQ(CIHotMBar::GetItemInfo(-1), nullptr);
    CIHotMBar::Destroy();
    EXPECT_EQ(CIHotMBar::GetItemInfo(CIHotMBar::kFloorItem), nullptr);
}

// Names without a tick are unticked; showing again replaces the list.
TEST_F(QuickBarTest, ItemsCarryTheirTicksAndAreReplacedWhenShownAgain) {
    Show({"F1", "F2", "F3"}, {0, 1});
    CCheckComboBox* floors = Floors();
    ASSERT_NE(floors, nullptr);
    ASSERT_EQ(floors->GetCount(), 3);
    EXPECT_EQ(floors->GetCheck(0), 0);
    EXPECT_EQ(floors->GetCheck(1), 1);
    EXPECT_EQ(floors->GetCheck(2), 0);
    EXPECT_EQ(floors->GetCheck(3), -1);
    EXPECT_FALSE(floors->SetCheck(3, TRUE));
    EXPECT_TRUE(floors->SetCheck(2, TRUE));
    EXPECT_EQ(floors->GetCheck(2), 1);
    Show({"B1"}, {1});
    ASSERT_EQ(Floors()->GetCount(), 1);
    EXPECT_EQ(Floors()->GetCheck(0), 1);
}

// A script ticks an item by its text or "#index"; an item the list lacks is a fault.
TEST_F(QuickBarTest, ScriptTicksItemsByTextOrIndex) {
    Show({"F1", "F2"}, {1, 1});
    CCheckComboBox* floors = Floors();
    auto& adapter = pv::ui::AdapterOf(*floors);
    EXPECT_EQ(adapter.Kind(*floors), "checkcombo");
    adapter.Check(*floors, std::string("F2"), BST_UNCHECKED);
    adapter.Check(*floors, std::string("#0"), BST_UNCHECKED);
    EXPECT_EQ(floors->GetCheck(0), 0);
    EXPECT_EQ(floors->GetCheck(1), 0);
    EXPECT_THROW(adapter.Check(*floors, std::string("F9"), BST_CHECKED), pv::ui::DriverError);
    EXPECT_THROW(adapter.Check(*floors, std::nullopt, BST_CHECKED), pv::ui::DriverError);
    EXPECT_EQ(adapter.Describe(*floors), "\n    [ ] \"F1\"\n    [ ] \"F2\"");
}

}  // namespace
