// Orderings of the picked members and the loop that tries them.

#include <stdexcept>
#include <utility>

#include "PvJointLayout/MemberMatcher.h"
#include "PvJointLayout/NodeVariables.h"
#include "UsageTally/UsageTally.h"
#include "acrx/acut.h"
#include "match_geometry.h"

namespace pv::jointlayout {

// Turns the constructor's exception for unusable directions into an empty result, so callers need
// no try block.
std::optional<AcGePlane> SpannedPlane(const AcGeVector3d& u, const AcGeVector3d& v) {
    try {
        return AcGePlane(AcGePoint3d::kOrigin, u, v);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace pv::jointlayout

namespace {

// Fixes one position per level by swapping each remaining member into it, giving n! orderings: 3
// members give 6, the first being the input order.
void Permute(CMemberOrdering& members, size_t first, std::vector<CMemberOrdering>& orderings) {
    if (first + 1 == members.size()) {
        orderings.push_back(members);
        return;
    }
    for (size_t i = first; i < members.size(); ++i) {
        std::swap(members[first], members[i]);
        Permute(members, first + 1, orderings);
        // Undoes the swap so that the next choice starts from the same order.
        std::swap(members[first], members[i]);
    }
}

}  // namespace

CMemberMatcher::CMemberMatcher(std::vector<const CNodeMemberDesc*> roles, CNodeVariables& variables)
    : m_variables(variables) {
    for (const CNodeMemberDesc* desc : roles) m_roles.push_back(CMemberRole{desc});
}

std::vector<CMemberOrdering> CMemberMatcher::GetAllMatchs(const CMemberOrdering& members) {
    std::vector<CMemberOrdering> orderings;
    if (members.empty()) return orderings;
    CMemberOrdering work = members;
    Permute(work, 0, orderings);
    return orderings;
}

void CMemberMatcher::ClearRoles() {
    // Keeps only the description; the matched member and all else decided for the role return to
    // their defaults.
    for (CMemberRole& role : m_roles) role = CMemberRole{role.desc};
}

void CMemberMatcher::Message(const char* text) const {
    if (m_messages) acutPrintf("%s", text);
}

// Takes the first ordering that passes all three steps and leaves its roles and variables in place
// for later use. On failure the roles are cleared.
bool CMemberMatcher::MatchMembers(const CMemberOrdering& picked) {
    if (picked.size() != m_roles.size()) return false;
    // Done once, as where the members meet does not depend on their order.
    StandWhereTheyMeet(picked);
    for (const CMemberOrdering& ordering : GetAllMatchs(picked)) {
        // Nothing decided for an earlier ordering may leak into this one.
        ClearRoles();
        if (!AdaptMemberToBar(ordering)) {
            Message("选中构件无法一一对应\n");
            continue;
        }
        AcGePoint3d point;
        if (!GetNodePos(point)) {
            Message("计算节点位置出错\n");
            continue;
        }
        // Marked just before the suitability check, so a rejected ordering takes back the
        // variables added during it.
        const INT_PTR mark = m_variables.Mark();
        if (!IsSuitableForMembers()) {
            m_variables.RollBack(mark);
            Message("选中构件不能布置该连接\n");
            continue;
        }
        return true;
    }
    ClearRoles();
    return false;
}
