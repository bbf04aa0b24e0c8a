#pragma once
// Dwg文件预览: a drawing file shown in the preview control; 刷新 loads the path typed
// in the box again. Nothing is returned to the command.

#include "PvJointPanel/DwgViewCtrl.h"
#include "mfc/dialog.h"

class CDwgPreviewDlg : public CDialog {
public:
    enum { IDD = 216 };

    explicit CDwgPreviewDlg(CWnd* parent = nullptr);

    CString m_strPath;  // the drawing shown; empty at first

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    afx_msg void OnRefresh();
    DECLARE_MESSAGE_MAP()

private:
    void ShowDrawing();

    CDwgViewCtrl preview_;
};
