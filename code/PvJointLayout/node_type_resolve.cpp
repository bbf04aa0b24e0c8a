// What a placement decides before it makes anything.

#include "PvEntities/NodeLocalize.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "PvJointLayout/PartSizing.h"
#include "PvJointSchema/BoltDesc.h"
#include "PvJointSchema/BoltGroupDesc.h"
#include "PvJointSchema/NodeMemberDesc.h"
#include "PvJointSchema/PlateDesc.h"
#include "UsageTally/UsageTally.h"
#include "acrx/acut.h"
#include "match_geometry.h"

using namespace pv::jointlayout;

// Evaluates the variables and geometry from the given items. m_resolved is set on failure too, so
// it tells that a resolution was tried, not that it worked.
bool CNodeTypePlace::Resolve(const AcArray<CVarItemDesc*>& varItems) {
    const bool resolved = m_geometry.CalSysVariableList(varItems);
    m_resolved = true;
    if (!resolved && GetOutErrorMessage()) acutPrintf("计算变量和ge对象出错\n");
    return resolved;
}

// Applies the same plane check as PlacePlate, but stops at the first plate that fails instead of
// skipping it.
bool CNodeTypePlace::CheckPlacePlate() {
    for (const CPlatePlace& plate : m_plates) {
        const AcGePlane planes[3] = {plate.planes[0]->GetRealPlane(), plate.planes[1]->GetRealPlane(),
                                     plate.planes[2]->GetRealPlane()};
        if (!CPlateSizes::CheckPlanes(plate.desc->GetName(), planes, m_geometry)) return false;
    }
    return true;
}

// Matches the members and resolves the node without making any entity. The order matters: the
// match supplies the members that link bar sections may refer to, the link bar variables feed the
// resolution, and the plate dimensions and bolt diameters need its results.
bool CNodeTypePlace::ResolveOnMembers(const CMemberOrdering& members, const AcArray<CVarItemDesc*>& varItems) {
    m_currentNode = nullptr;
    m_resolved = false;
    m_matcher.SetShowGe(false);
    // The count is compared first, so the matcher is never run on a list of the wrong length.
    if (static_cast<int>(members.size()) != m_matcher.GetMemberNum() || !m_matcher.MatchMembers(members)) return false;
    GenerateLinkBarVariableArray(varItems);
    if (!Resolve(varItems)) return false;
    {
        UsageTally plates("4.5\t布置节点\tCNodeTypePlace::GeneratePlateVariableArray");
        // Published after the resolution because a plate's dimensions are taken from the geometry.
        for (const CPlatePlace& plate : m_plates) CPlateSizes::AddDimensionToVariable(*plate.desc, m_geometry);
        // After the resolution, so a diameter may come from the node variables;
        // the parts' sizes, evaluated later, may use it.
        for (const CBoltGroupPlace& group : m_boltGroups)
            AddDiameterToVariable(group.desc->GetName(), group.desc->GetDiamExp(), m_geometry);
        for (const CBoltPlace& bolt : m_bolts)
            AddDiameterToVariable(bolt.desc->GetName(), bolt.desc->GetDiamExp(), m_geometry);
    }
    return CheckPlacePlate();
}

// Resolves the node with the matcher's geometry display switched on. Unlike ResolveOnMembers, it
// returns true when the members do not match, without resolving, and it neither adds plate or bolt
// variables nor checks the plates.
bool CNodeTypePlace::CalGeComponent(const CMemberOrdering& members, const AcArray<CVarItemDesc*>& varItems) {
    UsageTally scope("4.1\t布置节点\tCNodeTypePlace::CalGeComponent");
    m_currentNode = nullptr;
    m_resolved = false;
    m_matcher.SetShowGe(true);
    // Overrides whatever CreateNodeTypePlace took from the path, and stays set after this call.
    m_reverseMatch = 1;
    if (static_cast<int>(members.size()) != m_matcher.GetMemberNum()) return false;
    if (!m_matcher.MatchMembers(members)) return true;
    GenerateLinkBarVariableArray(varItems);
    return Resolve(varItems);
}

// Settles the final direction flags and copies them to the bound record, whose flags were written
// by CutMembers from the values of that time.
void CNodeTypePlace::AfterPlace() {
    if (m_matcher.GetMemberNum() == 1) {
        CMemberRole& role = m_matcher.GetRole(0);
        const auto axis = AxisOf(role.member);
        // For a single column the flag tells which way its axis runs: a direction with z of 1
        // gives 0, and one with z of -1 gives 1.
        if (axis && role.member->GetKind() == kColumn) role.directFlag = DirectionOf(*axis).z > 0 ? 0 : 1;
    }
    for (int i = 0; i < m_matcher.GetMemberNum(); ++i) {
        CMemberRole& role = m_matcher.GetRole(i);
        // Comes after the column rule and overrides it: a role that neither connects by its
        // section side nor uses the direction ends with -1.
        if (!role.desc->IsSectSideConnect() && !role.desc->IsDirectUsed()) role.directFlag = -1;
    }
    if (CNodeLocalize* record = BoundRecord()) {
        // Bounded by both counts, since the bound record may hold a different number of members
        // than the matcher.
        for (int i = 0; i < m_matcher.GetMemberNum() && i < record->GetMemberNum(); ++i)
            record->GetMember(i)->SetDirectFlag(m_matcher.GetRole(i).directFlag);
    }
}
