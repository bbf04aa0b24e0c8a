// Editing a cell: the check, the roll-back, storing into the node variable and the
// events the grid passes on.
#include "PvAttribStore/InterItem.h"
#include "PvJointSchema/VarItemDesc.h"
#include "grid_fixture.h"

namespace pv::test {
namespace {

// Globals, because the callbacks are plain functions that carry no pointer to the fixture. They
// outlive a test, so SetUp empties them.
std::vector<std::string> g_updates;
std::vector<std::string> g_focus;

void OnUpdate(CString name, CString content) { g_updates.push_back(name.str() + "=" + content.str()); }
void OnFocus(CString name) { g_focus.push_back(name.str()); }

class GridSave : public GridTest {
protected:
    void SetUp() override {
        // Must come first: NewGrid needs the host window that the base SetUp creates.
        GridTest::SetUp();
        g_updates.clear();
        g_focus.clear();
        grid = NewGrid();
        grid->RegFuncUpdate(OnUpdate);
        grid->RegFuncFocus(OnFocus);
    }
    std::unique_ptr<PvParaView> grid;
};

TEST_F(GridSave, ATypedValueIsStoredAndReported) {
    grid->SetTabName("板", kNodeItem);
    ASSERT_TRUE(Cell(*grid, 0, "Len")->UserType("350"));
    EXPECT_EQ(Stored("端板", "Len"), "350$350");
    // Compared before the second edit, so the list holds the plate's change alone.
    EXPECT_EQ(g_updates, (std::vector<std::string>{"Len=350"}));

    grid->SetTabName("位置", kNodeItem);
    // The position tab has one variable per row, so index 1 is the second row, Dy.
    grid->GetValueCells()[1]->UserType("-12.5");
    EXPECT_EQ(Stored("位置", "Dy"), "-12.5$-12.5");
    EXPECT_TRUE(messages.Texts().empty());
}

// Runs each text through the whole edit path. A refused text must add one message and leave both
// the store and the cell as they were; an accepted one must be stored without a message.
TEST_F(GridSave, TextsThatAreNoValueOfTheFormatAreRolledBack) {
    const struct {
        const char* tab;
        const char* item;
        int row;
        const char* key;
        const char* typed;
        const char* message;  // null: accepted
    } cases[] = {
        {"板", "端板", 0, "Num", "007", "输入应为大于等于0的整数"},
        {"板", "端板", 0, "Num", "0", nullptr},
        {"板", "端板", 0, "Len", "-", "应选择选项或输入数值"},
        {"板", "端板", 0, "Len", ".5", "应选择选项或输入数值"},
        {"板", "端板", 0, "Len", "1-2", "应选择选项或输入数值"},
        {"板", "端板", 0, "Len", "1..2", "应选择选项或输入数值"},
        {"位置", "位置", 2, "Count", "2a", "输入应为大于等于0的整数"},
        {"位置", "位置", 0, "Dx", "-.5", "应选择选项或输入数值"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.typed);
        // Messages add up over the cases, so each case compares with the count at its own start.
        const size_t shown = messages.Texts().size();
        grid->SetTabName(c.tab, kNodeItem);
        CCellBase* cell = Cell(*grid, c.row, c.key);
        ASSERT_NE(cell, nullptr);
        // Read again for each case because an accepted one changes the store: after "0" is taken,
        // Num is no longer the fixture's value.
        const std::string before = Stored(c.item, c.key);
        cell->UserType(c.typed);
        if (c.message) {
            ASSERT_EQ(messages.Texts().size(), shown + 1);
            EXPECT_EQ(messages.Texts().back(), c.message);
            EXPECT_EQ(Stored(c.item, c.key), before);
            // Stored gives "show$real", and for these number variables both halves are equal, so a
            // cell showing "2" is doubled to "2$2" for the comparison.
            EXPECT_EQ(cell->GetContent().str() + "$" + cell->GetContent().str(), before);
        } else {
            EXPECT_EQ(messages.Texts().size(), shown);
            EXPECT_EQ(Stored(c.item, c.key), std::string(c.typed) + "$" + c.typed);
        }
    }
}

TEST_F(GridSave, ADropDownTakingTypingIsRolledBackToItsStoredEntry) {
    grid->SetTabName("板", kNodeItem);
    auto* material = dynamic_cast<CComboCell*>(Cell(*grid, 0, "Material"));
    ASSERT_TRUE(material);
    // Lets the drop-down take free text, so that a text matching no entry can reach the check.
    material->SetTyping(true);
    material->UserType("Q3x5");
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"应选择选项或输入数值"}));
    // The roll-back brings back the whole "text$value" entry as stored, not the project setting's
    // text that picking this entry would show.
    EXPECT_EQ(material->GetContent(), "OtherMat$6");
    EXPECT_EQ(Stored("端板", "Material"), "OtherMat$6");
    // Called directly with a null second argument, the check returns false even though the cell
    // holds its stored entry again.
    EXPECT_FALSE(grid->CheckAndRollBack(material, nullptr));
}

