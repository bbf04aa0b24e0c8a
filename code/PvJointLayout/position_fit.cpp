// Position fit: whether the matched members lie as the definition requires, and
// on which section side and at which end each of them meets the node.

#include <cmath>
#include <cstdlib>

#include "PvJointLayout/MemberMatcher.h"
#include "PvJointLayout/NodeVariables.h"
#include "PvJointSchema/NodeMemberDesc.h"
#include "UsageTally/UsageTally.h"
#include "match_geometry.h"

using namespace pv::jointlayout;

namespace {
// Farthest that the connected end of a member may lie from the node point.
constexpr double kEndToNodeReach = 600.0;
// Start value for the nearest-side search, larger than any distance expected, so the first usable
// side replaces it.
constexpr double kNoSide = 1e10;

AcArray<int> AllowedSides(const CNodeMemberDesc* desc) {
    AcArray<int> sides;
    desc->GetAllowConnectSides(sides);
    return sides;
}
}  // namespace

// An empty list allows every angle, while a list that cannot be read allows none. Angles are
// compared as plain numbers within 0.001.
bool CMemberMatcher::CheckSectRotateAngle(int role, double angle) const {
    AcArray<double> angles;
    if (!m_roles[role].desc->GetAllowRotateAngles(angles)) return false;
    if (angles.isEmpty()) return true;
    for (double allowed : angles) {
        if (std::abs(allowed - angle) < 0.001) return true;
    }
    return false;
}

// Finds the side lying offset steps from the side where the role is connected, so connectSide must
// have been set before. The count is reversed when the member runs the opposite way, which keeps
// an offset on the same physical side however the axis was drawn: a column is judged by whether it
// runs upward, a beam by a reference member.
bool CMemberMatcher::GetPlaneOfRelSecSide(int role, int offset, AcGePlane& plane) const {
    if (role < 0 || role >= GetMemberNum() || m_roles[role].member == nullptr) return false;
    const CMemberRole& placed = m_roles[role];
    const CMatchMember* member = placed.member;
    const bool found = member->GetPlaneOfSecSide(placed.connectSide, offset, plane);
    const auto axis = AxisOf(member);
    const int kind = member->GetKind();
    if (kind == kColumn && axis) {
        if (DirectionOf(*axis).z > 0) return found;
        return member->GetPlaneOfSecSide(placed.connectSide, -offset, plane);
    }
    if ((kind == kMainBeam || kind == kSecondaryBeam) && axis) {
        if (GetMemberNum() <= 1) return found;
        // The first end-connected member from role 1 on sets which way is up.
        int reference = GetMemberNum() - 1;
        for (int k = 1; k < GetMemberNum(); ++k) {
            if (!m_roles[k].desc->IsSectSideConnect()) {
                reference = k;
                break;
            }
        }
        const auto referenceAxis = AxisOf(m_roles[reference].member);
        if (!referenceAxis) return found;
        AcGeVector3d v = DirectionOf(*referenceAxis);
        // directFlag 0 means the start is at the node and 1 means the end is, so v now points away
        // from the node.
        if (m_roles[reference].directFlag != 0) v = -v;
        // For a beam along +X, a reference along +Y gives +Z and keeps the offset; one along -Y
        // gives -Z and negates it.
        if (DirectionOf(*axis).crossProduct(v).z > 0) return found;
        return member->GetPlaneOfSecSide(placed.connectSide, -offset, plane);
    }
    return found;
}

// Settles the side of the base on which member 1 sits and which of its ends is at the node. A side
// qualifies when dk lies in the plane spanned by the base axis and the side's normal; among those,
// the side nearest the member's middle wins.
bool CMemberMatcher::ChooseBaseSide(const AcGeVector3d& d0, const AcGeVector3d& dk, const AcGeLineSeg3d& ck) {
    CMemberRole& base = m_roles[0];
    CMemberRole& member = m_roles[1];
    const AcArray<int> sides = AllowedSides(base.desc);
    const AcGePoint3d pk = ck.midPoint();
    double nearest = kNoSide;
    int chosen = -1;
    AcGeVector3d chosenNormal;
    for (int side : sides) {
        AcGePlane sidePlane;
        if (!base.member->GetPlaneOfSecSide(side, 0, sidePlane)) continue;
        const auto across = SpannedPlane(d0, sidePlane.normal());
        if (!across || !across->normal().isPerpendicularTo(dk, kPositionTol)) continue;
        // With sides at x = 150 and x = -150 and the member's middle at x = 3000, the distances
        // are 2850 and 3150, so the first is chosen.
        const double distance = sidePlane.distanceTo(pk);
        if (distance < nearest) {
            nearest = distance;
            chosen = side;
            chosenNormal = sidePlane.normal();
        }
    }
    if (chosen >= 0) {
        base.connectSide = chosen;
        // An axis running out along the side's normal starts at the node, giving 0; one running
        // inward ends there, giving 1.
        member.directFlag = dk.dotProduct(chosenNormal) > 0 ? 0 : 1;
        return true;
    }
    // Sides were prescribed and none fits, which is a failure. Only an empty list falls through to
    // the choice by the nearer end below.
    if (!sides.isEmpty()) {
        Message("不符合位置条件\n");
        return false;
    }
    base.connectSide = 0;
    member.directFlag = ck.endPoint().distanceTo(m_nodePoint) < ck.startPoint().distanceTo(m_nodePoint) ? 1 : 0;
    return true;
}

