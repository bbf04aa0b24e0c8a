/*
 * Prints the notice that a command cannot be used yet, finding out from the command runner which
 * one was typed, since one handler without arguments serves them all.
 */
#include "unbuilt_command.h"

#include <string>
#include <string_view>
#include <vector>

#include "aced/command_runner.h"
#include "aced/command_stack.h"
#include "acrx/acut.h"
#include "command_table.h"

namespace pvhub {

namespace {

// The row of the command running now, found by the name it was typed under
// ("LXBL", "_lxbl").
const CommandRow* RunningRow() {
    // The last active entry counts as the running command. With none active, or a name that is not
    // registered, the general message is printed.
    const std::vector<std::string>& active = AcEdCommandRunner::instance().activeCommands();
    if (active.empty()) return nullptr;
    const AcEdCommand* command = acedRegCmds->lookupCmd(active.back().c_str());
    if (command == nullptr) return nullptr;
    for (const CommandRow& row : CommandTable()) {
        if (command->localName() == row.localName) return &row;
    }
    return nullptr;
}

}  // namespace

void NotBuiltYet() {
    const CommandRow* row = RunningRow();
    // Compares the text, not the pointers; a title equal to the name would only repeat it in the
    // brackets.
    if (row != nullptr && std::string_view(row->title) != row->localName)
        acutPrintf("\n命令%s(%s)尚未实现，暂不能使用\n", row->localName, row->title);
    else if (row != nullptr)
        acutPrintf("\n命令%s尚未实现，暂不能使用\n", row->localName);
    else
        acutPrintf("\n该命令尚未实现，暂不能使用\n");
}

}  // namespace pvhub
