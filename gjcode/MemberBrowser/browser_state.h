#pragma once
// The module's one state behind its exports, and the guard each export entry holds.

#include "MemberBrowser/MemberBrowser.h"
#include "mfc/cstring.h"
#include "win32/types.h"

namespace memberbrowser {

class CMainFrame;

struct BrowserState {
    CMainFrame* frame = nullptr;
    MemberBrowserCallback callback = nullptr;
    CString projectFile;
    unsigned char modifiedFlag = 0;
};

BrowserState& State();

// Sends a request to the host when a callback is stored.
void SendToHost(int code);

// While alive: this module's resources are current and COM is initialised on the
// calling thread; both are undone when it goes.
class ModuleGuard {
public:
    ModuleGuard();
    ~ModuleGuard();
    ModuleGuard(const ModuleGuard&) = delete;
    ModuleGuard& operator=(const ModuleGuard&) = delete;

private:
    HINSTANCE previousResources_;
};

// The window's modified flag (nonzero -> 1); returns the stored value.
int MarkModified(int flag);

// The system folder followed by "\sys16\", where every data file of the window lies
// (in GjData).
CString ModuleFolder();

}  // namespace memberbrowser
