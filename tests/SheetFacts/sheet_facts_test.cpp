// The four bills of a small project: a welded column GZ1 on floor "1" with its
// column base ZJ1 (a base plate, four anchor bolts with washers and a group of four
// bolts) filed under it, as the calculation hands them over.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "SheetFacts/SheetFacts.h"
#include "bill_texts.h"
#include "model_fixture.h"
#include "win32/codepage.h"

namespace pv::test {
namespace {

CString Exact(double value) {
    CString text;
    text.Format("%.17g", value);
    return text;
}

// A plate row (section kind 29, grade Q235) as the calculation hands it over.
void AddPlate(CStringArray& texts, const char* size, double length, double weight, double area, int count,
              int grade = 1, const char* name = "钢板") {
    const CString values[] = {"29",
                              size,
                              Exact(grade),
                              Exact(length),
                              Exact(length),
                              Exact(weight),
                              Exact(area),
                              Exact(count),
                              Exact(weight * count),
                              Exact(area * count),
                              name,
                              "MATNAME",
                              name,
                              "BAK",
                              ""};
    for (const CString& value : values) texts.Add(value);
}

void AddBolt(CStringArray& texts, int material, int kind, int grade, double diameter, int count) {
    const CString values[] = {
        Exact(material), Exact(kind), Exact(grade), Exact(diameter), "60", Exact(count), "", "MATNAME", "", "BAK", ""};
    for (const CString& value : values) texts.Add(value);
}

void AddExposed(CStringArray& texts, const char* handle, double area) {
    const CString values[] = {handle, "外露面积", "m2", Exact(area), Exact(area), "1", "", "", "", "BAK", ""};
    for (const CString& value : values) texts.Add(value);
}

int CreateComponent(const char* attPath, const char* handle, const char* position, const char* mainHandle,
                    const char* size, CStringArray* steel, CStringArray* bolts, CStringArray* calc) {
    CStringArray keys;
    keys.Add("SECTYPE");
    keys.Add("2");
    keys.Add("SECSIZE");
    keys.Add(size);
    return CFaceUser::CreatePicComponent("1", attPath, handle, position, mainHandle, &keys, nullptr, nullptr, steel,
                                         bolts, calc);
}

int CreateColumn(const char* handle, const char* position) {
    CStringArray steel;
    // Flanges and web of H200*200*8*12, 6000 long: 292.397 kg.
    AddPlate(steel, "12*200", 6000, 200 * 12 * 6000 * 7.85e-6, 2.4, 2, 6, "翼缘");
    AddPlate(steel, "8*176", 6000, 176 * 8 * 6000 * 7.85e-6, 2.112, 1, 6, "腹板");
    CStringArray calc;
    AddExposed(calc, handle, 4.5);
    return CreateComponent("钢结构\\柱\\钢柱\\GZ1", handle, position, "", "H200*200*8*12", &steel, nullptr, &calc);
}

int CreateColumnBase(const char* handle, const char* columnHandle) {
    CStringArray steel;
    AddPlate(steel, "20*400", 400, 400 * 400 * 20 * 7.85e-6, 0.32, 1);
    AddPlate(steel, "6*70", 70, 70 * 70 * 6 * 7.85e-6, 0.0098, 4);
    CStringArray bolts;
    for (int i = 0; i < 4; ++i) AddBolt(bolts, 1, 5, 9, 24, 1);
    AddBolt(bolts, 6, 6, 9, 20, 4);
    CStringArray calc;
    AddExposed(calc, handle, 0.5);
    return CreateComponent("钢结构\\框架节点\\柱脚节点\\ZJ1", handle, "A-1", columnHandle, "", &steel, &bolts, &calc);
}

class SheetFactsBills : public ModelTest {
protected:
    void TearDown() override {
        ISheetFacts::Close();
        ModelTest::TearDown();
    }
    void Open() {
        ASSERT_TRUE(CFaceUser::WriteResultFile());
        CFaceUser::Clear();
        ISheetFacts::Open(projectDir_);
    }
};

Texts TreeTexts(void (*list)(CStringArray&)) {
    CStringArray out;
    list(out);
    Texts texts;
    for (const CString& text : out) texts.push_back(text.str());
    return texts;
}

TEST_F(SheetFactsBills, AColumnWithItsBaseBillsEveryPart) {
    std::ofstream(std::string(projectDir_.GetString()) + "/czsz.ini")
        << pv::codepage::Utf8ToGbk("[材质设置]\n钢柱=Q345\n锚栓=Q235\n");
    ASSERT_GT(CreateColumn("h1", "A-1"), 0);
    ASSERT_GT(CreateColumnBase("n1", "h1"), 0);
    Open();

    EXPECT_EQ(SwlRows(), (std::vector<Texts>{
                             {"1层", "GZ1", "重量", "292.397+26.043", "318.440", "1", "h1"},
                             {"1层", "GZ1", "外表面积", "6.912+0.359", "7.271", "1", "h1"},
                             {"1层", "GZ1", "外露面积", "4.5 + 0.5", "5.000", "1", "h1"},
                         }));
    // Flanges and web take the column kind's material from the project's settings.
    EXPECT_EQ(GchzRows(), (std::vector<Texts>{{"Q235", "钢板", "6*70", "0.923"},
                                              {"Q235", "钢板", "20*400", "25.120"},
                                              {"Q345", "钢板", "8*176", "66.317"},
                                              {"Q345", "钢板", "12*200", "226.080"}}));
    const auto detail = GjclRows();
    ASSERT_EQ(detail.size(), 4u);
    // The column's own rows first, then its base's.
    EXPECT_EQ(detail[0][6], "h1");
    EXPECT_EQ(detail[1][6], "h1");
    EXPECT_EQ(detail[2], (Texts{"GZ1", "钢板", "Q235", "6*70", "0.923", "h1", "n1"}));
    EXPECT_EQ(detail[3][6], "n1");

    const Texts anchor{"柱", "钢柱", "M24", "锚栓", "", "Q235", "1"};
    EXPECT_EQ(LslmRows(),
              (std::vector<Texts>{
                  {"柱", "钢柱", "M20", "扭剪型高强度螺栓", "10.9级", "", "4"}, anchor, anchor, anchor, anchor}));
    EXPECT_EQ(TreeTexts(ISheetFacts::GetTreeItemStrSWL), (Texts{"楼层", "1层", "大构件类", "柱", "钢柱"}));
}

// The bills' records read their long texts where the bills keep them: a record copied
// out of a bill must hold its own, which outlive the bills.
TEST_F(SheetFactsBills, ARecordCopiedOutOfTheBillsKeepsItsTexts) {
    ASSERT_GT(CreateColumn("h1", "A-1"), 0);
    ASSERT_GT(CreateColumnBase("n1", "h1"), 0);
    Open();
    CTypedPtrArray<CObArray, CRecord_GJCL*> detail;
    ISheetFacts::GetDataForGJCL(detail);
    CTypedPtrArray<CObArray, CRecord_LSLM*> bolts;
    ISheetFacts::GetDataForLSLM(bolts);
    ASSERT_FALSE(detail.IsEmpty());
    ASSERT_FALSE(bolts.IsEmpty());
    const CRecord_GJCL part = *detail[0];
    CRecord_LSLM bolt;
    bolt = *bolts[0];
    const std::string partName = detail[0]->m_strPartName.str();
    const std::string comSize = detail[0]->m_strComSize.str();
    ISheetFacts::Close();
    ISheetFacts::Open(projectDir_);
    ISheetFacts::Close();
    EXPECT_EQ(part.m_strPartName.str(), partName);
    EXPECT_EQ(part.m_strComSize.str(), comSize);
    EXPECT_EQ(bolt.m_strBoltKind.str(), "扭剪型高强度螺栓");
}

TEST_F(SheetFactsBills, IdenticalColumnsAreCountedOnOneRecord) {
    // Without material settings the columns' "OtherMat" plates are Q235.
    std::remove((std::string(projectDir_.GetString()) + "/czsz.ini").c_str());
    ASSERT_GT(CreateColumn("h1", "A-1"), 0);
    ASSERT_GT(CreateColumn("h2", "A-1"), 0);
    ASSERT_GT(CreateColumn("h3", "A-2"), 0);
    Open();
    EXPECT_EQ(GchzRows(),
              (std::vector<Texts>{{"Q235", "钢板", "8*176", "198.951"}, {"Q235", "钢板", "12*200", "678.240"}}));
    const auto summary = SwlRows();
    ASSERT_EQ(summary.size(), 9u);
    EXPECT_EQ(summary[0], (Texts{"1层", "GZ1", "重量", "292.397", "292.397", "2", "h1$h2"}));
    EXPECT_EQ(summary[1][5], "0");
    // An equal column at another position is a record of its own: a counted record's
    // position is true for every column it counts.
    EXPECT_EQ(summary[2], (Texts{"1层", "GZ1", "重量", "292.397", "292.397", "1", "h3"}));

    // Opening again gives the same records, not twice as many.
    ISheetFacts::Open(projectDir_);
    EXPECT_EQ(SwlRows(), summary);
}

TEST_F(SheetFactsBills, ARowAddedByHandToAColumnIsASinglePiece) {
    const int column = CreateColumn("h1", "A-1");
    ASSERT_GT(column, 0);
    const long row = CFaceUser::GridNew(column, PV_STEEL);
    CString weight = "5";
    CFaceUser::GridChange(row, 7, weight);
    Open();
    CTypedPtrArray<CObArray, CRecord_GJCL*> detail;
    ISheetFacts::GetDataForGJCL(detail);
    std::vector<bool> single;
    for (const CRecord_GJCL* record : detail) single.push_back(record->m_bSinglePiece);
    // The calculated flanges and web, and the row added in the grid.
    std::sort(single.begin(), single.end());
    EXPECT_EQ(single, (std::vector<bool>{false, false, true}));
}

TEST_F(SheetFactsBills, PlatesAreLeftOutOfTheMaterialDetailTree) {
    // A roof sheet entered by hand in the user's folders 板 and 屋面板 of floor "1".
    CStringArray rows;
    CFaceUser::GetTreeStrAryByFloor1(&rows);
    const long sheets = CFaceUser::TreeNew(atol(rows[14]), PV_FOLDER);
    ASSERT_TRUE(CFaceUser::TreeReName(sheets, "板"));
    const long roof = CFaceUser::TreeNew(sheets, PV_FOLDER);
    ASSERT_TRUE(CFaceUser::TreeReName(roof, "屋面板"));
    CStringArray steel;
    for (const char* text : {"钢板", "0.5*1000", "6000", "Q235", "1", ""}) steel.Add(text);
    CString name = "WB1";
    ASSERT_GT(CFaceUser::CreateWizCom(name, nullptr, &steel, nullptr, nullptr, roof), 0);
    ASSERT_GT(CreateColumn("h1", "A-1"), 0);
    Open();
    EXPECT_EQ(TreeTexts(ISheetFacts::GetTreeItemStrGJCL), (Texts{"楼层", "1层", "大构件类", "柱", "钢柱"}));
    // The hand-entered sheet is booked by the component method: never a single piece.
    CTypedPtrArray<CObArray, CRecord_GJCL*> detail;
    ISheetFacts::GetDataForGJCL(detail);
    ASSERT_EQ(detail.GetSize(), 3);
    EXPECT_EQ(detail[2]->m_strLargeClass, "板");
    EXPECT_FALSE(detail[2]->m_bSinglePiece);
    const Texts swlTree = TreeTexts(ISheetFacts::GetTreeItemStrSWL);
    EXPECT_NE(std::find(swlTree.begin(), swlTree.end(), "板"), swlTree.end());
}

}  // namespace
}  // namespace pv::test
