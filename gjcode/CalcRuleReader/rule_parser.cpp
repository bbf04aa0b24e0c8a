/*
 * Reads a calculation rule from XML, checks it as a whole and evaluates its records into rows of
 * text. ParseRule fills the records and parameters, then checks them against each other and
 * gathers what is wrong in m_problems; a damaged file ends up with no records. For an evaluation,
 * CalRecordsChecked builds a pool of names and values from the user's inputs and the supplement
 * table, hands it to the deal manager and has each record of the wanted kind run its items through
 * that manager. The rule path has to be set before parsing, and the values before evaluating.
 */
#include "rule_parser.h"

#include <algorithm>

#include "CalcRuleReader/DataFiles.h"
#include "CalcRuleReader/NameValueList.h"
#include "mfc/app.h"

namespace {

namespace xml = pv::rules::xml;

constexpr const char* kRuleFile = "计算规则文件";

const char* RecordTypeOfKind(int kind) {
    switch (kind) {
        case 0: return "STEEL";
        case 1: return "BOLT";
        // No stored record has an empty type once a rule has parsed without problems, so an
        // unknown kind yields no rows.
        default: return "";
    }
}

}  // namespace

// Appends one text per item and, when fields is given, one entry beside it. The two stay parallel
// only if the caller passes both in empty.
void CRecordWrap::Evaluate(CStringArray& rows, std::vector<pv::rules::EvaluatedField>* fields) const {
    CStringArray pieces;
    int itemNumber = 0;
    for (const CRecordItem& item : m_items) {
        pv::rules::SplitAt(item.m_deal, '$', pieces);
        // "SPLIT$*$1" gives the step "SPLIT" and the arguments "*" and "1". An empty DEAL gives an
        // empty step, for which the manager returns the item's text unchanged.
        const CString step = pieces[0];
        pieces.RemoveAt(0);
        rows.Add(m_deals.Deal(step, &pieces, item.m_val));
        if (!fields) continue;
        pv::rules::EvaluatedField field;
        field.record = m_number;
        field.item = ++itemNumber;
        // The manager holds the notes of its last Deal only, so they are copied before the next
        // item runs.
        field.parameters.Copy(m_deals.LastParameters());
        field.fault = m_deals.LastFault();
        fields->push_back(std::move(field));
    }
}

CCalRuleParser::~CCalRuleParser() = default;

CString CCalRuleParser::SetRuleFile(const CString& path) {
    // Only stores the path; records of an earlier file stay until ParseRule clears them. The
    // supplement table's path is derived from this one too.
    m_ruleFile = path;
    return m_ruleFile;
}

// The input values are kept, so values set before a new parse still apply after it.
void CCalRuleParser::Clear() {
    m_records.clear();
    m_paras.clear();
    m_problems.RemoveAll();
}

void CCalRuleParser::Problem(const CString& why) { xml::AddFileProblem(m_problems, kRuleFile, m_ruleFile, why); }

void CCalRuleParser::OnlyAttributes(const MSXML2::IXMLDOMElementPtr& element, std::initializer_list<const char*> known,
                                    const CString& place) {
    for (const CString& why : xml::UnknownAttributes(element, known)) Problem(place + why);
}

void CCalRuleParser::ReadRecords(const MSXML2::IXMLDOMElementPtr& root) {
    int number = 0;
    MSXML2::IXMLDOMElementPtr pool;
    for (const MSXML2::IXMLDOMElementPtr& element : xml::Elements(root)) {
        const std::string name = element->nodeName();
        if (name == "RECORD") {
            // Counts a record even when ReadRecord rejects it, so the numbers in messages match
            // the record's place in the file.
            ReadRecord(element, ++number);
        } else if (name != "PARAPOOL") {
            // A misspelt record ("Record") would leave its row out without a word.
            Problem(CString("中有不认识的元素<") + name.c_str() + ">");
        } else if (pool) {
            Problem("有不止一个参数表(PARAPOOL)");
        } else {
            // Held until the loop ends, so the parameter table may stand before or after the
            // records.
            pool = element;
        }
    }
    if (number == 0) Problem("没有记录(RECORD)");
    ReadParameters(pool);
}

