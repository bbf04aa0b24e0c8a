/*
 * Loads a module from the directory given by CComData and looks up an export in it, so that Call
 * can run the function later, or return false when none was bound.
 */
#include "PvBaseTools/ModuleExport.h"

#include "ShareFacts/ComData.h"
#include "acrx/acut.h"
#include "win32/module.h"

namespace pvtools {

ModuleExport ModuleExport::Bind(const char* file, const char* exportName) {
    ModuleExport bound;
    HMODULE module = LoadLibraryA((CComData::GetComParSysDir() + file).GetString());
    if (module == nullptr) {
        acutPrintf("加载模块失败\n");
        return bound;
    }
    // Set before the lookup, which lets a caller tell a missing module from a missing function.
    bound.moduleLoaded = true;
    bound.function = reinterpret_cast<void (*)()>(GetProcAddress(module, exportName));
    if (bound.function == nullptr) acutPrintf("加载函数失败\n");
    return bound;
}

bool ModuleExport::Call() const {
    if (function == nullptr) return false;
    function();
    return true;
}

}  // namespace pvtools
