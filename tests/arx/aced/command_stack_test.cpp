/*
 * Exercises the global command registry: registering under a group with a global and a local name,
 * looking up typed names, and removing whole groups. The registry outlives a test, so the fixture
 * removes both groups afterwards.
 */
#include <gtest/gtest.h>

#include "aced/command_stack.h"

namespace {

// Empty on purpose: the tests compare the addresses and never run a command.
void first() {}
void second() {}

class CommandStackTest : public ::testing::Test {
protected:
    // Results are ignored because a test may not have registered a group, or may have removed it
    // already.
    void TearDown() override {
        acedRegCmds->removeGroup("T1");
        acedRegCmds->removeGroup("T2");
    }
};

TEST_F(CommandStackTest, LooksUpLocalAndGlobalNamesWithoutCase) {
    ASSERT_EQ(acedRegCmds->addCommand("T1", "_xskz", "xskz", ACRX_CMD_MODAL, first), Acad::eOk);
    ASSERT_EQ(acedRegCmds->addCommand("T1", "_Finder", "寻找", ACRX_CMD_TRANSPARENT, second), Acad::eOk);
    struct Case {
        const char* typed;
        AcRxFunctionPtr expected;
    };
    // A leading underscore asks for the global name only, so the local name behind one finds
    // nothing. A dot is skipped, and a plain name matches either.
    const Case cases[] = {{"XSKZ", first},  {"_xSkZ", first},    {"_.xskz", first},   {".XSKZ", first},
                          {"寻找", second}, {"_finder", second}, {"finder", second},  {"_寻找", nullptr},
                          {"", nullptr},    {"_", nullptr},      {"nothing", nullptr}};
    for (const Case& c : cases) {
        const AcEdCommand* command = acedRegCmds->lookupCmd(c.typed);
        EXPECT_EQ(command != nullptr ? command->functionAddr() : nullptr, c.expected) << c.typed;
    }
    EXPECT_TRUE(acedRegCmds->lookupCmd("finder")->isTransparent());
}

TEST_F(CommandStackTest, LaterCommandHidesEarlierUntilItsGroupGoes) {
    ASSERT_EQ(acedRegCmds->addCommand("T1", "_same", "same", 0, first), Acad::eOk);
    ASSERT_EQ(acedRegCmds->addCommand("T2", "_same", "same", 0, second), Acad::eOk);
    EXPECT_EQ(acedRegCmds->lookupCmd("same")->functionAddr(), second);
    // Group names ignore case too, and once removed the group is unknown.
    EXPECT_EQ(acedRegCmds->removeGroup("t2"), Acad::eOk);
    EXPECT_EQ(acedRegCmds->lookupCmd("same")->functionAddr(), first);
    EXPECT_EQ(acedRegCmds->removeGroup("T2"), Acad::eKeyNotFound);
}

TEST_F(CommandStackTest, RefusesDuplicatesAndIncompleteCommands) {
    ASSERT_EQ(acedRegCmds->addCommand("T1", "_a", "a", 0, first), Acad::eOk);
    // Duplicates are judged by global name within one group; a different local name does not help.
    EXPECT_EQ(acedRegCmds->addCommand("t1", "_A", "b", 0, second), Acad::eDuplicateKey);
    EXPECT_EQ(acedRegCmds->addCommand("T1", "", "c", 0, second), Acad::eInvalidInput);
    EXPECT_EQ(acedRegCmds->addCommand("T1", "_d", "d", 0, nullptr), Acad::eInvalidInput);
    EXPECT_EQ(acedRegCmds->groupCommands("T1").size(), 1u);
}

}  // namespace
