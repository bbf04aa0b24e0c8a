#include <gtest/gtest.h>

#include <filesystem>

#include "XmlTreeReader/XMLTree.h"
#include "command_table.h"
#include "temp_dir.h"
#include "main_frame.h"
#include "mfc/dialog_driver.h"
#include "toolbar_file.h"
#include "toolbar_fixture.h"
#include "toolbar_manager.h"
#include "win32/message_sink.h"

namespace memberbrowser {
namespace {

// Two toolbars share a title; the third is hidden and names a command nobody registered.
constexpr const char* kToolbars = R"(<?xml version="1.0" encoding="UTF-8"?>
<TOOLBAR>
  <ITEM TYPE="0" NAME="标准" DOCKING="TOP" NORMALIMG="n.bmp" HOTIMG="h.bmp" DISIMG="d.bmp" SHOW="1">
    <ITEM CMDNAME="SSCMD_NEWCOM" TBStyle="TBSTYLE_DROPDOWN"/>
    <ITEM CMDNAME="SSCMD_SAVE"/>
  </ITEM>
  <ITEM TYPE="0" NAME="标准" DOCKING="TOP" NORMALIMG="n2.bmp" HOTIMG="h2.bmp" DISIMG="d2.bmp" SHOW="0"/>
  <ITEM TYPE="1" NAME="编辑" DOCKING="LEFT" NORMALIMG="e.bmp" HOTIMG="e.bmp" DISIMG="e.bmp" SHOW="0">
    <ITEM CMDNAME="SSCMD_NOSUCH"/>
  </ITEM>
</TOOLBAR>
)";

class ToolBarFile : public ::testing::Test {
protected:
    void SetUp() override { RegisterWindowCommands(commands); }
    // Each toolbar's attribute, in file order, read back from the file.
    std::vector<std::string> Attrs(const char* name) {
        std::vector<std::string> values;
        IXMLTree* raw = nullptr;
        CXMLTreeCreator::Allocate(raw);
        std::unique_ptr<IXMLTree> tree(raw);
        EXPECT_TRUE(tree->Load(path.c_str()) && tree->EnterRoot("TOOLBAR"));
        for (int i = 0; tree->EnterChild("ITEM", i); ++i, tree->GoUp()) {
            CString value;
            tree->GetAttr(name, value);
            values.push_back(value.str());
        }
        return values;
    }

    pv::test::TempDir dir;
    std::string path = dir.Write("ToolBar.xml", kToolbars);
    CCmdMng commands;
    pv::ui::RecordingMessageSink messages;
    pv::ui::ScopedMessageSink messageScope{messages};
};

// Buttons are bound by command name: a drop-down keeps its id; an unknown name gets 0.
TEST_F(ToolBarFile, ReadsToolbarsWithTheirButtons) {
    const std::vector<ToolBarEntry> toolbars = ReadToolBarFile(path.c_str(), commands);
    ASSERT_EQ(toolbars.size(), 3u);
    EXPECT_EQ(toolbars[0].name, "标准");
    EXPECT_TRUE(toolbars[0].shown);
    EXPECT_FALSE(toolbars[2].shown);
    ASSERT_EQ(toolbars[0].buttons.size(), 2u);
    EXPECT_EQ(toolbars[0].buttons[0].commandId, 7501u);
    EXPECT_TRUE(toolbars[0].buttons[0].dropDown);
    EXPECT_EQ(toolbars[0].buttons[1].commandId, 7512u);
    EXPECT_EQ(toolbars[2].buttons[0].commandId, 0u);
    EXPECT_TRUE(ReadToolBarFile(dir.File("none.xml").c_str(), commands).empty());
}

// Writing changes SHOW only; two toolbars of one title both show when either does.
TEST_F(ToolBarFile, WritesOnlyTheShowFlags) {
    std::vector<ToolBarEntry> toolbars = ReadToolBarFile(path.c_str(), commands);
    toolbars[2].shown = true;
    ASSERT_TRUE(WriteToolBarShowFlags(path.c_str(), toolbars));
    EXPECT_EQ(Attrs("SHOW"), (std::vector<std::string>{"1", "1", "1"}));
    EXPECT_EQ(Attrs("NORMALIMG"), (std::vector<std::string>{"n.bmp", "n2.bmp", "e.bmp"}));
    EXPECT_EQ(Attrs("DOCKING"), (std::vector<std::string>{"TOP", "TOP", "LEFT"}));
    const std::vector<ToolBarEntry> again = ReadToolBarFile(path.c_str(), commands);
    EXPECT_EQ(again[0].buttons.size(), 2u);
    EXPECT_TRUE(again[0].buttons[0].dropDown);
    EXPECT_TRUE(messages.Texts().empty());
}

// A file that cannot be written back is reported, not passed over.
TEST_F(ToolBarFile, AFileThatCannotBeWrittenIsReported) {
    EXPECT_FALSE(WriteToolBarShowFlags(dir.File("gone/ToolBar.xml").c_str(), {}));
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"工具条状态不能保存!"});
}

TEST(ToolBarSetting, CheckBoxesShareTheDialogsHeight) {
    EXPECT_EQ(CheckBoxTops(280, 4), (std::vector<int>{20, 70, 120, 170}));
    EXPECT_TRUE(CheckBoxTops(280, 0).empty());
}

// The setting dialog holds one check box per toolbar, ticked as the toolbar shows; OK
// writes the ticks back, Cancel leaves toolbars and file alone.
TEST(ToolBarManager, SettingDialogWritesTheTicks) {
    pv::test::TempDir dir;
    std::filesystem::create_directories(dir.File("sys16/GjData/ToolBar"));
    const std::string file = dir.Write("sys16/GjData/ToolBar/ToolBar.xml", kToolbars);
    FrameWithModuleFolder frame(dir.File("sys16") + "\\");
    CToolBarMng manager;
    manager.SetFrame(&frame);
    manager.Build();
    ASSERT_EQ(manager.Toolbars().size(), 3u);

    pv::ui::QueuedDialogBackend backend;
    pv::ui::ScopedDialogBackend scope(backend);
    backend.Queue([](pv::ui::DialogDriver& dialog) {
        dialog.Check("4202");
        dialog.Cancel();
    });
    EXPECT_FALSE(manager.EditSettings());
    EXPECT_EQ(manager.IsShown("编辑"), "0");
    EXPECT_EQ(pv::test::TempDir::Read(file), kToolbars);

    backend.Queue([](pv::ui::DialogDriver& dialog) {
        dialog.Check("4200", BST_UNCHECKED);
        dialog.Check("4202");
        dialog.Ok();
    });
    EXPECT_TRUE(manager.EditSettings());
    EXPECT_EQ(manager.IsShown("标准"), "0");
    EXPECT_EQ(manager.IsShown("编辑"), "1");
    const std::vector<ToolBarEntry> again = ReadToolBarFile(file.c_str(), *frame.GetCmdMng());
    EXPECT_FALSE(again[0].shown);
    EXPECT_TRUE(again[2].shown);
}

}  // namespace
}  // namespace memberbrowser
