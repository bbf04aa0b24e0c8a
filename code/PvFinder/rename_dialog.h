#pragma once
// The dialog of the rename command: the kinds of the members' group with their
// attribute names; choosing a name moves every selected member to it.
#include "acdb/object_id.h"
#include "mfc/dialog.h"
#include "mfc/tree_ctrl.h"

class CAttNameChangeDlg : public CDialog {
public:
    explicit CAttNameChangeDlg(CWnd* parent = nullptr);

    CTreeCtrl m_tree;
    CString m_folder;  // the group folder, e.g. 钢结构\柱
    AcDbObjectIdArray m_ids;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDblclkTree(NMHDR* header, LRESULT* result);

private:
    // Renames the members to the chosen name; false when no name is chosen.
    bool Apply();

    DECLARE_MESSAGE_MAP()
};
