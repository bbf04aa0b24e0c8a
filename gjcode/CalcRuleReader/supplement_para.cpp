/*
 * Answers QUERYSSP queries: it finds the steel section a pool entry names, sees in the
 * supplementary table which of that section's parameters stands under K1 to K4, and reads that
 * parameter from the section size. LoadSupplement fills the table and SetParaPool the name and
 * value pairs; QuerySsp needs both in place and changes neither. A failed query gives the empty
 * text, and the problem text is filled only when the table is to blame, so a caller can tell the
 * two apart.
 */
#include "CalcRuleReader/SupplementPara.h"

#include <string>
#include <vector>

#include "CalcRuleReader/DataFiles.h"
#include "CalcRuleReader/NameValueList.h"
#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvProfiles/SteelSecType.h"
#include "win32/paths.h"

namespace {

// How the messages name the file.
constexpr const char* kTableFile = "补充截面表";

// The kind code of a kind name, compared exactly over the whole kind table; -1
// when no kind has that name.
int KindCodeOfName(const CString& name) {
    for (const SecKindEntry& entry : GetSecKindTable())
        if (name == entry.name) return entry.code;
    return -1;
}

// The size of that exact name among every type of the kind: a kind may be held by
// several types (HM and HT sizes both belong to the medium-flange kind).
const PvSteelSec* FindSize(int kind, const CString& sizeName) {
    std::vector<PvSteelSecType*> types;
    if (!PvSteelSecMgr::GetSecTypesFromEnum(static_cast<secTypeAttdId>(kind), types)) return nullptr;
    for (const PvSteelSecType* type : types) {
        const PvSteelSec* size = nullptr;
        // Both calls write the size they reach into the same pointer, and the walk ends at the
        // first one that returns false.
        for (bool more = type->GetFirstSecSize(size); more; more = type->GetNextSecSize(*size, size)) {
            CString name;
            size->GetSizeName(name);
            if (name == sizeName) return size;
        }
    }
    return nullptr;
}

// KeyName gives the empty text both for an unknown key and for a known key without a value; this
// test tells the two cases apart.
bool IsTableKey(const CString& key) { return key == "K1" || key == "K2" || key == "K3" || key == "K4"; }

CString KeyName(const CSteelSecPara& entry, const CString& key) {
    if (key == "K1") return entry.m_k1;
    if (key == "K2") return entry.m_k2;
    if (key == "K3") return entry.m_k3;
    if (key == "K4") return entry.m_k4;
    return CString();
}

}  // namespace

// Drops the last two parts of the path, the file name and its folder: "lib/rules/a.xml" becomes
// "lib/rules", then "lib", and gives "lib/SupplementPara.xml".
CString CSupplementPara::PathBesideRule(const CString& rulePath) {
    std::string_view folder = rulePath.view();
    for (int level = 0; level < 2; ++level) {
        const std::size_t at = pv::path::LastSeparator(folder);
        if (at != std::string_view::npos) folder = folder.substr(0, at);
    }
    return CString(folder) + "/SupplementPara.xml";
}

// The old kinds and problem go first, so nothing of an earlier table survives a reload. Only the
// first problem found is kept, and a root without the current version adds no kinds.
void CSupplementPara::LoadSupplement(const CString& path) {
    m_kinds.clear();
    m_path = path;
    m_problem.Empty();
    std::string unreadable;
    const MSXML2::IXMLDOMElementPtr root = pv::rules::xml::LoadRoot(path, "SUPPLEMENT", &unreadable);
    CStringArray problems;
    if (pv::rules::xml::RootProblem(problems, kTableFile, path, root, unreadable)) m_problem = problems[0];
    if (!root) return;
    if (pv::rules::xml::HasCurrentVersion(root)) {
        for (const MSXML2::IXMLDOMElementPtr& element : pv::rules::xml::Children(root, "SSECPARA")) {
            CSteelSecPara entry;
            CString code;
            // An element without SecTypeID keeps the id that a new CSteelSecPara starts with.
            if (pv::rules::xml::ReadAttribute(element, "SecTypeID", code))
                entry.m_secTypeId = pv::rules::LeadingInteger(code);
            entry.m_k1 = pv::rules::xml::AttributeOrEmpty(element, "K1");
            entry.m_k2 = pv::rules::xml::AttributeOrEmpty(element, "K2");
            entry.m_k3 = pv::rules::xml::AttributeOrEmpty(element, "K3");
            entry.m_k4 = pv::rules::xml::AttributeOrEmpty(element, "K4");
            // emplace does not overwrite: when two elements carry the same SecTypeID, the first
            // one's keys stay in force.
            m_kinds.emplace(entry.m_secTypeId, entry);
        }
    }
    m_loaded = true;
}

void CSupplementPara::SetParaPool(const CStringArray& pairs) { m_pool.Copy(pairs); }

// The pointer leads into m_kinds, so it holds only until the next LoadSupplement clears them.
const CSteelSecPara* CSupplementPara::Entry(int secTypeId) const {
    const auto found = m_kinds.find(secTypeId);
    return found == m_kinds.end() ? nullptr : &found->second;
}

CString CSupplementPara::QuerySsp(const CString& query, CString* tableProblem) const {
    const pv::rules::CallText call = pv::rules::ParseCallText(query);
    if (!call.valid || call.name != "QUERYSSP" || call.args.GetSize() != 2) return CString();
    CString section;
    if (!pv::rules::LookUpPair(m_pool, call.args[0], section)) return CString();
    CStringArray pieces;
    pv::rules::SplitAt(section, ' ', pieces);
    // The pool value must split into exactly two pieces, kind name and size name; with one piece
    // or three the query has no answer.
    if (pieces.GetSize() != 2) return CString();
    const int kind = KindCodeOfName(pieces[0]);
    const PvSteelSec* size = FindSize(kind, pieces[1]);
    if (!size) return CString();
    const auto blameTable = [&](const CString& why) {
        if (tableProblem) tableProblem->Format("%s“%s”%s", kTableFile, m_path.GetString(), why.GetString());
        return CString();
    };
    // The load problem is looked at only after the section has been found, so a query that names
    // no known section never blames the table.
    if (!m_problem.IsEmpty()) {
        if (tableProblem) *tableProblem = m_problem;
        return CString();
    }
    const CSteelSecPara* entry = Entry(kind);
    if (!entry) return blameTable("没有截面类型“" + pieces[0] + "”的参数");
    CString value;
    // Two lookups follow each other: the key K2, say, gives a parameter name from the table, and
    // that name then gives the value from the section size.
    const CString parameter = KeyName(*entry, call.args[1]);
    // A key other than K1 to K4 is the rule's to mend, one left empty the table's.
    if (parameter.IsEmpty() && !IsTableKey(call.args[1])) return CString();
    if (parameter.IsEmpty()) return blameTable("里截面类型“" + pieces[0] + "”没有" + call.args[1]);
    if (!size->GetParamValue(parameter, value))
        return blameTable("里截面类型“" + pieces[0] + "”的" + call.args[1] + "“" + parameter + "”不是截面“" +
                          pieces[1] + "”的参数");
    return value;
}
