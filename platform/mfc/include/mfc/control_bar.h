#pragma once
// Docking bars and the frames they dock in. Nothing is laid out: a bar remembers where
// it is docked (a side of its frame, or floating at a point), which sides it may dock
// to, and its size docked across, docked along and floating; the frame keeps its bars
// in the order they were docked.

#include <vector>

#include "mfc/wnd.h"

#define CBRS_ALIGN_LEFT 0x1000u
#define CBRS_ALIGN_TOP 0x2000u
#define CBRS_ALIGN_RIGHT 0x4000u
#define CBRS_ALIGN_BOTTOM 0x8000u
#define CBRS_ALIGN_ANY 0xF000u
#define CBRS_TOP (CBRS_ALIGN_TOP)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM)
#define CBRS_LEFT (CBRS_ALIGN_LEFT)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT)
#define CBRS_ORIENT_HORZ (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_FLOATING 0x0001u
#define CBRS_TOOLTIPS 0x0010u
#define CBRS_FLYBY 0x0020u
#define CBRS_SIZE_DYNAMIC 0x0040u
#define CBRS_GRIPPER 0x00400000u

#define AFX_IDW_DOCKBAR_TOP 0xE81B
#define AFX_IDW_DOCKBAR_LEFT 0xE81C
#define AFX_IDW_DOCKBAR_RIGHT 0xE81D
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81E
#define AFX_IDW_DOCKBAR_FLOAT 0xE81F

// CalcDynamicLayout modes
#define LM_STRETCH 0x0001u
#define LM_HORZ 0x0002u
#define LM_MRUWIDTH 0x0004u
#define LM_HORZDOCK 0x0008u
#define LM_VERTDOCK 0x0010u
#define LM_LENGTHY 0x0020u
#define LM_COMMIT 0x0040u

class CFrameWnd;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    // A bar that goes leaves its frame's list of bars.
    ~CControlBar() override;

    void EnableDocking(DWORD sides) { dockSides_ = sides & CBRS_ALIGN_ANY; }
    DWORD GetEnabledDocking() const { return dockSides_; }
    // CBRS_ALIGN_* of the side it is docked to; 0 while floating or not placed.
    DWORD GetDockedSide() const { return dockedSide_; }
    BOOL IsFloating() const { return floating_ ? TRUE : FALSE; }
    CPoint GetFloatPoint() const { return floatPoint_; }
    DWORD GetBarStyle() const { return barStyle_; }
    void SetBarStyle(DWORD style) { barStyle_ = style; }
    BOOL IsVisible() const { return IsWindowVisible(); }
    CFrameWnd* GetDockingFrame() const { return frame_; }

    // The size asked for a layout: docked horizontally, vertically, or floating; with
    // LM_COMMIT a floating length becomes the bar's floating size.
    virtual CSize CalcDynamicLayout(int length, DWORD mode);
    virtual CSize CalcFixedLayout(BOOL stretch, BOOL horizontal);

    CSize m_szHorz{200, 100};
    CSize m_szVert{100, 200};
    CSize m_szFloat{200, 200};

protected:
    friend class CFrameWnd;
    void Place(CFrameWnd* frame, DWORD side, CPoint floatPoint, bool floating);

    DWORD dockSides_ = 0;
    DWORD dockedSide_ = 0;
    DWORD barStyle_ = 0;
    bool floating_ = false;
    CPoint floatPoint_;
    CFrameWnd* frame_ = nullptr;
};

class CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)
public:
    // A frame that goes leaves its bars without a frame.
    ~CFrameWnd() override;

    void EnableDocking(DWORD sides) { dockSides_ = sides & CBRS_ALIGN_ANY; }
    // Docks the bar to a side (CBRS_ALIGN_* or AFX_IDW_DOCKBAR_*; 0: the first side both allow).
    // A side the bar or the frame does not allow floats the bar instead.
    void DockControlBar(CControlBar* bar, UINT side = 0, const CRect* rect = nullptr);
    void FloatControlBar(CControlBar* bar, CPoint point, DWORD style = 0);
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
    void RecalcLayout(BOOL notify = TRUE) {
        (void)notify;
        ++layouts_;
    }
    // The docked bars of a side, in docking order.
    std::vector<CControlBar*> GetDockedBars(DWORD side) const;

private:
    friend class CControlBar;
    DWORD dockSides_ = 0;
    std::vector<CControlBar*> bars_;
    int layouts_ = 0;
};

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMDIFrameWnd)
};

// A frame's view of its document: here only a window with a place in its frame.
class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
};
