#pragma once
// Command states: before a menu or a tool bar shows a command, it asks the window
// (ON_UPDATE_COMMAND_UI along its message map) whether the command is enabled, checked,
// and what its text is. A command no handler answers for keeps its defaults.

#include "mfc/cstring.h"
#include "mfc/message_map.h"

class CWnd;

// The notification code of a command-state request in WM_COMMAND.
#define CN_UPDATE_COMMAND_UI 0xFFFFu

class CCmdUI {
public:
    UINT m_nID = 0;

    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL on = TRUE) { enabled_ = on; }
    virtual void SetCheck(int check = 1) { check_ = check; }
    virtual void SetText(LPCTSTR text) { text_ = text ? text : ""; }

    // Asks the window; true when a handler answered for the command.
    BOOL DoUpdate(CWnd* target);

    BOOL IsEnabled() const { return enabled_; }
    int GetCheck() const { return check_; }
    const CString& GetText() const { return text_; }
    // Set by the message map when a handler takes the request.
    void MarkHandled() { handled_ = TRUE; }

private:
    BOOL enabled_ = TRUE;
    int check_ = 0;
    CString text_;
    BOOL handled_ = FALSE;
};

#define ON_UPDATE_COMMAND_UI(id, fn) ON_UPDATE_COMMAND_UI_RANGE(id, id, fn)
#define ON_UPDATE_COMMAND_UI_RANGE(first, last, fn)                      \
    PV_MSG_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, first, last, Message, \
                 reinterpret_cast<CCmdUI*>(lParam)->MarkHandled();       \
                 self->fn(reinterpret_cast<CCmdUI*>(lParam)); return 0;)
