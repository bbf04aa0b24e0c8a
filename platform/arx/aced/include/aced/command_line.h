#pragma once
// The host's command-line window, docked in the main window. Modules post it keys as
// if the user typed them there; the host takes posted messages when it is idle, before
// the next line. A key goes where typed text goes, the command-string queue, so that a
// posted "zoom " and ESC cancel the zoom's prompt; an ESC with nothing typed before it
// prints "*Cancel*", as a user's Esc at the idle command line does.

class CWnd;

// The command-line window; made on the first call.
CWnd* acedGetAcadDockCmdLine();
