#include <gtest/gtest.h>

#include "TaskMeter/PvProInterface.h"
#include "mfc/window_system.h"

namespace {

TEST(TaskMeter, StepsReachTheSinkAndTheObjectClosesTheWindow) {
    pv::ui::RecordingProgressSink sink;
    pv::ui::SetProgressSink(&sink);
    {
        PvProInterface progress;
        progress.SetShowInformation("ignored before showing");
        progress.ShowProgressDialog("准备计算中...");
        EXPECT_TRUE(progress.IsShown());
        progress.SetShowInformation("正在计算第1个构件 共2个构件");
        EXPECT_EQ(progress.GetShowInformation(), "正在计算第1个构件 共2个构件");
        EXPECT_NE(::FindWindow(nullptr, "正在计算第1个构件 共2个构件"), nullptr);
    }
    pv::ui::SetProgressSink(nullptr);
    EXPECT_EQ(sink.steps,
              (std::vector<std::string>{"show 准备计算中...", "text 正在计算第1个构件 共2个构件", "close"}));
}

// The host's progress style decides what the window shows when no sink is installed:
// a line per text on the output, or nothing there (the console view writes to the error
// stream, and only after about a second).
TEST(TaskMeter, TheHostsProgressStyleChoosesTheConsoleView) {
    struct Case {
        pv::ui::ProgressStyle style;
        const char* printed;
    };
    for (const Case c : {Case{pv::ui::ProgressStyle::kLines, "正在升级材质表...\n"},
                         Case{pv::ui::ProgressStyle::kConsole, ""}, Case{pv::ui::ProgressStyle::kOff, ""}}) {
        pv::ui::SetProgressStyle(c.style);
        testing::internal::CaptureStdout();
        PvProInterface progress;
        progress.ShowProgressDialog("正在升级材质表...");
        progress.CloseProgressDialog();
        progress.CloseProgressDialog();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
    }
    pv::ui::SetProgressStyle(pv::ui::ProgressStyle::kLines);
}

}  // namespace
