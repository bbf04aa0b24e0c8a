// The window functions on handles: each finds the window's record and its object.

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "mfc/wnd.h"
#include "window_record.h"

using pv::mfc::RecordOf;
using pv::mfc::TargetOf;
using pv::mfc::WindowRecord;
using pv::mfc::WindowSystem;

namespace {

// A message as the queue and the handling stack keep it: where the mouse was when it came.
MSG MessageFor(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.pt = WindowSystem::Get().mouse;
    return msg;
}

}  // namespace

// Runs the window's procedure at once and returns its result; a handle with no object gives 0. The
// message sits on the handling stack for the length of the call, so nested sends stack up with the
// innermost last.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* target = TargetOf(hwnd);
    if (!target) return 0;
    auto& handling = WindowSystem::Get().handling;
    handling.push_back(MessageFor(hwnd, message, wParam, lParam));
    // The destructor pops on a normal return and on an exception alike. It holds the vector, not
    // an element, because nested sends may reallocate the storage.
    struct Pop {
        std::vector<MSG>& stack;
        ~Pop() { stack.pop_back(); }
    } pop{handling};
    return target->WindowProc(message, wParam, lParam);
}

// Only queues; PumpMessages delivers later. The mouse position is the one at posting time.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!RecordOf(hwnd)) return FALSE;
    WindowSystem::Get().queue.push_back(MessageFor(hwnd, message, wParam, lParam));
    return TRUE;
}

BOOL IsWindow(HWND hwnd) { return RecordOf(hwnd) ? TRUE : FALSE; }

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    CWnd* target = TargetOf(hwnd);
    return target ? target->EnableWindow(enable) : FALSE;
}

// Looks only at the window's own style bit, so a child of a disabled parent still counts as
// enabled.
BOOL IsWindowEnabled(HWND hwnd) {
    const WindowRecord* record = RecordOf(hwnd);
    return record && record->Enabled() ? TRUE : FALSE;
}

BOOL ShowWindow(HWND hwnd, int showCommand) {
    CWnd* target = TargetOf(hwnd);
    return target ? target->ShowWindow(showCommand) : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
    CWnd* target = TargetOf(hwnd);
    return target ? target->IsWindowVisible() : FALSE;
}

