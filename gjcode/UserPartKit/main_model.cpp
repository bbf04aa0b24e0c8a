#include "main_model.h"

#include "mfc/app.h"
#include "param_text.h"
#include "wizard_sheet.h"

bool CMainModel::RunWizard(CStringArray* text, int isNew, CString* comName, CWnd* owner) {
    if (comName) comName->Format("自定义%s", m_wizName.GetString());
    m_pages.Reset(m_dataFolder, isNew != 0);
    CStringArray stored;
    if (text) stored.Copy(*text);
    const bool atlasEdit = userpart::TakeOutWizType(stored);
    m_pages.ReadPages(atlasEdit);
    m_steelRows.RemoveAll();
    m_boltRows.RemoveAll();
    if (m_pages.Pages().empty()) {
        // Nothing to show: the run ends as if cancelled, and the user learns why.
        CString message;
        message.Format("没有找到构件向导的页面(%sMain.xml)!", m_dataFolder.GetString());
        AfxMessageBox(message);
        return false;
    }
    CStringArray damaged;
    m_pages.Deliver(stored, atlasEdit, damaged);
    for (const CString& title : damaged) {
        CString message;
        message.Format("构件参数已损坏，页面\"%s\"按默认值显示!", title.GetString());
        AfxMessageBox(message);
    }

    // The sheet makes the rows when OK is pressed, and stays open while they cannot be made.
    CCustomWizardSheet sheet(m_wizName, owner, m_pages);
    if (sheet.DoModal() != IDOK) return false;

    CStringArray result;
    result.Add(userpart::kWizTypeKey);
    result.Add(userpart::kCustomType);
    m_pages.Collect(result);
    m_steelRows.Copy(sheet.SteelRows());
    m_boltRows.Copy(sheet.BoltRows());
    if (text) text->Copy(result);
    return true;
}

void CMainModel::GetRows(int which, CStringArray* rows) {
    if (!rows) return;
    if (which == 0)
        rows->Copy(m_steelRows);
    else if (which == 1)
        rows->Copy(m_boltRows);
}
