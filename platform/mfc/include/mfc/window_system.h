#pragma once
// What stands in for the screen and the message loop: the posted-message queue, the
// timers, the mouse position, the cursor and the host's main window. Tests and the
// host drive it; handlers never call it.

#include <functional>
#include <string>

#include "mfc/wnd.h"

class CMDIFrameWnd;

namespace pv::ui {

// Delivers posted messages, in order, until the queue is empty (messages posted while
// pumping included). Returns how many were delivered. A queue that never empties
// (a handler posting to itself for ever) is a fault and throws std::logic_error.
int PumpMessages();
std::size_t PendingMessages();
// Posts WM_TIMER for every timer of the window (null: of every window) once, in the
// order they were set, and pumps the queue.
int FireTimers(HWND hwnd = nullptr);
// The timers a window has running: id -> elapse in milliseconds.
std::vector<std::pair<UINT_PTR, UINT>> TimersOf(HWND hwnd);

// Where the mouse is, on the screen; GetMessagePos and GetCursorPos answer it.
void SetMousePosition(CPoint screenPoint);
// The cursor last set, and how many wait cursors are open.
HCURSOR CurrentCursor();
int WaitCursorDepth();

// The host's main window. WM_COPYDATA sent to it goes to the copy-data handler the host
// installs (the handler receives the block; the answer is the message's result); with no
// handler the message answers FALSE. Its title is the host's name.
CMDIFrameWnd* HostMainWindow();
using CopyDataHandler = std::function<BOOL(const COPYDATASTRUCT& data)>;
// Installs the handler and returns the one it replaces; an empty function removes it.
CopyDataHandler SetCopyDataHandler(CopyDataHandler handler);

// Told each time the host's main window is shown or hidden (true: shown). Installs the
// handler and returns the one it replaces; an empty function removes it.
using HostShowHandler = std::function<void(bool shown)>;
HostShowHandler SetHostShowHandler(HostShowHandler handler);

// How the host shows the progress of long runs, which the progress window follows:
// a line per text on the output (the default), a console view on the error stream
// (after about a second, one line that rewrites itself on a terminal), or nothing.
enum class ProgressStyle { kLines, kConsole, kOff };
void SetProgressStyle(ProgressStyle style);
ProgressStyle HostProgressStyle();

// Destroys every window still open (between tests).
void DestroyAllWindows();
// The number of live windows, for leak checks in tests.
std::size_t WindowCount();

}  // namespace pv::ui

// A wait cursor for the life of the object.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore() {}
};
void AfxBeginWaitCursor();
void AfxEndWaitCursor();
