/*
 * Sends this object to a live window in a WM_COMMAND and returns handled_ afterwards.
 */
#include "mfc/cmd_ui.h"

#include "mfc/wnd.h"

BOOL CCmdUI::DoUpdate(CWnd* target) {
    handled_ = FALSE;
    if (target != nullptr && target->IsWindow())
        target->SendMessage(WM_COMMAND, MAKEWPARAM(m_nID, CN_UPDATE_COMMAND_UI), reinterpret_cast<LPARAM>(this));
    return handled_;
}
