/*
 * Checks the command manager, first with commands made for the test and then with the window's own
 * table. Commands are registered under a name and an id, and the manager then finds, runs, updates
 * and captions them by either key. The first test registers a good command and two clashing ones,
 * so the later lookups also show that a refused command leaves nothing behind.
 */
#include <gtest/gtest.h>

#include "command_manager.h"
#include "command_table.h"

namespace memberbrowser {
namespace {

// Counts its runs in an int of the caller, which has to live as long as the command can be
// executed. The name is kept as a pointer, so pass a literal.
class CountingCommand : public IPVSSCmd {
public:
    CountingCommand(const char* name, int id, int& runs) : name_(name), id_(id), runs_(runs) {}
    CString GetName() const override { return name_; }
    int GetId() const override { return id_; }
    void Execute() override { ++runs_; }
    // Disables the item, since a CCmdUI that no command touches stays enabled; that difference
    // shows whether the command was reached.
    void UpdateUI(CCmdUI* cmdUI) override { cmdUI->Enable(FALSE); }
    CString GetCaption() const override { return "数"; }

private:
    const char* name_;
    int id_;
    int& runs_;
};

// A command is reached by name and by id; a name or id taken twice is refused; an
// unknown id runs nothing, keeps its state and has no caption.
TEST(CommandManager, FindsCommandsByNameAndId) {
    CCmdMng manager;
    int runs = 0;
    ASSERT_TRUE(manager.Register(std::make_unique<CountingCommand>("SSCMD_COUNT", 7001, runs)));
    EXPECT_FALSE(manager.Register(std::make_unique<CountingCommand>("SSCMD_COUNT", 7002, runs)));
    EXPECT_FALSE(manager.Register(std::make_unique<CountingCommand>("SSCMD_OTHER", 7001, runs)));

    manager.Execute(7001);
    manager.Execute(7002);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(manager.Find("SSCMD_COUNT"), 7001u);
    // The refused command had a free name but a taken id; its name must not stay registered.
    EXPECT_EQ(manager.Find("SSCMD_OTHER"), 0u);
    EXPECT_EQ(manager.GetNameById(7001), "SSCMD_COUNT");
    EXPECT_EQ(manager.GetNameById(7002), "");
    EXPECT_EQ(manager.GetCaption(7002), "");
    EXPECT_EQ(manager.Lookup("7001"), manager.Lookup("SSCMD_COUNT"));
    // An id given as text has to be a number to its end, so 7001x is not read as 7001.
    EXPECT_EQ(manager.Lookup("7001x"), nullptr);

    CCmdUI known, unknown;
    known.m_nID = 7001;
    unknown.m_nID = 7002;
    manager.UpdateUI(&known);
    manager.UpdateUI(&unknown);
    EXPECT_FALSE(known.IsEnabled());
    EXPECT_TRUE(unknown.IsEnabled());
}

// The window's table: every name and id is taken once, so each row registers.
TEST(CommandManager, WindowCommandsRegisterByNameAndId) {
    CCmdMng manager;
    RegisterWindowCommands(manager);
    const struct {
        const char* name;
        UINT id;
        const char* caption;
    } rows[] = {{"SSCMD_NEWCOM", 7501, "增加新构件"},
                {"SSCMD_FANCHA", 7517, "反查"},
                {"SSCMD_MENU_PROJSET", 7600, "工程设置"},
                {"SSCMD_MENU_ADDRIVET", 7643, "增加锚栓"},
                {"SSCMD_MENU_INPUTSET", 7631, "定制表格"}};
    for (const auto& row : rows) {
        EXPECT_EQ(manager.Find(row.name), row.id) << row.name;
        EXPECT_EQ(manager.GetCaption(row.id), row.caption) << row.name;
    }
    EXPECT_EQ(manager.GetNameById(7620), "") << "the node bill is the view's";
}

}  // namespace
}  // namespace memberbrowser
