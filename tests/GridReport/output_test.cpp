// The viewer's pages and the report's files, read back as a user's tools read them.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <regex>

#include "GridReport/sheet_writers.h"
#include "GridReport/viewer.h"
#include "report_fixture.h"

namespace gridreport {
namespace {

namespace fs = std::filesystem;

// Reads one entry of a zip archive in full. A failure comes back as a marker text, not as an
// error, so the check that searches the text fails and prints the marker.
std::string ZipEntry(const std::string& archive, const char* entry) {
    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
    if (!zip) return "<no archive>";
    // The marker is cleared once the entry opens, so an empty entry gives an empty text and a
    // missing one keeps the marker.
    std::string text = "<no entry>";
    if (zip_file_t* file = zip_fopen(zip, entry, 0)) {
        text.clear();
        char buffer[4096];
        // zip_fread gives 0 at the end and -1 on an error; both end the loop, and what was read
        // before stays in the text.
        for (zip_int64_t got; (got = zip_fread(file, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
        zip_fclose(file);
    }
    zip_close(zip);
    return text;
}

// Gathers what a shell command writes to its standard output. The exit status is dropped, so a
// failing tool shows up as a text that does not match; 2>&1 in the command puts its messages into
// that text.
std::string CommandOutput(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, got);
        pclose(pipe);
    }
    return text;
}

// Members are destroyed in reverse order, so the viewer and the sink go before the report they
// were given.
class GridReportOutput : public ::testing::Test {
protected:
    void Load(std::size_t rows) {
        sink = std::make_unique<test::RowSink>(report, test::NumberedRows(rows));
        ASSERT_TRUE(report.LoadFromFile(folder.Write("gjcl.grf", test::kMaterialTemplate))) << report.LastError();
        report.Advise(sink.get());
        // The parameter is declared by the template, so this has to follow LoadFromFile.
        report.ParameterByName("PrjName")->SetAsString("工程\\1\\");
        viewer.SetReport(&report);
    }
    pv::test::TempDir folder;
    Report report;
    std::unique_ptr<test::RowSink> sink;
    DisplayViewer viewer;
};

TEST_F(GridReportOutput, TheViewerPagesTheRowsAndStaysWithinThem) {
    Load(50);  // an A4 portrait page holds 49 rows
    EXPECT_EQ(viewer.PageCount(), 0u);
    viewer.Start();
    EXPECT_EQ(sink->fetches, 1);
    ASSERT_EQ(viewer.PageCount(), 2u);
    // Page 0 is already the first, so the page does not change; the second NextPage below stops at
    // page 1 in the same way.
    viewer.PriorPage();
    EXPECT_EQ(viewer.CurrentPage(), 0u);
    viewer.NextPage();
    viewer.NextPage();
    EXPECT_EQ(viewer.CurrentPage(), 1u);
    // Rows count from 0: page 0 holds rows 0 to 48, so page 1 starts at row 49 and has 50 - 49 = 1
    // row.
    EXPECT_EQ(viewer.CurrentSpan().firstRow, 49u);
    EXPECT_EQ(viewer.CurrentSpan().rowCount, 1u);
    // Refresh fetches the rows again but stays on the page shown.
    viewer.Refresh();
    EXPECT_EQ(sink->fetches, 2);
    EXPECT_EQ(viewer.CurrentPage(), 1u);
    viewer.Stop();
    viewer.Refresh();
    EXPECT_EQ(sink->fetches, 2) << "a stopped viewer generates nothing";
    EXPECT_EQ(viewer.PageCount(), 0u);
}

TEST_F(GridReportOutput, TheSpreadsheetHoldsTitleCaptionsTextsAndNumbers) {
    Load(2);
    const std::string path = folder.File("bill.xlsx");
    ASSERT_TRUE(report.Export(ExportKind::Xlsx, path)) << report.LastError();
    EXPECT_FALSE(fs::exists(path + ".part"));
    const std::string strings = ZipEntry(path, "xl/sharedStrings.xml");
    for (const char* text : {"工程\\1\\", "构件材料明细表", "编号", "长度(mm)", "1.2", "钢板 12*300"})
        EXPECT_NE(strings.find(text), std::string::npos) << text;
    const std::string sheet = ZipEntry(path, "xl/worksheets/sheet1.xml");
    // Numbers are numbers (no "t" type), each column with its own format.
    EXPECT_NE(sheet.find("<c r=\"C3\" s=\"2\"><v>6000</v></c>"), std::string::npos) << sheet;
    // Records start at sheet row 3, so D4 is the weight of the second: 282.6 + 2 = 284.6. The
    // pattern stops there because a sum of doubles may be written with more digits.
    EXPECT_NE(sheet.find("<c r=\"D4\" s=\"3\"><v>284.6"), std::string::npos) << sheet;
    const std::string styles = ZipEntry(path, "xl/styles.xml");
    // The template's decimals become the formats: 1 for Length, 3 for Weight.
    EXPECT_NE(styles.find("formatCode=\"0.0\""), std::string::npos) << styles;
    EXPECT_NE(styles.find("formatCode=\"0.000\""), std::string::npos) << styles;
    // Spec is 14 wide in the template and 14.7109375 in the file.
    EXPECT_NE(sheet.find("<col min=\"2\" max=\"2\" width=\"14.7109375\""), std::string::npos) << sheet;
}

TEST_F(GridReportOutput, PrintingWritesEveryPageWithTextThatCopies) {
    Load(50);
    viewer.Start();
    const std::string path = folder.File("bill.pdf");
    std::string error;
    ASSERT_TRUE(viewer.Print({path, ""}, error)) << error;
    // The path is quoted for the shell. The checks from here on need pdfinfo, pdffonts and
    // pdftotext on the machine.
    const std::string info = CommandOutput("pdfinfo '" + path + "' 2>&1");
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +2\n"))) << info;
    // The Chinese font is embedded, subset, with its map back to the characters.
    const std::string fonts = CommandOutput("pdffonts '" + path + "'");
    EXPECT_TRUE(std::regex_search(fonts, std::regex("CID TrueType +Identity-H +yes +yes +yes"))) << fonts;
    const std::string text = CommandOutput("pdftotext -layout '" + path + "' - 2>&1");
    // Row 49, with number 1.49 and weight 282.6 + 49 = 331.600, is the last one on the first page.
    for (const char* shown : {"构件材料明细表", "工程\\1\\", "长度(mm)", "1.49", "钢板 12*300", "331.600", "第2页"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
}

TEST_F(GridReportOutput, AFailedWriteSaysWhyAndLeavesTheOldFile) {
    Load(1);
    const std::string path = folder.Write("bill.xlsx", "old");
    fs::create_directory(path + ".part");  // the part file cannot be made
    // With a file inside, the directory cannot be cleared away by a plain remove either.
    folder.Write("bill.xlsx.part/keep", "");
    EXPECT_FALSE(report.Export(ExportKind::Xlsx, path));
    EXPECT_NE(report.LastError().find("bill.xlsx"), std::string::npos) << report.LastError();
    EXPECT_FALSE(report.Export(ExportKind::Pdf, path));
    EXPECT_NE(report.LastError().find("bill.xlsx"), std::string::npos) << report.LastError();
    EXPECT_EQ(pv::test::TempDir::Read(path), "old");

    std::string error;
    // The viewer has its report, but Start was not called, so there are no pages to print.
    EXPECT_FALSE(viewer.Print({folder.File("x.pdf"), ""}, error)) << "nothing shown yet";
    EXPECT_EQ(error, "no report is shown");
}

}  // namespace
}  // namespace gridreport
