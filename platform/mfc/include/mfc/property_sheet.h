#pragma once
// Property sheets: a tab control with one page per tab, each page a child dialog built
// from its template when first shown, and OK, Cancel and (unless turned off) Apply
// buttons. Switching tabs asks the page being left (OnKillActive) and tells the page
// shown (OnSetActive); OK asks the active page, then every page made so far gets OnOK.

#include <vector>

#include "mfc/dialog.h"

#define PSH_NOAPPLYNOW 0x00000080u
#define PSH_HASHELP 0x00000200u
#define AFX_IDC_TAB_CONTROL 0x3020
#define ID_APPLY_NOW 0x3021
#define ID_WIZBACK 0x3023
#define ID_WIZNEXT 0x3024
#define IDHELP 9
#define PSP_USETITLE 0x00000008u

struct PROPSHEETPAGE {
    DWORD dwFlags = 0;
    LPCTSTR pszTitle = nullptr;  // the tab's caption with PSP_USETITLE (kept alive by the page)
};

struct PROPSHEETHEADER {
    DWORD dwFlags = 0;
};

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);

    virtual BOOL OnSetActive() { return TRUE; }
    // Leaving the page: its data must check out.
    virtual BOOL OnKillActive() { return UpdateData(TRUE); }
    virtual BOOL OnApply() {
        OnOK();
        return TRUE;
    }
    void OnOK() override {}
    void OnCancel() override {}
    // A changed page lets its sheet's Apply button be pressed.
    void SetModified(BOOL changed = TRUE);
    bool IsModified() const { return modified_; }
    // The tab's caption: m_psp's title with PSP_USETITLE, else the template's caption.
    CString GetCaption() const;

    PROPSHEETPAGE m_psp;

private:
    friend class CPropertySheet;
    bool modified_ = false;
};

class CPropertySheet : public CDialog {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    explicit CPropertySheet(LPCTSTR caption = "", CWnd* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    CPropertyPage* GetPage(int index) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return active_; }
    // Shows the page; FALSE when the page being left refuses.
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page);
    CTabCtrl* GetTabControl() const;
    void SetTitle(LPCTSTR title) { caption_ = title ? title : ""; }

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

    PROPSHEETHEADER m_psh;

protected:
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnApplyNow();
    afx_msg void OnTabChanging(NMHDR* header, LRESULT* result);
    afx_msg void OnTabChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    bool ShowPage(int index);
    CString caption_;
    std::vector<CPropertyPage*> pages_;
    pv::mfc::DialogTemplate sheetTemplate_;
    int active_ = -1;
    UINT firstPage_ = 0;
};