// The limit is inclusive: with three library plates, 4 is refused and the count stays 2, while 3
// is stored.
TEST_F(GridSave, PredefinedPlatesAreNoMoreThanTheLibraryNodeTypeHas) {
    grid->SetTabName("板", kNodeItem);
    Cell(*grid, 0, "Num")->UserType("4");
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"板的数目不能多于3"}));
    EXPECT_EQ(Cell(*grid, 0, "Num")->GetContent(), "2");
    EXPECT_EQ(Stored("端板", "Num"), "2$2");
    Cell(*grid, 0, "Num")->UserType("3");
    EXPECT_EQ(Stored("端板", "Num"), "3$3");
    // Anchor bolts are limited by the library's bolts of their item.
    grid->SetTabName("锚栓", kNodeItem);
    Cell(*grid, 0, "Num")->UserType("2");
    EXPECT_EQ(messages.Texts().back(), "锚栓的数目不能多于1");
    EXPECT_EQ(Stored("锚栓", "Num"), "1$1");

    // The user's own plates have no library count.
    grid->SetTabName("板", kNodeItem);
    Cell(*grid, 1, "Num")->UserType("9");
    EXPECT_EQ(Stored("加劲板", "Num"), "9$9");
    // Two messages in all, from the refused 4 and the refused 2; the accepted 3 and 9 added none.
    EXPECT_EQ(messages.Texts().size(), 2u);
}

