#pragma once
// What the pages of the member modify panel share: each is a dialog of its own
// template, made hidden inside the panel, with Enter and Esc doing nothing on it, and
// (except the attribute page) reading the panel's member through a pointer back.

#include "mfc/controls.h"
#include "mfc/dialog.h"

class CMemberModifyDlg;

class CMemberPanelPage : public CDialog {
public:
    CMemberPanelPage(const pv::mfc::DialogTemplate& pageTemplate, CWnd* parent);

    CMemberModifyDlg* m_pParentDlg = nullptr;
    // Creates the page hidden as a child of the parent and gives the parent the focus.
    BOOL CreatePage(CWnd* parent);

protected:
    void DoDataExchange(CDataExchange*) override {}
    void OnOK() override {}
    void OnCancel() override {}
    CComboBox* Box(UINT id) const;
    // While the page is made: the focus moves then are not the user's.
    bool Creating() const { return creating_; }

private:
    const pv::mfc::DialogTemplate& template_;
    bool creating_ = false;
};
