/*
 * Registers a modal command whose global name is the local name with "_" in front; a failure is
 * only printed, not returned to the caller.
 */
#include "PvBaseTools/CommandRegistration.h"

#include <string>

#include "acrx/acut.h"

void AddModuleCommand(const char* group, const char* localName, AcRxFunctionPtr handler) {
    const std::string globalName = std::string("_") + localName;
    const Acad::ErrorStatus status =
        acedRegCmds->addCommand(group, globalName.c_str(), localName, ACRX_CMD_MODAL, handler);
    if (status != Acad::eOk) acutPrintf("\n命令%s注册失败\n", localName);
}
