// The library registers with the class library as an extension module while it
// is loaded.
#include "mfc/app.h"
#include "win32/module.h"

namespace {

class ExtensionModuleRegistration {
public:
    ExtensionModuleRegistration() { AfxInitExtensionModule(module_, pv::module::ModuleContaining(&module_)); }
    ~ExtensionModuleRegistration() { AfxTermExtensionModule(module_); }
    ExtensionModuleRegistration(const ExtensionModuleRegistration&) = delete;
    ExtensionModuleRegistration& operator=(const ExtensionModuleRegistration&) = delete;

private:
    AFX_EXTENSION_MODULE module_;
};

const ExtensionModuleRegistration registration;

}  // namespace
