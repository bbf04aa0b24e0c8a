#pragma once
// 高度调整: the absolute elevations of the member's two ends; for a column its top
// (box 1) and bottom (box 2), which must stay in that order. A member along an arc or a
// polyline keeps its shape: a level given to one end moves it up or down whole.

#include "panel_page.h"

class CDlgHeightAdj : public CMemberPanelPage {
public:
    enum { IDD = 226 };

    explicit CDlgHeightAdj(CWnd* parent = nullptr);

    // Reads the member's end elevations again.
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
    // Takes the text for box 1 (firstBox) or box 2 when it is a level and a column's top
    // stays above its bottom, and applies it. False, after the message, when it is refused.
    bool Take(bool firstBox, const CString& text);
    // The text typed into the box taken; a refused one is replaced by the value the box
    // had. False when it was refused.
    bool TakeTypedBox(bool firstBox);
    // Sets one end's elevation: the start (or, when the ends were swapped, the end).
    // False when the member refuses it (see PanelMember::FinishChange).
    bool ApplyElevation(bool firstBox, double z);

    bool notColumn_ = true;
    CString text1_;
    CString text2_;
    bool swapped_ = false;
    // The member's path is no line: it moves whole.
    bool curved_ = false;
};
