#pragma once
// A dialog with every control kind of the window layer, as the system's dialogs use
// them: filled by OnInitDialog, bound with DDX, answering clicks, notifications and a
// posted user message. Template 9001.

#include <string>
#include <vector>

#include "mfc/dialog.h"
#include "mfc/list_ctrl.h"
#include "mfc/tree_ctrl.h"

namespace pv::test {

enum : UINT {
    kControlTestDialog = 9001,
    IDC_LABEL = 1000,
    IDC_NAME = 1001,
    IDC_COUNT = 1002,
    IDC_STIFFENER = 1003,
    IDC_LEFT = 1004,
    IDC_RIGHT = 1005,
    IDC_SIDE_GROUP = 1006,
    IDC_MATERIAL = 1007,
    IDC_GRADE = 1008,
    IDC_PARTS = 1009,
    IDC_MEMBERS = 1010,
    IDC_KINDS = 1011,
    IDC_PAGES = 1012,
    IDC_COUNT_SPIN = 1013,
    IDC_PROGRESS = 1014,
    IDC_SCROLL = 1015,
    IDC_PICTURE = 1016,
    IDC_ADD = 1017,
};

// Posted by the add button to itself, handled from the queue.
constexpr UINT WM_PART_ADDED = WM_USER + 7;

class CControlTestDlg : public CDialog {
public:
    explicit CControlTestDlg(CWnd* parent = nullptr) : CDialog(kControlTestDialog, parent) {}

    // Data exchanged with the controls
    CString m_name = "梁";
    int m_count = 1;
    int m_stiffener = 0;
    int m_side = 0;
    CString m_grade;
    // Taken by OnOK from the controls
    DWORD_PTR m_materialCode = 0;
    std::vector<std::string> m_parts;
    std::string m_member;
    std::string m_kindPath;  // the tree item last double-clicked
    int m_page = 0;
    int m_addedMessages = 0;
    int m_scroll = 0;  // where the user left the scroll bar

    // The exchanged data in one line, as a host command prints it after the run.
    std::string Summary() const;

    CTreeCtrl m_kinds;
    CListCtrl m_members;
    CBitmapButton m_add;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnAdd();
    afx_msg void OnDblclkKinds(NMHDR* header, LRESULT* result);
    afx_msg void OnMemberChanged(NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnPartAdded(WPARAM wParam, LPARAM lParam);
    afx_msg void OnHScroll(UINT code, UINT position, CScrollBar* bar);

    DECLARE_MESSAGE_MAP()

private:
    CImageList images_;
};

}  // namespace pv::test
