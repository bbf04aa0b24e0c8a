#pragma once
// The count field under the tree: an edit that reports its text to the director as a
// change when the user presses Enter or leaves the field, never while a number is half
// typed (a lone "-" would otherwise be stored as a count of 0).

#include "CalcDirector/Direct.h"
#include "mfc/controls.h"

#ifndef VK_RETURN
#define VK_RETURN 0x0Du
#endif

namespace memberbrowser {

class CCtrlEdit : public CEdit, public CCtrlBase {
    DECLARE_DYNAMIC(CCtrlEdit)
public:
    // Puts the text in place as the user's own typing, not yet committed.
    void TypeText(const CString& text);
    // Reports the field's text when it changed since the last report.
    void Commit();

protected:
    afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);
    afx_msg void OnKillFocus(CWnd* next);
    DECLARE_MESSAGE_MAP()

private:
    bool typed_ = false;
};

}  // namespace memberbrowser
