/*
 * Drives the report dialog through its real templates and checks what the user sees: the bill on
 * show, the merge button, the layout, the files written and the messages. The fixture gathers the
 * rows of one component once, from a fake source, and each Run builds a dialog on them. The steps
 * are queued first and played while DoModal runs; messages land in a recording sink instead of a
 * box. The system and user folders are process-wide settings, pointed here at a temporary folder
 * for each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ShareFacts/ComData.h"
#include "bill_row_set.h"
#include "fake_bill_source.h"
#include "mfc/dialog_driver.h"
#include "report_dlg.h"
#include "temp_dir.h"
#include "win32/message_sink.h"

namespace memberbrowser::report {
namespace {

namespace fs = std::filesystem;
using bills::testing::FakeBillSource;
using bills::testing::FakeComponent;
using bills::testing::GridSteelRow;

// A hand-entered column twice at one position: merging counts its equal rows on the first.
FakeComponent TwoPositionColumn() {
    FakeComponent column;
    // Two equal positions give two equal material rows, which is the least that lets merged and
    // unmerged bills differ.
    column.positions = {"A-1", "A-1"};
    column.singleWeight = 150.5;
    column.singleArea = 3.25;
    column.weightFormula = "W";
    column.areaFormula = "A";
    column.steel = GridSteelRow("29", "12*300", "6", "6000", "300", "10");
    return column;
}

class BillDialog : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder.path() / "sys");
        // The templates are copied so that a test can delete one without touching the shipped set.
        fs::copy(PV_GRF_DIR, folder.path() / "sys" / "grf");
        CComData::SetComParSysDir(folder.File("sys").c_str());
        CComData::SetComParUserDir(folder.File("user").c_str());
        source.materials["钢柱"] = "Q345";
        source.components[7] = TwoPositionColumn();
        // The fifth text, "7", is the key under which the component was put into the source, and
        // the third, "钢柱", is its key in the material table; changing one side alone breaks the
        // match.
        for (const char* text : {"1", "柱", "钢柱", "GZ1", "7", "1"}) selection.Add(text);
        rowSet.SetSelection(selection);
        // Gathering works on the selection just set, and the four row lists are taken only after
        // it.
        rowSet.Gather();
        rows = {rowSet.QuantityRows(), rowSet.SteelSummaryRows(), rowSet.MaterialRows(), rowSet.BoltRows()};
    }

    // Runs the dialog for the title path with the steps, then closes it.
    void Run(const std::function<void(pv::ui::DialogDriver&, CReportDlg&)>& steps, const char* title = "A\\B\\C\\") {
        CReportDlg dialog(title, rows);
        // DoModal does not return until the dialog closes, so the steps must be queued beforehand.
        // Capturing by reference is fine because the steps and the dialog both outlive that call.
        backend.Queue([&](pv::ui::DialogDriver& driver) {
            steps(driver, dialog);
            driver.Cancel();
        });
        dialog.DoModal();
    }

    static std::size_t Records(const CReportDlg& dialog) { return dialog.Viewer().GetReport()->Sheet().rows.size(); }
    // Needs a bill on show, as the report pointer is followed unchecked; where the template is
    // missing a test must look at GetReport() itself.
    static std::string Shown(const CReportDlg& dialog) { return dialog.Viewer().GetReport()->Template().title; }
    static CString Text(CReportDlg& dialog, int id) {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }

    pv::test::TempDir folder;
    FakeBillSource source;
    CStringArray selection;
    bills::CBillRowSet rowSet{source};
    bills::BillRows rows;
    pv::ui::QueuedDialogBackend backend;
    pv::ui::ScopedDialogBackend scope{backend};
    pv::ui::RecordingMessageSink messages;
    pv::ui::ScopedMessageSink messageScope{messages};
};

// The merge button always tells the state of the bill on show: a bill shown again
// after a switch on another tab is generated with the switch as it now is.
TEST_F(BillDialog, TheMergeButtonTellsTheStateOfEveryBillShown) {
    Run([](pv::ui::DialogDriver& driver, CReportDlg& dialog) {
        CString caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "A\\B\\C\\的报表");
        EXPECT_EQ(Shown(dialog), "实物量汇总表");
        EXPECT_EQ(Text(dialog, CReportDlg::kMerge), "不合并相同项");
        EXPECT_TRUE(dialog.GetDlgItem(CReportDlg::kMerge)->IsWindowEnabled());
        // The dialog opens merged, so this count is the baseline that the last step must come back
        // to.
        const std::size_t mergedQuantities = Records(dialog);

        driver.Select("1011", "构件材料明细表");
        EXPECT_EQ(Shown(dialog), "构件材料明细表");
        const std::size_t mergedMaterials = Records(dialog);
        driver.Click("1019");
        EXPECT_FALSE(dialog.Merging());
        EXPECT_EQ(Text(dialog, CReportDlg::kMerge), "合并相同项");
        // The column's two equal positions are one row when merged and two when not, hence exactly
        // one more.
        EXPECT_EQ(Records(dialog), mergedMaterials + 1) << "the row counted on the first shows again";

        driver.Select("1011", "钢材分类汇总表");
        EXPECT_FALSE(dialog.GetDlgItem(CReportDlg::kMerge)->IsWindowEnabled());
        driver.Select("1011", "实物量汇总表");
        EXPECT_TRUE(dialog.GetDlgItem(CReportDlg::kMerge)->IsWindowEnabled());
        // The switch was turned off on another tab, so a bill kept from the first showing would
        // still have the merged count and fail here.
        EXPECT_GT(Records(dialog), mergedQuantities) << "shown unmerged, as the button says";

        driver.Click("1019");
        EXPECT_EQ(Text(dialog, CReportDlg::kMerge), "不合并相同项");
        EXPECT_EQ(Records(dialog), mergedQuantities);
    });
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(BillDialog, ResizedTheButtonsStayInARowAtTheTopAndTheViewerFillsTheRest) {
    Run([](pv::ui::DialogDriver&, CReportDlg& dialog) {
        dialog.MoveWindow(0, 0, 900, 700);
        // The expected sizes come from the client area, not from the 900 by 700 passed to
        // MoveWindow, which includes the window's frame.
        CRect client;
        dialog.GetClientRect(&client);
        const auto placeOf = [&dialog](int id) {
            CRect at;
            dialog.GetDlgItem(id)->GetWindowRect(&at);
            dialog.ScreenToClient(&at);
            return at;
        };
        // The left edges run from 50 in steps of 100, in the order the buttons are listed.
        const std::pair<int, int> buttons[] = {{CReportDlg::kMerge, 50},     {CReportDlg::kPrint, 150},
                                               {CReportDlg::kNextPage, 250}, {CReportDlg::kPriorPage, 350},
                                               {CReportDlg::kExport, 450},   {IDCANCEL, 550}};
        for (const auto& [id, left] : buttons) {
            EXPECT_EQ(placeOf(id).left, left) << id;
            EXPECT_EQ(placeOf(id).top, 5) << id;
        }
        // Tab and viewer share their left, right and bottom edges; the viewer starts 20 lower,
        // which leaves the strip from 30 to 50 for the tab captions.
        EXPECT_EQ(placeOf(CReportDlg::kViewer), CRect(0, 50, client.Width(), client.Height()));
        EXPECT_EQ(placeOf(CReportDlg::kTab), CRect(0, 30, client.Width(), client.Height()));
    });
}

TEST_F(BillDialog, ExportAndPrintWriteIntoTheUserFolderAndSayWhere) {
    Run(
        [](pv::ui::DialogDriver& driver, CReportDlg&) {
            driver.Select("1011", "钢材分类汇总表");
            driver.Click("1015");
            driver.Click("1018");
            // Another bill of the node: a file of its own beside the first.
            driver.Select("1011", "螺栓螺帽统计表");
            driver.Click("1015");
        },
        "A\\B:C/*?\\");
    const std::string xlsx = folder.File("user/A-B-C----钢材分类汇总表.xlsx");
    const std::string pdf = folder.File("user/A-B-C----钢材分类汇总表.pdf");
    const std::string bolts = folder.File("user/A-B-C----螺栓螺帽统计表.xlsx");
    EXPECT_TRUE(fs::is_regular_file(xlsx));
    EXPECT_TRUE(fs::is_regular_file(pdf));
    EXPECT_TRUE(fs::is_regular_file(bolts));
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{"报表已输出到 " + xlsx, "报表已打印到 " + pdf, "报表已输出到 " + bolts}));
    std::vector<std::string> files;
    // The recursive walk lists folders as well as files, so a count of three also rules out a
    // stray subfolder.
    for (const auto& entry : fs::recursive_directory_iterator(folder.path() / "user")) files.push_back(entry.path());
    EXPECT_EQ(files.size(), 3u) << "nothing else written, nowhere else";
}

TEST_F(BillDialog, AFailedExportOrAMissingTemplateIsToldAndTheDialogStaysUsable) {
    // A plain file under the folder's name keeps the folder from being made, so the export has
    // nowhere to write.
    folder.Write("user", "a file where the folder should be");
    // Only the template of 构件材料明细表 goes, so the dialog still opens on its first bill and the
    // failure appears when that tab is chosen.
    fs::remove(folder.path() / "sys" / "grf" / "gjcl.grf");
    Run([](pv::ui::DialogDriver& driver, CReportDlg& dialog) {
        driver.Click("1015");
        driver.Select("1011", "构件材料明细表");
        EXPECT_EQ(dialog.Viewer().GetReport(), nullptr);
        driver.Click("1019");  // merging with no bill shown
        driver.Select("1011", "实物量汇总表");
        EXPECT_EQ(Shown(dialog), "实物量汇总表");
    });
    const std::vector<std::string> texts = messages.Texts();
    // Stops the test before the indexing below if a message is absent. Two also means that the
    // merge click without a bill said nothing.
    ASSERT_EQ(texts.size(), 2u);
    // rfind with position 0 tests for a prefix, which leaves the rest of the text free to vary
    // with the system.
    EXPECT_EQ(texts[0].rfind("报表未能输出: cannot", 0), 0u) << texts[0];
    EXPECT_EQ(texts[1].rfind("报表模板不能使用: cannot open", 0), 0u) << texts[1];
    EXPECT_NE(texts[1].find("gjcl.grf"), std::string::npos) << texts[1];
}

}  // namespace
}  // namespace memberbrowser::report
