// The director's work for the material grids: rows made, shown, edited, moved and
// deleted, with weight and area recalculated and the pop-ups that choose a section.

#include "director_fixture.h"

#include "GridEntry/GridEntry.h"
#include "PvProjectStore/FloorData.h"
#include "TipPopup/ImportDlg.h"
#include "section_helpers.h"

namespace memberbrowser::test {
namespace {

using Texts = std::vector<std::string>;

// Steel columns of the shipped record type.
constexpr int kKindColumn = 1;
constexpr int kSizeColumn = 2;
constexpr int kMaterialColumn = 3;
constexpr int kFormulaColumn = 4;
constexpr int kLengthColumn = 5;
// These numbers also index the texts of ModelRow: its element 6 is the count of a steel row.
constexpr int kCountColumn = 6;
// The total weight is in column 8 and the total area in column 10, each right after its single
// value.
constexpr int kSingleWeightColumn = 7;
constexpr int kSingleAreaColumn = 9;
// Bolt columns.
constexpr int kBoltMaterialColumn = 1;
constexpr int kBoltKindColumn = 2;
constexpr int kBoltGradeColumn = 3;
constexpr int kBoltLengthColumn = 5;
constexpr int kBoltCountColumn = 6;

// Gives each test a selected component with one steel row in row 1. The bolt grid starts without
// rows, so tests that need bolts add them.
class GridTest : public DirectorTest {
protected:
    // A component with one new steel row, its focus on the kind cell.
    void SetUp() override {
        DirectorTest::SetUp();
        component_ = NewComponent(kBeams);
        // The row goes to the component that NewComponent has just created and selected.
        Steel().New();
        ASSERT_EQ(Steel().DataRowCount(), 1);
    }
    // Fetched on each call and not kept, because TearDown resets the factory behind it.
    CTipImportDlg& Tip() { return *CTipPopupFactory::GetImportDlgPtr(nullptr); }
    // Puts the focus on the cell and edits it as a user would. EditCell has to return true even
    // for a text that the director refuses; a refusal shows in the message and in the restored
    // cell, not in this result.
    void Type(CGjGrid& grid, int row, int column, const char* text) {
        Focus(grid, row, column);
        ASSERT_TRUE(grid.EditCell(row, column, text)) << text;
    }
    // Stores a section kind code and a size in the first steel row and shows it again.
    void SetSection(const char* kindCode, const char* size) {
        CString kind = kindCode;
        CString sizeText = size;
        // Writes to the store directly, past the director, so no check is made and no message
        // appears even for a size that does not exist.
        CFaceUser::GridChange(Steel().RowId(1), 1, kind);
        CFaceUser::GridChange(Steel().RowId(1), 2, sizeText);
        // Selecting the same item again makes the grid read the changed row from the store.
        Select(tree.GetSelectedItem());
    }
    // Reads the row from the project store and not from the grid, so a test can tell a value that
    // is stored from one that is just shown.
    std::vector<std::string> ModelRow(long row, PVComType kind) {
        CStringArray strings;
        CFaceUser::GetGjStrAry(row, kind, &strings);
        Texts texts;
        for (const CString& text : strings) texts.push_back(text.str());
        return texts;
    }
    long component_ = 0;
};

// The whole path of a plate: kind from the tip list, size from the parameter grid,
// weight and area recalculated when the length is typed.
TEST_F(GridTest, APlateRowRecalculatesItsWeightAndArea) {
    // The focus on a kind cell is enough to open the tip list; nothing has to be typed.
    Focus(Steel(), 1, kKindColumn);
    ASSERT_TRUE(Tip().IsShown());
    const CString plate = SectionKindName(29);
    ASSERT_TRUE(Tip().Choose("29")) << "a kind answers to its code";
    director.ApplyTipChoice(Tip().GetChosenText());  // what the frame does when the tip list tells it
    EXPECT_EQ(Steel().GetItemText(1, kKindColumn), plate);
    EXPECT_EQ(Steel().GetFocusCell(), CCellID(1, kSizeColumn)) << "the size comes next";
    // This kind is described by parameters, so its size cell opens the parameter grid and not a
    // list of sizes.
    IGridEntry* entry = director.ParamInput();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->IsShown());
    ASSERT_TRUE(entry->SetValue("B", "12"));
    ASSERT_TRUE(entry->SetValue("Tw", "300"));
    // The frame hears the pop-up's acceptance and hands it on.
    director.ApplyParamInput();
    // The two values are joined in the order B, Tw to make the size text.
    EXPECT_EQ(Steel().GetItemText(1, kSizeColumn).str(), "12*300");
    Type(Steel(), 1, kLengthColumn, "6000");
    // 12 by 300 by 6000 mm is 0.0216 cubic metres, and at 7850 kg per cubic metre that makes
    // 169.56 kg.
    EXPECT_EQ(Steel().GetItemText(1, kSingleWeightColumn).str(), "169.560");
    // All six faces count: 2 * (0.3 * 6 + 0.012 * 6 + 0.3 * 0.012) = 3.7512 square metres, shown
    // with three decimals.
    EXPECT_EQ(Steel().GetItemText(1, kSingleAreaColumn).str(), "3.751");
    EXPECT_EQ(Steel().GetItemText(1, kFormulaColumn).str(), "6000") << "the formula follows the length";
    EXPECT_EQ(Text(fields[0]), "169.560") << "the figures follow";
}

TEST_F(GridTest, ANewKindTakesItsFirstSizeAndOffersTheSizes) {
    const CString kind = SectionKindName(12);
    Focus(Steel(), 1, kKindColumn);
    director.ApplyTipChoice(kind);
    EXPECT_EQ(Steel().GetItemText(1, kSizeColumn), DefaultSize(kind));
    // Without this check the comparison above would also pass if both texts were empty.
    EXPECT_FALSE(DefaultSize(kind).IsEmpty());
    ASSERT_TRUE(Tip().IsShown());
    // With the size filled in, the list has moved on from kinds to the sizes of the new kind, the
    // default one first.
    EXPECT_EQ(Tip().Names().front(), DefaultSize(kind));
    Type(Steel(), 1, kLengthColumn, "1000");
    // The weight depends on the catalogue, so the test asks just that it is no longer zero.
    EXPECT_NE(Steel().GetItemText(1, kSingleWeightColumn).str(), "0.000");
    EXPECT_TRUE(sink.Texts().empty()) << "a catalogue size is not asked about";
    // Another tree item hides the pop-ups of the grid it empties.
    Focus(Steel(), 1, kSizeColumn);
    ASSERT_TRUE(Tip().IsShown());
    Select(Item("1"));
    EXPECT_FALSE(Tip().IsShown());
}

TEST_F(GridTest, ALengthChangeOutsideTheCatalogueAsksFirst) {
    const long row = Steel().RowId(1);
    // XYZ is no size of this kind, so the weight cannot come from the catalogue, and a change of
    // length has to be confirmed.
    SetSection("2", "XYZ");
    const Texts before = ModelRow(row, PV_STEEL);
    // The answer is queued before the edit, because the message box is opened and answered inside
    // EditCell.
    sink.QueueAnswer(IDNO);
    Focus(Steel(), 1, kLengthColumn);
    // Called directly and not through Type, so the result of an edit that the user turns down is
    // not asserted.
    Steel().EditCell(1, kLengthColumn, "5000");
    // A find result of 0 means that the message begins with these words.
    EXPECT_EQ(sink.Texts().back().find("修改该参数后"), 0u);
    // The answer No puts back the length of a new row, and the stored row must be unchanged as
    // well.
    EXPECT_EQ(Steel().GetItemText(1, kLengthColumn).str(), "0.0");
    EXPECT_EQ(ModelRow(row, PV_STEEL), before);
}

// Only the formula and the length write each other; the count writes nothing else.
TEST_F(GridTest, OnlyFormulaAndLengthFollowEachOther) {
    const long row = Steel().RowId(1);
    // The formula is worked out: its value is the length, not the number it starts with.
    Type(Steel(), 1, kFormulaColumn, "2500+100");
    EXPECT_EQ(Steel().GetItemText(1, kLengthColumn).str(), "2600.0");
    // L has no value in a formula, so this cannot be worked out: a message names the text and the
    // length from the previous formula stays.
    Type(Steel(), 1, kFormulaColumn, "L*2");
    EXPECT_EQ(sink.Texts().back().find("长度计算式“L*2”无效"), 0u);
    EXPECT_EQ(Steel().GetItemText(1, kLengthColumn).str(), "2600.0") << "a formula that does not evaluate";
    const Texts before = ModelRow(row, PV_STEEL);
    Type(Steel(), 1, kCountColumn, "3");
    Texts after = ModelRow(row, PV_STEEL);
    EXPECT_EQ(after[6], "3");
    // The cells that may change are set back to their old texts, so the comparison of whole rows
    // below proves that no other cell was written.
    after[6] = before[6];
    after[8] = before[8];  // the total weight and area follow the count
    after[10] = before[10];
    EXPECT_EQ(after, before);
}

TEST_F(GridTest, MaterialsShowTheProjectSettingInBlackAndOthersInRed) {
    CString projectMaterial;
    CIFloorData::GetGJCZInfo("主梁", projectMaterial);
    // An empty project material would make the comparisons below say nothing.
    ASSERT_FALSE(projectMaterial.IsEmpty());
    EXPECT_EQ(Steel().GetItemText(1, kMaterialColumn), projectMaterial);
    EXPECT_EQ(Steel().GetItemFgColour(1, kMaterialColumn), CGjGrid::kBlack);
    Type(Steel(), 1, kMaterialColumn, "Q345");
    EXPECT_EQ(Steel().GetItemText(1, kMaterialColumn).str(), "Q345");
    EXPECT_EQ(Steel().GetItemFgColour(1, kMaterialColumn), CGjGrid::kRed);
    // Choosing the project setting shows the project's material by name, not the text of the
    // choice itself.
    Type(Steel(), 1, kMaterialColumn, kProjectSetting);
    EXPECT_EQ(Steel().GetItemText(1, kMaterialColumn), projectMaterial);
}

TEST_F(GridTest, AnchorAndPlainBoltRowsTakeTheirOwnCells) {
    CStringArray anchor;
    // The parameter picks the sort of row: 1 makes an anchor and 0 a plain bolt.
    anchor.Add("1");
    Bolt().New(anchor);
    CStringArray plain;
    plain.Add("0");
    Bolt().New(plain);
    ASSERT_EQ(Bolt().DataRowCount(), 2);
    EXPECT_EQ(Bolt().GetItemText(1, kBoltKindColumn).str(), "锚栓");
    EXPECT_EQ(Bolt().GetItemText(1, kBoltGradeColumn).str(), "");
    // The two sorts mirror each other: an anchor has a material but no grade, while a plain bolt
    // has a grade and its material cell is locked.
    EXPECT_FALSE(Bolt().IsCellEditable(1, kBoltGradeColumn));
    EXPECT_TRUE(Bolt().IsCellEditable(1, kBoltMaterialColumn));
    CString projectKind, projectGrade;
    CIFloorData::GetGJDJInfo(projectKind, projectGrade);
    EXPECT_EQ(Bolt().GetItemText(2, kBoltGradeColumn), projectGrade);
    EXPECT_EQ(Bolt().GetItemFgColour(2, kBoltGradeColumn), CGjGrid::kBlack);
    EXPECT_FALSE(Bolt().IsCellEditable(2, kBoltMaterialColumn));
    // Picks a grade that differs from the project's, whatever that is; the same grade could not
    // show the change to red.
    const char* grade = projectGrade == "8.8级" ? "10.9级" : "8.8级";
    Type(Bolt(), 2, kBoltGradeColumn, grade);
    // The store keeps the code of the grade as text, while the grid shows its name.
    EXPECT_EQ(ModelRow(Bolt().RowId(2), PV_BOLT)[3], std::to_string(BoltGradeCode(grade)));
    EXPECT_EQ(Bolt().GetItemFgColour(2, kBoltGradeColumn), CGjGrid::kRed);
    // Keys: Insert makes no row (the commands do), Delete asks to delete the focus row.
    Focus(Bolt(), 1, kBoltMaterialColumn);
    Bolt().SendMessage(WM_KEYDOWN, VK_INSERT, 0);
    EXPECT_EQ(Bolt().DataRowCount(), 2);
    // The deletion asks first, so the answer has to be waiting before the key is sent.
    sink.QueueAnswer(IDYES);
    Bolt().SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(sink.Texts().back(), "真的删除第“1”螺栓行吗?");
    ASSERT_EQ(Bolt().DataRowCount(), 1);
    EXPECT_EQ(Bolt().GetItemText(1, kBoltGradeColumn).str(), grade) << "the plain row is left, numbered 1";
    EXPECT_EQ(Bolt().GetItemText(1, 0).str(), "1");
}

// A text no row can hold is refused where it is typed, with a message naming it: the
// cell shows its old text again and the model row stays as it was. The bounds are taken.
TEST_F(GridTest, TextsARowCannotHoldAreRefusedAndTheRowStays) {
    const long steelRow = Steel().RowId(1);
    // A plate of known size, so that with the length 6000 the weight is 169.560 and a wrongly
    // accepted text would show in the figures.
    SetSection("29", "12*300");
    Type(Steel(), 1, kLengthColumn, "6000");
    CStringArray plain;
    plain.Add("0");
    Bolt().New(plain);
    Type(Bolt(), 1, kBoltCountColumn, "8");
    const long boltRow = Bolt().RowId(1);
    ASSERT_EQ(Steel().GetItemText(1, kSingleWeightColumn).str(), "169.560");
    const Texts steelBefore = ModelRow(steelRow, PV_STEEL);
    const Texts boltBefore = ModelRow(boltRow, PV_BOLT);
    const std::string figuresBefore = Text(fields[1]);

    struct Case {
        bool steel;
        int column;
        const char* text;
        const char* what;
    };
    // The limits differ by cell. A count is a whole number from 0 to 999999, so 1000000 is
    // refused. A steel length must be above 0 and may reach 1000000, while a bolt length may be 0.
    // A formula is judged by its result: -4800+200 gives -4600 and is refused. Hexadecimal,
    // infinite and unit-bearing texts are refused although they begin like numbers or could be
    // parsed as such.
    const Case refused[] = {
        {true, kCountColumn, "-2", "数量"},
        {true, kCountColumn, "2.5", "数量"},
        {true, kCountColumn, "abc", "数量"},
        {true, kCountColumn, "1000000", "数量"},
        {true, kCountColumn, "", "数量"},
        {true, kLengthColumn, "-4800", "长度"},
        {true, kLengthColumn, "abc", "长度"},
        {true, kLengthColumn, "1e12", "长度"},
        {true, kLengthColumn, "0", "长度"},
        {true, kLengthColumn, "inf", "长度"},
        {true, kLengthColumn, "0x10", "长度"},
        {true, kLengthColumn, "6000mm", "长度"},
        {true, kFormulaColumn, "-4800+200", "长度计算式"},
        {true, kFormulaColumn, "1e12", "长度计算式"},
        {false, kBoltLengthColumn, "-30", "长度"},
        {false, kBoltLengthColumn, "abc", "长度"},
        {false, kBoltLengthColumn, "1e12", "长度"},
        {false, kBoltCountColumn, "-8", "数量"},
        {false, kBoltCountColumn, "8.5", "数量"},
    };
    for (const Case& c : refused) {
        CGjGrid& grid = c.steel ? Steel() : Bolt();
        const std::string shown = grid.GetItemText(1, c.column).str();
        // Counted before each edit, so a text that gives no message, or two, is noticed.
        const std::size_t messages = sink.Texts().size();
        Type(grid, 1, c.column, c.text);
        ASSERT_EQ(sink.Texts().size(), messages + 1) << c.text;
        // Searching backwards from position 0 checks that the message starts with the name of the
        // cell and the refused text, such as 数量“-2”无效：.
        EXPECT_EQ(sink.Texts().back().rfind(std::string(c.what) + "“" + c.text + "”无效：", 0), 0u)
            << sink.Texts().back();
        EXPECT_EQ(grid.GetItemText(1, c.column).str(), shown) << c.text;
    }
    // Compared once after all cases, so a single wrong write by any of them would show here.
    EXPECT_EQ(ModelRow(steelRow, PV_STEEL), steelBefore);
    EXPECT_EQ(ModelRow(boltRow, PV_BOLT), boltBefore);
    EXPECT_EQ(Text(fields[1]), figuresBefore) << "the total weight under the tree";

    // A plate's width from the parameter grid is a dimension too.
    Focus(Steel(), 1, kSizeColumn);
    IGridEntry* entry = director.ParamInput();
    ASSERT_NE(entry, nullptr);
    // The parameter grid itself takes the negative value; the check comes when the director
    // applies it, and the message then names the parameter B.
    ASSERT_TRUE(entry->SetValue("B", "-300"));
    director.ApplyParamInput();
    EXPECT_EQ(sink.Texts().back(), "B“-300”无效：须为大于0、不超过1000000的数（毫米）！");
    EXPECT_EQ(ModelRow(steelRow, PV_STEEL), steelBefore);

    const std::size_t messages = sink.Texts().size();
    // These are the accepted ends of the ranges. Where a cell is typed twice the last value
    // counts, so the store is expected to hold 999999 and 1000000.
    Type(Steel(), 1, kCountColumn, "0");
    Type(Steel(), 1, kCountColumn, "999999");
    Type(Steel(), 1, kLengthColumn, "1000000");
    Type(Bolt(), 1, kBoltLengthColumn, "0");
    Type(Bolt(), 1, kBoltLengthColumn, "1000000");
    Type(Bolt(), 1, kBoltCountColumn, "0");
    EXPECT_EQ(sink.Texts().size(), messages) << "the bounds are taken";
    EXPECT_EQ(ModelRow(steelRow, PV_STEEL)[kCountColumn], "999999");
    // A length is stored with one decimal, a count without any.
    EXPECT_EQ(ModelRow(steelRow, PV_STEEL)[kLengthColumn], "1000000.0");
    EXPECT_EQ(ModelRow(boltRow, PV_BOLT)[kBoltLengthColumn], "1000000.0");
    EXPECT_EQ(ModelRow(boltRow, PV_BOLT)[kBoltCountColumn], "0");
}

TEST_F(GridTest, RowsMoveDuplicateAndDelete) {
    // The formulas 1000 and 2000 mark the rows, so the order can be read from one column.
    Type(Steel(), 1, kFormulaColumn, "1000");
    Steel().New();
    Type(Steel(), 2, kFormulaColumn, "2000");
    Focus(Steel(), 1, kFormulaColumn);
    EXPECT_FALSE(director.CtrlMoveUp(&Steel())) << "the first row cannot move up";
    EXPECT_TRUE(director.CtrlMoveDown(&Steel()));
    EXPECT_EQ(Steel().GetItemText(1, kFormulaColumn).str(), "2000");
    EXPECT_EQ(Steel().GetItemText(2, kFormulaColumn).str(), "1000");
    // The focus goes along with the moved row and keeps its column, so a second move would act on
    // the same row.
    EXPECT_EQ(Steel().GetFocusCell(), CCellID(2, kFormulaColumn));
    EXPECT_FALSE(director.CtrlMoveDown(&Steel())) << "the last row cannot move down";

    EXPECT_TRUE(director.CtrlCopy(&Steel()));
    ASSERT_EQ(Steel().DataRowCount(), 3);
    // The row with the focus is the one duplicated, and the copy goes to the end, not next to its
    // source.
    EXPECT_EQ(Steel().GetItemText(3, kFormulaColumn).str(), "1000");
    EXPECT_EQ(Steel().GetItemText(3, 0).str(), "3");

    Focus(Steel(), 1, kFormulaColumn);
    sink.QueueAnswer(IDYES);
    // Removes the row marked 2000, which the move had brought to the top; both rows left are
    // marked 1000.
    EXPECT_TRUE(director.CtrlDel(&Steel()));
    EXPECT_EQ(sink.Texts().back(), "真的删除第“1”型钢行吗?");
    ASSERT_EQ(Steel().DataRowCount(), 2);
    EXPECT_EQ(Steel().GetItemText(1, 0).str(), "1") << "rows are numbered again";
    // The focus stays in row 1, which is now the row that followed the deleted one.
    EXPECT_EQ(Steel().GetFocusCell(), CCellID(1, kFormulaColumn));
    // A range over two rows deletes both with one question, worded for several rows and without a
    // number.
    Steel().SetSelectedRange(1, 1, 2, 1);
    sink.QueueAnswer(IDYES);
    EXPECT_TRUE(director.CtrlDel(&Steel()));
    EXPECT_EQ(sink.Texts().back(), "真的删除所选择的多个型钢吗?");
    EXPECT_EQ(Steel().DataRowCount(), 0);
    // The rows must be gone from the store as well as from the grid.
    EXPECT_TRUE(ModelRow(component_, PV_STEEL).empty());
    EXPECT_TRUE(director.CtrlDel(&Steel())) << "an empty grid deletes nothing";
}

}  // namespace
}  // namespace memberbrowser::test
