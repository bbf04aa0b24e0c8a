/*
 * Turns a page list into property pages, passes stored parameter text to them and gathers their
 * text and material rows. Reset comes first, because ReadPages gives each page the folder and new
 * flag stored there. Deliver then fills the pages, and Collect and Calc read them back in page
 * order. Calc asks DamagedFiles before it makes rows, so problems kept from the page list stop it
 * too.
 */
#include "prop_pg_mng.h"

#include "page_files.h"
#include "param_text.h"

void CPropPgMng::Reset(const CString& dataFolder, bool isNew) {
    m_pages.clear();
    m_listProblems.RemoveAll();
    m_dataFolder = dataFolder;
    m_isNew = isNew;
    m_actions.SetDataFolder(dataFolder);
}

// Pages are appended, so a second call without Reset would leave both sets in m_pages.
void CPropPgMng::ReadPages(bool atlasEdit) {
    const CString section = atlasEdit ? userpart::kAtlasType : userpart::kCustomType;
    const PageList list = ReadPageList(m_dataFolder + "Main.xml", section);
    m_listProblems.Copy(list.problems);
    for (const PageEntry& entry : list.pages) {
        auto page = std::make_unique<CPropPgCustom>();
        page->SetNew(m_isNew);
        page->SetReceivesAtlasData(entry.receivesAtlasData);
        page->SetDataFolder(m_dataFolder);
        page->SetTitle(entry.title);
        page->SetActTool(&m_actions);
        page->ReadPageFile(entry.file);
        m_pages.push_back(std::move(page));
    }
}

void CPropPgMng::Deliver(const CStringArray& text, bool atlasEdit, CStringArray& damagedTitles) {
    if (atlasEdit) {
        // The atlas pairs, with the pages told to calculate; each page that takes them
        // also gets what the pages before it were given.
        CStringArray values;
        // The copy keeps the caller's text unchanged: from four entries, the first page that takes
        // them gets six and the second eight.
        values.Copy(text);
        for (const auto& page : m_pages) {
            if (!page->ReceivesAtlasData()) continue;
            values.Add("PgIsCal");
            values.Add("1");
            page->Receive(values);
        }
        return;
    }
    // A new custom component gets no values here, while the atlas branch above delivers its pairs
    // either way.
    if (m_isNew) return;
    for (const auto& page : m_pages) {
        const userpart::PageSection section = userpart::FindPageSection(text, page->GetTitle());
        if (section.damaged) damagedTitles.Add(page->GetTitle());
        page->Receive(section.values);
    }
}

void CPropPgMng::Collect(CStringArray& text) {
    for (const auto& page : m_pages) page->Collect(text);
}

std::optional<CPropPgMng::Damage> CPropPgMng::DamagedFiles(bool rules) {
    std::optional<Damage> damage;
    const auto add = [&](CPropPgCustom* page, const CStringArray& problems) {
        if (problems.IsEmpty()) return;
        // Only the first call with problems sets the page; later ones extend the message. The page
        // list is added first, so its problems leave the page null.
        if (!damage) damage = Damage{page, "以下构件向导文件已损坏，不能生成材料："};
        for (INT_PTR at = 0; at < problems.GetSize(); ++at)
            damage->message += "\n" + (page ? "页面“" + page->GetTitle() + "”：" : CString()) + problems[at];
    };
    add(nullptr, m_listProblems);
    for (const auto& page : m_pages) {
        add(page.get(), page->PageFileProblems());
        if (!rules) continue;
        CStringArray ruleProblems;
        page->RuleProblems(ruleProblems);
        add(page.get(), ruleProblems);
    }
    return damage;
}

std::optional<CPropPgMng::PageFault> CPropPgMng::Calc(CStringArray& steel, CStringArray& bolts) {
    steel.RemoveAll();
    bolts.RemoveAll();
    // Every damaged file is named at once, so the user mends them in one go.
    if (std::optional<Damage> damage = DamagedFiles(true)) return PageFault{damage->page, {damage->message, CString()}};
    for (const auto& page : m_pages) {
        std::optional<CPropPgCustom::CalcFault> fault = page->Calc(steel, bolts);
        if (!fault) continue;
        // Pages add to the same lists, so a fault on the second page must also drop the first
        // page's rows.
        steel.RemoveAll();
        bolts.RemoveAll();
        return PageFault{page.get(), std::move(*fault)};
    }
    return std::nullopt;
}
