/*
 * Sizes a control bar from three remembered sizes, for horizontal docking, vertical docking and
 * floating; all start equal, and a resize changes just the one for the current state, so the
 * others return with their state.
 */
#include "GridWorks/SizingControlBar.h"

IMPLEMENT_DYNAMIC(CSizingControlBar, CControlBar)

BOOL CSizingControlBar::Create(LPCTSTR title, CWnd* parent, CSize defaultSize, BOOL hasGripper, UINT id, DWORD style) {
    m_szHorz = m_szVert = m_szFloat = defaultSize;
    SetBarStyle((style & (CBRS_ALIGN_ANY | CBRS_SIZE_DYNAMIC | CBRS_TOOLTIPS | CBRS_FLYBY)) |
                (hasGripper ? CBRS_GRIPPER : 0u));
    dockedSide_ = style & CBRS_ALIGN_ANY;
    // The bar flags lie in the low 16 bits, so they are masked out of the window style.
    return CWnd::Create("SizingControlBar", title, (style & ~0xFFFFu) | WS_CHILD, CRect(CPoint(0, 0), defaultSize),
                        parent, id);
}

CSize CSizingControlBar::GetCurrentSize() const {
    if (IsFloating()) return m_szFloat;
    return (GetDockedSide() & CBRS_ORIENT_HORZ) ? m_szHorz : m_szVert;
}

void CSizingControlBar::Resize(CSize size) {
    if (IsFloating()) {
        m_szFloat = size;
    } else if (GetDockedSide() & CBRS_ORIENT_HORZ) {
        m_szHorz = size;
    } else {
        m_szVert = size;
    }
    MoveWindow(CRect(CPoint(0, 0), size));
}
