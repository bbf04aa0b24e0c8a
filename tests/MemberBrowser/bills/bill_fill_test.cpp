/*
 * Checks what the fill functions write into a report from rows that are already gathered. A test
 * builds its rows in a Rows holder, passes the pointers to a fill function, and reads the records
 * back from a RecordingReport. The rows carry a count: one that stands for several equal rows
 * holds their number, and the rows it stands for hold 0. With merging on, the counted row is shown
 * with multiplied totals; with merging off, the rows are shown one by one with their own values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bill_fill.h"
#include "recording_report.h"

namespace memberbrowser::bills {
namespace {

using testing::RecordingReport;

// Rows made for a test and deleted with it.
template <class Record>
class Rows {
public:
    // A record is allocated on its own, so the returned reference and the stored pointers stay
    // valid while the vectors grow.
    Record& Add() {
        owned_.push_back(std::make_unique<Record>());
        pointers_.push_back(owned_.back().get());
        return *owned_.back();
    }
    // Gives the list of plain pointers that the fill functions take; the holder keeps the
    // ownership.
    const std::vector<Record*>& operator*() const { return pointers_; }

private:
    std::vector<std::unique_ptr<Record>> owned_;
    std::vector<Record*> pointers_;
};

// The count of 1 is a row that stands for itself. Tests of merging pass the number of equal rows,
// or 0 for a row counted elsewhere.
CRecord_SWL& QuantityRow(Rows<CRecord_SWL>& rows, const char* floor, const char* large, const char* small,
                         const char* item, int count = 1) {
    CRecord_SWL& row = rows.Add();
    row.m_strFloor = floor;
    row.m_strLargeClass = large;
    row.m_strSmallClass = small;
    row.m_strItemName = item;
    row.m_nCount = count;
    return row;
}

TEST(MemberBills, QuantityRowCountingThreeShowsForAllThreeOnlyWithMerging) {
    Rows<CRecord_SWL> rows;
    // This row counts itself and the two below, which therefore have count 0.
    CRecord_SWL& counted = QuantityRow(rows, "1层", "柱", "钢柱", "重量", 3);
    counted.m_strFormula = "F";
    counted.m_strQuantity = "2.500";
    for (int i = 0; i < 2; ++i) {
        CRecord_SWL& merged = QuantityRow(rows, "1层", "柱", "钢柱", "重量", 0);
        merged.m_strFormula = "F";
        merged.m_strQuantity = "2.500";
    }
    const struct {
        bool merging;
        size_t shown;
        const char* formula;
        // Merged, the formula is put in brackets and multiplied, and the quantity is 2.500 * 3 =
        // 7.500. Unmerged, the three rows keep "F" and 2.500, also the two with count 0.
        const char* quantity;
    } cases[] = {{true, 1, "(F)*3", "7.500"}, {false, 3, "F", "2.500"}};
    for (const auto& c : cases) {
        RecordingReport report;
        FillQuantitySummary(report, "A\\B", *rows, c.merging);
        ASSERT_EQ(report.records.size(), c.shown) << "merging " << c.merging;
        // Posting is counted apart from the records, so a record left without its Post would show.
        EXPECT_EQ(report.posted, static_cast<int>(c.shown));
        for (const auto& record : report.records) {
            EXPECT_EQ(record.Text("Formula"), c.formula);
            EXPECT_EQ(record.Text("Quantity"), c.quantity);
        }
        EXPECT_EQ(report.parameters["PrjName"], "A\\B");
    }
}

// A number restarts when the level above it changes. The fourth row opens a second large kind on
// floor 1, so it is 1.2 and 1.2.1, and its item starts again at the first. The fifth row opens
// floor 2 and starts at 2.1.1.
TEST(MemberBills, QuantityRowsAreNumberedByFloorKindAndItem) {
    Rows<CRecord_SWL> rows;
    QuantityRow(rows, "1层", "柱", "钢柱", "重量");
    QuantityRow(rows, "1层", "柱", "钢柱", "外表面积");
    QuantityRow(rows, "1层", "柱", "抗风柱", "重量");
    QuantityRow(rows, "1层", "梁", "主梁", "重量");
    QuantityRow(rows, "2层", "柱", "钢柱", "重量");
    QuantityRow(rows, "2层", "柱", "钢柱", "外表面积");
    const struct {
        const char* floor;
        const char* large;
        const char* small;
        const char* item;
    } expected[] = {
        {"1", "1.1", "1.1.1", "项目一"}, {"1", "1.1", "1.1.1", "项目二"}, {"1", "1.1", "1.1.2", "项目一"},
        {"1", "1.2", "1.2.1", "项目一"}, {"2", "2.1", "2.1.1", "项目一"}, {"2", "2.1", "2.1.1", "项目二"},
    };
    RecordingReport report;
    FillQuantitySummary(report, "", *rows, true);
    ASSERT_EQ(report.records.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto& record = report.records[i];
        EXPECT_EQ(record.Text("FloorNum"), expected[i].floor) << "row " << i;
        EXPECT_EQ(record.Text("MainComNum"), expected[i].large) << "row " << i;
        EXPECT_EQ(record.Text("DetailNum"), expected[i].small) << "row " << i;
        EXPECT_EQ(record.Text("FormbakNum"), expected[i].item) << "row " << i;
    }
}

TEST(MemberBills, ASmallKindNumbersFiveItemsAndLeavesLaterOnesUnnumbered) {
    Rows<CRecord_SWL> rows;
    // Six items of one small kind: the fifth is the last to get a number, and the sixth is still
    // listed, with an empty one.
    for (const char* item : {"a", "b", "c", "d", "e", "f"}) QuantityRow(rows, "1层", "柱", "钢柱", item);
    RecordingReport report;
    FillQuantitySummary(report, "", *rows, true);
    ASSERT_EQ(report.records.size(), 6u);
    EXPECT_EQ(report.records[4].Text("FormbakNum"), "项目五");
    EXPECT_EQ(report.records[5].Text("FormbakNum"), "");
}

// Length, weight and area are texts here, as the row stores them; the fill function turns them
// into numbers. Rows with the same handle are parts of one component.
CRecord_GJCL& MaterialRow(Rows<CRecord_GJCL>& rows, const char* large, const char* handle, int count = 1) {
    CRecord_GJCL& row = rows.Add();
    row.m_strFloor = "1层";
    row.m_strLargeClass = large;
    row.m_strHandles = handle;
    row.m_nCount = count;
    row.m_strLength = "6000";
    row.m_strWeight = "300";
    row.m_strArea = "10";
    return row;
}

// The first figure goes up when the handle changes, and the second counts the parts within that
// handle: three parts of h1 give 1.1 to 1.3, then h2 starts at 2.1.
TEST(MemberBills, MaterialRowsAreNumberedByHandleAndPart) {
    Rows<CRecord_GJCL> rows;
    for (const char* handle : {"h1", "h1", "h1", "h2", "h2"}) MaterialRow(rows, "柱", handle);
    RecordingReport report;
    FillMaterialDetail(report, "", *rows, true, MaterialBill::Components);
    const char* numbers[] = {"1.1", "1.2", "1.3", "2.1", "2.2"};
    const char* components[] = {"1", "1", "1", "2", "2"};
    ASSERT_EQ(report.records.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(report.records[i].Text("Number"), numbers[i]);
        EXPECT_EQ(report.records[i].Text("PNumber"), components[i]);
    }
}

// Sheets ("板", cladding) show only in the plate bill; steel plates ("板件") show there
// too, and stay in the component bill with their weight.
TEST(MemberBills, ThePlateBillListsSheetsAndPlatesWithoutWeight) {
    Rows<CRecord_GJCL> rows;
    MaterialRow(rows, "柱", "h1");
    // The large kind decides which bill a row goes to; the part name is set so that the plate bill
    // can be told apart row by row.
    MaterialRow(rows, "板", "h2").m_strPartName = "屋面板";
    MaterialRow(rows, "板件", "h3").m_strPartName = "钢板";
    RecordingReport components;
    FillMaterialDetail(components, "", *rows, true, MaterialBill::Components);
    RecordingReport plates;
    FillMaterialDetail(plates, "", *rows, true, MaterialBill::Plates);
    // The component bill takes the column and the steel plate and leaves the sheet out.
    ASSERT_EQ(components.records.size(), 2u);
    EXPECT_EQ(components.records[0].Text("MainCom"), "柱");
    EXPECT_EQ(components.records[1].Text("MainCom"), "板件");
    EXPECT_TRUE(components.records[1].HasNumber("Weight"));
    ASSERT_EQ(plates.records.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(plates.records[i].Text("BanName"), i == 0 ? "屋面板" : "钢板");
        EXPECT_EQ(plates.records[i].Text("MainCom"), "<none>");
        // The weight is not even set as zero in this bill, while the area is there as a number.
        EXPECT_FALSE(plates.records[i].HasNumber("Weight"));
        EXPECT_TRUE(plates.records[i].HasNumber("Area"));
    }
}

TEST(MemberBills, ACountedMainPartShowsItsPiecesAndTotalsOnlyWithMerging) {
    Rows<CRecord_GJCL> rows;
    // The main part stands for two pieces; the second row is the one it counts, so it has count 0.
    CRecord_GJCL& main = MaterialRow(rows, "柱", "h1", 2);
    main.m_bSinglePiece = true;
    main.m_strSize = "  12*300 ";
    MaterialRow(rows, "柱", "h1", 0);
    const struct {
        bool merging;
        size_t shown;
        const char* remark;
        double weight;
        // Merged, the remark gains the number of pieces, and the totals double: 300 * 2 = 600 and
        // 10 * 2 = 20. Unmerged, both rows show with the values of one piece.
        double area;
    } cases[] = {{true, 1, "#2件", 600, 20}, {false, 2, "#", 300, 10}};
    for (const auto& c : cases) {
        RecordingReport report;
        FillMaterialDetail(report, "", *rows, c.merging, MaterialBill::Components);
        ASSERT_EQ(report.records.size(), c.shown) << "merging " << c.merging;
        EXPECT_EQ(report.records[0].Text("Beizhu"), c.remark);
        // The blanks around the stored size are trimmed.
        EXPECT_EQ(report.records[0].Text("Spec"), "12*300");
        EXPECT_DOUBLE_EQ(report.records[0].Number("Weight"), c.weight);
        EXPECT_DOUBLE_EQ(report.records[0].Number("Area"), c.area);
        // The length is that of one piece, so merging does not multiply it.
        EXPECT_DOUBLE_EQ(report.records[0].Number("Length"), 6000);
    }
}

TEST(MemberBills, MaterialNumbersAreRoundedAsTheBillWritesThem) {
    const struct {
        const char* length;
        const char* weight;
        double shownLength;
        // Lengths are rounded to one decimal and weights to three: 1234.56 becomes 1234.6, 0.0004
        // becomes 0 and 12.34567 becomes 12.346. A text that is no number counts as 0.
        double shownWeight;
    } cases[] = {{"1234.56", "0.0004", 1234.6, 0}, {"abc", "12.34567", 0, 12.346}};
    for (const auto& c : cases) {
        // The holder is new for each case, so the report has just the one row under test.
        Rows<CRecord_GJCL> rows;
        CRecord_GJCL& row = MaterialRow(rows, "梁", "h1");
        row.m_strLength = c.length;
        row.m_strWeight = c.weight;
        RecordingReport report;
        FillMaterialDetail(report, "", *rows, true, MaterialBill::Components);
        ASSERT_EQ(report.records.size(), 1u);
        EXPECT_DOUBLE_EQ(report.records[0].Number("Length"), c.shownLength) << c.length;
        EXPECT_DOUBLE_EQ(report.records[0].Number("Weight"), c.shownWeight) << c.weight;
    }
}

TEST(MemberBills, SteelSummaryLeavesCladdingOutAndWritesQuantitiesAsNumbers) {
    Rows<CRecord_GCHZ> rows;
    // The three panel names are left out. One of them ends in the name of the steel plate, which
    // must stay, so a search for part of a name would not tell them apart.
    for (const char* name : {"H型钢", "夹芯板", "采光板", "压型钢板", "钢板"}) {
        CRecord_GCHZ& row = rows.Add();
        row.m_strName = name;
        row.m_strSize = " 12*300\t";
        row.m_strMaterial = "Q345";
        row.m_strUnit = "kg";
        row.m_strQuantity = "600.000";
    }
    RecordingReport report;
    FillSteelSummary(report, "T", *rows);
    ASSERT_EQ(report.records.size(), 2u);
    EXPECT_EQ(report.records[0].Text("Name"), "H型钢");
    EXPECT_EQ(report.records[1].Text("Name"), "钢板");
    // The stored size has a blank before it and a tab after it; both are trimmed.
    EXPECT_EQ(report.records[1].Text("Spec"), "12*300");
    EXPECT_DOUBLE_EQ(report.records[1].Number("Quantity"), 600);
    EXPECT_EQ(report.parameters["PrjName"], "T");
}

TEST(MemberBills, BoltRowsShowEveryRowAsText) {
    Rows<CRecord_LSLM> rows;
    CRecord_LSLM& row = rows.Add();
    row.m_strFloor = "1层";
    row.m_strDiameter = "M20";
    row.m_strLength = "60";
    row.m_strBoltKind = "锚栓";
    row.m_strMaterial = "Q235";
    row.m_strUnit = "套";
    row.m_strQuantity = "8";
    RecordingReport report;
    FillBoltStatistics(report, "", *rows);
    ASSERT_EQ(report.records.size(), 1u);
    const auto& record = report.records[0];
    // Even the quantity "8" stays a text here, unlike in the steel summary.
    EXPECT_TRUE(record.numbers.empty());
    EXPECT_EQ(record.Text("Diameter"), "M20");
    EXPECT_EQ(record.Text("Type"), "锚栓");
    // The row has no grade, and the field comes out empty.
    EXPECT_EQ(record.Text("Rank"), "");
    EXPECT_EQ(record.Text("Quantity"), "8");
}

}  // namespace
}  // namespace memberbrowser::bills
