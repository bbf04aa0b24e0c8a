/*
 * Keeps the list of loaded modules and drives each one through its entry point. loadModule takes
 * the entry point from an in-process registration or else from a library opened by the system
 * loader, enters the module in modules_, and then sends kInitAppMsg. Callers name modules by file
 * name, while modules name themselves by application id, which is the address of their Module
 * record. Those records are held by unique_ptr, so the address stays the same while the vector
 * grows or shrinks. Unloading sends kUnloadAppMsg before the record and the library go.
 */
#include "acrx/dynamic_linker.h"

#include <algorithm>
#include <strings.h>

#include "acrx/acut.h"
#include "acrx/rx_class.h"
#include "win32/module.h"

// Without a pseudo-constructor the class descriptor cannot create a linker; the object comes from
// instance().
ACRX_HOST_NO_CONS_DEFINE_MEMBERS(AcRxDynamicLinker, AcRxObject, "")

// One loaded module. Its address is the application id handed to its entry point.
struct AcRxDynamicLinker::Module {
    std::string name;  // the name it was loaded by
    HMODULE library = nullptr;  // the system loader's handle; null for registered modules
    // Not null for a module in modules_, since loadModule turns away modules without one; the
    // message senders call it unchecked.
    AcRxEntryPointFunc entryPoint = nullptr;
    std::map<std::string, void*> exports;  // registered modules only
    // Modules start locked, and unloadModule refuses them until they call unlockApplication;
    // unloadAll ignores the flag.
    bool locked = true;
    bool mdiAware = false;
};

