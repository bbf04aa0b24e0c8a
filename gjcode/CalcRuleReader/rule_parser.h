#pragma once
// The parser behind IComCalRuleParser: the records and parameters of one rule file.

#include <memory>
#include <vector>

#include "CalcRuleReader/CalcRuleReader.h"
#include "CalcRuleReader/DealSteps.h"
#include "CalcRuleReader/SupplementPara.h"

// One field of a row: its raw text and the step that deals with it.
struct CRecordItem {
    CString m_val;
    CString m_deal;
};

// One row: its kind ("STEEL", "BOLT" ...) and its fields in order.
class CRecordWrap {
public:
    CRecordWrap(const CString& type, IDealTool& deals) : m_type(type), m_deals(deals) {}

    const CString& Type() const { return m_type; }
    void AddItem(const CRecordItem& item) { m_items.push_back(item); }
    // Appends one text per field.
    void Evaluate(CStringArray& rows) const;

private:
    CString m_type;
    std::vector<CRecordItem> m_items;
    IDealTool& m_deals;
};

// One parameter of the pool: its name, kind marker and (for supplementary
// parameters) its query text.
struct CParaItem {
    CString m_name;
    CString m_attr;
    CString m_deal;
};

class CCalRuleParser : public IComCalRuleParser {
public:
    CCalRuleParser() = default;
    ~CCalRuleParser() override;

    CString SetRuleFile(const CString& path) override;
    void ParseRule() override;
    void SetParaValues(const CStringArray& pairs) override;
    void CalRecords(int kind, CStringArray* rows) override;
    CString GetParaAttr(const CString& name) override;

private:
    void Clear();
    // The pool of one evaluation, in parameter order.
    void BuildPool(CStringArray& pool);
    CString SupplementValue(const CString& query);

    CString m_ruleFile;
    std::vector<std::unique_ptr<CRecordWrap>> m_records;
    CDealMng m_deals;
    CSupplementPara m_supplement;
    CStringArray m_inputs;
    std::vector<CParaItem> m_paras;
};
