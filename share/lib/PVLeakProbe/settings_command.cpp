/*
 * Answers the settings command with a message box showing fixed text.
 */
#include "settings_command.h"

#include "mfc/app.h"

namespace pv::leakprobe {

void MemLeakSetCommand() { AfxMessageBox("MemLeakSet"); }

}  // namespace pv::leakprobe
