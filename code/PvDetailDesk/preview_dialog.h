#pragma once
// CEquipPreviewDlg (template 234, "当前提取图形"): shows the slide just made and asks the
// user to accept it (OK) or reject it (Cancel).

#include "PvWidgets/SldStatic.h"
#include "mfc/dialog.h"

// Creates the view over the dialog's place-holder control, 2 pixels inside it, shown.
void PlaceSlideView(CWnd& dialog, UINT placeHolderId, CSldStatic& view, UINT viewId);

class CEquipPreviewDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 234;
    static constexpr UINT kPlaceHolderId = 211;
    static constexpr UINT kViewId = 212;

    explicit CEquipPreviewDlg(CWnd* parent = nullptr) : CDialog(kTemplateId, parent) {}

    CString m_strSldFile;  // the slide to show, set before the dialog runs

protected:
    BOOL OnInitDialog() override;

private:
    CSldStatic m_SldView;
};
