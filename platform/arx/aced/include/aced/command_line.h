#pragma once
// The host's command-line window, docked in the main window. Modules post it keys as
// if the user typed them there; the host takes posted messages between commands.
// Esc (character 27) at the idle command line prints "*Cancel*", as a user's Esc
// there does, and types nothing.

class CWnd;

// The command-line window; made on the first call.
CWnd* acedGetAcadDockCmdLine();
