// The entity module as the host sees it: class registration, the service, the
// demand-load registry entries and one database reactor per drawing.

#include <string>

#include "PvEntities/Markers.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "aced/arx_app.h"
#include "acrx/dynamic_linker.h"
#include "acrx/rx_class.h"
#include "acrx/rx_dictionary.h"
#include "entity_reactor.h"
#include "module_registry.h"
#include "win32/module.h"

namespace {

// Registering and removing the service both go by this name, so the two cannot drift apart.
constexpr const char* kServiceName = "PvEntities_DBXSERVICE";

// The ten classes in the order they register; they are removed in reverse order.
struct ClassRow {
    void (*init)();
    AcRxClass* (*desc)();
};

// PvSteelData stands before the classes derived from it, since a parent has to be registered
// before its children and removed after them. Put a new class below its parent.
const ClassRow kClasses[] = {
    {PvSteelPline::rxInit, PvSteelPline::desc},
    {PvSteelData::rxInit, PvSteelData::desc},
    {PvProfiledBar::rxInit, PvProfiledBar::desc},
    {PvSteelPlate::rxInit, PvSteelPlate::desc},
    {PvSteelNode::rxInit, PvSteelNode::desc},
    {PvBoltGroup::rxInit, PvBoltGroup::desc},
    {PvBolt::rxInit, PvBolt::desc},
    {PvCompositeBrace::rxInit, PvCompositeBrace::desc},
    {PvCoordinate::rxInit, PvCoordinate::desc},
    {PvTransparentPlane::rxInit, PvTransparentPlane::desc},
};

void initApp(void* appId) {
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    acrxRegisterService(kServiceName);
    for (const ClassRow& row : kClasses) row.init();
    // The table lies in this module's own data, so its address leads to this module's handle
    // whatever the file is called.
    const std::string modulePath = pventities::ModulePath(pv::module::ModuleContaining(&kClasses));
    pventities::WriteDemandLoadEntries(acrxObjectDBXRegistryKey(), modulePath);
}

// The reactors go first: a drawing still holding one would call into code that is about to be
// unloaded.
void unloadApp() {
    pventities::DetachAllReactors();
    for (auto row = std::rbegin(kClasses); row != std::rend(kClasses); ++row) {
        if (AcRxClass* cls = row->desc()) deleteAcRxClass(cls);
    }
    // remove hands back the entry it takes out, and it is deleted here. When the name is not there
    // the result is null, which delete accepts.
    if (AcRxDictionary* services = acrxServiceDictionary) delete services->remove(kServiceName);
}

}  // namespace

// For the drawing messages, the working database at that moment decides which drawing gains or
// loses its reactor. Messages without a case change nothing and are answered with kRetOK as well.
extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    switch (msg) {
        case AcRx::kInitAppMsg: initApp(appId); break;
        case AcRx::kUnloadAppMsg: unloadApp(); break;
        case AcRx::kLoadDwgMsg: pventities::AttachReactor(acdbHostApplicationServices()->workingDatabase()); break;
        case AcRx::kUnloadDwgMsg: pventities::DetachReactor(acdbHostApplicationServices()->workingDatabase()); break;
        default: break;
    }
    return AcRx::kRetOK;
}