void CCalRuleParser::ReadRecord(const MSXML2::IXMLDOMElementPtr& record, int number) {
    CString type;
    CString why;
    if (!xml::ReadAttribute(record, "TYPE", type)) {
        why.Format("第%d条记录(RECORD)没有类型(TYPE)", number);
        Problem(why);
        // Without a type the record is not stored and its items are not looked at.
        return;
    }
    // Only these two kinds become rows of a component; a record of another would be lost.
    if (type != "STEEL" && type != "BOLT") {
        why.Format("第%d条记录(RECORD)的类型“%s”应为STEEL或BOLT", number, type.GetString());
        // Reading goes on, so the record's other problems are reported in the same pass; the
        // problem noted here makes ParseRule drop all records at the end.
        Problem(why);
    }
    why.Format("第%d条记录(RECORD)", number);
    OnlyAttributes(record, {"TYPE"}, why);
    auto wrap = std::make_unique<CRecordWrap>(type, number, m_deals);
    for (const MSXML2::IXMLDOMElementPtr& element : xml::Elements(record)) {
        if (element->nodeName() != "ITEM") {
            why.Format("第%d条记录(RECORD)中有不认识的元素<%s>", number, element->nodeName().c_str());
            Problem(why);
            continue;
        }
        // Added before its attributes are checked, so ItemCount is this item's own number, counted
        // from 1, in the messages below.
        wrap->AddItem({xml::AttributeOrEmpty(element, "VAL"), xml::AttributeOrEmpty(element, "DEAL")});
        why.Format("第%d条记录第%d项(ITEM)", number, wrap->ItemCount());
        OnlyAttributes(element, {"VAL", "DEAL"}, why);
        if (const auto inner = xml::Elements(element); !inner.empty()) {
            why.Format("第%d条记录第%d项(ITEM)中有不认识的元素<%s>", number, wrap->ItemCount(),
                       inner.front()->nodeName().c_str());
            Problem(why);
        }
    }
    if (wrap->ItemCount() == 0) {
        why.Format("第%d条记录(%s)没有项(ITEM)", number, type.GetString());
        Problem(why);
    }
    m_records.push_back(std::move(wrap));
}

void CCalRuleParser::ReadParameters(const MSXML2::IXMLDOMElementPtr& pool) {
    int number = 0;
    CString why;
    OnlyAttributes(pool, {}, "的参数表(PARAPOOL)");
    for (const MSXML2::IXMLDOMElementPtr& para : xml::Elements(pool)) {
        if (para->nodeName() != "PARA") {
            why.Format("的参数表(PARAPOOL)中有不认识的元素<%s>", para->nodeName().c_str());
            Problem(why);
            continue;
        }
        ++number;
        if (!xml::Elements(para).empty()) {
            why.Format("第%d个参数(PARA)中有不认识的元素<%s>", number, xml::Elements(para).front()->nodeName().c_str());
            Problem(why);
        }
        why.Format("第%d个参数(PARA)", number);
        OnlyAttributes(para, {"NAME", "ATTR", "DEAL"}, why);
        CParaItem item{xml::AttributeOrEmpty(para, "NAME"), xml::AttributeOrEmpty(para, "ATTR"),
                       xml::AttributeOrEmpty(para, "DEAL")};
        if (item.m_name.IsEmpty()) {
            why.Format("第%d个参数(PARA)：参数名不能为空!", number);
            Problem(why);
            // A nameless parameter is not stored but has been counted, so later messages still
            // give the right place.
            continue;
        }
        m_paras.push_back(item);
    }
}

