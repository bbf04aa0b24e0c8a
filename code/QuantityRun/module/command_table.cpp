#include "command_table.h"

#include "PVHeapWatch/exception_info.h"
#include "PvBaseTools/CommandRegistration.h"
#include "QuantityRun/ReportStart.h"
#include "aced/command_stack.h"
#include "acrx/acut.h"
#include "gcl_command.h"
#include "contact_commands.h"
#include "settings_commands.h"
#include "visual_check.h"

namespace quantityrun {

namespace {

// Asks for a stack file and writes its symbolised error report beside it.
void ErrorReport() { globalExceptionInfo.OutErrorReportFile(); }

struct CommandRow {
    const char* localName;  // what the user types; the global name is "_" and this
    AcRxFunctionPtr handler;
};

constexpr CommandRow kCommands[] = {
    {"gcl", CalculateQuantities}, {"jsxm", EditCalculationItems}, {"gzsz", EditBillItemRules},  {"jdgz", EditNodeRules},
    {"ksjy", CheckMember},        {"gbjy", CloseResultBar},       {"errorreport", ErrorReport}, {"dy", PrintReport},
    {"gbbb", CloseReport},        {"jdwl", ShowNodeContacts},     {"xgwl", ShowMemberContacts},
};

}  // namespace

void RegisterCommands() {
    for (const CommandRow& row : kCommands) AddModuleCommand(kCommandGroup, row.localName, row.handler);
}

void RemoveCommands() {
    acedRegCmds->removeGroup(kCommandGroup);
    DestroyCalculationDialog();
    CloseResultBar();
}

}  // namespace quantityrun
