// Grid rows: their texts, edits and the texts handed out and back in.

#include "model_fixture.h"

namespace pv::test {
namespace {

class RowsTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        CStringArray rows;
        CFaceUser::GetTreeStrAryByFloor1(&rows);
        component_ = CFaceUser::TreeNew(atol(rows[14]), PV_USERCOM);
        ASSERT_GT(component_, 0);
    }
    static std::vector<std::string> Texts(long id, PVComType kind) {
        CStringArray out;
        CFaceUser::GetGjStrAry(id, kind, &out);
        std::vector<std::string> texts;
        for (const CString& text : out) texts.emplace_back(text.GetString());
        return texts;
    }
    long component_ = -1;
};

TEST_F(RowsTest, NewGridRowsShowTheirDefaults) {
    const long steel = CFaceUser::GridNew(component_, PV_STEEL);
    const long bolt = CFaceUser::GridNew(component_, PV_BOLT);
    const std::string s = std::to_string(steel);
    const std::string b = std::to_string(bolt);
    EXPECT_EQ(Texts(component_, PV_STEEL),
              (std::vector<std::string>{s, "0", "", "6", "", "0.0", "1", "0.000", "0.000", "0.000", "0.000", "", "0"}));
    EXPECT_EQ(Texts(component_, PV_BOLT), (std::vector<std::string>{b, "6", "6", "9", "20.0", "0.0", "0", "", "0"}));
    const long sheet = CFaceUser::GridNew1(component_, PV_STEEL);
    CFaceUser::ClearGjOfCom(component_, PV_STEEL, -1);
    EXPECT_TRUE(Texts(component_, PV_STEEL).empty());
    EXPECT_EQ(CFaceUser::GetUserObjCount(sheet), -1);
}

// A grid edit answers whether it changed the row; a number that is not finite, and a
// negative length or count, change nothing.
TEST_F(RowsTest, GridChangeAnswersWhetherTheRowChanged) {
    const long steel = CFaceUser::GridNew(component_, PV_STEEL);
    const long bolt = CFaceUser::GridNew(component_, PV_BOLT);
    struct Case {
        long row;
        long column;
        const char* text;
        bool changed;
    };
    const Case cases[] = {
        {steel, 2, "HN300*150", true},
        {steel, 2, "HN300*150", false},
        {steel, 3, "随工程设置", false},
        {steel, 6, "3", true},
        {steel, 7, "12.5", true},
        {steel, 8, "99", false},
        {steel, 10, "99", false},
        {steel, 12, "x", false},
        {bolt, 2, "随工程设置", false},
        {bolt, 4, "20", false},
        {bolt, 4, "24", true},
        {bolt, 6, "8", true},
        {bolt, 7, "anchor", true},
        {bolt, 8, "x", false},
        // Numbers a file cannot carry are refused where they are typed.
        {steel, 7, "nan", false},
        {steel, 7, "1e999", false},
        {steel, 5, "inf", false},
        {bolt, 4, "nan", false},
        {bolt, 5, "-inf", false},
        // Neither are negative lengths and counts, whose weights would go into the bills.
        {steel, 5, "-4800", false},
        {steel, 6, "-2", false},
        {bolt, 5, "-30", false},
        {bolt, 6, "-8", false},
        // Nor counts past the six digits a count field takes.
        {steel, 6, "1000000", false},
        {bolt, 6, "1000000", false},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        EXPECT_EQ(CFaceUser::GridChange(c.row, c.column, text), c.changed) << c.row << "/" << c.column;
    }
    const auto steelTexts = Texts(component_, PV_STEEL);
    EXPECT_EQ(steelTexts[6], "3");
    EXPECT_EQ(steelTexts[8], "37.500");  // the total: count × single weight
    EXPECT_DOUBLE_EQ(CFaceUser::GetSingleWeight(component_), 3 * 12.5);
    EXPECT_EQ(CFaceUser::GetWeightFormulal(component_), "37.500");
    const auto boltTexts = Texts(component_, PV_BOLT);
    EXPECT_EQ(boltTexts[4], "24.0");
    EXPECT_EQ(boltTexts[6], "8");
    EXPECT_EQ(CFaceUser::GetUserObjCount(bolt), 1);  // the bolt number is not the piece count
}

