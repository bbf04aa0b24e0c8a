// The start-up loader: the one module the host is told to load. It loads the modules
// of the "acad.rx" beside its own file, so the folder it is installed in (the system
// folder) names the suite's modules and their order.
#include <filesystem>

#include "PvLoader/ListedModules.h"
#include "acrx/dynamic_linker.h"
#include "win32/module.h"

namespace {

constexpr const char* kModuleListFile = "acad.rx";

// Any object of this module, to find the module by.
const char kWithinThisModule = 0;

// The module's own file as the host loaded it (a link keeps its own folder).
std::string OwnFile() {
    char path[4096] = {};
    const DWORD length = GetModuleFileNameA(pv::module::ModuleContaining(&kWithinThisModule), path, sizeof path);
    return length > 0 && length < sizeof path ? std::string(path, length) : std::string();
}

void InitApp(void* appId) {
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    const std::filesystem::path own = OwnFile();
    pvloader::LoadListedModules((own.parent_path() / kModuleListFile).string());
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
    if (msg == AcRx::kInitAppMsg) InitApp(appId);
    return AcRx::kRetOK;
}
