#pragma once
// A docking bar the user can resize: it keeps its size docked across, docked along and
// floating, as the frame lays it out.

#include "mfc/control_bar.h"

class CSizingControlBar : public CControlBar {
    DECLARE_DYNAMIC(CSizingControlBar)
public:
    BOOL Create(LPCTSTR title, CWnd* parent, CSize defaultSize, BOOL hasGripper, UINT id,
                DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP);
    // The size the bar takes where it is docked now (floating: its floating size).
    CSize GetCurrentSize() const;
    // The user dragged the bar's edge: the size where it is docked now becomes this.
    void Resize(CSize size);
};
