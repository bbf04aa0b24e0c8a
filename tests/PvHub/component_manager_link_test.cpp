#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ShareFacts/ComData.h"
#include "acrx/acut.h"
#include "aced/main_frame.h"
#include "commands/component_manager_link.h"
#include "mfc/control_bar.h"
#include "temp_dir.h"

namespace pvhub {
namespace {

namespace fs = std::filesystem;

// A system folder whose sys16 holds what each case puts there.
class ComponentManagerLink : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir.path() / "sys16");
        CComData::SetComParSysDir(dir.path().string().c_str());
        AcCommandLineTranscript::instance().clear();
        acedGetAcadFrame()->ShowWindow(SW_SHOW);
    }
    void TearDown() override { acedGetAcadFrame()->ShowWindow(SW_SHOW); }
    std::string Said() { return AcCommandLineTranscript::instance().text(); }
    pv::test::TempDir dir;
};

// Each request finds its module and export by name; what is missing is said, and a code
// the host does not know does nothing.
TEST_F(ComponentManagerLink, RequestsSayWhatTheyCannotFind) {
    EXPECT_EQ(ComponentManagerRequest(1), 0);
    EXPECT_EQ(Said(), "加载模块失败\n");
    // A module without the export: the modelling module itself stands in for the report's.
    fs::create_symlink(PV_HUB_MODULE, dir.path() / "sys16" / "QuantityRun.arx");
    AcCommandLineTranscript::instance().clear();
    EXPECT_EQ(ComponentManagerRequest(2), 0);
    EXPECT_EQ(Said(), "加载函数失败\n");
    AcCommandLineTranscript::instance().clear();
    EXPECT_EQ(ComponentManagerRequest(7), 0);
    EXPECT_EQ(Said(), "");

    acedGetAcadFrame()->ShowWindow(SW_HIDE);
    EXPECT_EQ(ComponentManagerRequest(0), FALSE) << "the window was hidden";
    EXPECT_TRUE(acedGetAcadFrame()->IsWindowVisible());
}

// Without the component manager's library the command says nothing and the CAD window
// stays; unloading then has nothing to undo.
TEST_F(ComponentManagerLink, WithoutTheLibraryNothingHappens) {
    ShowComponentManager();
    EXPECT_EQ(Said(), "");
    EXPECT_TRUE(acedGetAcadFrame()->IsWindowVisible());
    UnloadComponentManager();
    EXPECT_TRUE(acedGetAcadFrame()->IsWindowVisible());
}

}  // namespace
}  // namespace pvhub
