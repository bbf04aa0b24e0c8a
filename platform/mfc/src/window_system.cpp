/*
 * Keeps the process-wide window state and the functions that work on it. Records are held by
 * handle, beside a list of handles in creation order that enumeration follows. Posted messages
 * wait in the queue until PumpMessages passes them one by one to SendMessage; FireTimers posts
 * timer messages and then pumps in the same way. Removing a window also clears its handle from the
 * queue and the focus, capture, foreground and active slots. The host installs its handlers here,
 * and its main window calls them.
 */
#include <algorithm>
#include <stdexcept>

#include "mfc/control_bar.h"
#include "window_record.h"

namespace pv::mfc {

// Adds up the offsets along the parent chain: a child at (10, 20) in a top-level window at (100,
// 50) starts at (110, 70).
CPoint WindowRecord::ScreenOrigin() const {
    const CPoint own = rect.TopLeft();
    if (!parent) return own;
    const CPoint base = parent->ScreenOrigin();
    return {base.x + own.x, base.y + own.y};
}

WindowSystem& WindowSystem::Get() {
    static WindowSystem system;
    return system;
}

WindowRecord* WindowSystem::Find(HWND hwnd) const {
    auto it = records_.find(hwnd);
    return it == records_.end() ? nullptr : it->second.get();
}

// Takes ownership of the record. Moving the pointer into the map does not move the record, so the
// returned reference holds until Remove.
WindowRecord& WindowSystem::Add(std::unique_ptr<WindowRecord> record) {
    // Handles come from a rising counter, first 0x10000, then 0x10001, so an old handle does not
    // come to name a newer window.
    record->handle = reinterpret_cast<HWND>(next_++);
    WindowRecord& added = *record;
    order_.push_back(added.handle);
    records_.emplace(added.handle, std::move(record));
    return added;
}

// Frees the record, so pointers to it are dead afterwards. The parent's list of children is not
// touched here.
void WindowSystem::Remove(HWND hwnd) {
    records_.erase(hwnd);
    order_.erase(std::remove(order_.begin(), order_.end(), hwnd), order_.end());
    std::erase_if(queue, [hwnd](const MSG& msg) { return msg.hwnd == hwnd; });
    for (HWND* slot : {&focus, &capture, &foreground, &active})
        if (*slot == hwnd) *slot = nullptr;
}

// Returns a separate list, so a caller may destroy windows while walking it.
std::vector<HWND> WindowSystem::TopLevelWindows() const {
    std::vector<HWND> out;
    for (HWND hwnd : order_)
        if (const WindowRecord* record = Find(hwnd); record && !record->parent) out.push_back(hwnd);
    return out;
}

}  // namespace pv::mfc

using pv::mfc::WindowSystem;

namespace pv::ui {

// Delivers until the queue is empty, including messages that handlers post meanwhile, and returns
// how many this call delivered.
int PumpMessages() {
    constexpr int kLimit = 100000;
    WindowSystem& system = WindowSystem::Get();
    int delivered = 0;
    while (!system.queue.empty()) {
        // Exactly 100000 messages pass if the queue is then empty; one more waiting throws instead
        // of looping forever.
        if (delivered == kLimit) throw std::logic_error("the message queue does not empty: a window keeps posting");
        const MSG msg = system.queue.front();
        // Taken off before the send, because the handler may post, pump again or remove a window,
        // all of which change the queue.
        system.queue.pop_front();
        ::SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
        ++delivered;
    }
    return delivered;
}

std::size_t PendingMessages() { return WindowSystem::Get().queue.size(); }

// Fires each timer once, whatever its interval; a null handle means all windows. The returned
// count also includes messages that were already queued.
int FireTimers(HWND hwnd) {
    WindowSystem& system = WindowSystem::Get();
    std::vector<HWND> windows;
    if (hwnd) {
        windows.push_back(hwnd);
    } else {
        // Every window, top-level ones and their descendants, in creation order.
        std::vector<HWND> pending = system.TopLevelWindows();
        // Goes level by level: top-level A and B, with a1 inside A, give A, B, a1.
        while (!pending.empty()) {
            const HWND next = pending.front();
            pending.erase(pending.begin());
            windows.push_back(next);
            if (const auto* record = system.Find(next))
                for (auto* child : record->children) pending.push_back(child->handle);
        }
    }
    // All timer messages are posted before any is delivered, so handlers cannot change the windows
    // or timers being walked.
    for (HWND window : windows)
        for (const auto& [id, elapse] : TimersOf(window)) ::PostMessage(window, WM_TIMER, id, 0);
    return PumpMessages();
}

std::vector<std::pair<UINT_PTR, UINT>> TimersOf(HWND hwnd) {
    const auto* record = WindowSystem::Get().Find(hwnd);
    return record ? record->timers : std::vector<std::pair<UINT_PTR, UINT>>{};
}

void SetMousePosition(CPoint screenPoint) { WindowSystem::Get().mouse = screenPoint; }
HCURSOR CurrentCursor() { return WindowSystem::Get().cursor; }
int WaitCursorDepth() { return WindowSystem::Get().waitCursors; }

namespace {
HostShowHandler& HostShow() {
    static HostShowHandler handler;
    return handler;
}

// The host's main window: the one window that answers WM_COPYDATA, through the
// handler the host installed.
class HostWindow : public CMDIFrameWnd {
public:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The handler is only told; the message still goes on to the base class below.
        if (message == WM_SHOWWINDOW && HostShow()) HostShow()(wParam != 0);
        if (message != WM_COPYDATA) return CMDIFrameWnd::DefWindowProc(message, wParam, lParam);
        const auto& handler = WindowSystem::Get().copyData;
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        return (handler && data) ? handler(*data) : FALSE;
    }
};
}  // namespace

