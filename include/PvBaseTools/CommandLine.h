#pragma once
// Command strings typed into the host's command line from outside a command: sent
// to the host's main window as WM_COPYDATA with data kind 1 and the text with its
// terminating zero. The host runs them when the current command ends.
#include "PvBaseTools_export.h"
#include "mfc/cstring.h"

PVBASETOOLS_EXPORT void PostCommandLine(const CString& text);
