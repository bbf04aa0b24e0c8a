#pragma once
// An export without arguments of an outside module of the system folder, reached at
// run time by its name: the suite does not link the module.
#include "PvBaseTools_export.h"

namespace pvtools {

// The export, bound by name; the module stays loaded once loaded. Binding says
// "加载模块失败" or "加载函数失败" on the command line when it cannot.
struct PVBASETOOLS_EXPORT ModuleExport {
    // `file` is the module's path under the system folder, e.g. "\\sys16\\Axis.arx".
    static ModuleExport Bind(const char* file, const char* exportName);
    // Calls the export; false when it could not be bound.
    bool Call() const;

    bool moduleLoaded = false;
    void (*function)() = nullptr;
};

}  // namespace pvtools
