#pragma once
// The parser behind IComCalRuleParser: the records and parameters of one rule file.

#include <initializer_list>
#include <memory>
#include <vector>

#include "CalcRuleReader/CalcRuleReader.h"
#include "CalcRuleReader/DealSteps.h"
#include "CalcRuleReader/SupplementPara.h"
#include "msxml/msxml.h"

// One field of a row: its raw text and the step that deals with it.
struct CRecordItem {
    CString m_val;
    CString m_deal;
};

// One row: its kind ("STEEL", "BOLT" ...), its place among the file's records (from 1)
// and its fields in order.
class CRecordWrap {
public:
    CRecordWrap(const CString& type, int number, CDealMng& deals) : m_type(type), m_number(number), m_deals(deals) {}

    const CString& Type() const { return m_type; }
    int Number() const { return m_number; }
    int ItemCount() const { return static_cast<int>(m_items.size()); }
    void AddItem(const CRecordItem& item) { m_items.push_back(item); }
    const CRecordItem& Item(int at) const { return m_items[static_cast<std::size_t>(at)]; }
    // Appends one text per field, and (when fields is given) what made each.
    void Evaluate(CStringArray& rows, std::vector<pv::rules::EvaluatedField>* fields) const;

private:
    CString m_type;
    int m_number;
    std::vector<CRecordItem> m_items;
    CDealMng& m_deals;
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
    void GetReadProblems(CStringArray& problems) override;
    void CalRecordsChecked(int kind, CStringArray* rows, std::vector<pv::rules::EvaluatedField>* fields) override;

private:
    void Clear();
    // The root's records and its parameter table; every element the format does not
    // know, a record of another kind or without items, and a file without records are
    // problems.
    void ReadRecords(const MSXML2::IXMLDOMElementPtr& root);
    void ReadRecord(const MSXML2::IXMLDOMElementPtr& record, int number);
    void ReadParameters(const MSXML2::IXMLDOMElementPtr& pool);
    // A field that reads a parameter the table does not declare would always be empty.
    void CheckReferences();
    // A kind whose records differ in length would shift every row after the short one.
    void CheckRecordLengths();
    void Problem(const CString& why);
    // A problem for each attribute of the element that is none of `known`, after its place.
    void OnlyAttributes(const MSXML2::IXMLDOMElementPtr& element, std::initializer_list<const char*> known,
                        const CString& place);
    // The pool of one evaluation, in parameter order.
    void BuildPool(CStringArray& pool);
    // Whether a parameter of the pool reads the supplementary section table.
    bool ReadsSupplementTable() const;
    // Reads that table anew for a rule that reads it; a table that cannot be read is a
    // problem of the rule's data, named.
    void ReadSupplementTable();
    // Adds a problem text already naming its file, once.
    void NoteProblem(const CString& problem);
    CString SupplementValue(const CString& query);

    CString m_ruleFile;
    std::vector<std::unique_ptr<CRecordWrap>> m_records;
    CDealMng m_deals;
    CSupplementPara m_supplement;
    CStringArray m_inputs;
    std::vector<CParaItem> m_paras;
    CStringArray m_problems;
};
