#include "aced/command_line.h"

#include "aced/main_frame.h"
#include "acrx/acut.h"
#include "mfc/control_bar.h"
#include "mfc/winuser.h"
#include "mfc/wnd.h"

namespace {

class CommandLineWindow : public CWnd {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CHAR && wParam == VK_ESCAPE) {
            acutPrintf("*Cancel*\n");
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

}  // namespace

CWnd* acedGetAcadDockCmdLine() {
    static CommandLineWindow* window = nullptr;
    if (window == nullptr || !window->IsWindow()) {
        delete window;
        window = new CommandLineWindow;
        window->Create("CommandLine", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1124, 60), acedGetAcadFrame(), 0);
    }
    return window;
}
