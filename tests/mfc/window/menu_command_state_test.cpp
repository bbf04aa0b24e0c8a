/*
 * Checks how commands get their state and how pop-up menus choose and deliver them. One window
 * owns the pop-ups: its message map runs commands, answers state queries and adjusts items when a
 * menu opens. The fixture registers the menu data and creates that window for each test. Choices
 * come from a queue or from "@menu" script lines, and the window's log and update counter show
 * which commands ran and how often a menu was opened. The last test looks up accelerator keys by
 * their modifiers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <iostream>
#include <optional>
#include <sstream>

#include "mfc/cmd_ui.h"
#include "mfc/dialog_driver.h"
#include "mfc/menu.h"
#include "mfc/window_system.h"
#include "script_lines.h"

namespace pv::test {
namespace {

constexpr UINT kOpen = 300;
constexpr UINT kSave = 301;
constexpr UINT kNoHandler = 302;
constexpr UINT kMenu = 900;

// A window whose commands run and answer for their state; when it has a rule for
// "打开", it enables or grays the item in every pop-up it owns.
class CCommandWindow : public CWnd {
public:
    std::vector<std::string> log;
    int updates = 0;
    bool saveAllowed = false;
    // Three states: empty leaves the items as they are, false grays the open item and true enables
    // it.
    std::optional<bool> openAllowed;

protected:
    afx_msg LRESULT OnInitMenuPopup(WPARAM menu, LPARAM) {
        ++updates;
        // The counter above rises even without a rule, so it counts openings, not changes.
        if (openAllowed)
            PopupMenuOf(menu)->EnableMenuItem(kOpen, MF_BYCOMMAND | (*openAllowed ? MF_ENABLED : MF_GRAYED));
        return 0;
    }
    afx_msg void OnOpen() { log.push_back("open"); }
    afx_msg void OnSave() { log.push_back("save"); }
    afx_msg void OnUpdateSave(CCmdUI* ui) {
        ui->Enable(saveAllowed);
        ui->SetCheck(1);
        ui->SetText("保存项目");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCommandWindow, CWnd)
ON_COMMAND(kOpen, OnOpen)
ON_COMMAND(kSave, OnSave)
ON_UPDATE_COMMAND_UI(kSave, OnUpdateSave)
ON_MESSAGE(WM_INITMENUPOPUP, OnInitMenuPopup)
END_MESSAGE_MAP()

class MenuAndCommandState : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Create("Cmd", "", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 0));
        // The data marks its entries by form: id 0 with children is a submenu, id 0 with empty
        // text is a separator, and the others are commands.
        pv::mfc::RegisterMenuResource(
            nullptr, kMenu,
            {{0, "文件", {{kOpen, "打开", {}}, {0, "", {}}, {kSave, "保存", {}}}}, {kNoHandler, "其它", {}}});
    }
    void TearDown() override { pv::ui::DestroyAllWindows(); }
    CCommandWindow window;
};

// Only a command with a state handler answers; asking for the state runs no command.
TEST_F(MenuAndCommandState, CommandStatesComeFromTheMessageMap) {
    CCmdUI save;
    save.m_nID = kSave;
    EXPECT_TRUE(save.DoUpdate(&window));
    EXPECT_FALSE(save.IsEnabled());
    EXPECT_EQ(save.GetCheck(), 1);
    EXPECT_EQ(save.GetText(), "保存项目");
    CCmdUI open;
    open.m_nID = kOpen;
    // The open command has a handler but no state entry in the message map, so the query goes
    // unanswered and the item keeps its default, enabled.
    EXPECT_FALSE(open.DoUpdate(&window));
    EXPECT_TRUE(open.IsEnabled());
    EXPECT_TRUE(window.log.empty());
}

TEST_F(MenuAndCommandState, MenusLoadFromDataAndPopUpWithTheScriptedChoice) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kMenu));
    EXPECT_FALSE(CMenu().LoadMenu(kMenu + 1));
    ASSERT_EQ(menu.GetMenuItemCount(), 2);
    // An entry that opens a submenu has no command id and reports -1, unlike the separator below,
    // which reports 0.
    EXPECT_EQ(menu.GetMenuItemID(0), static_cast<UINT>(-1));
    CMenu* file = menu.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetMenuItemCount(), 3);
    EXPECT_EQ(file->GetMenuItemID(1), 0u) << "a separator";
    CString text;
    // The search by command reaches into the submenu. The length is in UTF-8 bytes: two characters
    // of three bytes make 6.
    EXPECT_EQ(menu.GetMenuString(kSave, text, MF_BYCOMMAND), 6);
    EXPECT_EQ(text, "保存");

    EXPECT_TRUE(file->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, &window)) << "nothing chosen";
    pv::ui::QueuePopupChoice(kSave);
    file->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, &window);
    // The return value is the state before the call, so the item was still enabled. CheckMenuItem
    // below reports the earlier state in the same way.
    EXPECT_EQ(file->EnableMenuItem(kOpen, MF_GRAYED), MF_ENABLED);
    pv::ui::QueuePopupChoice(kOpen);
    file->TrackPopupMenu(TPM_LEFTALIGN, 0, 0, &window);
    EXPECT_EQ(window.log, std::vector<std::string>{"save"}) << "a grayed item is not chosen";
    pv::ui::QueuePopupChoice(kSave);
    EXPECT_EQ(file->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &window), static_cast<BOOL>(kSave));
    EXPECT_EQ(window.log.size(), 1u) << "the command is returned, not sent";
    EXPECT_EQ(menu.CheckMenuItem(kNoHandler, MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(menu.GetMenuState(kNoHandler, MF_BYCOMMAND), MF_CHECKED);
    // An unknown command id yields -1, which cannot be mistaken for an earlier state.
    EXPECT_EQ(menu.EnableMenuItem(999, MF_GRAYED), static_cast<UINT>(-1));
}

// The owner updates the items before the choice is taken; a script chooses with the
// "@menu" line after the action that opened the menu, by text or command id, and the
// menu is printed with what was chosen.
TEST_F(MenuAndCommandState, TheOwnerUpdatesThePopUpAndAScriptChoosesFromIt) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(kMenu));
    CMenu& file = *menu.GetSubMenu(0);
    window.openAllowed = false;
    // The item is still enabled when the choice is queued; the owner grays it as the menu opens,
    // and that is early enough to drop the choice.
    pv::ui::QueuePopupChoice(kOpen);
    file.TrackPopupMenu(TPM_LEFTALIGN, 0, 0, &window);
    EXPECT_EQ(window.updates, 1);
    EXPECT_TRUE(window.log.empty()) << "grayed by the owner: not chosen";

    std::ostringstream printed;
    // The stream buffer must be put back before printed is destroyed, or std::cout would keep a
    // dangling pointer. Until then the test uses checks that do not leave the function.
    std::streambuf* const console = std::cout.rdbuf(printed.rdbuf());
    pv::test::ScriptLines script({"@menu 保存", "@menu 300", "@dialog ok", "@menu 打开", "@menu 其它"});
    pv::ui::ScopedScriptSource source(script);
    file.TrackPopupMenu(TPM_LEFTALIGN, 0, 0, &window);
    window.openAllowed = true;
    file.TrackPopupMenu(TPM_LEFTALIGN, 0, 0, &window);
    file.TrackPopupMenu(TPM_LEFTALIGN, 0, 0, &window);  // the next line is no "@menu"
    // Removes the line that made the previous menu end with no choice, so that the next "@menu"
    // line can be reached.
    script.TakeDirective("@dialog");
    window.openAllowed = false;
    EXPECT_THROW(file.TrackPopupMenu(TPM_LEFTALIGN, 0, 0, &window), pv::ui::DriverError) << "grayed";
    // The chosen item exists, but in the top-level menu, and this pop-up holds only the file
    // commands.
    EXPECT_THROW(file.TrackPopupMenu(TPM_LEFTALIGN, 0, 0, &window), pv::ui::DriverError) << "not in this menu";
    std::cout.rdbuf(console);
    EXPECT_EQ(window.log, (std::vector<std::string>{"save", "open"}));
    // One queued opening and five scripted ones. The two that threw count as well, because the
    // owner is told before the choice is looked at.
    EXPECT_EQ(window.updates, 6);
    EXPECT_EQ(printed.str(),
              "Pop-up menu: 打开 (grayed) | 保存 -> 保存\n"
              "Pop-up menu: 打开 | 保存 -> 300\n"
              "Pop-up menu: 打开 | 保存 -> nothing\n"
              "Pop-up menu: 打开 (grayed) | 保存 -> 打开\n"
              "Pop-up menu: 打开 (grayed) | 保存 -> 其它\n");
}

TEST_F(MenuAndCommandState, AcceleratorsMapKeysWithTheirModifiers) {
    pv::mfc::RegisterAcceleratorResource(nullptr, kMenu, {{FVIRTKEY | FCONTROL, 'S', kSave}, {FVIRTKEY, 'O', kOpen}});
    HACCEL table = LoadAccelerators(kMenu);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(AcceleratorCommand(table, 'S', FCONTROL), kSave);
    // The modifiers must match exactly: S needs Control, and O is refused as soon as Control and
    // Shift are held. The value 0 means no command.
    EXPECT_EQ(AcceleratorCommand(table, 'S', 0), 0);
    EXPECT_EQ(AcceleratorCommand(table, 'O', 0), kOpen);
    EXPECT_EQ(AcceleratorCommand(table, 'O', FCONTROL | FSHIFT), 0);
    // No table is registered under this id, so loading gives null.
    EXPECT_EQ(LoadAccelerators(kMenu + 7), nullptr);
}

}  // namespace
}  // namespace pv::test
