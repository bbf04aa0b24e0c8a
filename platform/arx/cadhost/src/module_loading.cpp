/*
 * Settles which system folder the host uses, writes it to the registry and brings up the start-up
 * modules from it. The host calls SystemFolder, RecordSystemFolder and LoadStartupModules in that
 * order, each taking the string the one before returned. An empty string passes through the last
 * two without a registry write or a load.
 */
#include "module_loading.h"

#include <cstdlib>
#include <filesystem>

#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "acrx/module_list.h"
#include "win32/file_io.h"
#include "win32/paths.h"
#include "win32/registry.h"

namespace cadhost {

namespace {

constexpr const char* kLoaderModule = "PvLoader.arx";
constexpr const char* kModuleListFile = "acad.rx";
constexpr const char* kSettingsKey = "Software\\parvexsoft\\parvexgg2_0\\1.00.001";
constexpr const char* kSystemFolderValue = "Sysdir";

// A missing key, a missing value and an empty value all end as an empty string, which callers read
// as no folder named.
std::string registrySystemFolder() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSettingsKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return {};
    std::string folder;
    DWORD size = 0;
    if (RegQueryValueExA(key, kSystemFolderValue, nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS && size > 0) {
        // The size counts the stored terminator: "/opt" takes 5 bytes. The assignment through
        // c_str() below stops at that terminator, so the folder has 4 characters and can compare
        // equal in RecordSystemFolder.
        std::string data(size, '\0');
        if (RegQueryValueExA(key, kSystemFolderValue, nullptr, nullptr, reinterpret_cast<LPBYTE>(data.data()), &size) ==
            ERROR_SUCCESS)
            folder = data.c_str();
    }
    RegCloseKey(key);
    return folder;
}

}  // namespace

std::string SystemFolder(const std::string& fromOption) {
    if (!fromOption.empty()) return fromOption;
    // A variable that is set but empty counts as unset, so the registry is still asked.
    if (const char* fromEnvironment = std::getenv("PV_SYSDIR"); fromEnvironment != nullptr && *fromEnvironment != '\0')
        return fromEnvironment;
    return registrySystemFolder();
}

std::string RecordSystemFolder(const std::string& folder) {
    if (folder.empty()) return folder;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    // From /opt/cad, "../sys" becomes "/opt/sys". If no absolute path can be formed, the folder is
    // recorded as it was given.
    const std::string recorded = error ? folder : absolute.lexically_normal().string();
    // An unchanged folder needs no write, so a run without write access to the key does not print
    // the message below.
    if (recorded == registrySystemFolder()) return recorded;
    HKEY key = nullptr;
    bool written = false;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kSettingsKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                        &key, nullptr) == ERROR_SUCCESS) {
        written = RegSetValueExA(key, kSystemFolderValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(recorded.c_str()),
                                 static_cast<DWORD>(recorded.size() + 1)) == ERROR_SUCCESS;
        RegCloseKey(key);
    }
    if (!written) acutPrintf("The system folder could not be recorded in the registry.\n");
    // Returned even when the write failed: this run can still load its modules from the folder.
    return recorded;
}

int LoadStartupModules(const std::string& systemFolder) {
    if (systemFolder.empty()) return 0;
    const std::string loader = systemFolder + "/" + kLoaderModule;
    if (std::filesystem::exists(loader)) {
        // The loader echoes the list itself; a loader that cannot load leaves the
        // list to cadhost, so the modules still come up.
        if (acrxDynamicLinker->loadModule(loader.c_str(), false)) return 0;
        acutPrintf("\n%s could not be loaded; cadhost reads the module list itself.\n", loader.c_str());
    }
    const std::string listFile = systemFolder + "/" + kModuleListFile;
    const pv::win32::FileContents list = pv::win32::ReadWholeFile(listFile, acrx::kMaxModuleListBytes);
    if (list.error != 0) {
        acutPrintf("The module list \"%s\" cannot be read: %s.\n", listFile.c_str(), list.Problem().c_str());
        return 1;
    }
    // A folder without a list has nothing to load and is no failure, unlike a list that is there
    // but cannot be read.
    if (!list.exists) return 0;
    int failed = 0;
    // A module that fails is counted and the loop goes on, so the ones listed after it still get
    // their turn.
    for (const std::string& module : acrx::ModuleList(list.bytes))
        if (!acrxDynamicLinker->loadModule(acrx::ListedModulePath(systemFolder, module).c_str(), true)) ++failed;
    return failed;
}

}  // namespace cadhost
