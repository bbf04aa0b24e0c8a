/*
 * Checks the report object from its creation by class id to the sheet it generates. A template
 * gives the fields, the advised sink posts records during Generate, and the sheet then gives back
 * the cells as formatted text. The last test fills a sheet by hand, so number formatting is
 * checked without a report or a sink.
 */
#include <gtest/gtest.h>

#include "GridReport/report.h"
#include "report_fixture.h"

namespace gridreport {
namespace {

using test::kMaterialTemplate;
using test::RowSink;

class GridReportObject : public ::testing::Test {
protected:
    void SetUp() override {
        report = CreateReportObject(kReportClassId);
        ASSERT_TRUE(report);
        ASSERT_TRUE(report->LoadFromFile(folder.Write("gjcl.grf", kMaterialTemplate))) << report->LastError();
    }
    pv::test::TempDir folder;
    std::unique_ptr<Report> report;
};

// Another class id gives null, even that of the viewer.
TEST(GridReportClasses, OnlyTheReportClassIdMakesAReport) {
    EXPECT_TRUE(CreateReportObject(kReportClassId));
    EXPECT_FALSE(CreateReportObject(kDisplayViewerClassId));
    EXPECT_FALSE(CreateReportObject("{00000000-0000-0000-0000-000000000000}"));
}

TEST_F(GridReportObject, TheSinkFillsTheRecordsEachTimeTheReportIsGenerated) {
    RowSink sink(*report, test::NumberedRows(2));
    report->Advise(&sink);
    ASSERT_NE(report->ParameterByName("PrjName"), nullptr);
    report->ParameterByName("PrjName")->SetAsString("工程\\1\\");
    // Parameter names are matched with their case.
    EXPECT_EQ(report->ParameterByName("prjname"), nullptr);

    report->Generate();
    report->Generate();  // generated again from the start, not appended
    EXPECT_EQ(sink.fetches, 2);
    const ReportSheet& sheet = report->Sheet();
    ASSERT_EQ(sheet.rows.size(), 2u);
    EXPECT_EQ(sheet.ParameterValue("PrjName"), "工程\\1\\");
    EXPECT_EQ(sheet.CellText(0, 0), "1.1");
    EXPECT_EQ(sheet.CellText(1, 1), "钢板 12*300");
    // The template's decimals shape the text: 6000 with one is "6000.0", and 284.6 with three is
    // "284.600".
    EXPECT_EQ(sheet.CellText(0, 2), "6000.0");
    EXPECT_EQ(sheet.CellText(1, 3), "284.600");

    report->Unadvise(&sink);
    // Without a sink the report still generates, and the rows of the run before are gone.
    report->Generate();
    EXPECT_TRUE(report->Sheet().rows.empty());
}

TEST_F(GridReportObject, OnlyPostedRecordsOfKnownFieldsCount) {
    Recordset& records = report->DetailRecordset();
    EXPECT_EQ(records.FieldByName("Beizhu"), nullptr);
    struct Sink : IGridppReportEvents {
        Recordset* records;
        void OnFetchRecord() override {
            records->Append();
            records->FieldByName("Number")->SetAsString("never posted");
            // A second Append without a Post drops the record begun before it, so one row comes
            // out and its Number cell is empty.
            records->Append();
            records->FieldByName("Length")->SetAsString("1234.56");  // a number field takes a number text
            records->FieldByName("Weight")->SetAsString("约 12");  // and keeps any other text as it is
            records->FieldByName("Spec")->SetAsFloat(-0.0004);
            records->Post();
        }
    } sink;
    // The sink works on the report's own recordset, so the pointer must be set before Generate
    // calls it.
    sink.records = &records;
    report->Advise(&sink);
    report->Generate();
    const ReportSheet& sheet = report->Sheet();
    ASSERT_EQ(sheet.rows.size(), 1u);
    EXPECT_EQ(sheet.CellText(0, 0), "");
    EXPECT_EQ(sheet.CellText(0, 2), "1234.6");
    EXPECT_TRUE(sheet.rows[0][2].hasNumber);
    EXPECT_EQ(sheet.CellText(0, 3), "约 12");
    EXPECT_FALSE(sheet.rows[0][3].hasNumber);
    EXPECT_EQ(sheet.CellText(0, 1), "-0.0004");  // a text field shows the number as set
}

TEST_F(GridReportObject, ARefusedTemplateKeepsTheLoadedOneAndSaysWhereItFailed) {
    // The third line has name, width and type but no caption.
    EXPECT_FALSE(report->LoadFromFile(folder.Write("bad.grf", "gridreport 1\ntitle X\nfield A 5 text\n")));
    EXPECT_NE(report->LastError().find("bad.grf: line 3: an empty caption"), std::string::npos) << report->LastError();
    EXPECT_EQ(report->Template().title, "构件材料明细表");
    EXPECT_FALSE(report->LoadFromFile(folder.File("none.grf")));
    EXPECT_NE(report->LastError().find("none.grf"), std::string::npos);

    Report empty;
    EXPECT_FALSE(empty.Export(ExportKind::Xlsx, folder.File("empty.xlsx")));
    EXPECT_EQ(empty.LastError(), "the report has no template");
}

TEST(GridReportSheet, NumbersShowTheirDecimalsAndNeverMinusZero) {
    ReportSheet sheet;
    // The fields are given as name, caption, width, number flag and decimals; the cells below as
    // text, number and whether the number is set.
    sheet.layout.fields = {{"W", "W", 5, true, 3}, {"L", "L", 5, true, 0}};
    sheet.rows = {{{"", -0.0004, true}, {"", 2.5, true}}, {{"", 1234.56789, true}, {"", -0.4, true}}};
    EXPECT_EQ(sheet.CellText(0, 0), "0.000");
    // 2.5 without decimals rounds away from zero to 3, where printf would round the tie to the
    // even 2. -0.0004 and -0.4 round to zero and must lose their sign.
    EXPECT_EQ(sheet.CellText(0, 1), "3");
    EXPECT_EQ(sheet.CellText(1, 0), "1234.568");
    EXPECT_EQ(sheet.CellText(1, 1), "0");
}

}  // namespace
}  // namespace gridreport
