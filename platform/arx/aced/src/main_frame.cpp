/*
 * Provides the host's main frame and a drawing view inside it, and posts command strings that
 * arrive by WM_COPYDATA. The handler for them is connected on the first request for the frame.
 */
#include "aced/main_frame.h"

#include <string>

#include "aced/command_runner.h"
#include "aced/view.h"
#include "mfc/control_bar.h"
#include "mfc/window_system.h"

namespace {

// Data kind of a command string in WM_COPYDATA.
constexpr UINT_PTR kCommandString = 1;

BOOL TypeCommandString(const COPYDATASTRUCT& data) {
    if (data.dwData != kCommandString || data.lpData == nullptr || data.cbData == 0) return FALSE;
    // The block holds the text with its terminator; never read past the block.
    const auto* bytes = static_cast<const char*>(data.lpData);
    std::string text(bytes, data.cbData);
    // Cut at the first null; a block without one is used whole.
    text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
    acedPostCommandString(text.c_str());
    return TRUE;
}

}  // namespace

CMDIFrameWnd* acedGetAcadFrame() {
    // A static initializer runs once, so repeated calls do not register the handler again.
    static const bool connected = [] {
        pv::ui::SetCopyDataHandler(TypeCommandString);
        return true;
    }();
    (void)connected;
    return pv::ui::HostMainWindow();
}

CView* acedGetAcadDwgView() {
    static CView* view = nullptr;
    // A view whose window has been destroyed is replaced, so callers should ask again rather than
    // keep the pointer.
    if (view == nullptr || !view->IsWindow()) {
        delete view;
        view = new CView;
        const AcEdView& screen = AcEdView::instance();
        view->Create("DrawingView", "", WS_CHILD | WS_VISIBLE,
                     CRect(kDrawingViewLeft, kDrawingViewTop, kDrawingViewLeft + screen.screenWidth(),
                           kDrawingViewTop + screen.screenHeight()),
                     acedGetAcadFrame(), 0);
    }
    return view;
}
