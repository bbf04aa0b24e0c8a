/*
 * Describes a plate by its material, three size texts, the names of its positioning planes and the
 * name of its variable item. The sizes are passed on as texts and are not evaluated here. The two
 * refresh methods mirror each other key by key, and cuts are read from the child nodes.
 */
#include "PvJointSchema/PlateDesc.h"

#include "PvJointSchema/CutDesc.h"
#include "PvJointSchema/NodeGlobal.h"
#include "attribute_codec.h"
#include "attribute_names.h"
#include "child_lists.h"

IMPLEMENT_XMLCLASS(CPlateDesc, CBaseDesc, "8_3", -1)

using namespace pv::jointschema;

namespace {
// A plate is positioned by three mutually perpendicular planes.
constexpr INT_PTR kPositioningPlaneCount = 3;
}  // namespace

CPlateDesc::CPlateDesc() = default;
CPlateDesc::~CPlateDesc() = default;

bool CPlateDesc::RefreshMemberWithAttList() {
    CBaseDesc::RefreshMemberWithAttList();
    m_material = static_cast<SteelSystem::Material>(ReadIntAttribute(*this, kMaterialAttribute));
    GetAttText(kLenExpAttribute, m_strLenExp);
    GetAttText(kWidthExpAttribute, m_strWidthExp);
    GetAttText(kThickExpAttribute, m_strThickExp);
    GetAttText(kPlanesAttribute, m_strPlaneNames);
    GetAttText(kVarItemAttribute, m_strVarItemName);
    return true;
}

bool CPlateDesc::RefreshAttListWithMember() {
    CBaseDesc::RefreshAttListWithMember();
    WriteIntAttribute(*this, kMaterialAttribute, m_material);
    SetAttText(kLenExpAttribute, m_strLenExp);
    SetAttText(kWidthExpAttribute, m_strWidthExp);
    SetAttText(kThickExpAttribute, m_strThickExp);
    SetAttText(kPlanesAttribute, m_strPlaneNames);
    SetAttText(kVarItemAttribute, m_strVarItemName);
    return true;
}

SteelSystem::Material CPlateDesc::GetMaterial() const { return m_material; }
CString CPlateDesc::GetLenExp() const { return m_strLenExp; }
CString CPlateDesc::GetWidthExp() const { return m_strWidthExp; }
CString CPlateDesc::GetThickExp() const { return m_strThickExp; }
CString CPlateDesc::GetVarItemName() const { return m_strVarItemName; }
CString CPlateDesc::GetPlaneNames() const { return m_strPlaneNames; }

// The split replaces the old contents of `names`, so an array may be reused. "a,b,c" gives true
// and "a,b" false, with the two names still in the array. Only the count is tested: "a,,c" also
// passes, with an empty second name.
bool CPlateDesc::GetPlaneNames(CStringArray& names) const {
    CNodeGlobal::SplitStringToStringArray(m_strPlaneNames, names);
    return names.GetSize() == kPositioningPlaneCount;
}

// Unlike GetPlaneNames, this appends to what the array already holds, and it gives true when the
// plate has no cuts.
bool CPlateDesc::GetCutDescArray(AcArray<CCutDesc*>& cuts) const { return AppendChildrenOfKind(*this, cuts); }
