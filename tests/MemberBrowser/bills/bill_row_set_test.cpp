/*
 * Checks the way from a selection of components to the rows of the four bills. The selection names
 * components by id, the fake source answers for their data, and CBillRowSet gathers quantity,
 * steel summary, material and bolt rows from both. SetSelection has to come before Gather, and the
 * rows belong to the set, so a test keeps the set alive while it reads them. One test goes on
 * through the fill functions to the finished bills, while the others look at the gathered rows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bill_fill.h"
#include "bill_row_set.h"
#include "fake_bill_source.h"
#include "recording_report.h"

namespace memberbrowser::bills {
namespace {

using testing::Append;
using testing::BoltRow;
using testing::FakeBillSource;
using testing::FakeComponent;
using testing::GraphicSteelRow;
using testing::GridSteelRow;
using testing::RecordingReport;

constexpr const char* kPlateKind = "29";  // 钢板
constexpr const char* kOtherMaterial = "6";

// Adds one component to the selection as six texts in a flat array: floor, large kind, small kind,
// name, id and multiplier. Their order is what the row set reads by, and a further call adds the
// next component behind them.
void Select(CStringArray& selection, const char* floor, const char* large, const char* small, const char* name, long id,
            int multiplier) {
    for (const char* text : {floor, large, small, name}) selection.Add(text);
    CString number;
    number.Format("%ld", id);
    selection.Add(number);
    number.Format("%d", multiplier);
    selection.Add(number);
}

// GZ1: a hand-entered steel column, two pieces of 150.5 kg and 3.25 m2, one plate row.
FakeComponent Gz1() {
    // This describes a single piece. The "two pieces" come from the multiplier of 2 in the test
    // that uses it, not from the component.
    FakeComponent gz1;
    gz1.positions = {"GZ1"};
    gz1.singleWeight = 150.5;
    gz1.singleArea = 3.25;
    gz1.weightFormula = "W";
    gz1.areaFormula = "A";
    // The weight and the area are those of one piece. The material is left to the source, which
    // has it by kind.
    gz1.steel = GridSteelRow(kPlateKind, "12*300", kOtherMaterial, "6000", "300", "10");
    return gz1;
}

class MemberBillRows : public ::testing::Test {
protected:
    // The material for steel of this kind that does not name its own: the plate of Gz1 becomes
    // Q345 through it.
    void SetUp() override { source.materials["钢柱"] = "Q345"; }

    // The rows of the selection, gathered.
    std::unique_ptr<CBillRowSet> Gathered() {
        // The rows handed out are the set's own, so callers hold on to the returned pointer for as
        // long as they use them.
        auto rows = std::make_unique<CBillRowSet>(source);
        rows->SetSelection(selection);
        rows->Gather();
        return rows;
    }

    FakeBillSource source;
    CStringArray selection;
};

// Gathering must also work with nothing selected and leave the four lists empty.
TEST_F(MemberBillRows, AnEmptySelectionGivesNoRows) {
    const auto gathered = Gathered();
    const CBillRowSet& rows = *gathered;
    EXPECT_TRUE(rows.QuantityRows().empty());
    EXPECT_TRUE(rows.SteelSummaryRows().empty());
    EXPECT_TRUE(rows.MaterialRows().empty());
    EXPECT_TRUE(rows.BoltRows().empty());
}

TEST_F(MemberBillRows, NodeBillOfAHandEnteredColumnWithTwoPieces) {
    source.components[7] = Gz1();
    // Id 7 is the key in source.components, and 2 is the multiplier.
    Select(selection, "1", "柱", "钢柱", "GZ1", 7, 2);
    const auto gathered = Gathered();
    const CBillRowSet& rows = *gathered;

    RecordingReport quantities;
    FillQuantitySummary(quantities, "P", rows.QuantityRows(), true);
    // The field values expected in the weight row and the area row. The multiplier gives 150.5 * 2
    // = 301.000 and 3.25 * 2 = 6.500. Small kinds are indented by one blank, names and items by
    // two. Numbering comes from the fill function, as the gathered rows do not have it yet.
    const struct {
        const char* field;
        const char* weightRow;
        const char* areaRow;
    } quantityFields[] = {
        {"Floor", "1层", "1层"},         {"MainCom", "柱", "柱"},
        {"Detail", " 钢柱", " 钢柱"},    {"Unit", "kg", "m2"},
        {"AttrName", "  GZ1", "  GZ1"},  {"FormBak", "  重量", "  外表面积"},
        {"FloorNum", "1", "1"},          {"MainComNum", "1.1", "1.1"},
        {"DetailNum", "1.1.1", "1.1.1"}, {"FormbakNum", "项目一", "项目二"},
        {"Formula", "W*2", "A*2"},       {"Quantity", "301.000", "6.500"},
    };
    ASSERT_EQ(quantities.records.size(), 2u);
    for (const auto& f : quantityFields) {
        EXPECT_EQ(quantities.records[0].Text(f.field), f.weightRow) << f.field;
        EXPECT_EQ(quantities.records[1].Text(f.field), f.areaRow) << f.field;
    }

    RecordingReport summary;
    FillSteelSummary(summary, "P", rows.SteelSummaryRows());
    // The component has one steel row, so there is one summary row, weighing 300 * 2 = 600.
    ASSERT_EQ(summary.records.size(), 1u);
    EXPECT_EQ(summary.records[0].Text("Name"), "钢板");
    EXPECT_EQ(summary.records[0].Text("Spec"), "12*300");
    EXPECT_EQ(summary.records[0].Text("Material"), "Q345");
    EXPECT_EQ(summary.records[0].Text("Unit"), "kg");
    EXPECT_DOUBLE_EQ(summary.records[0].Number("Quantity"), 600);

    RecordingReport materials;
    FillMaterialDetail(materials, "P", rows.MaterialRows(), true, MaterialBill::Components);
    ASSERT_EQ(materials.records.size(), 1u);
    const auto& material = materials.records[0];
    EXPECT_EQ(material.Text("Material"), "Q345");
    EXPECT_EQ(material.Text("BanName"), "钢板");
    // A hand-entered component has no handle from a drawing; its id stands in for one.
    EXPECT_EQ(material.Text("Handle"), "7");
    EXPECT_EQ(material.Text("Number"), "1.1");
    EXPECT_EQ(material.Text("PNumber"), "1");
    // The remark has no piece count although two pieces are billed: the multiplier is already in
    // the weight and area, and the row's count is 1.
    EXPECT_EQ(material.Text("Beizhu"), "#");
    EXPECT_DOUBLE_EQ(material.Number("Weight"), 600);
    EXPECT_DOUBLE_EQ(material.Number("Area"), 20);
    // The multiplier scales weight and area but not the length.
    EXPECT_DOUBLE_EQ(material.Number("Length"), 6000);
}

TEST_F(MemberBillRows, TheMultiplierScalesFormulasAndQuantities) {
    const struct {
        int multiplier;
        const char* formula;
        const char* quantity;
        const char* weight;
    } cases[] = {{1, "W", "150.500", "300.000"}, {3, "W*3", "451.500", "900.000"}, {6, "W*6", "903.000", "1800.000"}};
    for (const auto& c : cases) {
        source.components[7] = Gz1();
        // Select adds to the array, so without this the component of the case before would be
        // billed again.
        selection.RemoveAll();
        Select(selection, "1", "柱", "钢柱", "GZ1", 7, c.multiplier);
        const auto gathered = Gathered();
        const CBillRowSet& rows = *gathered;
        ASSERT_EQ(rows.QuantityRows().size(), 2u);
        EXPECT_EQ(rows.QuantityRows()[0]->m_strFormula, c.formula);
        EXPECT_EQ(rows.QuantityRows()[0]->m_strQuantity, c.quantity);
        ASSERT_EQ(rows.MaterialRows().size(), 1u);
        EXPECT_EQ(rows.MaterialRows()[0]->m_strWeight, c.weight);
        // One steel row makes one summary row, so its quantity is the weight of the material row.
        EXPECT_EQ(rows.SteelSummaryRows()[0]->m_strQuantity, c.weight);
    }
}

// Sheets are cladding billed by area; steel plates are weighed like any steel.
TEST_F(MemberBillRows, SheetsHaveAreaRowsOnlyPlatesAreWeighed) {
    // Both components have the same data, so the difference in their rows comes from the large
    // kind in the selection.
    source.components[8] = Gz1();
    source.components[9] = Gz1();
    Select(selection, "1", "板", "屋面板", "WB1", 8, 1);
    Select(selection, "1", "板件", "连接板", "PL1", 9, 1);
    const auto gathered = Gathered();
    const CBillRowSet& rows = *gathered;
    std::vector<std::pair<std::string, std::string>> items;
    for (const CRecord_SWL* row : rows.QuantityRows())
        items.emplace_back(row->m_strAttName.str(), row->m_strItemName.str());
    // The sheet has just its area row, and the plate has weight and area.
    EXPECT_EQ(items, (std::vector<std::pair<std::string, std::string>>{
                         {"WB1", "外表面积"}, {"PL1", "重量"}, {"PL1", "外表面积"}}));
}

TEST_F(MemberBillRows, EqualPositionsAreCountedOnTheFirstAndGatheringTwiceGivesTheSameRows) {
    FakeComponent gz1 = Gz1();
    // Two instances at one position and a third at another: a counted row's position is
    // true for every instance it counts, so the third is a row of its own.
    gz1.positions = {"A-1", "A-1", "A-2"};
    source.components[7] = gz1;
    Select(selection, "1", "柱", "钢柱", "GZ1", 7, 1);
    CBillRowSet rows(source);
    rows.SetSelection(selection);
    // The second pass must start from empty lists and fresh counts. Otherwise there would be 12
    // quantity rows, or a first row counting too many.
    for (int pass = 0; pass < 2; ++pass) {
        rows.Gather();
        // Three instances with a weight and an area row each make 6. Rows of one item stand
        // together, so the first three are the instances at A-1, A-1 and A-2, with counts 2, 0 and
        // 1.
        ASSERT_EQ(rows.QuantityRows().size(), 6u);
        EXPECT_EQ(rows.QuantityRows()[0]->m_nCount, 2);
        EXPECT_EQ(rows.QuantityRows()[1]->m_nCount, 0);
        EXPECT_EQ(rows.QuantityRows()[2]->m_nCount, 1);
        EXPECT_EQ(rows.QuantityRows()[2]->m_strPosition, "A-2");
        ASSERT_EQ(rows.MaterialRows().size(), 3u);
        EXPECT_EQ(rows.MaterialRows()[0]->m_nCount, 2);
        EXPECT_EQ(rows.MaterialRows()[2]->m_nCount, 1);
        // Each row keeps its own handle: the bill numbers parts by it.
        EXPECT_EQ(rows.MaterialRows()[0]->m_strHandles, "7");
        // The steel of the three instances is equal, so it adds up in one row; positions do not
        // divide the summary.
        EXPECT_EQ(rows.SteelSummaryRows().size(), 1u);
    }
}

TEST_F(MemberBillRows, EqualSteelOfTwoComponentsAddsUpInOneSummaryRow) {
    FakeComponent first = Gz1();
    FakeComponent second = Gz1();
    // Kind, size and material match the first component, while the length differs, which does not
    // keep the two apart in the summary.
    second.steel = GridSteelRow(kPlateKind, "12*300", kOtherMaterial, "2000", "0.1236", "1");
    source.components[7] = first;
    source.components[9] = second;
    Select(selection, "1", "柱", "钢柱", "GZ1", 7, 1);
    Select(selection, "1", "柱", "钢柱", "GZ2", 9, 1);
    const auto gathered = Gathered();
    const CBillRowSet& rows = *gathered;
    ASSERT_EQ(rows.SteelSummaryRows().size(), 1u);
    // 300 + 0.1236 = 300.1236, written with three decimals.
    EXPECT_EQ(rows.SteelSummaryRows()[0]->m_strQuantity, "300.124");
    // The material bill still lists the parts of the two components singly.
    EXPECT_EQ(rows.MaterialRows().size(), 2u);
}

// A user's size is stored with a leading blank; every row names it as the library shows
// it, and its steel adds up with steel stored under the shown name.
TEST_F(MemberBillRows, SizesAreNamedAsTheLibraryShowsThem) {
    FakeComponent handEntered = Gz1();
    // The three stored sizes differ in their blanks alone: one before, one on both sides, none.
    handEntered.steel = GridSteelRow(kPlateKind, " H300*200*8*12", kOtherMaterial, "6000", "330.077", "8.304");
    FakeComponent graphic;
    // A graphic component brings its handles along, and its steel rows name their parts, unlike a
    // hand-entered one.
    graphic.graphic = true;
    graphic.positions = {"GL-1"};
    graphic.handles = {"A"};
    graphic.allHandles = {"A"};
    Append(graphic.steel, GraphicSteelRow(kPlateKind, " H300*200*8*12 ", "3", "6000", "330.077", "8.304", "", "0"));
    Append(graphic.steel, GraphicSteelRow(kPlateKind, "H300*200*8*12", "3", "3000", "165.039", "4.152", "", "0"));
    source.components[7] = handEntered;
    source.components[8] = graphic;
    Select(selection, "1", "柱", "钢柱", "GZ1", 7, 1);
    Select(selection, "1", "柱", "钢柱", "GL-1", 8, 1);
    const auto gathered = Gathered();
    const CBillRowSet& rows = *gathered;
    ASSERT_EQ(rows.MaterialRows().size(), 3u);
    for (const CRecord_GJCL* row : rows.MaterialRows()) EXPECT_EQ(row->m_strSize, "H300*200*8*12");
    ASSERT_EQ(rows.SteelSummaryRows().size(), 1u);
    EXPECT_EQ(rows.SteelSummaryRows()[0]->m_strSize, "H300*200*8*12");
    // 330.077 + 330.077 + 165.039 = 825.193, so the hand-entered and the two graphic rows met in
    // one sum.
    EXPECT_EQ(rows.SteelSummaryRows()[0]->m_strQuantity, "825.193");
}

TEST_F(MemberBillRows, BoltRowsTakeTheProjectsDefaults) {
    FakeComponent gz1 = Gz1();
    // The anchor bolt is added first but expected last, which shows that the rows are sorted.
    Append(gz1.bolts, BoltRow("1", "5", "7", "24", "600", "4"));  // anchor bolt, Q235, 10.9级
    Append(gz1.bolts, BoltRow("3", "6", "9", "20", "60.4", "8"));  // other kind, other grade
    source.components[7] = gz1;
    // The bolt row has a kind and grade of its own, but the bill is expected to show the project's
    // values instead.
    source.boltKind = "高强度大六角头";
    source.boltGrade = "8.8级";
    Select(selection, "1", "柱", "钢柱", "GZ1", 7, 2);
    const auto gathered = Gathered();
    const CBillRowSet& rows = *gathered;
    ASSERT_EQ(rows.BoltRows().size(), 2u);
    const CRecord_LSLM& common = *rows.BoltRows()[0];  // anchor bolts come last
    const CRecord_LSLM& anchor = *rows.BoltRows()[1];
    EXPECT_EQ(common.m_strDiameter, "M20");
    // The length is shown without decimals: 60.4 becomes 60.
    EXPECT_EQ(common.m_strLength, "60");
    EXPECT_EQ(common.m_strBoltKind, "高强度大六角头");
    EXPECT_EQ(common.m_strBoltGrade, "8.8级");
    // A common bolt shows a grade and no material, while an anchor bolt shows a material and no
    // grade.
    EXPECT_EQ(common.m_strMaterial, "");
    // 8 bolts for one component, with a multiplier of 2.
    EXPECT_EQ(common.m_strQuantity, "16");
    EXPECT_EQ(anchor.m_strBoltKind, "锚栓");
    EXPECT_EQ(anchor.m_strBoltGrade, "");
    EXPECT_EQ(anchor.m_strMaterial, "Q235");
    EXPECT_EQ(anchor.m_strUnit, "套");
}

TEST_F(MemberBillRows, GraphicComponentRowsKeepTheirStoredValuesAndKindMaterials) {
    FakeComponent gj;
    gj.graphic = true;
    gj.positions = {"GJ-1"};
    gj.handles = {"1A"};
    // The second handle is listed here but not among the component's own handles; it comes back
    // below as the remark of the accessory's row.
    gj.allHandles = {"1A", "2B"};
    // Two rows of the column itself, then one of its base plate accessory.
    gj.groups = {"26", "钢结构\\柱\\钢柱\\GJ", "39", "钢结构\\节点\\柱脚节点\\JD1"};
    Append(gj.steel, GraphicSteelRow("29", "20*400", "3", "400", "25.12", "0.3", "", "1"));
    Append(gj.steel, GraphicSteelRow("29", "12*300", "3", "6000", "169.56", "3.6", "腹板", "0"));
    Append(gj.steel, GraphicSteelRow("29", "30*500", kOtherMaterial, "500", "58.875", "0.5", "底板", "1"));
    source.components[4] = gj;
    // The base plate belongs to the accessory's kind, so it takes this material and not that of
    // the selected column.
    source.materials["柱脚节点"] = "Q390";
    Select(selection, "1", "柱", "钢柱", "GJ", 4, 1);
    const auto gathered = Gathered();
    const CBillRowSet& rows = *gathered;

    // The first row has no part name stored and shows the name of its steel kind. Weights keep the
    // text they are stored with: "25.12" is not filled up to three decimals as a calculated weight
    // would be.
    const struct {
        const char* part;
        const char* material;
        const char* weight;
        bool main;
    } expected[] = {
        {"钢板", "Q345", "25.12", false}, {"腹板", "Q345", "169.56", true}, {"底板", "Q390", "58.875", false}};
    ASSERT_EQ(rows.MaterialRows().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const CRecord_GJCL& row = *rows.MaterialRows()[i];
        EXPECT_EQ(row.m_strPartName, expected[i].part) << i;
        EXPECT_EQ(row.m_strMaterial, expected[i].material) << i;
        EXPECT_EQ(row.m_strWeight, expected[i].weight) << i;
        EXPECT_EQ(row.m_bSinglePiece, expected[i].main) << i;
        // The accessory's part has the column's handle too, so the bill numbers it as a part of
        // that component.
        EXPECT_EQ(row.m_strHandles, "1A") << i;
    }
    EXPECT_EQ(rows.MaterialRows()[2]->m_strRemark, "2B");
    // The three sizes differ, so nothing adds up.
    EXPECT_EQ(rows.SteelSummaryRows().size(), 3u);
}

TEST_F(MemberBillRows, CopiesShareTheRowSetsRows) {
    source.components[7] = Gz1();
    Select(selection, "1", "柱", "钢柱", "GZ1", 7, 1);
    const auto gathered = Gathered();
    const CBillRowSet& rows = *gathered;
    CTypedPtrArray<CObArray, CRecord_SWL*> quantities;
    // An old entry that the copy has to replace: the size of 2 below is the weight and the area
    // row, without this one.
    quantities.Add(nullptr);
    rows.CopySWL(quantities);
    ASSERT_EQ(quantities.GetSize(), 2);
    // The array gets the same pointers, not new records. They are valid while the row set lives,
    // and the array's user must not delete them.
    EXPECT_EQ(quantities[0], rows.QuantityRows()[0]);
}

}  // namespace
}  // namespace memberbrowser::bills
