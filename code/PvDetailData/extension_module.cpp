// The library joins the class library's extension modules while it is loaded.
#include "mfc/app.h"

namespace {
const pv::mfc::ExtensionModuleRegistration extensionModuleRegistration;
}  // namespace
