#pragma once
// 杆件拉伸: lengthens (positive) or shortens (negative) the member at either end,
// always counted from the ends it had when the page was last refreshed: a straight
// member along its line, one along an arc along the arc, about its centre. A member
// along a polyline is not stretched (a message says so).

#include <memory>

#include "acdbgeom/arc.h"
#include "acge/point3d.h"
#include "acge/vector3d.h"
#include "panel_page.h"

class CDlgLengthAdj : public CMemberPanelPage {
public:
    enum { IDD = 227 };

    explicit CDlgLengthAdj(CWnd* parent = nullptr);

    // Both boxes back to "0"; the member's ends captured again.
    void Refresh();
    // Takes what the boxes hold, as their focus losses would (the panel's Close, while
    // a box may still have the focus); false when a value was refused.
    bool TakeTyped();

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnStartChosen();
    afx_msg void OnEndChosen();
    afx_msg void OnStartLeft();
    afx_msg void OnEndLeft();
    DECLARE_MESSAGE_MAP()

private:
    // Takes the text for box 1 (startEnd) or box 2 when it is a distance the member
    // can be stretched by, and applies it. False, after the message, when it is refused.
    bool Take(bool startEnd, const CString& text);
    // The text typed into the box taken; a refused one is replaced by the value the box
    // had. False when it was refused.
    bool TakeTypedBox(bool startEnd);
    // False when the member refuses the change (see PanelMember::FinishChange).
    bool Apply(bool startEnd, double distance);

    CString text1_;
    CString text2_;
    AcGePoint3d start_;
    AcGePoint3d end_;
    AcGeVector3d direction_;
    // A member along an arc: its path (world coordinates) when the page was refreshed.
    std::unique_ptr<AcDbArc> arc_;
};