// The weights roll up through the counts in doubles: a folder of 999 999 holding a
// component of 3 000 with one plate of 6.28 kg weighs 18 839 981 160 kg, far past the
// 32 bits the product of the two counts would wrap in.
TEST_F(RowsTest, WeightsRollUpThroughCountsPastThirtyTwoBits) {
    CStringArray rows;
    CFaceUser::GetTreeStrAryByFloor1(&rows);
    const long folder = CFaceUser::TreeNew(atol(rows[14]), PV_FOLDER);
    ASSERT_GT(folder, 0);
    const long component = CFaceUser::TreeNew(folder, PV_USERCOM);
    ASSERT_GT(component, 0);
    CString weight = "6.28";
    ASSERT_TRUE(CFaceUser::GridChange(CFaceUser::GridNew(component, PV_STEEL), 7, weight));
    CFaceUser::SetUserObjCount(component, 3000);
    CFaceUser::SetUserObjCount(folder, 999999);
    EXPECT_DOUBLE_EQ(CFaceUser::GetSingleWeight(folder), 3000 * 6.28);
    EXPECT_EQ(CFaceUser::GetWeightFormulal(folder), "18839981160.000");
    // Past the six digits of a count field, or below 0, a count is not taken.
    CFaceUser::SetUserObjCount(folder, 1000000);
    CFaceUser::SetUserObjCount(component, -1);
    EXPECT_EQ(CFaceUser::GetUserObjCount(folder), 999999);
    EXPECT_EQ(CFaceUser::GetUserObjCount(component), 3000);
}

TEST_F(RowsTest, RowsMoveOnlyAmongRowsOfTheirKind) {
    const long bolt = CFaceUser::GridNew(component_, PV_BOLT);
    const long steel1 = CFaceUser::GridNew(component_, PV_STEEL);
    const long steel2 = CFaceUser::GridNew(component_, PV_STEEL);
    EXPECT_FALSE(CFaceUser::MoveUp(bolt));  // after grouping a steel row is above it
    EXPECT_TRUE(CFaceUser::MoveUp(steel2));
    EXPECT_FALSE(CFaceUser::MoveUp(steel2));
    EXPECT_FALSE(CFaceUser::MoveDown(bolt));
    CDWordArray ids;
    CFaceUser::GetSteelIDAry(component_, ids);
    ASSERT_EQ(ids.GetSize(), 2);
    EXPECT_EQ(static_cast<long>(ids[0]), steel2);
    EXPECT_EQ(static_cast<long>(ids[1]), steel1);
}

TEST_F(RowsTest, WizardRowsIncludingCalculationItemsReachHandEnteredComponents) {
    CStringArray steel, bolts, calc;
    for (const char* text :
         {"钢板", "10*200", "1000", "Q345", "2", "plate", "钢板", "8*100", "500", "Q999", "1", "rib", "left over"})
        steel.Add(text);
    for (const char* text : {"高强度大六角头", "10.9级", "20", "60", "8", "M20"}) bolts.Add(text);
    AddCalcTexts(calc, "刷漆", 4.5, "paint remark");
    const int id = CreateWizard("wizard", &steel, &bolts, &calc);
    ASSERT_GT(id, 0);
    const auto steelTexts = Texts(id, PV_STEEL);
    ASSERT_EQ(steelTexts.size(), 26u);
    EXPECT_EQ(steelTexts[1], "29");
    EXPECT_EQ(steelTexts[3], "3");
    EXPECT_EQ(steelTexts[16], "6");  // an unknown grade
    EXPECT_EQ(steelTexts[12], "1");  // the wizard's tag
    EXPECT_NEAR(CFaceUser::GetSingleWeight(id), 2 * 15.7 + 8 * 100 * 500 * 7.85e-6, 1e-9);
    EXPECT_EQ(Texts(id, PV_BOLT)[2], "3");
    // The calculation item is kept, remark included.
    CObArray children;
    FindNode(id)->GetChildren(children);
    const MEMBERMODEL::ICalItemRes* item = nullptr;
    for (CObject* child : children)
        if (auto* found = dynamic_cast<MEMBERMODEL::ICalItemRes*>(child)) item = found;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetCalItem(), "刷漆");
    EXPECT_EQ(dynamic_cast<const MEMBERMODEL::IObBase*>(item)->GetName(), "paint remark");
}

