/*
 * Links control bars to their frame window while bars dock, float, show or hide. The frame lists
 * raw pointers in bars_ and a placed bar points back through frame_. Docking needs a side that
 * both bar and frame allow and otherwise ends in floating; both paths go through Place and then
 * recalculate the layout.
 */
#include "mfc/control_bar.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)
IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNAMIC(CView, CWnd)

CControlBar::~CControlBar() {
    // The frame's list does not own the bar, so a dying bar removes itself; the frame's destructor
    // clears frame_ in turn.
    if (frame_ != nullptr) std::erase(frame_->bars_, this);
}

CFrameWnd::~CFrameWnd() {
    for (CControlBar* bar : bars_) bar->frame_ = nullptr;
}

CSize CControlBar::CalcDynamicLayout(int length, DWORD mode) {
    if (mode & (LM_HORZDOCK | LM_VERTDOCK)) return CalcFixedLayout(FALSE, (mode & LM_HORZDOCK) ? TRUE : FALSE);
    if (mode & LM_MRUWIDTH) return m_szFloat;
    if (length < 0) return m_szFloat;
    // With a floating size of 200x50, length 80 gives 200x80 under LM_LENGTHY and 80x50 without
    // it. Only LM_COMMIT stores the result.
    CSize size = m_szFloat;
    if (mode & LM_LENGTHY) {
        size.cy = length;
    } else {
        size.cx = length;
    }
    if (mode & LM_COMMIT) m_szFloat = size;
    return size;
}

CSize CControlBar::CalcFixedLayout(BOOL, BOOL horizontal) { return horizontal ? m_szHorz : m_szVert; }

void CControlBar::Place(CFrameWnd* frame, DWORD side, CPoint floatPoint, bool floating) {
    frame_ = frame;
    dockedSide_ = floating ? 0 : side;
    floating_ = floating;
    // Docking leaves the last floating point alone, so a bar that is later refused a side floats
    // there again.
    if (floating) floatPoint_ = floatPoint;
}

namespace {
DWORD SideOf(UINT side) {
    switch (side) {
        case AFX_IDW_DOCKBAR_TOP: return CBRS_ALIGN_TOP;
        case AFX_IDW_DOCKBAR_LEFT: return CBRS_ALIGN_LEFT;
        case AFX_IDW_DOCKBAR_RIGHT: return CBRS_ALIGN_RIGHT;
        case AFX_IDW_DOCKBAR_BOTTOM: return CBRS_ALIGN_BOTTOM;
        default: return side & CBRS_ALIGN_ANY;
    }
}
}  // namespace

void CFrameWnd::DockControlBar(CControlBar* bar, UINT side, const CRect*) {
    if (!bar) return;
    const DWORD allowed = bar->GetEnabledDocking() & dockSides_;
    DWORD wanted = SideOf(side);
    if (!wanted) {
        // Without a requested side the first allowed one in this order wins: a bar allowing left
        // and bottom goes left.
        for (DWORD candidate : {CBRS_ALIGN_TOP, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM})
            if (allowed & candidate) {
                wanted = candidate;
                break;
            }
    }
    // Removing before adding prevents duplicates and moves a bar docked again to the end of the
    // list.
    std::erase(bars_, bar);
    if (!(allowed & wanted) || !wanted) {
        FloatControlBar(bar, bar->GetFloatPoint());
        return;
    }
    bars_.push_back(bar);
    bar->Place(this, wanted, CPoint(), false);
    RecalcLayout();
}

void CFrameWnd::FloatControlBar(CControlBar* bar, CPoint point, DWORD) {
    if (!bar) return;
    // Floating bars stay on the list (with no side), so the frame knows every bar it placed.
    std::erase(bars_, bar);
    bars_.push_back(bar);
    bar->Place(this, 0, point, true);
    RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL) {
    if (!bar) return;
    bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
    RecalcLayout();
}

std::vector<CControlBar*> CFrameWnd::GetDockedBars(DWORD side) const {
    std::vector<CControlBar*> out;
    // Floating bars have side 0, so passing 0 returns those.
    for (CControlBar* bar : bars_)
        if (bar->GetDockedSide() == side) out.push_back(bar);
    return out;
}
