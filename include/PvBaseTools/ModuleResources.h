#pragma once
// Makes a module's resources (its dialog templates) current on the host's document
// manager for as long as the scope lives, and pops them on every way out.
#include "PvBaseTools_export.h"

class PVBASETOOLS_EXPORT CModuleResourceScope {
public:
    // Any address inside the module names it.
    explicit CModuleResourceScope(const void* addressInModule);
    ~CModuleResourceScope();
    CModuleResourceScope(const CModuleResourceScope&) = delete;
    CModuleResourceScope& operator=(const CModuleResourceScope&) = delete;
};
