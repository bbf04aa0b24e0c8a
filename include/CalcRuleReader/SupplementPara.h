#pragma once
// The supplementary section table (SupplementPara.xml): per section kind, the
// catalogue parameter names behind the generic keys K1 to K4, so that a rule can
// read a value of the section the user picked, written "kind name, space, size name"
// into an ordinary parameter. The query text is QUERYSSP(parameter,Kn).

#include <map>

#include "CalcRuleReader_export.h"
#include "mfc/arrays.h"
#include "mfc/cstring.h"

struct CALCRULEREADER_EXPORT CSteelSecPara {
    int m_secTypeId = -1;
    CString m_k1, m_k2, m_k3, m_k4;
};

class CALCRULEREADER_EXPORT CSupplementPara {
public:
    // The file two folders above a rule file: the last separator and what follows
    // it are cut twice ("GjData/楼梯/rule.xml" gives "GjData/SupplementPara.xml").
    static CString PathBesideRule(const CString& rulePath);

    // Clears the table and reads the file. A file that cannot be read (missing, not
    // well formed, refused by the system folder's digest list) leaves the table empty
    // and not loaded, so a later query tries again; a file of another version than
    // "1.0" leaves it empty but loaded. Either way Problem names the file and why. The
    // first entry of a kind wins.
    void LoadSupplement(const CString& path);
    bool IsLoaded() const { return m_loaded; }
    // Why the last load gave no table, naming the file; empty when it read.
    const CString& Problem() const { return m_problem; }

    // Copies the parameter values the queries read.
    void SetParaPool(const CStringArray& pairs);

    // The value a QUERYSSP(parameter,Kn) text asks for; empty on every failure. When
    // the failure is the table's (it was not read, it has no entry for the section's
    // kind, or its key names no parameter of the section) `tableProblem` says so,
    // naming the file: the empty value is then no fault of the value the user typed.
    CString QuerySsp(const CString& query, CString* tableProblem = nullptr) const;

    // The entry of a kind; null when the table has none.
    const CSteelSecPara* Entry(int secTypeId) const;

private:
    bool m_loaded = false;
    CString m_path;
    CString m_problem;
    std::map<int, CSteelSecPara> m_kinds;
    CStringArray m_pool;
};
