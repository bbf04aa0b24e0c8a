#pragma once
// Application-wide services of the class library: the message box with the
// application's caption, and the resource and module-state calls of extension
// modules. There are no resource DLLs here, so the resource chain only stores
// the handles it is given, and the module-state guards do nothing.

#include "win32/message_box.h"
#include "win32/module.h"
#include "win32/types.h"

void AfxSetAppName(LPCTSTR name);

// A message box owned by the application window, with the application's caption.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);
HINSTANCE AfxGetInstanceHandle();

// Extension-module registration: remembers the module, loads nothing.
struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& module, HMODULE instance);
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module, BOOL all = FALSE);

namespace pv::mfc {
// Joins the library that holds it to the extension modules while the library is
// loaded. A library defines one at namespace scope:
//   const pv::mfc::ExtensionModuleRegistration registration;
// The object lives in the library's own data, so its address names the library.
class ExtensionModuleRegistration {
public:
    ExtensionModuleRegistration() { joined_ = AfxInitExtensionModule(module_, pv::module::ModuleContaining(&module_)); }
    ~ExtensionModuleRegistration() { AfxTermExtensionModule(module_); }
    ExtensionModuleRegistration(const ExtensionModuleRegistration&) = delete;
    ExtensionModuleRegistration& operator=(const ExtensionModuleRegistration&) = delete;

    bool Joined() const { return joined_ != FALSE; }

private:
    AFX_EXTENSION_MODULE module_;
    BOOL joined_ = FALSE;
};
}  // namespace pv::mfc

// Module-state switching: a guard object that changes nothing.
struct AFX_MODULE_STATE {};
AFX_MODULE_STATE* AfxGetStaticModuleState();

namespace pv::mfc {
class ModuleStateGuard {
public:
    explicit ModuleStateGuard(AFX_MODULE_STATE*) {}
    ModuleStateGuard(const ModuleStateGuard&) = delete;
    ModuleStateGuard& operator=(const ModuleStateGuard&) = delete;
};
}  // namespace pv::mfc

#define AFX_MANAGE_STATE(state) const pv::mfc::ModuleStateGuard pv_module_state_guard(state)