namespace {

// Module names compare as file names on a case-insensitive file system: by their last path
// component, ignoring ASCII case.
std::string baseName(const std::string& fileName) {
    const auto slash = fileName.find_last_of("/\\");
    return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

// Folders do not count but extensions do: "C:\a\Tool.arx" matches "/b/tool.ARX", while "tool" does
// not match "tool.arx". Two files of the same name in different folders are therefore one module
// to the linker.
bool sameModuleName(const std::string& a, const std::string& b) {
    return strcasecmp(baseName(a).c_str(), baseName(b).c_str()) == 0;
}

void* systemSymbol(HMODULE library, const std::string& name) {
    return library != nullptr ? reinterpret_cast<void*>(GetProcAddress(library, name.c_str())) : nullptr;
}

}  // namespace

AcRxDynamicLinker::AcRxDynamicLinker() = default;

AcRxDynamicLinker::~AcRxDynamicLinker() = default;

AcRxDynamicLinker& AcRxDynamicLinker::instance() {
    // Lives as long as the process: modules may still be loaded at exit.
    static AcRxDynamicLinker* linker = new AcRxDynamicLinker();
    return *linker;
}

void AcRxDynamicLinker::registerModule(const ACHAR* moduleName, AcRxEntryPointFunc entryPoint,
                                       std::map<std::string, void*> exports) {
    // Registering the same name again replaces the entry. A module already loaded is unaffected,
    // because loadModule copied its entry point and exports.
    registered_[baseName(moduleName)] = Registered{entryPoint, std::move(exports)};
}

AcRxDynamicLinker::Module* AcRxDynamicLinker::find(const ACHAR* fileName) const {
    if (fileName == nullptr) return nullptr;
    for (const auto& m : modules_) {
        if (sameModuleName(m->name, fileName)) return m.get();
    }
    return nullptr;
}

AcRxDynamicLinker::Module* AcRxDynamicLinker::findByAppId(void* appId) const {
    for (const auto& m : modules_) {
        // Compares addresses without dereferencing appId, so the id of a module that is already
        // gone can be looked up.
        if (m.get() == appId) return m.get();
    }
    return nullptr;
}

bool AcRxDynamicLinker::loadModule(const ACHAR* fileName, bool printit, bool) {
    lastLoadError_.clear();
    if (fileName == nullptr || *fileName == '\0') {
        lastLoadError_ = "no module name";
        return false;
    }
    // Matches by last path component, so asking for a same-named file in another folder also
    // succeeds here without loading it.
    if (find(fileName) != nullptr) return true;

    auto module = std::make_unique<Module>();
    module->name = fileName;
    // A registration wins over a file of the same name, and library then stays null, which is how
    // the other methods tell the two kinds apart.
    if (auto reg = registered_.find(baseName(fileName)); reg != registered_.end()) {
        module->entryPoint = reg->second.entryPoint;
        module->exports = reg->second.exports;
    } else {
        // The system loader maps Windows names and searches beside the program.
        module->library = LoadLibraryA(fileName);
        if (module->library == nullptr) {
            lastLoadError_ = pv::module::LastLoadError();
            if (printit) acutPrintf("\nUnable to load %s: %s\n", fileName, lastLoadError_.c_str());
            return false;
        }
        module->entryPoint = reinterpret_cast<AcRxEntryPointFunc>(systemSymbol(module->library, "acrxEntryPoint"));
    }
    if (module->entryPoint == nullptr) {
        lastLoadError_ = "no entry point acrxEntryPoint";
        if (printit) acutPrintf("\n%s has no entry point acrxEntryPoint.\n", fileName);
        // The module never reached modules_, so its library has to be released here; a registered
        // module has none.
        if (module->library != nullptr) FreeLibrary(module->library);
        return false;
    }

    Module* raw = module.get();
    // Must come before kInitAppMsg: during that call the module may pass its id to
    // unlockApplication or registerAppMDIAware, and findByAppId searches only modules_. The raw
    // pointer stays valid because the move transfers the record without relocating it.
    modules_.push_back(std::move(module));
    if (raw->entryPoint(AcRx::kInitAppMsg, raw) != AcRx::kRetOK) {
        lastLoadError_ = "the module refused to initialise";
        if (printit) acutPrintf("\n%s refused to initialise.\n", fileName);
        modules_.pop_back();
        return false;
    }
    if (printit) acutPrintf("\n%s loaded.\n", fileName);
    return true;
}

bool AcRxDynamicLinker::unload(Module& module) {
    module.entryPoint(AcRx::kUnloadAppMsg, &module);
    // Erasing the list entry destroys the Module, so the handle is copied out first. The library
    // is freed last, as the entry point just called lives in it.
    HMODULE library = module.library;
    // Searched for only after the entry point has returned, because the module may load or unload
    // others meanwhile and shift the positions.
    auto it = std::find_if(modules_.begin(), modules_.end(), [&](const auto& m) { return m.get() == &module; });
    modules_.erase(it);
    return library == nullptr || FreeLibrary(library) != FALSE;
}

bool AcRxDynamicLinker::unloadModule(const ACHAR* fileName, bool printit) {
    Module* module = find(fileName);
    if (module == nullptr) {
        if (printit) acutPrintf("\n%s is not loaded.\n", fileName);
        return false;
    }
    if (module->locked) {
        if (printit) acutPrintf("\n%s is locked and cannot be unloaded.\n", fileName);
        return false;
    }
    // False means that FreeLibrary failed; the module has left the list either way.
    const bool closed = unload(*module);
    if (printit) acutPrintf("\n%s unloaded.\n", fileName);
    return closed;
}

bool AcRxDynamicLinker::isModuleLoaded(const ACHAR* fileName) const { return find(fileName) != nullptr; }

std::vector<std::string> AcRxDynamicLinker::loadedModules() const {
    std::vector<std::string> names;
    for (const auto& m : modules_) names.push_back(m->name);
    return names;
}

bool AcRxDynamicLinker::unlockApplication(void* appId) {
    Module* m = findByAppId(appId);
    if (m == nullptr) return false;
    m->locked = false;
    return true;
}

bool AcRxDynamicLinker::isApplicationLocked(const ACHAR* moduleName) const {
    const Module* m = find(moduleName);
    return m != nullptr && m->locked;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId) {
    Module* m = findByAppId(appId);
    if (m == nullptr) return false;
    m->mdiAware = true;
    return true;
}

bool AcRxDynamicLinker::isAppMDIAware(const ACHAR* moduleName) const {
    const Module* m = find(moduleName);
    return m != nullptr && m->mdiAware;
}

void AcRxDynamicLinker::sendMessageToLoadedModules(AcRx::AppMsgCode msg) {
    // A module may load or unload others while it handles the message: walk a copy.
    std::vector<Module*> targets;
    for (const auto& m : modules_) targets.push_back(m.get());
    // With modules A, B, C loaded in that order, these two messages reach C, B, A, so later
    // modules let go before those they may build on. Sending kUnloadAppMsg here only notifies; it
    // removes nothing from the list.
    if (msg == AcRx::kUnloadDwgMsg || msg == AcRx::kUnloadAppMsg) {
        std::reverse(targets.begin(), targets.end());
    }
    for (Module* m : targets) {
        // An earlier target may have unloaded this one, leaving a dangling pointer in the copy, so
        // it is looked up again before use. Modules loaded during the walk do not get the message.
        if (findByAppId(m) != nullptr) m->entryPoint(msg, m);
    }
}

void* AcRxDynamicLinker::getSymbolAddress(const ACHAR* moduleName, const ACHAR* symbolName) const {
    const Module* m = find(moduleName);
    if (m == nullptr || symbolName == nullptr) return nullptr;
    // Library modules are asked through the system loader; their exports map is empty and is not
    // consulted.
    if (m->library != nullptr) return systemSymbol(m->library, symbolName);
    auto it = m->exports.find(symbolName);
    return it != m->exports.end() ? it->second : nullptr;
}

void* AcRxDynamicLinker::findExport(const ACHAR* symbolName) const {
    for (const auto& m : modules_) {
        // Goes in load order, so when two modules export the same name the one loaded earlier
        // supplies it.
        if (void* address = getSymbolAddress(m->name.c_str(), symbolName)) return address;
    }
    return nullptr;
}

// Takes the last entry afresh on each round, so modules that come or go while another handles
// kUnloadAppMsg are still accounted for. Registrations stay, so a registered module can be loaded
// again afterwards.
void AcRxDynamicLinker::unloadAll() {
    while (!modules_.empty()) unload(*modules_.back());
}