// Copies of a calculated component and of its rows are rows of their own: an edit of
// one leaves the other as it was, and a copy keeps its texts when its source is gone.
TEST_F(RowsTest, CopiedRowsStandApartFromTheirSources) {
    CStringArray steel, bolts, calc;
    AddSteelTexts(steel, 1, "HN300*150", 6000, 221.5, 1, "主材");
    AddBoltTexts(bolts, 20, 4, "螺栓");
    AddCalcTexts(calc, "重量", 221.5, "item remark");
    const int beam = CreateBeam("2A", &steel, &bolts, &calc);
    ASSERT_GT(beam, 0);
    const auto rowTexts = [](long component) {
        CStringArray s, b, c;
        EXPECT_TRUE(CFaceUser::GetPicComponent(component, &s, &b, &c));
        std::vector<std::string> texts;
        for (const CStringArray* list : {&s, &b, &c})
            for (const CString& text : *list) texts.emplace_back(text.GetString());
        return texts;
    };
    const std::vector<std::string> filed = rowTexts(beam);
    ASSERT_EQ(filed.size(), 15u + 11 + 11);
    EXPECT_EQ(filed[12], "Q235B");
    EXPECT_EQ(filed[15 + 8], "螺栓");
    EXPECT_EQ(filed[26 + 6], "钢结构\\梁\\主梁\\GL-1");

    // The component copied beside itself, the source then edited and deleted.
    const long type = FindNode(beam)->GetParentItem()->GetID();
    ASSERT_TRUE(CFaceUser::TreeCopy(beam, type, nullptr));
    CObArray components;
    FindNode(type)->GetChildren(components);
    ASSERT_EQ(components.GetSize(), 2);
    const long copy = dynamic_cast<MEMBERMODEL::IObBase*>(components[1])->GetID();
    ASSERT_NE(copy, beam);
    CDWordArray rows;
    CFaceUser::GetSteelIDAry(beam, rows);
    ASSERT_EQ(rows.GetSize(), 1);
    CString name = "改名";
    ASSERT_TRUE(CFaceUser::GridChange(static_cast<long>(rows[0]), 11, name));
    EXPECT_NE(rowTexts(beam), filed);
    ASSERT_TRUE(CFaceUser::TreeDel(beam));
    EXPECT_EQ(rowTexts(copy), filed);

    // A row copied in the grid, the copy edited.
    rows.RemoveAll();
    CFaceUser::GetSteelIDAry(copy, rows);
    ASSERT_EQ(rows.GetSize(), 1);
    const int rowCopy = CFaceUser::GridCopy(static_cast<long>(rows[0]));
    ASSERT_GT(rowCopy, 0);
    CString size = "HN400*200";
    ASSERT_TRUE(CFaceUser::GridChange(rowCopy, 2, size));
    const std::vector<std::string> both = rowTexts(copy);
    ASSERT_EQ(both.size(), filed.size() + 15);
    EXPECT_EQ(std::vector<std::string>(both.begin(), both.begin() + 15),
              std::vector<std::string>(filed.begin(), filed.begin() + 15));
    EXPECT_EQ(both[15 + 1], "HN400*200");
    // The rest as the source row's, the tag (the grid's copy is the user's) aside.
    EXPECT_EQ(std::vector<std::string>(both.begin() + 15 + 2, both.begin() + 15 + 13),
              std::vector<std::string>(filed.begin() + 2, filed.begin() + 13));
    EXPECT_EQ(both[15 + 13], "0");
}

// Rules write a bolt's diameter as its name ("M20"); the row keeps the number.
TEST_F(RowsTest, WizardBoltDiametersAreReadPastTheirLetter) {
    const std::pair<const char*, const char*> cases[] = {
        {"M20", "20.0"}, {"m16", "16.0"}, {" M24", "24.0"}, {"22", "22.0"}, {"", "0.0"}, {"MM8", "0.0"},
    };
    for (const auto& [written, kept] : cases) {
        CStringArray bolts;
        for (const char* text : {"扭剪型高强度螺栓", "10.9级", written, "60", "2", ""}) bolts.Add(text);
        const int id = CreateWizard("bolted", nullptr, &bolts);
        ASSERT_GT(id, 0);
        EXPECT_EQ(Texts(id, PV_BOLT)[4], kept) << written;
    }
}

}  // namespace
}  // namespace pv::test
