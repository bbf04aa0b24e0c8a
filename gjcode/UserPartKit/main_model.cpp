#include "main_model.h"

#include <algorithm>
#include <optional>

#include "CalcRuleReader/NameValueList.h"
#include "mfc/app.h"
#include "page_files.h"
#include "param_text.h"
#include "wizard_sheet.h"

namespace {

constexpr const char* kMainModelRuleKey = "PgCalRule";

// The name without the number the component manager gives a repeated one ("B1-1(2)").
CString WithoutRepeatNumber(const CString& name) {
    const int open = name.ReverseFind('(');
    if (open <= 0 || name.Right(1) != ")" || open + 2 >= name.GetLength()) return name;
    for (int at = open + 1; at + 1 < name.GetLength(); ++at)
        if (name[at] < '0' || name[at] > '9') return name;
    return name.Left(open);
}

// Whether the sub type's parameters (its rule's name set aside) are exactly the stored ones.
bool HasParameters(const AtlasEntry& entry, const CStringArray& stored) {
    CStringArray parameters;
    parameters.Copy(entry.parameters);
    if (const INT_PTR at = pv::rules::FindPairValue(parameters, kMainModelRuleKey); at >= 0)
        parameters.RemoveAt(at - 1, 2);
    return std::equal(parameters.begin(), parameters.end(), stored.begin(), stored.end());
}

// The rule an atlas component stored without one (made before each sub type named its
// rule) was made by: that of its own code, its name, when that sub type's parameters
// are its own; else (renamed, perhaps to another code) that of the one sub type whose
// parameters are its own. Nothing when neither tells.
std::optional<CString> AtlasRuleOf(const CString& dataFolder, const CString& name, const CStringArray& stored) {
    const std::vector<AtlasEntry> entries = ReadAtlasEntries(dataFolder);
    const CString code = WithoutRepeatNumber(name);
    for (const AtlasEntry& entry : entries)
        if (entry.code == code && HasParameters(entry, stored)) return entry.rule;
    std::optional<CString> found;
    for (const AtlasEntry& entry : entries) {
        if (!HasParameters(entry, stored)) continue;
        if (found && *found != entry.rule) return std::nullopt;
        found = entry.rule;
    }
    return found;
}

}  // namespace

bool CMainModel::RunWizard(CStringArray* text, int isNew, CString* comName, CWnd* owner) {
    // On an edit the host hands in the component's name: an atlas component's code.
    const CString given = comName ? *comName : CString();
    if (comName) comName->Format("自定义%s", m_wizName.GetString());
    m_pages.Reset(m_dataFolder, isNew != 0);
    CStringArray stored;
    if (text) stored.Copy(*text);
    const bool atlasEdit = userpart::TakeOutWizType(stored);
    m_pages.ReadPages(atlasEdit);
    m_steelRows.RemoveAll();
    m_boltRows.RemoveAll();
    // A page left out, or a page without its controls, would make the component without
    // that page's rows, and an edit would drop its stored values: the run ends as a
    // cancel, with every damaged file named (the rule files too, so all are mended in one
    // go). A damaged rule file alone is named on OK, where the page can be turned off.
    if (m_pages.DamagedFiles(false)) {
        AfxMessageBox(m_pages.DamagedFiles(true)->message, MB_OK | MB_ICONWARNING);
        return false;
    }
    if (m_pages.Pages().empty()) {
        // Nothing to show: the run ends as if cancelled, and the user learns why.
        CString message;
        message.Format("没有找到构件向导的页面(%sMain.xml)!", m_dataFolder.GetString());
        AfxMessageBox(message);
        return false;
    }
    // A stored rule that is empty (taken from an atlas input whose PgCalRule was left
    // empty) names none: the atlas tells it as for a component that stored none.
    if (const INT_PTR at = pv::rules::FindPairValue(stored, kMainModelRuleKey);
        atlasEdit && at >= 0 && stored[at].IsEmpty())
        stored.RemoveAt(at - 1, 2);
    if (atlasEdit && pv::rules::FindPairValue(stored, kMainModelRuleKey) < 0) {
        // Computed with the page file's own rule it would silently become another base.
        const std::optional<CString> rule = AtlasRuleOf(m_dataFolder, given, stored);
        if (!rule) {
            CString message;
            message.Format("图集构件“%s”没有保存计算规则(PgCalRule)，图集中也找不到它的代号，不能编辑！",
                           given.GetString());
            AfxMessageBox(message);
            return false;
        }
        stored.Add(kMainModelRuleKey);
        stored.Add(*rule);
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
