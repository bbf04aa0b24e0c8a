/*
 * Keeps a cut's plane names as one comma-separated text, stored and loaded unchanged, and splits
 * it only when a caller asks for the list.
 */
#include "PvJointSchema/CutDesc.h"

#include "PvJointSchema/NodeGlobal.h"
#include "attribute_names.h"

IMPLEMENT_XMLCLASS(CCutDesc, CBaseDesc, "8_2", -1)

using namespace pv::jointschema;

CCutDesc::CCutDesc() = default;
CCutDesc::~CCutDesc() = default;

bool CCutDesc::RefreshMemberWithAttList() {
    CBaseDesc::RefreshMemberWithAttList();
    GetAttText(kPlanesAttribute, m_strPlaneNames);
    return true;
}

bool CCutDesc::RefreshAttListWithMember() {
    CBaseDesc::RefreshAttListWithMember();
    SetAttText(kPlanesAttribute, m_strPlaneNames);
    return true;
}

CString CCutDesc::GetPlaneNames() const { return m_strPlaneNames; }

// Replaces the contents of `names`. "p1,p2" gives two names and true; an empty text gives none and
// false.
bool CCutDesc::GetPlaneNames(CStringArray& names) const {
    CNodeGlobal::SplitStringToStringArray(m_strPlaneNames, names);
    return names.GetSize() > 0;
}
