#include "prop_pg_mng.h"

#include "page_files.h"
#include "param_text.h"

void CPropPgMng::Reset(const CString& dataFolder, bool isNew) {
    m_pages.clear();
    m_dataFolder = dataFolder;
    m_isNew = isNew;
    m_actions.SetDataFolder(dataFolder);
}

void CPropPgMng::ReadPages(bool atlasEdit) {
    const CString section = atlasEdit ? userpart::kAtlasType : userpart::kCustomType;
    for (const PageEntry& entry : ReadPageList(m_dataFolder + "Main.xml", section)) {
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
        values.Copy(text);
        for (const auto& page : m_pages) {
            if (!page->ReceivesAtlasData()) continue;
            values.Add("PgIsCal");
            values.Add("1");
            page->Receive(values);
        }
        return;
    }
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

std::optional<CPropPgMng::PageFault> CPropPgMng::Calc(CStringArray& steel, CStringArray& bolts) {
    steel.RemoveAll();
    bolts.RemoveAll();
    // Every damaged rule file is named at once, so the user mends them in one go.
    std::optional<PageFault> damaged;
    for (const auto& page : m_pages) {
        CStringArray problems;
        page->RuleProblems(problems);
        if (problems.IsEmpty()) continue;
        if (!damaged) damaged = PageFault{page.get(), {"以下计算规则文件已损坏，不能生成材料：", CString()}};
        for (INT_PTR at = 0; at < problems.GetSize(); ++at)
            damaged->fault.message += "\n页面“" + page->GetTitle() + "”：" + problems[at];
    }
    if (damaged) return damaged;
    for (const auto& page : m_pages) {
        std::optional<CPropPgCustom::CalcFault> fault = page->Calc(steel, bolts);
        if (!fault) continue;
        steel.RemoveAll();
        bolts.RemoveAll();
        return PageFault{page.get(), std::move(*fault)};
    }
    return std::nullopt;
}
