/*
 * Sends a text to the AutoCAD main frame as a WM_COPYDATA message, doing nothing when there is no
 * frame.
 */
#include "PvBaseTools/CommandLine.h"

#include "aced/main_frame.h"
#include "mfc/control_bar.h"
#include "mfc/wnd.h"
#include "mfc/winuser.h"

void PostCommandLine(const CString& text) {
    CWnd* frame = acedGetAcadFrame();
    if (frame == nullptr) return;
    COPYDATASTRUCT data{};
    data.dwData = 1;
    // The extra byte carries the terminating zero to the receiver.
    data.cbData = static_cast<DWORD>(text.GetLength() + 1);
    data.lpData = const_cast<char*>(text.GetString());
    ::SendMessage(frame->GetSafeHwnd(), WM_COPYDATA, reinterpret_cast<WPARAM>(frame->GetSafeHwnd()),
                  reinterpret_cast<LPARAM>(&data));
}
