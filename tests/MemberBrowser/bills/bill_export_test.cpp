/*
 * Checks how a bill becomes a file: first the name made from its title, then the spreadsheet
 * itself. A table is filled record by record, written with WriteBillXlsx, and read back from the
 * zip archive as XML text. The fixture gives a test one finished record and a folder that is
 * removed afterwards.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "bill_export.h"

namespace memberbrowser::bills {
namespace {

namespace fs = std::filesystem;

// Characters are replaced one for one and runs are not joined: in "D:\" both the colon and the
// backslash become a hyphen, giving "D--". An empty title gives "-", so the name is not empty.
TEST(MemberBillExport, FileNamesHoldNoCharacterAFolderCannot) {
    const struct {
        const char* title;
        const char* name;
    } cases[] = {
        {"A\\B\\C\\", "A-B-C-"},
        {"D:\\工程\\1\\", "D--工程-1-"},
        {"a/b*c?d\"e<f>g|h", "a-b-c-d-e-f-g-h"},
        {"tab\there\nend", "tab-here-end"},
        {"..", ".."},
        {"", "-"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExportFileName(c.title), c.name) << c.title;
    // ".." stays a name: with the extension it is a file in the folder, never its parent.
    EXPECT_EQ(ExportPath("/u/data", "..", "", ".xlsx"), "/u/data/...xlsx");
    // Each bill of a node names its own file.
    EXPECT_EQ(ExportPath("/u/data", "A\\B\\C\\", "钢材分类汇总表", ".xlsx"), "/u/data/A-B-C-钢材分类汇总表.xlsx");
    // The bill's name follows the title directly. The hyphen between them is the title's own last
    // backslash.
    EXPECT_EQ(ExportPath("/u/data", "A\\B\\C\\", "螺栓螺帽统计表", ".pdf"), "/u/data/A-B-C-螺栓螺帽统计表.pdf");
}

// Failures come back as marker texts, which the searches in the tests then do not match and print.
std::string ReadEntry(const std::string& archive, const char* entry) {
    int error = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &error);
    if (!zip) return "<no archive>";
    std::string text;
    if (zip_file_t* file = zip_fopen(zip, entry, 0)) {
        char buffer[4096];
        for (zip_int64_t got; (got = zip_fread(file, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
        zip_fclose(file);
    } else {
        text = "<no entry>";
    }
    zip_close(zip);
    return text;
}

class BillSpreadsheet : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("bill_export_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        table.SetParameter("PrjName", "A\\B\\C\\");
        // Values go into the record opened here, and PostRecord ends it.
        table.AppendRecord();
        table.SetText("Name", "钢板");
        table.SetText("Spec", "12*300");
        table.SetText("Material", "Q345");
        table.SetText("Unit", "kg");
        table.SetNumber("Quantity", 600.125);
        table.PostRecord();
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    CBillTable table;
};

TEST_F(BillSpreadsheet, HoldsTitleCaptionsTextsAndNumbers) {
    const std::string path = ExportPath(folder.c_str(), "A\\B\\C\\", "", ".xlsx");
    CString error;
    ASSERT_TRUE(WriteBillXlsx(table, BillKind::SteelSummary, path, error)) << error.GetString();
    EXPECT_EQ(fs::path(path).filename(), "A-B-C-.xlsx");
    // The temporary ".part" file must be gone after a successful write.
    EXPECT_FALSE(fs::exists(path + ".part"));
    const std::string strings = ReadEntry(path, "xl/sharedStrings.xml");
    for (const char* text : {"A\\B\\C\\", "钢材分类汇总表", "名称", "数量", "钢板", "12*300", "Q345"})
        EXPECT_NE(strings.find(text), std::string::npos) << text;
    const std::string sheet = ReadEntry(path, "xl/worksheets/sheet1.xml");
    // The quantity is a number cell (no string type) holding the value itself.
    EXPECT_NE(sheet.find("<c r=\"E3\" s=\""), std::string::npos) << sheet;
    // The number keeps its three decimals in the file; what a reader sees of them is up to the
    // cell's style.
    EXPECT_NE(sheet.find("<v>600.125</v>"), std::string::npos) << sheet;
    EXPECT_EQ(sheet.find("<c r=\"E3\" t=\"s\""), std::string::npos);
}

TEST_F(BillSpreadsheet, AFailedWriteSaysWhyAndLeavesNoFile) {
    // The parent folder does not exist. The writer must report that with the file's name in the
    // message and not create the folder.
    const std::string path = (folder / "missing" / "bill.xlsx").string();
    CString error;
    EXPECT_FALSE(WriteBillXlsx(table, BillKind::SteelSummary, path, error));
    EXPECT_NE(error.Find("bill.xlsx"), -1) << error.GetString();
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

}  // namespace
}  // namespace memberbrowser::bills
