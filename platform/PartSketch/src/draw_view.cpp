#include "PartSketch/DrawView.h"

IMPLEMENT_DYNAMIC(CDrawView, CWnd)

BOOL CDrawView::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const CRect& rect, CWnd* parent, UINT id,
                       void* context) {
    viewStyle_ = style & 0xFFFFu;
    // The low word is ours, not the window system's: only visibility is taken from the
    // high word, and the view is always a child.
    return CWnd::Create(className, windowName, WS_CHILD | (style & WS_VISIBLE), rect, parent, id, context);
}

CString CDrawView::AskEditText(const CString& name, const CString& typed) const {
    if (editText_ == nullptr) return typed;
    CString text = typed;
    return editText_(name, text) ? text : typed;
}
