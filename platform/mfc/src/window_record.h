#pragma once
// The window layer's record of one window and the process-wide window state.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mfc/window_system.h"
#include "mfc/wnd.h"

namespace pv::mfc {

struct ScrollBarState {
    SCROLLINFO info;
    bool shown = true;
};

struct WindowRecord {
    HWND handle = nullptr;
    std::string className;
    std::string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT id = 0;
    CRect rect;  // in the parent's client coordinates; on the screen when top-level
    WindowRecord* parent = nullptr;
    std::vector<WindowRecord*> children;  // in creation (tab) order
    HWND owner = nullptr;
    CWnd* target = nullptr;  // the object that receives the messages
    std::unique_ptr<CWnd> defaultObject;  // made by the layer for a template control
    std::unique_ptr<ControlState> control;  // the data of the control kind
    std::vector<std::pair<UINT_PTR, UINT>> timers;
    ScrollBarState scroll[2];
    CFont* font = nullptr;
    int invalidateCount = 0;
    bool redraw = true;
    bool destroying = false;

    bool Visible() const { return (style & WS_VISIBLE) != 0; }
    bool Enabled() const { return (style & WS_DISABLED) == 0; }
    // The top-left corner of the client area on the screen.
    CPoint ScreenOrigin() const;
};

class WindowSystem {
public:
    static WindowSystem& Get();

    WindowRecord* Find(HWND hwnd) const;
    WindowRecord& Add(std::unique_ptr<WindowRecord> record);
    // Forgets a window whose destruction has finished.
    void Remove(HWND hwnd);
    std::vector<HWND> TopLevelWindows() const;
    // Every live window in creation order.
    const std::vector<HWND>& AllWindows() const { return order_; }
    std::size_t Count() const { return records_.size(); }

    HWND focus = nullptr;
    HWND capture = nullptr;
    HWND foreground = nullptr;
    HWND active = nullptr;
    std::deque<MSG> queue;
    std::vector<MSG> handling;  // messages being handled, innermost last
    CPoint mouse;
    HCURSOR cursor = nullptr;
    std::map<std::string, HCURSOR> classCursors;  // by window class name
    int waitCursors = 0;
    pv::ui::CopyDataHandler copyData;

private:
    std::map<HWND, std::unique_ptr<WindowRecord>> records_;
    std::vector<HWND> order_;  // creation order, for stable enumeration
    UINT_PTR next_ = 0x10000;
};

// The record of a live window, and the object that receives its messages; null when none.
WindowRecord* RecordOf(HWND hwnd);
CWnd* TargetOf(HWND hwnd);
// Destroys a window with the top-level windows it owns and its descendants: the owned
// windows first, then WM_DESTROY to the window, then the children; then the window is
// forgotten and its object told (PostNcDestroy).
void DestroyWindowRecord(HWND hwnd);

}  // namespace pv::mfc
