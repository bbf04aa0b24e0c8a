#pragma once
// 杆件拉伸: lengthens (positive) or shortens (negative) the member at either end,
// always counted from the ends it had when the page was last refreshed.

#include "acge/point3d.h"
#include "acge/vector3d.h"
#include "panel_page.h"

class CDlgLengthAdj : public CMemberPanelPage {
public:
    enum { IDD = 227 };

    explicit CDlgLengthAdj(CWnd* parent = nullptr);

    // Both boxes back to "0"; the member's ends captured again.
    void Refresh();

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnStartChosen();
    afx_msg void OnEndChosen();
    afx_msg void OnStartLeft();
    afx_msg void OnEndLeft();
    DECLARE_MESSAGE_MAP()

private:
    void Apply(bool startEnd, double distance);

    CString text1_;
    CString text2_;
    AcGePoint3d start_;
    AcGePoint3d end_;
    AcGeVector3d direction_;
};
