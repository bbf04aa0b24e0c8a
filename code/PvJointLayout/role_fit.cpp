// Role fit: which member of an ordering takes which role of the definition.

#include <tuple>

#include "PvJointLayout/MemberMatcher.h"
#include "PvJointSchema/NodeMemberDesc.h"
#include "UsageTally/UsageTally.h"
#include "match_geometry.h"

using namespace pv::jointlayout;

namespace {

// Kind and section type must both be listed; an empty list admits nothing.
bool Allows(const CNodeMemberDesc* desc, const CMatchMember* member) {
    return Contains(desc->GetKindArray(), member->GetKind()) && Contains(desc->GetSecTypeArray(), member->GetSecType());
}

// Lower axis mid point first; a level pair is ordered by position, so that the
// roles do not depend on the order the members were picked in.
bool IsBelow(const AcGeLineSeg3d& a, const AcGeLineSeg3d& b) {
    const AcGePoint3d ma = a.midPoint(), mb = b.midPoint();
    const AcGePoint3d sa = a.startPoint(), sb = b.startPoint();
    // Compares z first and goes on to the next value only on a tie: middles at z = 1500 and 4500
    // are decided at once, level ones by x, then y, then the start points.
    return std::tie(ma.z, ma.x, ma.y, sa.z, sa.x, sa.y) < std::tie(mb.z, mb.x, mb.y, sb.z, sb.x, sb.y);
}

}  // namespace

// Two columns are assigned by height, whatever their order in the ordering. A false result is not
// final, as the caller then tries the roles one by one.
bool CMemberMatcher::AdaptColumnPair(const CMemberOrdering& ordering) {
    if (m_roles.size() != 2 || ordering.size() != 2) return false;
    const CNodeMemberDesc* d0 = m_roles[0].desc;
    const CNodeMemberDesc* d1 = m_roles[1].desc;
    if (!Contains(d0->GetKindArray(), kColumn) || !Contains(d1->GetKindArray(), kColumn)) return false;
    CMatchMember* a = ordering[0];
    CMatchMember* b = ordering[1];
    if (a == nullptr || b == nullptr || !a->IsProfiledBar() || !b->IsProfiledBar()) return false;
    const auto axisA = AxisOf(a), axisB = AxisOf(b);
    if (!axisA || !axisB) return false;
    // It is enough that the two members fit the two roles in one of the two arrangements.
    if (!((Allows(d0, a) && Allows(d1, b)) || (Allows(d0, b) && Allows(d1, a)))) return false;
    const bool aLower = IsBelow(*axisA, *axisB);
    m_roles[0].member = aLower ? a : b;
    m_roles[1].member = aLower ? b : a;
    return true;
}

// Whether a node already sits at the lower end. For a column drawn from z = 0 to 3000 that is the
// start, flag 0; drawn downward it is the end, flag 1. Role 0 must already have its member.
bool CMemberMatcher::ColumnFootTaken() const {
    const CMatchMember* member = m_roles[0].member;
    if (member->GetKind() != kColumn) return false;
    const auto axis = AxisOf(member);
    if (!axis) return false;
    const double up = DirectionOf(*axis).z;
    for (int flag : member->GetNodeDirectFlags()) {
        if ((flag == 0 && up > 0) || (flag == 1 && up < 0)) return true;
    }
    return false;
}

// Member i of the ordering goes to role i. On failure the roles before the failing one keep their
// new members, so the assignment is usable only after true.
bool CMemberMatcher::AdaptMemberToBar(const CMemberOrdering& ordering) {
    UsageTally scope("4.11\t布置节点\tCNodeTypePlace::AdaptMemberToBar");
    if (AdaptColumnPair(ordering)) return true;
    for (size_t i = 0; i < m_roles.size(); ++i) {
        CMatchMember* member = i < ordering.size() ? ordering[i] : nullptr;
        if (member == nullptr || !member->IsProfiledBar() || !Allows(m_roles[i].desc, member)) return false;
        m_roles[i].member = member;
    }
    // Checked only for single-member definitions, and after the loop because it reads the member
    // just assigned.
    if (m_roles.size() == 1 && !m_showGe && ColumnFootTaken()) {
        Message("柱脚已经布置节点\n");
        return false;
    }
    return true;
}
