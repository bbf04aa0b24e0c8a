/*
 * Makes the module containing a given address the resource source for the lifetime of a scope
 * object.
 */
#include "PvBaseTools/ModuleResources.h"

#include "acdb/document.h"
#include "win32/module.h"

CModuleResourceScope::CModuleResourceScope(const void* addressInModule) {
    acDocManager->pushResourceHandle(pv::module::ModuleContaining(addressInModule));
}

CModuleResourceScope::~CModuleResourceScope() { acDocManager->popResourceHandle(); }
