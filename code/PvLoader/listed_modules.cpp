/*
 * Loads the modules named in a list file one after another, in list order, and reports progress on
 * the host's command line. A module that fails is reported and the rest are still tried.
 */
#include "PvLoader/ListedModules.h"

#include <filesystem>

#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "acrx/module_list.h"
#include "win32/file_io.h"

namespace pvloader {

void LoadListedModules(const std::string& listPath) {
    const pv::win32::FileContents list = pv::win32::ReadWholeFile(listPath, acrx::kMaxModuleListBytes);
    if (!list.exists || list.error != 0) {
        // Without its list the suite cannot start; say so and let the host go on.
        acutPrintf("无法读取模块列表 %s，未加载模块\n", listPath.c_str());
        return;
    }
    // Entries are resolved against the list's own folder, not the current directory.
    const std::string listFolder = std::filesystem::path(listPath).parent_path().string();
    for (const std::string& module : acrx::ModuleList(list.bytes)) {
        const bool loaded = acrxDynamicLinker->loadModule(acrx::ListedModulePath(listFolder, module).c_str(), false);
        acutPrintf("%s\n", module.c_str());
        if (!loaded) acutPrintf("未能加载 %s：%s\n", module.c_str(), acrxDynamicLinker->lastLoadError().c_str());
    }
    // Printed once the list is worked through, even if some modules failed.
    acutPrintf("加载完毕\n");
}

}  // namespace pvloader
