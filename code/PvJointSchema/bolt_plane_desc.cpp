/*
 * Keeps two names for a bolt plane, the plane's own and its father's, and moves them between
 * members and attribute list in matching refresh methods. There are no setters here, so the names
 * come in through RefreshMemberWithAttList.
 */
#include "PvJointSchema/BoltPlaneDesc.h"

#include "attribute_names.h"

IMPLEMENT_XMLCLASS(CBoltPlaneDesc, CBaseDesc, "8_16", -1)

using namespace pv::jointschema;

CBoltPlaneDesc::CBoltPlaneDesc() = default;
CBoltPlaneDesc::~CBoltPlaneDesc() = default;

bool CBoltPlaneDesc::RefreshMemberWithAttList() {
    CBaseDesc::RefreshMemberWithAttList();
    GetAttText(kPlaneAttribute, m_strPlaneName);
    GetAttText(kFatherAttribute, m_strFatherName);
    return true;
}

bool CBoltPlaneDesc::RefreshAttListWithMember() {
    CBaseDesc::RefreshAttListWithMember();
    SetAttText(kPlaneAttribute, m_strPlaneName);
    SetAttText(kFatherAttribute, m_strFatherName);
    return true;
}

CString CBoltPlaneDesc::GetPlaneName() const { return m_strPlaneName; }
CString CBoltPlaneDesc::GetFatherName() const { return m_strFatherName; }
