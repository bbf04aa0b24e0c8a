#pragma once
// 高度调整: the absolute elevations of the member's two ends; for a column its top
// (box 1) and bottom (box 2), which must stay in that order.

#include "panel_page.h"

class CDlgHeightAdj : public CMemberPanelPage {
public:
    enum { IDD = 226 };

    explicit CDlgHeightAdj(CWnd* parent = nullptr);

    // Reads the member's end elevations again.
    void Refresh();

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnStartChosen();
    afx_msg void OnEndChosen();
    afx_msg void OnStartLeft();
    afx_msg void OnEndLeft();
    DECLARE_MESSAGE_MAP()

private:
    // Takes the text for box 1 (box 2) unless a column's top would not stay above its
    // bottom; then applies it. False, after the message, when it is refused.
    bool TakeStart(const CString& text);
    bool TakeEnd(const CString& text);
    void ApplyStart();
    void ApplyEnd();
    // Sets one end's elevation: the start (or, when the ends were swapped, the end).
    void ApplyElevation(bool firstBox, double z);

    bool notColumn_ = true;
    CString text1_;
    CString text2_;
    bool swapped_ = false;
};
