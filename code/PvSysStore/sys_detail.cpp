// The defaults of one component kind of the system attribute tree.
#include "PvSysStore/SysAtt.h"

#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "decimal_text.h"
#include "kind_lookup.h"
#include "system_documents.h"

namespace {

// Used where a kind gives no colour or gives 0, so a stored 0 cannot be told from a missing one.
constexpr int kDefaultColor = 7;

// Null when the path leads to no node or to a node of another class, such as a folder.
CSysAttItem* FindKind(const CString& path) { return pv::sysstore::FindKind(pv::sysstore::SysAttDocument(), path); }

// The kind's attribute read as a number; 0 when the kind is missing.
int KindNumber(const CString& path, const char* name) {
    const CSysAttItem* kind = FindKind(path);
    return kind ? pv::sysstore::DecimalAttribute(*kind, name) : 0;
}

}  // namespace

bool CISysDetail::IsDetail(const CString& path) { return FindKind(path) != nullptr; }

// The output is set to 0 before the lookup, so it is defined even when the result is false. True
// means that the kind exists, not that it has the attribute.
bool CISysDetail::GetMainPipe(const CString& path, int& mainPipe) {
    mainPipe = 0;
    const CSysAttItem* kind = FindKind(path);
    if (!kind) return false;
    mainPipe = pv::sysstore::DecimalAttribute(*kind, "MainPipe");
    return true;
}

bool CISysDetail::GetMainColor(const CString& path, int& mainColor) {
    mainColor = 0;
    const CSysAttItem* kind = FindKind(path);
    if (!kind) return false;
    mainColor = pv::sysstore::DecimalAttribute(*kind, "MainColor");
    // Applies only to a kind that was found; for a missing kind the output stays 0 and the result
    // is false.
    if (mainColor == 0) mainColor = kDefaultColor;
    return true;
}

int CISysDetail::GetSysHeiFlag(const CString& path) { return KindNumber(path, "HaveSysH"); }

int CISysDetail::GetAttType(const CString& path) { return KindNumber(path, "AttType"); }

// Here a missing kind gives the default colour too, because KindNumber returns 0 for it.
int CISysDetail::GetDefColor(const CString& path) {
    const int color = KindNumber(path, "DefColor");
    return color != 0 ? color : kDefaultColor;
}

CString CISysDetail::GetDefName(const CString& path) {
    CString name;
    if (const CSysAttItem* kind = FindKind(path)) kind->GetAttText("DefName", name);
    return name;
}

// The returned node belongs to the system document, so callers must not delete it; null when the
// kind or its description is missing.
CItemAttDesc* CISysDetail::GetSysDescItem(const CString& path) {
    CSysAttItem* kind = FindKind(path);
    return kind ? pv::xmlstore::FirstChildOf<CItemAttDesc>(*kind) : nullptr;
}

CItemAttSect* CISysDetail::GetSysSectItem(const CString& path) {
    CSysAttItem* kind = FindKind(path);
    return kind ? pv::xmlstore::FirstChildOf<CItemAttSect>(*kind) : nullptr;
}

// Picks the first child whose type text equals `type` exactly.
CVarItemDesc* CISysDetail::GetSysVarItemDesc(const CString& path, const CString& type) {
    CSysAttItem* kind = FindKind(path);
    if (!kind) return nullptr;
    return pv::xmlstore::FirstChildOf<CVarItemDesc>(
        *kind, [&](const CVarItemDesc& item) { return item.GetStrType() == type; });
}

// Narrows down in two steps, first the group by type and then the variable by name. Null covers a
// missing kind, group or variable alike; with duplicate names the first one wins.
CVarDesc* CISysDetail::GetSysVarDesc(const CString& path, const CString& type, const CString& name) {
    const CVarItemDesc* item = GetSysVarItemDesc(path, type);
    if (!item) return nullptr;
    AcArray<CVarDesc*> variables;
    item->GetVarDescArray(variables);
    for (CVarDesc* variable : variables)
        if (variable->GetName() == name) return variable;
    return nullptr;
}

bool CISysDetail::GetAllSysCalItem(const CString& path, SysCalItemInfo& items) {
    items.clear();
    return FindKind(path) != nullptr;
}
