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

    // Clears the table and reads the file. A file that cannot be read leaves the
    // table empty and not loaded, so a later query tries again; a file of another
    // version than "1.0" leaves it empty but loaded. The first entry of a kind wins.
    void LoadSupplement(const CString& path);
    bool IsLoaded() const { return m_loaded; }

    // Copies the parameter values the queries read.
    void SetParaPool(const CStringArray& pairs);

    // The value a QUERYSSP(parameter,Kn) text asks for; empty on every failure.
    CString QuerySsp(const CString& query) const;

    // The entry of a kind; null when the table has none.
    const CSteelSecPara* Entry(int secTypeId) const;

private:
    bool m_loaded = false;
    std::map<int, CSteelSecPara> m_kinds;
    CStringArray m_pool;
};
