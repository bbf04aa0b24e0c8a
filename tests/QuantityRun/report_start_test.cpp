#include "QuantityRun/ReportStart.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ShareFacts/ComData.h"
#include "project_fixture.h"
#include "win32/message_sink.h"
#include "win32/process.h"

namespace fs = std::filesystem;

namespace {

using Boxes = std::vector<std::string>;

// A project with blanks in its file name, and the stand-in report program in the
// system folder, which writes its folder and arguments to echo_.
class ReportStartTest : public pv::test::ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        CComData::SetComParSysDir(SystemFolder().c_str());
        // The echo stands in for the system folder's report program.
        fs::create_directories(Viewer().parent_path());
        fs::copy_file(PV_ARGUMENT_ECHO, Viewer(), fs::copy_options::overwrite_existing);
        project_ = NewProject("my report");
        echo_ = folder_ + "/echo.txt";
        setenv("PV_ARGUMENT_ECHO_FILE", echo_.c_str(), 1);
    }
    void TearDown() override {
        CloseReport();
        unsetenv("PV_ARGUMENT_ECHO_FILE");
    }

    static fs::path Viewer() { return fs::path(SystemFolder()) / "sys16" / "SheetViewer"; }
    fs::path ResultFile() const { return fs::path(folder_) / "result.gr"; }

    // What the started report program wrote about its start.
    std::string Echo() const {
        DWORD code = STILL_ACTIVE;
        while (!fs::exists(echo_) && GetExitCodeProcess(CComData::m_hSheetViewer, &code) && code == STILL_ACTIVE)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return pv::test::ReadFile(echo_);
    }
    std::string StartedWithProject() const { return fs::current_path().string() + "\n" + project_ + "\n"; }

    pv::ui::RecordingMessageSink boxes_;
    pv::ui::ScopedMessageSink sink_{boxes_};
    std::string project_;
    std::string echo_;
};

TEST_F(ReportStartTest, StartsOnceOnTheQuotedProjectAndStops) {
    PrintReport();
    EXPECT_EQ(boxes_.Texts(), Boxes{});
    ASSERT_TRUE(IsReportRunning());
    EXPECT_NE(CComData::m_hSheetViewer, nullptr);
    EXPECT_EQ(Echo(), StartedWithProject());
    EXPECT_TRUE(fs::exists(ResultFile()));

    // A second start leaves the running report alone and writes nothing.
    fs::remove(ResultFile());
    PrintReport();
    EXPECT_FALSE(fs::exists(ResultFile()));
    ASSERT_EQ(boxes_.Requests().size(), 1u);
    EXPECT_EQ(boxes_.Requests()[0].text, "报表已经打开!");
    EXPECT_EQ(boxes_.Requests()[0].caption, "提示");
    EXPECT_EQ(boxes_.Requests()[0].owner, nullptr);

    CloseReport();
    EXPECT_FALSE(IsReportRunning());
    EXPECT_EQ(CComData::m_hSheetViewer, nullptr);
    ASSERT_EQ(boxes_.Requests().size(), 2u);
    EXPECT_EQ(boxes_.Requests()[1].text, "报表处于打开状态，现在关闭");
    EXPECT_EQ(boxes_.Requests()[1].caption, "Parvexsoft");

    CloseReport();  // nothing runs: silent
    EXPECT_EQ(boxes_.Requests().size(), 2u);
}

TEST_F(ReportStartTest, AReportTheUserClosedIsStartedAgainWithoutAWord) {
    OpenReport();
    ASSERT_TRUE(IsReportRunning());
    Echo();
    fs::remove(echo_);
    // The user closes the report program himself; it has ended, though nothing has
    // collected its exit yet (WNOWAIT).
    const auto pid = static_cast<id_t>(GetProcessId(CComData::m_hSheetViewer));
    ASSERT_EQ(kill(static_cast<pid_t>(pid), SIGTERM), 0);
    siginfo_t ended{};
    ASSERT_EQ(waitid(P_PID, pid, &ended, WEXITED | WNOWAIT), 0);
    EXPECT_FALSE(IsReportRunning());
    CloseReport();
    EXPECT_NE(CComData::m_hSheetViewer, nullptr);

    OpenReport();
    EXPECT_TRUE(IsReportRunning());
    EXPECT_EQ(Echo(), StartedWithProject());
    EXPECT_EQ(boxes_.Texts(), Boxes{});
}

TEST_F(ReportStartTest, AMissingProgramShowsItsCommandLineAfterTheResultFileIsWritten) {
    const fs::path aside = Viewer().string() + ".aside";
    fs::rename(Viewer(), aside);
    PrintReport();
    fs::rename(aside, Viewer());
    const std::string commandLine = SystemFolder() + "\\sys16\\SheetViewer.exe \"" + project_ + "\"";
    EXPECT_EQ(boxes_.Texts(), (Boxes{commandLine, "调用失败!"}));
    EXPECT_TRUE(fs::exists(ResultFile()));
    EXPECT_FALSE(IsReportRunning());
    EXPECT_EQ(CComData::m_hSheetViewer, nullptr);
}

// Quotes, blanks, "%" and "$(...)" in the names of the system and project folders: the
// program is found and gets the project file whole, and a failed start shows a line
// that reads back as that program and that file.
TEST_F(ReportStartTest, FolderNamesOfAnyCharactersReachTheProgramWhole) {
    const std::string signs = "100% $(touch pwned) %PATH%";
    const std::string quote = R"(x" --out "elsewhere )";
    folder_ = NewFolder("project " + quote + signs);
    project_ = NewProject("my report");

    // No program name holds a quote on Windows, so the line shown is written for one without.
    const std::string missing = NewFolder("system " + signs);
    CComData::SetComParSysDir(missing.c_str());
    PrintReport();
    ASSERT_EQ(boxes_.Texts().size(), 2u);
    EXPECT_EQ(pv::process::SplitCommandLine(boxes_.Texts()[0]),
              (std::vector<std::string>{missing + R"(\sys16\SheetViewer.exe)", project_}));
    EXPECT_EQ(boxes_.Texts()[1], "调用失败!");

    const fs::path system = fs::path(NewFolder("system " + quote + signs)) / "sys16";
    fs::create_directories(system);
    fs::copy_file(Viewer(), system / "SheetViewer");
    CComData::SetComParSysDir(system.parent_path().c_str());
    PrintReport();
    EXPECT_EQ(boxes_.Texts().size(), 2u);
    EXPECT_EQ(Echo(), StartedWithProject());
    CComData::SetComParSysDir(SystemFolder().c_str());
}

TEST_F(ReportStartTest, NoProjectFolderMeansNoReport) {
    const CString folder = CComData::GetComParPrjDir();
    CComData::SetComParPrjDir("");
    PrintReport();
    CComData::SetComParPrjDir(folder);
    EXPECT_EQ(boxes_.Texts(), Boxes{"没有打开的工程，报表无法打开!"});
    EXPECT_FALSE(IsReportRunning());
    EXPECT_FALSE(fs::exists(echo_));
}

}  // namespace
