/*
 * Holds the state shared by the exports and the window, and switches module resources and COM on
 * and off around an entry.
 */
#include "browser_state.h"

#include "ShareFacts/ComData.h"
#include "mfc/app.h"
#include "win32/com.h"
#include "win32/module.h"

namespace memberbrowser {

BrowserState& State() {
    static BrowserState state;
    return state;
}

void SendToHost(int code) {
    if (State().callback != nullptr) State().callback(code);
}

ModuleGuard::ModuleGuard() : previousResources_(AfxGetResourceHandle()) {
    // The state's own address identifies the module whose resources are wanted. Guards may nest:
    // each restores the handle it found.
    AfxSetResourceHandle(reinterpret_cast<HINSTANCE>(pv::module::ModuleContaining(&State())));
    CoInitialize(nullptr);
}

ModuleGuard::~ModuleGuard() {
    AfxSetResourceHandle(previousResources_);
    CoUninitialize();
}

int MarkModified(int flag) {
    State().modifiedFlag = flag != 0 ? 1 : 0;
    return State().modifiedFlag;
}

CString ModuleFolder() { return CComData::GetComParSysDir() + "\\sys16\\"; }

}  // namespace memberbrowser
