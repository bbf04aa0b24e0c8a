/*
 * Gives the main frame a child window that turns typed characters into posted command text.
 * Nothing runs here: the characters wait in AcEdCommandRunner until it types its posted strings.
 */
#include "aced/command_line.h"

#include "aced/command_runner.h"
#include "aced/main_frame.h"
#include "acrx/acut.h"
#include "mfc/control_bar.h"
#include "mfc/winuser.h"
#include "mfc/wnd.h"

namespace {

class CommandLineWindow : public CWnd {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_CHAR) return CWnd::WindowProc(message, wParam, lParam);
        // With strings still posted, Esc is posted too, so that it becomes a ^C after the text
        // before it.
        if (wParam == VK_ESCAPE && !AcEdCommandRunner::instance().hasPostedStrings()) {
            acutPrintf("*Cancel*\n");
            return 0;
        }
        const char typed[2] = {static_cast<char>(wParam), '\0'};
        if (typed[0] != '\0') acedPostCommandString(typed);
        return 0;
    }
};

}  // namespace

CWnd* acedGetAcadDockCmdLine() {
    static CommandLineWindow* window = nullptr;
    // A window destroyed meanwhile is replaced, so the returned pointer may change between calls.
    if (window == nullptr || !window->IsWindow()) {
        delete window;
        window = new CommandLineWindow;
        window->Create("CommandLine", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1124, 60), acedGetAcadFrame(), 0);
    }
    return window;
}
