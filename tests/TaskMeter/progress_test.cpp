#include <gtest/gtest.h>

#include "TaskMeter/PvProInterface.h"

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

TEST(TaskMeter, ConsolePrintsOneLinePerText) {
    testing::internal::CaptureStdout();
    PvProInterface progress;
    progress.ShowProgressDialog("正在升级材质表...");
    progress.CloseProgressDialog();
    progress.CloseProgressDialog();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "正在升级材质表...\n");
}

}  // namespace
