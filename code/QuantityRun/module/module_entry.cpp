// The quantity module as the host sees it: loading registers its command group;
// unloading removes it and closes its windows, so nothing outlives the module's code.

#include "aced/arx_app.h"
#include "acrx/dynamic_linker.h"
#include "command_table.h"

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    if (msg == AcRx::kInitAppMsg) {
        acrxDynamicLinker->unlockApplication(appId);
        acrxDynamicLinker->registerAppMDIAware(appId);
        quantityrun::RegisterCommands();
    }
    if (msg == AcRx::kUnloadAppMsg) quantityrun::RemoveCommands();
    return AcRx::kRetOK;
}