// Runs after ReadRecords, since it needs both the items and the declared parameters. Its checks go
// from step to arguments to value, and a failed one hides those that rest on it.
void CCalRuleParser::CheckReferences() {
    for (const auto& record : m_records) {
        for (int at = 0; at < record->ItemCount(); ++at) {
            const CRecordItem& item = record->Item(at);
            const CString step = item.m_deal.SpanExcluding("$");
            // A step the manager lacks ("PARAVALUE") would pass the item's text on as
            // the field: a parameter's name taken for a size.
            if (!step.IsEmpty() && !m_deals.Knows(step)) {
                CString why;
                why.Format("第%d条记录第%d项的处理方式(DEAL)“%s”不是CAL、SPLIT、QUERY或PARAVAL", record->Number(),
                           at + 1, step.GetString());
                Problem(why);
                // An unknown step has no rules for arguments or value, so nothing more can be
                // checked for this item.
                continue;
            }
            // "QUERY$materail" or "SPLIT$*" would make another field, or none.
            CStringArray args;
            pv::rules::SplitAt(item.m_deal, '$', args);
            args.RemoveAt(0);
            // The value is judged only once the arguments hold, because for QUERY the argument
            // decides which table the value is a code of.
            if (const CString wrong = m_deals.ArgumentProblem(step, args); !wrong.IsEmpty()) {
                CString why;
                why.Format("第%d条记录第%d项的处理方式(DEAL)“%s”%s", record->Number(), at + 1, item.m_deal.GetString(),
                           wrong.GetString());
                Problem(why);
            } else if (const CString value = m_deals.ValueProblem(step, args, item.m_val); !value.IsEmpty()) {
                // "QUERY$bolttype" on "two", "" or "22" would bill another kind of bolt.
                CString why;
                why.Format("第%d条记录第%d项(%s)的值(VAL)“%s”%s", record->Number(), at + 1, item.m_deal.GetString(),
                           item.m_val.GetString(), value.GetString());
                Problem(why);
            }
            // The steps that read a parameter by the item's text: one the pool lacks
            // always gives the empty field, whatever the user enters.
            if (step != "PARAVAL" && step != "SPLIT") continue;
            const bool declared = std::any_of(m_paras.begin(), m_paras.end(), [&](const CParaItem& para) {
                // Ignores case as LookUpPair does, so a name accepted here is also found in the
                // pool.
                return para.m_name.CompareNoCase(item.m_val) == 0;
            });
            if (declared) continue;
            CString why;
            why.Format("第%d条记录第%d项所用的参数“%s”不在参数表(PARAPOOL)中", record->Number(), at + 1,
                       item.m_val.GetString());
            Problem(why);
        }
    }
}

// Compares each record with the first one of its type only. With steel records of 6, 5 and 6
// items, the second alone is reported; comparing neighbours would blame the third as well.
void CCalRuleParser::CheckRecordLengths() {
    for (std::size_t at = 0; at < m_records.size(); ++at) {
        const CRecordWrap& record = *m_records[at];
        for (std::size_t before = 0; before < at; ++before) {
            const CRecordWrap& first = *m_records[before];
            if (first.Type() != record.Type()) continue;
            if (first.ItemCount() != record.ItemCount()) {
                CString why;
                why.Format("第%d条记录(%s)有%d项，而第%d条同类记录有%d项", record.Number(), record.Type().GetString(),
                           record.ItemCount(), first.Number(), first.ItemCount());
                Problem(why);
            }
            break;
        }
    }
}

void CCalRuleParser::ParseRule() {
    Clear();
    std::string unreadable;
    const MSXML2::IXMLDOMElementPtr root = xml::LoadRoot(m_ruleFile, "CALRULE", &unreadable);
    // Without a usable root there is nothing to check, and Clear has already removed the earlier
    // rule's records.
    if (xml::RootProblem(m_problems, kRuleFile, m_ruleFile, root, unreadable)) return;
    OnlyAttributes(root, {"version"}, "的根元素<CALRULE>");
    ReadRecords(root);
    CheckRecordLengths();
    CheckReferences();
    // Comes before the final test so that a problem with the table also drops the records.
    ReadSupplementTable();
    // Nothing is made from a damaged file: a row missing or shifted would pass for a
    // component of the wrong weight.
    if (!m_problems.IsEmpty()) m_records.clear();
}

