#include "module_loading.h"

#include <cstdlib>
#include <filesystem>

#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "win32/codepage.h"
#include "win32/file_io.h"
#include "win32/module.h"
#include "win32/paths.h"
#include "win32/registry.h"

namespace cadhost {

namespace {

constexpr const char* kLoaderModule = "PvLoader.arx";
constexpr const char* kModuleListFile = "acad.rx";
// A list of module names; a larger file is refused unread.
constexpr std::size_t kMaxModuleListBytes = 1 * pv::win32::kMiB;
constexpr const char* kSettingsKey = "Software\\parvexsoft\\parvexgg2_0\\1.00.001";
constexpr const char* kSystemFolderValue = "Sysdir";

std::string registrySystemFolder() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSettingsKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return {};
    std::string folder;
    DWORD size = 0;
    if (RegQueryValueExA(key, kSystemFolderValue, nullptr, nullptr, nullptr, &size) == ERROR_SUCCESS && size > 0) {
        std::string data(size, '\0');
        if (RegQueryValueExA(key, kSystemFolderValue, nullptr, nullptr, reinterpret_cast<LPBYTE>(data.data()), &size) ==
            ERROR_SUCCESS)
            folder = data.c_str();
    }
    RegCloseKey(key);
    return folder;
}

std::string besideProgram(const char* fileName) {
    char path[4096] = {};
    const DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    if (n == 0 || n >= sizeof path) return {};
    std::string folder(path, n);
    const std::size_t slash = folder.find_last_of('/');
    return slash == std::string::npos ? std::string(fileName) : folder.substr(0, slash + 1) + fileName;
}

}  // namespace

std::string SystemFolder(const std::string& fromOption) {
    if (!fromOption.empty()) return fromOption;
    if (const char* fromEnvironment = std::getenv("PV_SYSDIR"); fromEnvironment != nullptr && *fromEnvironment != '\0')
        return fromEnvironment;
    return registrySystemFolder();
}

std::string RecordSystemFolder(const std::string& folder) {
    if (folder.empty()) return folder;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    const std::string recorded = error ? folder : absolute.lexically_normal().string();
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
    return recorded;
}

std::vector<std::string> ModuleList(const std::string& gbkText) {
    std::vector<std::string> modules;
    const std::string text = pv::codepage::GbkToUtf8(gbkText);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) modules.push_back(line);
        start = end + 1;
    }
    return modules;
}

int LoadStartupModules(const std::string& systemFolder) {
    const std::string loader = besideProgram(kLoaderModule);
    if (!loader.empty() && std::filesystem::exists(loader))
        return acrxDynamicLinker->loadModule(kLoaderModule, true) ? 0 : 1;
    if (systemFolder.empty()) return 0;
    const std::string listFile = systemFolder + "/" + kModuleListFile;
    const pv::win32::FileContents list = pv::win32::ReadWholeFile(listFile, kMaxModuleListBytes);
    if (list.error != 0) {
        acutPrintf("The module list \"%s\" cannot be read: %s.\n", listFile.c_str(), list.Problem().c_str());
        return 1;
    }
    if (!list.exists) return 0;
    int failed = 0;
    for (const std::string& module : ModuleList(list.bytes))
        if (!acrxDynamicLinker->loadModule(module.c_str(), true)) ++failed;
    return failed;
}

}  // namespace cadhost