TEST_F(GridSave, TheOtherChoiceShowsTheProjectSettingAndStoresTheEntry) {
    grid->SetTabName("板", kNodeItem);
    auto* material = dynamic_cast<CComboCell*>(Cell(*grid, 1, "Material"));
    ASSERT_TRUE(material);
    ASSERT_TRUE(material->UserPick(2));  // OtherMat$6
    // Shown and stored texts part here: the cell takes the project's "Q235" but keeps the entry's
    // value 6, while the store keeps "OtherMat$6". A picked real material reads the same in both,
    // and the text colour tells the two cases apart.
    EXPECT_EQ(material->GetContent(), "Q235$6");
    EXPECT_EQ(material->GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(Stored("加劲板", "Material"), "OtherMat$6");
    ASSERT_TRUE(material->UserPick(1));
    EXPECT_EQ(material->GetContent(), "Q345$3");
    EXPECT_EQ(material->GetTextColor(), RGB(255, 0, 0));
    EXPECT_EQ(Stored("加劲板", "Material"), "Q345$3");

    grid->SetTabName("螺栓", kNodeItem);
    auto* grade = dynamic_cast<CComboCell*>(Cell(*grid, 0, "BoltGrade"));
    ASSERT_TRUE(grade->UserPick(1));  // 其它等级$9
    EXPECT_EQ(grade->GetContent(), "10.9级$9");
    EXPECT_EQ(Stored("螺栓", "BoltGrade"), "其它等级$9");
}

TEST_F(GridSave, ANewSizeNamesTheSectionTypeToo) {
    grid->SetTabName("型钢", kNodeItem);
    auto* size = dynamic_cast<CComboCell*>(Cell(*grid, 0, "Sect"));
    ASSERT_TRUE(size);
    // Sets the content and calls Save directly, so no typing or picking event takes part.
    size->SetContent("L63X6$L63X6");
    bool changed = false;
    EXPECT_TRUE(grid->Save(size, changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(Stored("连杆", "Sect"), "L63X6$L63X6");
    // One save writes two variables: SectType gets the size as its shown text, with a real value
    // of its own.
    EXPECT_EQ(Stored("连杆", "SectType"), "L63X6$7");
}

TEST_F(GridSave, ASaveThatStoresNothingSaysSo) {
    // A cell keyed for another variable than its row's.
    grid->SetTabName("位置", kNodeItem);
    CCellBase* cell = grid->GetValueCells()[0];
    // The first row belongs to Dx. With the key changed to Dy, neither variable may be written,
    // whether through Save or through typing.
    cell->SetKey("Dy");
    // Starts as true, so the check below proves that Save clears the flag when it stores nothing.
    bool changed = true;
    cell->SetContent("70");
    EXPECT_FALSE(grid->Save(cell, changed));
    EXPECT_FALSE(changed);
    cell->UserType("70");
    EXPECT_EQ(Stored("位置", "Dx"), "50$50");
    EXPECT_EQ(Stored("位置", "Dy"), "30$30");

    // A part cell of no variable of its item.
    grid->SetTabName("板", kNodeItem);
    // Once rekeyed, the cell is found under "Depth". Its item has no such variable, and the
    // thickness it was made for must stay 10.
    Cell(*grid, 0, "Thick")->SetKey("Depth");
    Cell(*grid, 0, "Depth")->UserType("12");
    EXPECT_EQ(Stored("端板", "Thick"), "10$10");

    // No grid cell at all.
    EXPECT_FALSE(grid->Save(nullptr, changed));
    // Covers all the edits above: an edit that stores nothing is not reported to the update
    // callback either.
    EXPECT_TRUE(g_updates.empty());
}

TEST_F(GridSave, TheTypeTabStoresNothingAndReadsNoVariableBeyondTheList) {
    grid->SetTabName("类型", kNodeItem);
    ASSERT_EQ(grid->GetValueCells().size(), 6u);
    // Every cell of the summary, the member rows far beyond the type item's one
    // variable included.
    for (CCellBase* cell : grid->GetValueCells()) {
        bool changed = false;
        EXPECT_FALSE(grid->Save(cell, changed));
        // Typing goes through the edit events as well, a second way to a save besides the direct
        // call above.
        cell->UserType("NodeType");
    }
    EXPECT_EQ(Stored("类型", "NodeType"), "梁柱$梁柱");
    EXPECT_TRUE(g_updates.empty());
}

TEST_F(GridSave, FocusNamesTheRowsItemToTheHost) {
    grid->SetTabName("板", kNodeItem);
    Cell(*grid, 0, "Len")->UserFocus();
    Cell(*grid, 1, "Len")->UserFocus();
    Cell(*grid, 1, "Len")->UserLeave();
    grid->SetTabName("位置", kNodeItem);
    grid->GetValueCells()[2]->UserFocus();
    grid->GetNameCells()[2]->UserFocus();  // a label is no row
    grid->SetTabName("类型", kNodeItem);
    grid->GetValueCells()[1]->UserFocus();
    // The empty name stands between the second plate and Count, where the cell was left. Count is
    // last, so neither the label nor the type tab focused after it reported a name.
    EXPECT_EQ(g_focus, (std::vector<std::string>{"端板", "加劲板", "", "Count"}));
    // One message fewer than names, as the empty name has no counterpart here. The user-defined
    // plate is the one "user" entry.
    EXPECT_EQ(host.heard, (std::vector<std::string>{"sys 10 0", "user 10 0", "sys 10 0"}));

    grid->SetTabName("板", kNodeItem);
    // A click sets the current row too, which the delete calls in the next test depend on.
    Cell(*grid, 1, "Width")->UserClick();
    EXPECT_EQ(grid->GetCurrentRowIndex(), 1);
}

TEST_F(GridSave, UserItemsAreAddedAndOnlyTheyLeaveTheData) {
    grid->SetTabName("板", kNodeItem);
    grid->AddItemDefByUser("板", kNodeItem);
    ASSERT_EQ(grid->GetRowCount(), 3);
    EXPECT_EQ(grid->GetVarItemAt(2)->GetName(), "连接板");
    EXPECT_FALSE(grid->GetVarItemAt(2)->IsPredefined());
    EXPECT_EQ(Cell(*grid, 2, "Name")->GetCellColor(), RGB(255, 255, 0));
    // Rows times 21, divided by 14 and rounded up: 63 / 14 is 4.5, and (63 + 13) / 14 gives 5 in
    // integer division.
    EXPECT_EQ(grid->GetItemCount(), (3 * 21 + 13) / 14);
    // Nothing is added on a tab of no part kind.
    grid->AddItemDefByUser("位置", kNodeItem);
    EXPECT_EQ(grid->GetRowCount(), 3);

    // A predefined row leaves the grid only.
    Cell(*grid, 0, "Name")->UserClick();
    // The call names no row, so the click before it chooses which one goes.
    grid->DeleteItemDefByUser("板", kNodeItem);
    EXPECT_EQ(grid->GetRowCount(), 2);
    // Two rows of six cells remain; the removed row's cells are gone from the list too.
    EXPECT_EQ(grid->GetValueCells().size(), 12u);
    EXPECT_EQ(Stored("端板", "Name"), "PL-1$PL-1");
    // A user-defined row leaves the data too: 加劲板 is the second plate item.
    Cell(*grid, 0, "Name")->UserClick();
    grid->DeleteItemDefByUser("板", kNodeItem);
    EXPECT_EQ(Stored("加劲板", "Name"), "(missing)");
    EXPECT_EQ(grid->GetRowCount(), 1);
    // The row left is the one added at the start of the test.
    EXPECT_EQ(Contents(*grid)[0], "Name=PL");
}

}  // namespace
}  // namespace pv::test
