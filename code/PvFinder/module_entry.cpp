// The search module: its transparent commands under the group "PvFinder", removed
// again when the module unloads.
#include "aced/arx_app.h"
#include "aced/command_stack.h"
#include "acrx/dynamic_linker.h"
#include "edit_commands.h"

namespace {

// Registration and removal must use the same group name: the single removeGroup call at unload
// takes away every command added under it.
constexpr const char* kGroup = "PvFinder";

void initApp(void* appId) {
    // An application starts out locked in memory; without this call the user could not unload the
    // module.
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    acedRegCmds->addCommand(kGroup, "_pyfz", "pyfz", ACRX_CMD_TRANSPARENT, pvfinder::OffsetCopy);
    acedRegCmds->addCommand(kGroup, "_mcgh", "mcgh", ACRX_CMD_TRANSPARENT, pvfinder::RenameMembers);
    acedRegCmds->addCommand(kGroup, "_gjsc", "gjsc", ACRX_CMD_TRANSPARENT, pvfinder::DeleteMembers);
    acedRegCmds->addCommand(kGroup, "_glqi", "glqi", ACRX_CMD_TRANSPARENT, pvfinder::HighlightPrevious);
    acedRegCmds->addCommand(kGroup, "_rbbsearch", "rbbsearch", ACRX_CMD_TRANSPARENT, pvfinder::LookupForReport);
    acedRegCmds->addCommand(kGroup, "_rptsearch", "rptsearch", ACRX_CMD_TRANSPARENT,
                            pvfinder::LookupForComponentManager);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    if (msg == AcRx::kInitAppMsg) initApp(appId);
    // The command stack holds pointers to functions of this module, so the group has to go before
    // the code does. Messages other than load and unload are just answered with kRetOK.
    if (msg == AcRx::kUnloadAppMsg) acedRegCmds->removeGroup(kGroup);
    return AcRx::kRetOK;
}
