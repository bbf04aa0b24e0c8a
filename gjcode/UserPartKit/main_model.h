#pragma once
// The custom component wizard as the component manager sees it: a property sheet of
// the pages the data folder describes, whose values become the component's parameter
// text and, through each page's rule, its steel and bolt rows.

#include "ComWizard/IFaceForComWiz.h"
#include "prop_pg_mng.h"

class CMainModel : public IFaceForComWiz {
public:
    void SetWizName(const CString& name) override { m_wizName = name; }
    void SetDataFolder(const CString& folder) override { m_dataFolder = folder; }
    bool RunWizard(CStringArray* text, int isNew, CString* comName, CWnd* owner) override;
    void GetRows(int which, CStringArray* rows) override;

private:
    CString m_wizName;
    CString m_dataFolder;
    CPropPgMng m_pages;
    CStringArray m_steelRows;
    CStringArray m_boltRows;
};
