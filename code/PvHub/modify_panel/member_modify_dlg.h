#pragma once
// 构件修改: the panel that edits one member in place, on four tab pages (its
// attribute list, its insertion point, its elevations, its end extensions). The
// position, elevation and stretch pages change the member at once; Close takes what the
// shown page's boxes hold and applies the member's attribute name again so that edits
// of its attribute definition reach it.

#include <array>

#include "PvHub/InsertPtDlg.h"
#include "acdb/object_id.h"
#include "ele_attrib_page.h"
#include "height_adj_page.h"
#include "length_adj_page.h"
#include "mfc/dialog.h"

class CMemberModifyDlg : public CDialog {
public:
    enum { IDD = 223 };

    explicit CMemberModifyDlg(CWnd* parent = nullptr);

    // The members to edit; the caller fills it with one member before the panel runs.
    AcDbObjectIdArray m_Selection;
    const AcDbObjectIdArray& GetSelection() const { return m_Selection; }
    // Whether the pages exist (the first member opened when the panel initialised).
    bool HasPages() const { return pagesCreated_; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange*) override {}
    void OnOK() override {}
    void OnCancel() override;
    afx_msg void OnTabChanged(NMHDR*, LRESULT* result);
    afx_msg void OnCloseButton();
    afx_msg LRESULT OnKeepFocus(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    // Fills the caption and the pages' values from the first member; false when it
    // does not open as a member.
    bool ReadMember();
    void CreatePages();
    void FitPagesToTab();
    // The pages in tab order.
    std::array<CWnd*, 4> Pages();
    void ShowPage(int tab);
    // Takes the values typed into the shown page's boxes; false when one was refused.
    bool TakeTypedValues();
    void MoveToFrameCorner();
    CTabCtrl* Tab() const;

    CDlgEleAttrib attribPage_;
    CInsertPtDlg insertPage_;
    CDlgHeightAdj heightPage_;
    CDlgLengthAdj lengthPage_;
    bool pagesCreated_ = false;
    bool keepFocus_ = true;
};

namespace pvhub {

// Shows the panel for one member and returns when it closes; then an Esc goes to the
// host's command line, as if the user pressed it there. A member that does not open
// for write gets a message and no panel.
void ShowModifyPanel(AcDbObjectId member);

}  // namespace pvhub
