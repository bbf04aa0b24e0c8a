#pragma once
// The custom wizard's property sheet. OK makes the component's rows before the sheet
// closes: when a page's rows cannot be made (a rule file that cannot be read, a field
// whose value is no number the rule can use), the user reads which page and field and
// why, the page is shown with the focus in that field, and the sheet stays open.

#include "mfc/property_sheet.h"
#include "prop_pg_mng.h"

class CCustomWizardSheet : public CPropertySheet {
public:
    CCustomWizardSheet(const CString& caption, CWnd* owner, CPropPgMng& pages);

    // The rows made when the sheet was confirmed.
    const CStringArray& SteelRows() const { return m_steel; }
    const CStringArray& BoltRows() const { return m_bolts; }

protected:
    void OnOK() override;

private:
    CPropPgMng& m_pages;
    CStringArray m_steel;
    CStringArray m_bolts;
};
