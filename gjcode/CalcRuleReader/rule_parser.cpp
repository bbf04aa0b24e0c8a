#include "rule_parser.h"

#include "CalcRuleReader/NameValueList.h"
#include "mfc/app.h"
#include "xml_reading.h"

namespace {

namespace xml = pv::rules::xml;

const char* RecordTypeOfKind(int kind) {
    switch (kind) {
        case 0: return "STEEL";
        case 1: return "BOLT";
        default: return "";
    }
}

}  // namespace

void CRecordWrap::Evaluate(CStringArray& rows) const {
    CStringArray pieces;
    for (const CRecordItem& item : m_items) {
        pv::rules::SplitAt(item.m_deal, '$', pieces);
        const CString step = pieces[0];
        pieces.RemoveAt(0);
        rows.Add(m_deals.Deal(step, &pieces, item.m_val));
    }
}

CCalRuleParser::~CCalRuleParser() = default;

CString CCalRuleParser::SetRuleFile(const CString& path) {
    m_ruleFile = path;
    return m_ruleFile;
}

void CCalRuleParser::Clear() {
    m_records.clear();
    m_paras.clear();
}

void CCalRuleParser::ParseRule() {
    Clear();
    const MSXML2::IXMLDOMElementPtr root = xml::LoadRoot(m_ruleFile, "CALRULE");
    if (!root || !xml::HasCurrentVersion(root)) return;
    for (const MSXML2::IXMLDOMElementPtr& record : xml::Children(root, "RECORD")) {
        CString type;
        // A record without its kind ends the file: what follows is not read.
        if (!xml::ReadAttribute(record, "TYPE", type)) return;
        auto wrap = std::make_unique<CRecordWrap>(type, m_deals);
        for (const MSXML2::IXMLDOMElementPtr& item : xml::Children(record, "ITEM"))
            wrap->AddItem({xml::AttributeOrEmpty(item, "VAL"), xml::AttributeOrEmpty(item, "DEAL")});
        m_records.push_back(std::move(wrap));
    }
    for (const MSXML2::IXMLDOMElementPtr& para : xml::Children(xml::FirstChild(root, "PARAPOOL"), "PARA")) {
        CParaItem item{xml::AttributeOrEmpty(para, "NAME"), xml::AttributeOrEmpty(para, "ATTR"),
                       xml::AttributeOrEmpty(para, "DEAL")};
        if (item.m_name.IsEmpty()) {
            AfxMessageBox("参数名不能为空!");
            continue;
        }
        m_paras.push_back(item);
    }
}

void CCalRuleParser::SetParaValues(const CStringArray& pairs) { m_inputs.Copy(pairs); }

CString CCalRuleParser::SupplementValue(const CString& query) {
    if (!m_supplement.IsLoaded()) m_supplement.LoadSupplement(CSupplementPara::PathBesideRule(m_ruleFile));
    // The values of this evaluation, so a later SetParaValues reaches the lookups too.
    m_supplement.SetParaPool(m_inputs);
    return m_supplement.QuerySsp(query);
}

void CCalRuleParser::BuildPool(CStringArray& pool) {
    for (const CParaItem& para : m_paras) {
        if (para.m_attr.CompareNoCase("Supplement") == 0) {
            pool.Add(para.m_name);
            pool.Add(SupplementValue(para.m_deal));
            continue;
        }
        CString value;
        if (!pv::rules::LookUpPair(m_inputs, para.m_name, value)) {
            CString message;
            message.Format("参数%s输入不完全!", para.m_name);
            AfxMessageBox(message);
            continue;
        }
        pool.Add(para.m_name);
        pool.Add(value);
    }
}

void CCalRuleParser::CalRecords(int kind, CStringArray* rows) {
    if (!rows) return;
    CStringArray pool;
    BuildPool(pool);
    m_deals.SetParaPool(pool);
    const char* type = RecordTypeOfKind(kind);
    for (const auto& record : m_records)
        if (record->Type() == type) record->Evaluate(*rows);
}

CString CCalRuleParser::GetParaAttr(const CString& name) {
    for (const CParaItem& para : m_paras)
        if (para.m_name == name) return para.m_attr;
    return CString();
}
