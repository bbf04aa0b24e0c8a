// The system options: default calculation attribute lists.
#include "PvSysStore/SysOptions.h"

#include "att_list.h"
#include "kind_lookup.h"
#include "sys_options_classes.h"
#include "system_documents.h"

IMPLEMENT_XMLCLASS(COptionsRoot, CXMLComposite, "O_0", -1)
IMPLEMENT_XMLCLASS(COptionsFold, CXMLComposite, "O_1", -1)
IMPLEMENT_XMLCLASS(COptionsCalInfo, CXMLBase, "O_2", -1)

COptionsRoot::COptionsRoot() = default;
COptionsRoot::~COptionsRoot() = default;

COptionsFold::COptionsFold() = default;
COptionsFold::~COptionsFold() = default;

COptionsCalInfo::COptionsCalInfo() = default;
COptionsCalInfo::~COptionsCalInfo() = default;

// Appends to `groups` without emptying it first.
void COptionsCalInfo::GetAttList(CStringArray& groups) const { pv::sysstore::AppendAttList(*this, groups); }

// Does nothing when `groups` does not hold whole groups of four.
void COptionsCalInfo::SetAttList(const CStringArray& groups) { pv::sysstore::StoreAttList(*this, groups); }

bool COptionsCalInfo::GetAttValue(const CString& key, CString& value) const {
    return pv::sysstore::FindAttValue(*this, key, value);
}

// Changes an existing entry only: an unknown key gives false and is not added. The entry keeps its
// name and its middle field, so "k@s@1" set to 2 becomes "k@s@2".
bool COptionsCalInfo::SetAttValue(const CString& key, const CString& value) {
    return pv::sysstore::ReplaceAttValue(*this, key, value);
}

// Null when the options document has no node of this class at the chosen path, so callers must
// check.
const COptionsCalInfo* CISysOptions::GetCalRuleInfo(int which) {
    // 0 and 1 choose the first two lists; every other number, negative ones included, chooses the
    // third.
    const char* path = which == 0 ? "清单\\计算属性" : which == 1 ? "定额\\计算属性" : "节点工程量\\统计属性";
    return pv::sysstore::FindNodeOf<COptionsCalInfo>(pv::sysstore::OptionsDocument(), path);
}
