#pragma once
// The module's commands: one row each, registered in row order under one group.

#include <span>

#include "aced/command_stack.h"

namespace pvhub {

constexpr const char* kCommandGroup = "PVPROJECTCMD";

struct CommandRow {
    const char* localName;  // what the user types; the global name is "_" and this
    const char* title;  // for the reader only: the host is not told
    AcRxFunctionPtr handler;
};

// Registers every row ("_" + name as the global name); removes the group again.
void RegisterCommands();
void RemoveCommands();

}  // namespace pvhub