// Creates the window on the first call and again once the old one has been destroyed, so callers
// should ask anew rather than keep the pointer.
CMDIFrameWnd* HostMainWindow() {
    static HostWindow* window = nullptr;
    if (!window || !window->IsWindow()) {
        delete window;
        window = new HostWindow;
        window->Create("HostFrame", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 1280, 1024), nullptr, 0);
    }
    return window;
}

// Hands back the replaced handler, so a caller can put it back later.
HostShowHandler SetHostShowHandler(HostShowHandler handler) {
    HostShowHandler previous = std::move(HostShow());
    HostShow() = std::move(handler);
    return previous;
}

namespace {
ProgressStyle& Progress() {
    static ProgressStyle style = ProgressStyle::kLines;
    return style;
}
}  // namespace

void SetProgressStyle(ProgressStyle style) { Progress() = style; }
ProgressStyle HostProgressStyle() { return Progress(); }

CopyDataHandler SetCopyDataHandler(CopyDataHandler handler) {
    CopyDataHandler previous = std::move(WindowSystem::Get().copyData);
    WindowSystem::Get().copyData = std::move(handler);
    return previous;
}

void DestroyAllWindows() {
    // A window may already have gone with its owner by its turn; DestroyWindow then just returns
    // FALSE.
    for (HWND hwnd : WindowSystem::Get().TopLevelWindows()) ::DestroyWindow(hwnd);
    WindowSystem::Get().queue.clear();
}

std::size_t WindowCount() { return WindowSystem::Get().Count(); }

}  // namespace pv::ui

CWaitCursor::CWaitCursor() { AfxBeginWaitCursor(); }
CWaitCursor::~CWaitCursor() { AfxEndWaitCursor(); }

void AfxBeginWaitCursor() {
    WindowSystem& system = WindowSystem::Get();
    ++system.waitCursors;
}

void AfxEndWaitCursor() {
    WindowSystem& system = WindowSystem::Get();
    // An end without a begin is ignored, so the depth stays at zero or above.
    if (system.waitCursors > 0) --system.waitCursors;
}

// Packs x into the low word and y into the high word, each cut to 16 bits: (5, 2) gives
// 0x00020005.
DWORD GetMessagePos() {
    const CPoint mouse = WindowSystem::Get().mouse;
    return static_cast<DWORD>(MAKELONG(static_cast<WORD>(mouse.x), static_cast<WORD>(mouse.y)));
}

BOOL GetCursorPos(CPoint* point) {
    if (!point) return FALSE;
    *point = WindowSystem::Get().mouse;
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    WindowSystem::Get().mouse = CPoint(x, y);
    return TRUE;
}

HCURSOR LoadCursor(HINSTANCE, LPCSTR name) {
    // A standard cursor's handle is its number; application cursors keep their resource id.
    return reinterpret_cast<HCURSOR>(const_cast<char*>(name));
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR previous = WindowSystem::Get().cursor;
    WindowSystem::Get().cursor = cursor;
    return previous;
}

HCURSOR GetCursor() { return WindowSystem::Get().cursor; }

// An unknown or null handle clears the capture. The previous holder is returned but gets no
// message.
HWND SetCapture(HWND hwnd) {
    HWND previous = WindowSystem::Get().capture;
    WindowSystem::Get().capture = WindowSystem::Get().Find(hwnd) ? hwnd : nullptr;
    return previous;
}

BOOL ReleaseCapture() {
    WindowSystem::Get().capture = nullptr;
    return TRUE;
}

HWND GetCapture() { return WindowSystem::Get().capture; }

UINT RegisterWindowMessage(LPCSTR name) { return pv::mfc::RegisterWindowMessageNumber(name); }
