#include <gtest/gtest.h>

#include <filesystem>

#include "mat_show_setting.h"
#include "mfc/dialog_driver.h"
#include "temp_dir.h"
#include "win32/message_sink.h"

namespace memberbrowser {
namespace {

class MatShowSetting : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.File("sys16/GjData"));
        setting.SetFolder(CString((dir.File("sys16") + "\\").c_str()));
    }
    std::string File() const { return pv::test::TempDir::Read(dir.File("sys16/GjData/matshowsetting.ini")); }
    // Runs the dialog, choosing the radio button and OK, or Cancel when none is given.
    bool Edit(const char* radio) {
        backend.Queue([radio](pv::ui::DialogDriver& dialog) {
            if (radio == nullptr) return dialog.Cancel();
            dialog.Check(radio);
            dialog.Ok();
        });
        return setting.Edit(nullptr);
    }

    pv::test::TempDir dir;
    CMatShowSetting setting;
    pv::ui::QueuedDialogBackend backend;
    pv::ui::ScopedDialogBackend scope{backend};
    pv::ui::RecordingMessageSink messages;
    pv::ui::ScopedMessageSink messageScope{messages};
};

// Without a file the accessories are hidden, although the setting starts out showing.
TEST_F(MatShowSetting, NoFileHides) {
    EXPECT_TRUE(setting.Shows());
    setting.Apply();
    EXPECT_FALSE(setting.Shows());
}

// OK writes the choice, which a later read takes; Cancel touches nothing.
TEST_F(MatShowSetting, OkWritesAndCancelTouchesNothing) {
    EXPECT_FALSE(Edit(nullptr));
    EXPECT_EQ(File(), "") << "no file is made by Cancel";

    EXPECT_TRUE(Edit("IDC_RADIO_SHOW"));
    EXPECT_NE(File().find("acccomshow=1"), std::string::npos) << File();
    setting.Apply();
    EXPECT_TRUE(setting.Shows());

    const std::string before = File();
    EXPECT_FALSE(Edit(nullptr));
    EXPECT_EQ(File(), before);
    EXPECT_TRUE(setting.Shows());
    EXPECT_TRUE(messages.Texts().empty());
}

// A file that cannot be written is reported; the choice holds for this run.
TEST_F(MatShowSetting, AFailedWriteIsReported) {
    std::filesystem::remove_all(dir.File("sys16"));
    EXPECT_TRUE(Edit("IDC_RADIO_HIDE"));
    EXPECT_FALSE(setting.Shows());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"材料表显示配置文件不能保存!"});
}

}  // namespace
}  // namespace memberbrowser
