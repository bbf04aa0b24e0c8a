// The placement module registers nothing: the modelling commands drive its
// placer, and the entity module finds its re-placement functions by name. It
// only lets the host unload it and work with several drawings.
#include "aced/arx_app.h"
#include "acrx/dynamic_linker.h"

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg,
                                                                                  void* appId) {
    if (msg == AcRx::kInitAppMsg) {
        acrxDynamicLinker->unlockApplication(appId);
        acrxDynamicLinker->registerAppMDIAware(appId);
    }
    return AcRx::kRetOK;
}
