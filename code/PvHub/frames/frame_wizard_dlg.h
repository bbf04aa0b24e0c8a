#pragma once
// 门式刚架快速建模向导: the portal frames of the project and their spans, each span's
// outline on a drawing and its mezzanine. Every change is kept in the project's
// "userdef.dat" at once. "布置刚架" closes with IDOK to place the current frame.

#include "OwnTypes/ParamWndOper.h"
#include "mezzanine_dlg.h"
#include "mfc/controls.h"
#include "mfc/dialog.h"

namespace pvhub {

constexpr UINT kFrameWizardDialog = 201;

// The frame the command places: kept from one run of the wizard to the next, -1 none.
long& CurrentFrameId();

// Writes the user-defined data to the open project's "userdef.dat" (whole or not at
// all); false, saying so on the command line, when it cannot. Nothing without a project.
bool WriteUserDefinitions();

}  // namespace pvhub

class CFrameMngDlg : public CDialog {
public:
    explicit CFrameMngDlg(CWnd* parent = nullptr) : CDialog(pvhub::kFrameWizardDialog, parent) {}

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnFrameChange();
    afx_msg void OnSpanChange();
    afx_msg void OnAddFrame();
    afx_msg void OnDeleteFrame();
    afx_msg void OnAddSpan();
    afx_msg void OnDeleteSpan();
    afx_msg void OnTabChange(NMHDR* header, LRESULT* result);
    afx_msg void OnAddPointTool();
    afx_msg void OnDeletePointTool();
    afx_msg void OnMezzanine();
    DECLARE_MESSAGE_MAP()

private:
    CListBox& Frames();
    CListBox& Spans();
    CTabCtrl& Tabs();
    bool Editing();
    void UpdateButtons();
    void SaveShownSpan();
    bool StoreSpan();
    void SelectSpanTool();
    void FillSpans();

    long currentSpan_ = -1;
    CParamWndOper drawing_;
    pvhub::Mezzanine mezzanine_;
};
