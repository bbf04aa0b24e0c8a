// The search module's command table while it is loaded, and nothing of it after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aced/command_stack.h"
#include "acrx/dynamic_linker.h"

namespace {

// Each row is global name, local name and flags joined by blanks, in the order the group yields
// them, so one comparison covers names, flags and registration order.
std::vector<std::string> GroupRows() {
    std::vector<std::string> rows;
    for (const AcEdCommand* command : acedRegCmds->groupCommands("PvFinder")) {
        rows.push_back(command->globalName() + " " + command->localName() + " " +
                       std::to_string(command->commandFlags()));
    }
    return rows;
}

TEST(PvFinderModule, SixTransparentCommandsWhileLoaded) {
    ASSERT_TRUE(acrxDynamicLinker->loadModule(PV_FINDER_MODULE, true));
    EXPECT_EQ(GroupRows(), (std::vector<std::string>{"_pyfz pyfz 1", "_mcgh mcgh 1", "_gjsc gjsc 1", "_glqi glqi 1",
                                                     "_rbbsearch rbbsearch 1", "_rptsearch rptsearch 1"}));
    // The command table outlives the module, so after unloading both ways in must come up empty:
    // the group has no rows, and looking up a local name gives null.
    ASSERT_TRUE(acrxDynamicLinker->unloadModule(PV_FINDER_MODULE, true));
    EXPECT_TRUE(GroupRows().empty());
    EXPECT_EQ(acedRegCmds->lookupCmd("gjsc"), nullptr);
}

}  // namespace