// Returns the window that had the focus before the call. An unknown or null handle leaves the
// focus where it is.
HWND SetFocus(HWND hwnd) {
    WindowSystem& system = WindowSystem::Get();
    const HWND previous = system.focus;
    if (!RecordOf(hwnd) || previous == hwnd) return previous;
    // Set before either message goes out, so a handler that asks GetFocus already sees the new
    // window.
    system.focus = hwnd;
    if (RecordOf(previous)) ::SendMessage(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    // The WM_KILLFOCUS handler may have moved the focus or destroyed this window, which clears the
    // slot; then it must not be told that it has the focus.
    if (system.focus == hwnd) ::SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

HWND GetFocus() { return WindowSystem::Get().focus; }

// A child handle is accepted, but its topmost ancestor is what becomes foreground and active. No
// message is sent.
BOOL SetForegroundWindow(HWND hwnd) {
    const WindowRecord* record = RecordOf(hwnd);
    if (!record) return FALSE;
    while (record->parent) record = record->parent;
    WindowSystem::Get().foreground = record->handle;
    WindowSystem::Get().active = record->handle;
    return TRUE;
}

HWND GetParent(HWND hwnd) {
    CWnd* target = TargetOf(hwnd);
    CWnd* parent = target ? target->GetParent() : nullptr;
    return parent ? parent->m_hWnd : nullptr;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    CWnd* target = TargetOf(hwnd);
    if (!target) return FALSE;
    target->MoveWindow(x, y, width, height, repaint);
    return TRUE;
}

// Changes the point in place. With the window's origin at (100, 50), screen point (130, 70)
// becomes (30, 20).
BOOL ScreenToClient(HWND hwnd, CPoint* point) {
    const WindowRecord* record = RecordOf(hwnd);
    if (!record || !point) return FALSE;
    const CPoint origin = record->ScreenOrigin();
    point->Offset(-origin.x, -origin.y);
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, CPoint* point) {
    const WindowRecord* record = RecordOf(hwnd);
    if (!record || !point) return FALSE;
    const CPoint origin = record->ScreenOrigin();
    point->Offset(origin.x, origin.y);
    return TRUE;
}

HWND GetDlgItem(HWND parent, int id) {
    CWnd* target = TargetOf(parent);
    CWnd* item = target ? target->GetDlgItem(id) : nullptr;
    return item ? item->m_hWnd : nullptr;
}

// An unknown window gives 0, which a caller cannot tell from a window whose id is 0.
int GetDlgCtrlID(HWND hwnd) {
    const WindowRecord* record = RecordOf(hwnd);
    return record ? static_cast<int>(record->id) : 0;
}

// The text travels as WM_SETTEXT through the window's own procedure. A null text is sent as an
// empty string, and the result is TRUE whatever the handler answers.
BOOL SetWindowText(HWND hwnd, LPCSTR text) {
    if (!RecordOf(hwnd)) return FALSE;
    ::SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
    return TRUE;
}

BOOL DestroyWindow(HWND hwnd) {
    if (!RecordOf(hwnd)) return FALSE;
    pv::mfc::DestroyWindowRecord(hwnd);
    return TRUE;
}

// A null argument matches anything; otherwise the comparison is exact, including case. Among
// several matches the one created first wins.
HWND FindWindow(LPCSTR className, LPCSTR windowName) {
    WindowSystem& system = WindowSystem::Get();
    for (HWND hwnd : system.TopLevelWindows()) {
        const WindowRecord* record = system.Find(hwnd);
        if (className && record->className != className) continue;
        if (windowName && record->text != windowName) continue;
        return hwnd;
    }
    return nullptr;
}

namespace {
// Calls the function on a child before that child's own children: A with child A1, then B, gives
// A, A1, B. A false answer ends the whole walk, not just the current level.
bool EnumDescendants(const WindowRecord& parent, WNDENUMPROC function, LPARAM lParam) {
    // Walks a copy, so a child added by the callback neither upsets the loop nor gets visited at
    // this level.
    const std::vector<WindowRecord*> children = parent.children;
    for (const WindowRecord* child : children) {
        if (!function(child->handle, lParam)) return false;
        if (const WindowRecord* still = RecordOf(child->handle); still && !EnumDescendants(*still, function, lParam))
            return false;
    }
    return true;
}
}  // namespace

// TRUE means the walk was started, even if the callback stopped it early. The parent itself is not
// passed to the callback.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC function, LPARAM lParam) {
    const WindowRecord* record = RecordOf(parent);
    if (!record || !function) return FALSE;
    EnumDescendants(*record, function, lParam);
    return TRUE;
}

// Builds the class name from the arguments, so equal arguments give the same name: style 3 with
// null handles gives Afx:3:0:0:0. The returned pointer stays valid because set entries do not move
// and are not erased.
LPCTSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
    static std::set<std::string> names;
    char name[96];
    std::snprintf(name, sizeof name, "Afx:%x:%lx:%lx:%lx", classStyle, reinterpret_cast<unsigned long>(cursor),
                  reinterpret_cast<unsigned long>(background), reinterpret_cast<unsigned long>(icon));
    const auto [entry, added] = names.insert(name);
    // Only the first registration records the cursor, so a later identical call keeps a cursor set
    // through SetClassLongPtr.
    if (added) WindowSystem::Get().classCursors[*entry] = cursor;
    return entry->c_str();
}

UINT_PTR GetClassLongPtr(HWND hwnd, int index) {
    const WindowRecord* record = RecordOf(hwnd);
    if (!record || index != GCLP_HCURSOR) return 0;
    const auto& cursors = WindowSystem::Get().classCursors;
    const auto found = cursors.find(record->className);
    return found == cursors.end() ? 0 : reinterpret_cast<UINT_PTR>(found->second);
}

// The cursor belongs to the class name, so the change reaches all windows of that class. A class
// without an entry gets one here, and the previous value is then 0.
UINT_PTR SetClassLongPtr(HWND hwnd, int index, LONG_PTR value) {
    const WindowRecord* record = RecordOf(hwnd);
    if (!record || index != GCLP_HCURSOR) return 0;
    HCURSOR& cursor = WindowSystem::Get().classCursors[record->className];
    const UINT_PTR previous = reinterpret_cast<UINT_PTR>(cursor);
    cursor = reinterpret_cast<HCURSOR>(value);
    return previous;
}
