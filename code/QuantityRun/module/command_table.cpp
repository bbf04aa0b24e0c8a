#include "command_table.h"

#include <string>
#include <vector>

#include "PVHeapWatch/exception_info.h"
#include "PvBaseTools/CommandRegistration.h"
#include "QuantityRun/ReportStart.h"
#include "aced/command_runner.h"
#include "aced/command_stack.h"
#include "acrx/acut.h"
#include "gcl_command.h"

namespace quantityrun {

namespace {

// A command whose handler is not written yet says so under the name it was typed
// by, so the user knows the command exists and is not mistyped.
void NotBuiltYet() {
    const std::vector<std::string>& active = AcEdCommandRunner::instance().activeCommands();
    const AcEdCommand* command = active.empty() ? nullptr : acedRegCmds->lookupCmd(active.back().c_str());
    if (command != nullptr)
        acutPrintf("\n命令%s尚未实现，暂不能使用\n", command->localName().c_str());
    else
        acutPrintf("\n该命令尚未实现，暂不能使用\n");
}

// Asks for a stack file and writes its symbolised error report beside it.
void ErrorReport() { globalExceptionInfo.OutErrorReportFile(); }

struct CommandRow {
    const char* localName;  // what the user types; the global name is "_" and this
    AcRxFunctionPtr handler;
};

constexpr CommandRow kCommands[] = {
    {"gcl", CalculateQuantities},
    {"jsxm", NotBuiltYet},
    {"gzsz", NotBuiltYet},
    {"jdgz", NotBuiltYet},
    {"ksjy", NotBuiltYet},
    {"gbjy", NotBuiltYet},
    {"errorreport", ErrorReport},
    {"dy", PrintReport},
    {"gbbb", CloseReport},
    {"jdwl", NotBuiltYet},
    {"xgwl", NotBuiltYet},
};

}  // namespace

void RegisterCommands() {
    for (const CommandRow& row : kCommands) AddModuleCommand(kCommandGroup, row.localName, row.handler);
}

void RemoveCommands() {
    acedRegCmds->removeGroup(kCommandGroup);
    DestroyCalculationDialog();
}

}  // namespace quantityrun
