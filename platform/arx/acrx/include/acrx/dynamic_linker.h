#pragma once
// The dynamic linker: loads modules (shared objects through the system loader, or
// modules registered in-process so that test programs need no files), sends them the
// application messages, and finds their exported functions by name.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "acrx/rx_object.h"

namespace AcRx {

enum AppMsgCode {
    kNullMsg = 0,
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
    kLoadDwgMsg = 3,
    kUnloadDwgMsg = 4,
    kInvkSubrMsg = 5,
    kCfgMsg = 6,
    kEndMsg = 7,
    kQuitMsg = 8,
    kSaveMsg = 9,
    kDependencyMsg = 10,
    kNoDependencyMsg = 11,
    kOleUnloadAppMsg = 12,
    kPreQuitMsg = 13,
    kInitDialogMsg = 14,
    kEndDialogMsg = 15,
    kSuspendMsg = 16,
};

enum AppRetCode { kRetOK = 0, kRetError = 3 };

}  // namespace AcRx

// The entry point every module exports as "acrxEntryPoint" (unmangled).
using AcRxEntryPointFunc = AcRx::AppRetCode (*)(AcRx::AppMsgCode msg, void* appId);

class AcRxDynamicLinker : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcRxDynamicLinker);

    static AcRxDynamicLinker& instance();
    ~AcRxDynamicLinker() override;

    // Makes a module loadable by name without a file: loadModule(name) then uses
    // this entry point and these exports.
    void registerModule(const ACHAR* moduleName, AcRxEntryPointFunc entryPoint,
                        std::map<std::string, void*> exports = {});
    // Folders searched, in order, for a module name that is not a path.

    // Loads the module and sends it kInitAppMsg. Loading a loaded module succeeds and
    // does nothing. False (and a message on the command line when printit) when the
    // module cannot be found, has no entry point, or refuses the initialisation.
    bool loadModule(const ACHAR* fileName, bool printit, bool asCmd = false);
    // Why the last loadModule that failed did not load its module (the file is missing,
    // is no library, has no entry point, or refused the initialisation); empty after a
    // load that succeeded.
    std::string lastLoadError() const { return lastLoadError_; }
    // Sends kUnloadAppMsg and unloads the module; refused (false) while the module is
    // locked, which it is until it calls unlockApplication.
    bool unloadModule(const ACHAR* fileName, bool printit);
    bool isModuleLoaded(const ACHAR* fileName) const;
    // Names of the loaded modules in load order.
    std::vector<std::string> loadedModules() const;

    bool unlockApplication(void* appId);
    bool isApplicationLocked(const ACHAR* moduleName) const;
    bool registerAppMDIAware(void* appId);
    bool isAppMDIAware(const ACHAR* moduleName) const;

    // Sends a message to every loaded module in load order (kLoadDwgMsg and
    // kUnloadDwgMsg per drawing); unloading messages go in reverse load order.
    void sendMessageToLoadedModules(AcRx::AppMsgCode msg);

    // The named export of one loaded module; null when it or the export is missing.
    void* getSymbolAddress(const ACHAR* moduleName, const ACHAR* symbolName) const;
    // The named export of the first loaded module that has it.
    void* findExport(const ACHAR* symbolName) const;

    // Sends kUnloadAppMsg to every module and unloads them all, latest first,
    // whatever their lock state (the host program is ending).
    void unloadAll();

private:
    struct Module;
    AcRxDynamicLinker();
    Module* find(const ACHAR* fileName) const;
    Module* findByAppId(void* appId) const;
    bool unload(Module& module);

    std::vector<std::unique_ptr<Module>> modules_;
    struct Registered {
        AcRxEntryPointFunc entryPoint;
        std::map<std::string, void*> exports;
    };
    std::map<std::string, Registered> registered_;
    std::string lastLoadError_;
};

#define acrxDynamicLinker (&AcRxDynamicLinker::instance())
