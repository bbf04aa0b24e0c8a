/*
 * Checks how the plug-in host reads the wizard settings, picks a plug-in by type and runs it. Each
 * test installs a settings text through InstalledTestWizard, which loads it into a CComPlugMng,
 * and then asks the host for its list or for a run. The test wizard replies with what stands in
 * answer and records what it was given in calls. So a test fills answer before the run and reads
 * calls after it.
 */
#include <gtest/gtest.h>

#include "mfc/wnd.h"
#include "wizard_plugin/installed_test_wizard.h"

namespace memberbrowser {
namespace {

// The test plug-in twice as a custom wizard (only the first counts), an atlas wizard
// whose module is missing, and a plug-in of a type nobody knows.
const std::string kPlugs = R"(  <Plug Type="Custom" Name="TestWizard.dll">
    <Component Name="楼梯"/>
    <Component Name="栏杆"/>
  </Plug>
  <Plug Type="Custom" Name="TestWizard.dll"><Component Name="平台"/></Plug>
  <Plug Type="LibDefine" Name="NoSuchWizard.dll"><Component Name="柱脚节点"/></Plug>
  <Plug Type="libdefine" Name="TestWizard.dll"><Component Name="楼梯"/></Plug>
)";

// Copies the elements into a vector, which can be compared with == and printed by the test; an
// empty array gives an empty vector.
std::vector<CString> Texts(const CStringArray& array) { return {array.GetData(), array.GetData() + array.GetSize()}; }

// The pointers answer and calls are null until Install has run, so a test that uses them has to
// call Install first.
class PlugHost : public ::testing::Test {
protected:
    void Install(const std::string& setting) {
        installed.Install(host, setting, &owner);
        answer = installed.answer;
        calls = installed.calls;
    }

    test::InstalledTestWizard installed;
    CWnd owner;
    CComPlugMng host;
    TestWizardAnswer* answer = nullptr;
    TestWizardCalls* calls = nullptr;
};

TEST_F(PlugHost, ListsThePlugInsOfTheFileInOrder) {
    Install(test::ComWizSettingText("1.0", kPlugs));
    host.Load(installed.ModuleFolder(), &owner);  // a second load changes nothing
    // Each Plug element gets its own entry, even where two name the same module or the module
    // cannot be loaded.
    ASSERT_EQ(host.Plugs().size(), 4u);
    EXPECT_EQ(host.Plugs()[0].listing.components, (std::vector<CString>{"楼梯", "栏杆"}));
    EXPECT_NE(host.Plugs()[0].module, nullptr);
    EXPECT_EQ(host.Plugs()[2].module, nullptr);
    // Types are compared with case: LibDefine makes an atlas wizard, while libdefine matches no
    // type.
    EXPECT_EQ(host.Plugs()[3].listing.type, kNoWizardType);
    // The first custom plug-in is the one; a plug-in that did not load still lists its
    // kinds (the commands are enabled), and a plug-in of no type is never chosen.
    EXPECT_EQ(host.FindPlug(kCustomWizard), &host.Plugs()[0]);
    EXPECT_TRUE(host.ListsComponent(kCustomWizard, "栏杆"));
    EXPECT_FALSE(host.ListsComponent(kCustomWizard, "平台"));
    EXPECT_TRUE(host.ListsComponent(kAtlasWizard, "柱脚节点"));
    EXPECT_FALSE(host.ListsComponent(kNoWizardType, "楼梯"));
}

TEST_F(PlugHost, AFileOfAnotherVersionListsNothing) {
    // The version has to match 1.0 exactly: an empty version does not count as the current one,
    // and the trailing blank of the third text is not trimmed.
    for (const char* version : {"1.1", "", "1.0 "}) {
        // A new host for each version, so nothing loaded in an earlier pass can affect the result.
        CComPlugMng other;
        installed.Install(other, test::ComWizSettingText(version, kPlugs), &owner);
        EXPECT_TRUE(other.Plugs().empty()) << version;
        EXPECT_FALSE(other.ListsComponent(kCustomWizard, "楼梯"));
    }
}

TEST_F(PlugHost, AFinishedRunHandsBackTheNameParametersAndRows) {
    Install(test::ComWizSettingText("1.0", kPlugs));
    answer->name = "自定义楼梯";
    answer->parameters = {"WIZTYPE", "CUSTOM"};
    answer->steelRows = {"钢板", "10*200", "1000", "Q235", "2", ""};
    answer->boltRows = {"普通C级六角头", "4.6级", "20", "60", "4", ""};
    WizardResult result;
    ASSERT_TRUE(host.RunNew(kCustomWizard, "楼梯", result));
    EXPECT_EQ(result.name, "自定义楼梯");
    EXPECT_EQ(Texts(result.parameters), answer->parameters);
    EXPECT_EQ(Texts(result.steelRows), answer->steelRows);
    EXPECT_EQ(Texts(result.boltRows), answer->boltRows);
    // The name and the data folder have to reach the wizard before it runs, and the rows are
    // fetched after it has finished.
    EXPECT_EQ(calls->order,
              (std::vector<CString>{"SetWizName", "SetDataFolder", "RunWizard", "GetRows 0", "GetRows 1"}));
    EXPECT_EQ(calls->wizName, "楼梯");
    EXPECT_EQ(calls->dataFolder, installed.ModuleFolder() + "GjData\\楼梯\\");
    EXPECT_EQ(calls->isNew, 1);
    EXPECT_EQ(calls->owner, &owner);
}

TEST_F(PlugHost, ACancelledRunGivesFalseAndNoRows) {
    Install(test::ComWizSettingText("1.0", kPlugs));
    answer->confirm = false;
    WizardResult result;
    EXPECT_FALSE(host.RunNew(kCustomWizard, "楼梯", result));
    EXPECT_EQ(result.steelRows.GetSize(), 0);
    EXPECT_EQ(result.boltRows.GetSize(), 0);
    // After a cancel the host does not ask for rows at all, so the order ends with RunWizard.
    EXPECT_EQ(calls->order, (std::vector<CString>{"SetWizName", "SetDataFolder", "RunWizard"}));
}

TEST_F(PlugHost, EditRunsTheCustomWizardOnTheStoredText) {
    Install(test::ComWizSettingText("1.0", kPlugs));
    answer->parameters = {"H", "300", "WIZTYPE", "CUSTOM"};
    WizardResult result;
    result.parameters.Add("H");
    result.parameters.Add("200");
    ASSERT_TRUE(host.RunEdit("楼梯", result));
    EXPECT_EQ(calls->isNew, 0);
    EXPECT_EQ(calls->textIn, (std::vector<CString>{"H", "200"}));
    // The new parameters replace the stored ones: had they been appended, there would be six texts
    // here and not four.
    EXPECT_EQ(Texts(result.parameters), answer->parameters);
}

TEST_F(PlugHost, RunsWithoutAWorkingPlugInGiveFalse) {
    Install(test::ComWizSettingText("1.0", kPlugs));
    WizardResult result;
    EXPECT_FALSE(host.RunNew(kAtlasWizard, "柱脚节点", result));  // listed, module missing
    // The fourth plug-in lists this component and its module exists, but without a known type it
    // cannot be reached.
    EXPECT_FALSE(host.RunNew(kNoWizardType, "楼梯", result));
    EXPECT_EQ(calls->runs, 0);
}

}  // namespace
}  // namespace memberbrowser
