/*
 * Keeps a variable item's type text and its origin, stored as a word but held as a flag, in step
 * with the attributes, and gathers the item's variables from its children. Because the flag has
 * two states, saving reduces whatever origin word was read to one of two.
 */
#include "PvJointSchema/VarItemDesc.h"

#include "PvJointSchema/VarDesc.h"
#include "attribute_names.h"
#include "child_lists.h"

IMPLEMENT_XMLCLASS(CVarItemDesc, CBaseDesc, "8_9", -1)

using namespace pv::jointschema;

namespace {
// Only written, never compared: reading tests for the user's word alone.
constexpr char kDefinedBySystem[] = "sys";
// Only this text marks a user's item; anything else, or nothing, is the system's.
constexpr char kDefinedByUser[] = "user";
}  // namespace

CVarItemDesc::CVarItemDesc() = default;
CVarItemDesc::~CVarItemDesc() = default;

bool CVarItemDesc::RefreshMemberWithAttList() {
    CBaseDesc::RefreshMemberWithAttList();
    GetAttText(kTypeAttribute, m_strType);
    CString definedBy;
    GetAttText(kDefineByAttribute, definedBy);
    // The comparison is exact, so "User" or a missing attribute gives a predefined item, which is
    // then saved as "sys".
    m_bPredefined = definedBy != kDefinedByUser;
    return true;
}

bool CVarItemDesc::RefreshAttListWithMember() {
    CBaseDesc::RefreshAttListWithMember();
    SetAttText(kTypeAttribute, m_strType);
    SetAttText(kDefineByAttribute, m_bPredefined ? kDefinedBySystem : kDefinedByUser);
    return true;
}

CString CVarItemDesc::GetStrType() const { return m_strType; }
void CVarItemDesc::SetStrType(const CString& type) { m_strType = type; }
bool CVarItemDesc::IsPredefined() const { return m_bPredefined; }
void CVarItemDesc::SetIsPredefined(bool predefined) { m_bPredefined = predefined; }

bool CVarItemDesc::GetVarDescArray(AcArray<CVarDesc*>& variables) const {
    return pv::jointschema::AppendChildrenOfKind(*this, variables);
}
