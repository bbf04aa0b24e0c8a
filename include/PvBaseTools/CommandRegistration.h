#pragma once
// A module's command under its group: the global name is "_" and the local name, and a
// command the host refuses is named on the command line rather than missing silently.

#include "PvBaseTools_export.h"
#include "aced/command_stack.h"

PVBASETOOLS_EXPORT void AddModuleCommand(const char* group, const char* localName, AcRxFunctionPtr handler);
