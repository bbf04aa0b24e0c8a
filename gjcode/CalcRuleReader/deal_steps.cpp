#include "deal_steps.h"

#include <cstdlib>
#include <iterator>
#include <optional>
#include <string_view>

#include "CalcRuleReader/NameValueList.h"
#include "PvFormula/ExpMng.h"
#include "SteelSystem.h"

namespace {

int ArgumentCount(const CStringArray* args) { return args ? static_cast<int>(args->GetSize()) : 0; }

// The text of a code in one of the shared vocabulary tables; `beyond` for a code
// past the table. A negative code names no entry and gives the empty text.
template <class Code, std::size_t N>
CString VocabularyText(const SteelSystem::VocabularyEntry<Code> (&table)[N], int code, const char* beyond) {
    if (code < 0) return CString();
    if (code >= static_cast<int>(N)) return beyond;
    return SteelSystem::TextOf(table, code);
}

// The tables QUERY knows, by the key a rule item names them with.
constexpr const char* kQueryKeys[] = {"material", "bolttype", "boltgrade", "boltdiam"};
constexpr const char* kQueryKeyList = "material、bolttype、boltgrade或boltdiam";

// The whole number the text is written as (digits, a "-" before them allowed); none
// for any other text, the empty one included.
std::optional<long> WholeNumber(const CString& text) {
    const std::string_view digits = text.view().starts_with('-') ? text.view().substr(1) : text.view();
    if (digits.empty() || digits.size() > 9) return std::nullopt;
    for (const char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    const long value = std::strtol(text.GetString(), nullptr, 10);
    return value;
}

// How many codes the table of a QUERY key holds; 0 for a key of no table.
long TableSize(const CString& key) {
    if (key == "material") return static_cast<long>(std::size(SteelSystem::kMaterials));
    if (key == "bolttype") return static_cast<long>(std::size(SteelSystem::kBoltTypes));
    if (key == "boltgrade") return static_cast<long>(std::size(SteelSystem::kBoltGrades));
    return 0;
}

CString CountProblem(int wanted, const char* what, const CStringArray& args) {
    CString why;
    why.Format("应有%d个参数(%s)，而有%d个", wanted, what, ArgumentCount(&args));
    return why;
}

}  // namespace

IIptDeal::~IIptDeal() = default;
IDealTool::~IDealTool() = default;

CString CRegDealBase::GetDealName() { return CString(); }
void CRegDealBase::SetParaPool(const CStringArray& pool) { m_pool.Copy(pool); }
void CRegDealBase::Deal(const CStringArray*, const CString&, CString&) {}
CString CRegDealBase::ArgumentProblem(const CStringArray&) const { return CString(); }
CString CRegDealBase::ValueProblem(const CStringArray&, const CString&) const { return CString(); }

void CRegDealBase::ClearNotes() {
    m_used.RemoveAll();
    m_fault.Empty();
}

CString CRegDealCal::GetDealName() { return "CAL"; }

void CRegDealCal::Deal(const CStringArray*, const CString& val, CString& result) {
    CString expression = val;
    // The names the expression uses, in the order it uses them: to a manager without
    // variables every one of them is unknown.
    CStringArray lastFirst;
    CExpMng().GetExpList(expression, &lastFirst);
    for (INT_PTR at = lastFirst.GetSize() - 1; at >= 0; --at) m_used.Add(lastFirst[at]);
    // A value the evaluator would read as a number it is not ("abc" as 0, "2400/0" as
    // 2400), or a negative size, makes no field.
    for (INT_PTR at = 0; at < m_used.GetSize(); ++at) {
        const CString name = m_used[at];
        CString text;
        if (!pv::rules::LookUpPair(m_pool, name, text))
            m_fault.Format("参数%s没有输入值", name.GetString());
        else if (const std::optional<double> number = pv::rules::PlainNumber(text); !number)
            m_fault.Format("参数%s的值“%s”不是数字", name.GetString(), text.GetString());
        else if (*number < 0)
            m_fault.Format("参数%s的值“%s”不能为负数", name.GetString(), text.GetString());
        if (m_fault.IsEmpty()) continue;
        // The parameter at fault comes first: it is the one to mend.
        m_used.RemoveAt(at);
        m_used.InsertAt(0, name);
        return;
    }
    CExpMng expressions(&m_pool);
    double value = 0.0;
    const int status = expressions.Cal(expression, value);
    if (status == 0) {
        result.Format("%g", value);
        return;
    }
    // A field of "inf" or "nan" would reach the row's length or count as a number no
    // weight can be made of: the evaluator refuses it as fault 5.
    const char* why = status == 1                     ? "除数为零"
                      : status == 4                   ? "开方或对数超出范围"
                      : status == kExpResultNotFinite ? "结果不是有限数"
                                                      : "无法计算";
    m_fault.Format("表达式“%s”%s", val.GetString(), why);
}

CString CRegDealSplit::GetDealName() { return "SPLIT"; }

void CRegDealSplit::Deal(const CStringArray* args, const CString& val, CString& result) {
    m_used.Add(val);
    CString value;
    if (ArgumentCount(args) != 2 || !pv::rules::LookUpPair(m_pool, val, value)) return;
    const CString& separator = (*args)[0];
    const int index = pv::rules::LeadingInteger((*args)[1]);
    CStringArray pieces;
    if (separator.IsEmpty())
        pieces.Add(value);
    else
        pv::rules::SplitAt(value, separator[0], pieces);
    // An index outside the pieces (negative, or past the last) gives the empty
    // text: a field holding the parameter's name would be taken for a size.
    if (index < 0 || index >= pieces.GetSize()) return;
    result = pieces[index];
}

// A field of either count would be empty whatever the user typed.
CString CRegDealSplit::ArgumentProblem(const CStringArray& args) const {
    return ArgumentCount(&args) == 2 ? CString() : CountProblem(2, "分隔符和序号", args);
}

CString CRegDealQuery::GetDealName() { return "QUERY"; }

// Another count gives the empty field, another key the item's code as it is: a bolt
// billed by its code, or a grade left at the table's first.
CString CRegDealQuery::ArgumentProblem(const CStringArray& args) const {
    if (ArgumentCount(&args) != 1) return CountProblem(1, kQueryKeyList, args);
    for (const char* key : kQueryKeys)
        if (args[0] == key) return CString();
    CString why;
    why.Format("的参数“%s”不是%s", args[0].GetString(), kQueryKeyList);
    return why;
}

// The item's text is the code itself: any other text would be read as another code (a
// word or the empty text as the table's first, a code past the table as its "other"
// entry), and a diameter that is no number would name no bolt.
CString CRegDealQuery::ValueProblem(const CStringArray& args, const CString& val) const {
    if (ArgumentCount(&args) != 1) return CString();
    const std::optional<long> number = WholeNumber(val);
    CString why;
    if (args[0] == "boltdiam") {
        if (!number || *number <= 0) why = "不是螺栓直径(正整数，单位mm)";
        return why;
    }
    const long size = TableSize(args[0]);
    if (size == 0 || (number && *number >= -1 && *number < size)) return why;
    why.Format("不是%s表的代号(0到%ld，-1为不填)", args[0].GetString(), size - 1);
    return why;
}

void CRegDealQuery::Deal(const CStringArray* args, const CString& val, CString& result) {
    if (ArgumentCount(args) != 1) return;
    const CString& key = (*args)[0];
    const int code = pv::rules::LeadingInteger(val);
    if (key == "material")
        result = VocabularyText(SteelSystem::kMaterials, code, "OtherMat");
    else if (key == "bolttype")
        result = VocabularyText(SteelSystem::kBoltTypes, code, "其他类型");
    else if (key == "boltgrade")
        result = VocabularyText(SteelSystem::kBoltGrades, code, "其他等级");
    else if (key == "boltdiam")
        result.Format("M%s", val);
    else
        result = val;
}

CString CRegDealParaVal::GetDealName() { return "PARAVAL"; }

void CRegDealParaVal::Deal(const CStringArray*, const CString& val, CString& result) {
    m_used.Add(val);
    pv::rules::LookUpPair(m_pool, val, result);
}

CDealMng::CDealMng() {
    m_steps.push_back(std::make_unique<CRegDealCal>());
    m_steps.push_back(std::make_unique<CRegDealSplit>());
    m_steps.push_back(std::make_unique<CRegDealQuery>());
    m_steps.push_back(std::make_unique<CRegDealParaVal>());
}

CDealMng::~CDealMng() = default;

void CDealMng::SetParaPool(const CStringArray& pool) { m_pool.Copy(pool); }

bool CDealMng::Knows(const CString& dealName) const {
    for (const auto& step : m_steps)
        if (step->GetDealName() == dealName) return true;
    return false;
}

CString CDealMng::ArgumentProblem(const CString& dealName, const CStringArray& args) const {
    for (const auto& step : m_steps)
        if (step->GetDealName() == dealName) return step->ArgumentProblem(args);
    return CString();
}

CString CDealMng::ValueProblem(const CString& dealName, const CStringArray& args, const CString& val) const {
    for (const auto& step : m_steps)
        if (step->GetDealName() == dealName) return step->ValueProblem(args, val);
    return CString();
}

CString CDealMng::Deal(const CString& dealName, const CStringArray* args, const CString& val) {
    m_lastUsed.RemoveAll();
    m_lastFault.Empty();
    if (dealName.IsEmpty()) return val;
    for (const auto& step : m_steps) {
        if (step->GetDealName() != dealName) continue;
        CString result;
        step->ClearNotes();
        step->SetParaPool(m_pool);
        step->Deal(args, val, result);
        m_lastUsed.Copy(step->UsedParameters());
        m_lastFault = step->Fault();
        return result;
    }
    return val;
}