// The pool is rebuilt from these pairs at each evaluation, so new values take effect without
// parsing again.
void CCalRuleParser::SetParaValues(const CStringArray& pairs) { m_inputs.Copy(pairs); }

bool CCalRuleParser::ReadsSupplementTable() const {
    return std::any_of(m_paras.begin(), m_paras.end(),
                       [](const CParaItem& para) { return para.m_attr.CompareNoCase("Supplement") == 0; });
}

void CCalRuleParser::ReadSupplementTable() {
    // A rule with no Supplement parameter does not need the table, so its absence is no problem
    // then.
    if (!ReadsSupplementTable()) return;
    // Read with the rule, so a table mended or damaged since is read as it is now.
    m_supplement.LoadSupplement(CSupplementPara::PathBesideRule(m_ruleFile));
    NoteProblem(m_supplement.Problem());
}

void CCalRuleParser::NoteProblem(const CString& problem) {
    if (problem.IsEmpty()) return;
    // Each evaluation queries the table again, and steel and bolts are evaluated separately, so
    // the same problem would otherwise be listed once per kind.
    for (INT_PTR at = 0; at < m_problems.GetSize(); ++at)
        if (m_problems[at] == problem) return;
    m_problems.Add(problem);
}

CString CCalRuleParser::SupplementValue(const CString& query) {
    // A table not loaded yet is loaded on first use; one loaded by ParseRule is used as it is.
    if (!m_supplement.IsLoaded()) m_supplement.LoadSupplement(CSupplementPara::PathBesideRule(m_ruleFile));
    // The values of this evaluation, so a later SetParaValues reaches the lookups too.
    m_supplement.SetParaPool(m_inputs);
    CString tableProblem;
    const CString value = m_supplement.QuerySsp(query, &tableProblem);
    // The empty value would be blamed on the parameter that uses it.
    NoteProblem(tableProblem);
    return value;
}

// Pairs follow the order of the declarations. A Supplement parameter takes its value from the
// table, with its DEAL text as the query; the others take theirs from the user's inputs.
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
            // The parameter stays out of the pool and the loop goes on, so each missing input
            // shows its own message. A CAL step using the name then notes a fault, while PARAVAL
            // and SPLIT give an empty field.
            continue;
        }
        pool.Add(para.m_name);
        pool.Add(value);
    }
}

void CCalRuleParser::CalRecords(int kind, CStringArray* rows) { CalRecordsChecked(kind, rows, nullptr); }

// Appends to rows without clearing them, and does nothing when rows is null.
void CCalRuleParser::CalRecordsChecked(int kind, CStringArray* rows, std::vector<pv::rules::EvaluatedField>* fields) {
    if (!rows) return;
    CStringArray pool;
    BuildPool(pool);
    // The records evaluate through this same manager, so the pool has to be in place before the
    // loop.
    m_deals.SetParaPool(pool);
    const char* type = RecordTypeOfKind(kind);
    for (const auto& record : m_records)
        if (record->Type() == type) record->Evaluate(*rows, fields);
}

// Covers the parse and later evaluations alike, so a caller has to ask again after evaluating to
// learn of a table problem met there.
void CCalRuleParser::GetReadProblems(CStringArray& problems) { problems.Copy(m_problems); }

// Compares names exactly, case included. An undeclared name gives the same empty text as a
// parameter whose attribute is empty.
CString CCalRuleParser::GetParaAttr(const CString& name) {
    for (const CParaItem& para : m_paras)
        if (para.m_name == name) return para.m_attr;
    return CString();
}
