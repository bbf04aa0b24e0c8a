/*
 * Keeps one application name and one resource handle for the whole process behind a mutex; message
 * boxes take their caption from that name, while the module functions never touch this state.
 */
#include "mfc/app.h"

#include <mutex>
#include <string>

#include "mfc/document.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

namespace {

struct ApplicationState {
    std::mutex mutex;
    std::string name = "Parvexsoft";
    HINSTANCE resource = nullptr;
};

// Built on first call, so static initializers in other files can use it.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

}  // namespace

void AfxSetAppName(LPCTSTR name) {
    std::lock_guard lock(State().mutex);
    // A std::string cannot be assigned a null pointer, so null becomes an empty name.
    State().name = name ? name : "";
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
    std::string caption;
    {
        // Copied in its own scope: the mutex is not recursive, and holding it while the box is up
        // would block AfxSetAppName.
        std::lock_guard lock(State().mutex);
        caption = State().name;
    }
    return MessageBoxA(nullptr, text, caption.c_str(), type);
}

HINSTANCE AfxGetResourceHandle() {
    std::lock_guard lock(State().mutex);
    return State().resource;
}

void AfxSetResourceHandle(HINSTANCE resource) {
    std::lock_guard lock(State().mutex);
    State().resource = resource;
}

HINSTANCE AfxGetInstanceHandle() { return nullptr; }

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& module, HMODULE instance) {
    module.bInitialized = TRUE;
    module.hModule = instance;
    module.hResource = instance;
    return TRUE;
}

// Clears only the flag; both handles keep their values.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& module, BOOL) { module.bInitialized = FALSE; }

AFX_MODULE_STATE* AfxGetStaticModuleState() {
    static AFX_MODULE_STATE state;
    return &state;
}
