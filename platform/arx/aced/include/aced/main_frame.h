#pragma once
// The host's main window. Modules send it WM_COPYDATA with data kind 1 and a command
// string (as the component manager and the search module do); the text goes to the
// command-string queue and is typed once the current command ends.

class CMDIFrameWnd;
class CView;

// The host asks a modeless window whether it keeps the keyboard focus while a command
// waits for input: non-zero keeps it.
#define WM_ACAD_KEEPFOCUS 0x7101u

// The main window; the first call connects its WM_COPYDATA to the command-string queue.
CMDIFrameWnd* acedGetAcadFrame();

// Where the drawing view sits in the main window (client coordinates): below the tool
// bars and right of the tool palette, as large as the view's screen (1024 x 768).
constexpr int kDrawingViewLeft = 100;
constexpr int kDrawingViewTop = 80;

// The drawing window, a child of the main window; bars that stand at its corners take
// its rectangle (GetWindowRect gives it on the screen).
CView* acedGetAcadDwgView();