// Handles every role from 2 on. It relies on ChooseBaseSide having set the base's connectSide and
// member 1's directFlag, so role 1 must be fitted first.
bool CMemberMatcher::FitThirdMember(int k, const AcGeVector3d& d0, const AcGeVector3d& dk, const AcGePoint3d& pk) {
    CMemberRole& member = m_roles[k];
    const CString linkTo = member.desc->GetLinkTo();
    // An explicit link text wins; otherwise a role that accepts braces stays on the connected side
    // and others use an offset of 6.
    const int offset =
        !linkTo.IsEmpty() ? std::atoi(linkTo.GetString()) : (Contains(member.desc->GetKindArray(), kBrace) ? 0 : 6);
    if (AllowedSides(m_roles[0].desc).isEmpty()) {
        const auto axis1 = AxisOf(m_roles[1].member);
        if (!axis1) return false;
        const AcGeVector3d d1 = DirectionOf(*axis1);
        const AcGeVector3d w = d0.crossProduct(d1);
        // w is normal to the plane of the first two members, so perpendicular to w means lying in
        // that plane.
        if (!w.isPerpendicularTo(dk, kPositionTol)) {
            Message("第三个构件没有与前两个构件共面\n");
            return false;
        }
        AcGeVector3d f = w.crossProduct(d0);
        const AcGeVector3d g = m_roles[1].directFlag == 1 ? -d1 : d1;
        // f is square to the base and turned towards member 1. With d0 = X and member 1 leaving
        // along Z, f is Z; a dk of (0.6, 0, 0.8) then gives flag 0 and its opposite gives 1.
        if (f.dotProduct(g) < 0) f = -f;
        member.directFlag = dk.dotProduct(f) > 0 ? 0 : 1;
        return true;
    }
    AcGePlane sidePlane;
    const bool found = GetPlaneOfRelSecSide(0, offset, sidePlane);
    const auto across = found ? SpannedPlane(d0, sidePlane.normal()) : std::nullopt;
    if (!across || !across->normal().isPerpendicularTo(dk, kPositionTol)) {
        Message("第三个构件没有连到指定截面边\n");
        return false;
    }
    // The member's middle lies behind the side it should be attached to.
    if (sidePlane.signedDistanceTo(pk) < 0) {
        Message("第三个构件位置不对\n");
        return false;
    }
    member.directFlag = dk.dotProduct(sidePlane.normal()) > 0 ? 0 : 1;
    return true;
}

// Whether another node already occupies the end that directFlag names. Negative entries mark no
// end and are skipped.
bool CMemberMatcher::EndTaken(int k) const {
    const CMemberRole& member = m_roles[k];
    if (m_showGe || !member.desc->IsDirectUsed()) return false;
    for (int flag : member.member->GetNodeDirectFlags()) {
        if (flag == member.directFlag && flag >= 0) return true;
    }
    return false;
}

bool CMemberMatcher::FitSideMember(int k) {
    const auto c0 = AxisOf(m_roles[0].member);
    const auto ck = AxisOf(m_roles[k].member);
    if (!ck) {
        Message("基线为空\n");
        return false;
    }
    if (!c0) return false;
    const AcGeVector3d d0 = DirectionOf(*c0), dk = DirectionOf(*ck);
    // The fit sets directFlag, which the reach and occupancy tests below depend on.
    if (!(k == 1 ? ChooseBaseSide(d0, dk, *ck) : FitThirdMember(k, d0, dk, ck->midPoint()))) return false;
    const int flag = m_roles[k].directFlag;
    const double a = ck->startPoint().distanceTo(m_nodePoint);
    const double b = ck->endPoint().distanceTo(m_nodePoint);
    // Only the end named by directFlag is measured. A 6000 long member starting 200 from the node
    // passes with flag 0, but with flag 1 its far end is beyond 600 and it is refused.
    if ((flag == 0 && a > kEndToNodeReach) || (flag == 1 && b > kEndToNodeReach)) {
        Message("构件端点相交节点太远\n");
        return false;
    }
    if (EndTaken(k)) {
        Message("这端已经布置节点\n");
        return false;
    }
    if (!CheckSectRotateAngle(k, 0.0)) {
        Message("不符合旋转条件\n");
        return false;
    }
    return true;
}

// The members' variables are published before any test, so they remain even if the fit fails.
// Roles are then checked in ascending order, because later ones build on what roles 0 and 1
// received.
bool CMemberMatcher::IsSuitableForMembers() {
    UsageTally scope("4.2\t布置节点\tCNodeTypePlace::IsSuitableForMembers");
    for (int i = 0; i < GetMemberNum(); ++i) {
        CStringArray pairs;
        if (m_roles[i].member != nullptr && m_roles[i].member->GetVariableArray(i, pairs))
            m_variables.AddVariableArray(pairs);
    }
    if (m_roles.empty()) return true;
    if (m_roles.size() == 1) {
        const AcArray<int> sides = AllowedSides(m_roles[0].desc);
        // A lone member has nothing to be measured against, so the first allowed side is taken, or
        // 1 if none is listed.
        m_roles[0].connectSide = sides.isEmpty() ? 1 : sides[0];
        return true;
    }
    const auto c0 = AxisOf(m_roles[0].member);
    for (int k = 1; k < GetMemberNum(); ++k) {
        if (m_roles[0].desc->IsSectSideConnect()) {
            if (!FitSideMember(k)) return false;
            continue;
        }
        const auto ck = AxisOf(m_roles[k].member);
        // When the base is not connected by a section side, members need only run parallel to it;
        // either sense will do.
        if (!c0 || !ck || !DirectionOf(*c0).isParallelTo(DirectionOf(*ck), kPositionTol)) return false;
    }
    return true;
}
