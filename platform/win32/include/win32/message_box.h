#pragma once
// MessageBoxA and its flags. Every box goes to the process-wide message sink
// (win32/message_sink.h): headless, it prints one line and answers the default button.

#include "win32/types.h"

// Buttons
#define MB_OK 0x0000u
#define MB_OKCANCEL 0x0001u
#define MB_ABORTRETRYIGNORE 0x0002u
#define MB_YESNOCANCEL 0x0003u
#define MB_YESNO 0x0004u
#define MB_RETRYCANCEL 0x0005u
#define MB_TYPEMASK 0x000Fu
// Icons
#define MB_ICONERROR 0x0010u
#define MB_ICONHAND MB_ICONERROR
#define MB_ICONSTOP MB_ICONERROR
#define MB_ICONQUESTION 0x0020u
#define MB_ICONWARNING 0x0030u
#define MB_ICONEXCLAMATION MB_ICONWARNING
#define MB_ICONINFORMATION 0x0040u
#define MB_ICONASTERISK MB_ICONINFORMATION
#define MB_ICONMASK 0x00F0u
// Default button
#define MB_DEFBUTTON1 0x0000u
#define MB_DEFBUTTON2 0x0100u
#define MB_DEFBUTTON3 0x0200u
#define MB_DEFMASK 0x0F00u
// Modality and placement
#define MB_APPLMODAL 0x0000u
#define MB_SYSTEMMODAL 0x1000u
#define MB_TASKMODAL 0x2000u
#define MB_MODEMASK 0x3000u
#define MB_SETFOREGROUND 0x10000u
#define MB_TOPMOST 0x40000u

// Answers
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

// A null caption reads "Error", as on Windows. Returns the id of the button chosen.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

#define MessageBox MessageBoxA

#include <cstddef>

namespace pv::ui {

// How many modal runs (message boxes, modal dialogs) have started in the process. A
// button that takes the focus as it is pressed asks whether one came up meanwhile: the
// box then takes the mouse release, and the click is lost, as it is for the user.
std::size_t ModalRunsStarted();
// Counts one more; MessageBoxA and the modal dialog run call it.
void NoteModalRun();

}  // namespace pv::ui
