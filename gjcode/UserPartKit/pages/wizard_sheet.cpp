/*
 * Shows the manager's pages in one sheet, which OK closes only after Calc has made the rows.
 */
#include "wizard_sheet.h"

#include "mfc/app.h"

CCustomWizardSheet::CCustomWizardSheet(const CString& caption, CWnd* owner, CPropPgMng& pages)
    : CPropertySheet(caption, owner), m_pages(pages) {
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~PSH_HASHELP;
    // The manager keeps ownership of the pages, so it must not be Reset while the sheet uses them.
    for (const auto& page : pages.Pages()) AddPage(page.get());
}

void CCustomWizardSheet::OnOK() {
    // The field being typed in gives up its text first.
    if (CPropertyPage* active = GetActivePage(); active && !active->OnKillActive()) return;
    const std::optional<CPropPgMng::PageFault> fault = m_pages.Calc(m_steel, m_bolts);
    if (!fault) {
        CPropertySheet::OnOK();
        return;
    }
    AfxMessageBox(fault->fault.message, MB_OK | MB_ICONWARNING);
    // Damaged files come with an empty field; returning here also keeps a damaged page list's null
    // page from being dereferenced.
    if (fault->fault.field.IsEmpty() || !SetActivePage(fault->page)) return;
    fault->page->FocusParameter(fault->fault.field);
}
