#pragma once
// The host's main window. Modules send it WM_COPYDATA with data kind 1 and a command
// string (as the component manager and the search module do); the text goes to the
// command-string queue and is typed once the current command ends.

class CMDIFrameWnd;

// The main window; the first call connects its WM_COPYDATA to the command-string queue.
CMDIFrameWnd* acedGetAcadFrame();
