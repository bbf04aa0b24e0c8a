#pragma once
// The view a picture window is made of: it is always a child of the window it is
// created in, and asks its owner first whenever the user edits a variable's text.

#include "mfc/wnd.h"

// The edited variable's name and its text (in: what the user typed; out: the text to
// keep). True when the function set the text itself; false leaves the typed text.
using DrawEditTextCallback = bool (*)(const CString& name, CString& text);

// The view's own style bits: the low word of the style given to Create.
#define DVS_BORDER 0x0001u
// The picture is fitted to the window whenever one is read in.
#define DVS_FITONLOAD 0x0002u
// Variable texts are drawn in a box.
#define DVS_BOXEDTEXT 0x0008u

class CDrawView : public CWnd {
    DECLARE_DYNAMIC(CDrawView)
public:
    // Made as a hidden child of the parent whatever the style says, unless the style
    // asks to be visible; the low word keeps the view's own bits (DVS_*). Callers pass
    // 11: border, fitted pictures and boxed texts.
    virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const CRect& rect, CWnd* parent, UINT id,
                        void* context = nullptr);
    DWORD GetViewStyle() const { return viewStyle_; }

    void SetEditTextCBName(DrawEditTextCallback callback) { editText_ = callback; }

protected:
    // What an edit of a variable's text leaves: the callback's text when it answered
    // true, else the typed one.
    CString AskEditText(const CString& name, const CString& typed) const;

private:
    DWORD viewStyle_ = 0;
    DrawEditTextCallback editText_ = nullptr;
};
