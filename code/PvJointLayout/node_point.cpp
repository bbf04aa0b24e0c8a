// The node point: where the matched members meet.

#include "PvJointLayout/MemberMatcher.h"
#include "PvJointLayout/PlaceGlobal.h"
#include "PvJointSchema/NodeMemberDesc.h"
#include "UsageTally/UsageTally.h"
#include "match_geometry.h"

using namespace pv::jointlayout;

namespace {
// How far a member may lie from the node and still join it.
constexpr double kEndReach = 500.0;
constexpr double kOffPlaneReach = 500.0;
constexpr double kCrossingReach = 1000.0;
}  // namespace

// Tries to join member k, whose axis runs parallel to the base axis c0. Member 1 first fixes the
// node point at whichever end of c0 is nearer its midpoint. Member k must then have one end closer
// to that point than the other and less than kEndReach away; directFlag keeps which one, 0 for the
// start and 1 for the end. Ends 120 and 6120 away give 0.
bool CMemberMatcher::NodePointOfParallel(int k, const AcGeLineSeg3d& c0, const AcGeLineSeg3d& ck) {
    if (m_roles[0].desc->IsSectSideConnect()) return false;
    if (k == 1) {
        const AcGePoint3d pk = ck.midPoint();
        const bool startNearer = c0.startPoint().distanceTo(pk) < c0.endPoint().distanceTo(pk);
        m_nodePoint = startNearer ? c0.startPoint() : c0.endPoint();
        m_roles[0].directFlag = startNearer ? 0 : 1;
    }
    const double a = m_nodePoint.distanceTo(ck.startPoint());
    const double b = m_nodePoint.distanceTo(ck.endPoint());
    // The comparisons are strict, so a member whose two ends are equally far is refused, as is one
    // whose nearer end is exactly 500 away.
    if (a < kEndReach && a < b)
        m_roles[k].directFlag = 0;
    else if (b < kEndReach && b < a)
        m_roles[k].directFlag = 1;
    else
        return false;
    return true;
}

// Finds where member k's axis meets c0 once projected onto a plane through c0. It leaves
// directFlag as it was.
bool CMemberMatcher::NodePointOfCrossing(int k, const AcGeLineSeg3d& c0, const AcGeLineSeg3d& ck) {
    const auto plane = SpannedPlane(DirectionOf(c0), DirectionOf(ck));
    if (!plane) {
        Message("投影出错\n");
        return false;
    }
    // The plane of the base axis and the member's direction.
    const AcGePlane axisPlane(c0.startPoint(), plane->normal());
    // Measuring the start alone is enough: the plane runs along the member's direction, so both
    // ends lie equally far from it.
    if (axisPlane.distanceTo(ck.startPoint()) > kOffPlaneReach) {
        Message("距离过远\n");
        return false;
    }
    const AcGeLineSeg3d projected(axisPlane.closestPointTo(ck.startPoint()), axisPlane.closestPointTo(ck.endPoint()));
    AcGePoint3d crossing;
    // Both operands are segments, so the crossing has to lie within each of them, up to the
    // tolerance; extensions do not count.
    if (!c0.intersectWith(projected, crossing, CPlaceGlobal::GetGeTol())) {
        Message("基线不相交\n");
        return false;
    }
    // Member 1 sets the point and later crossings are only compared with it, never averaged in. A
    // crossing 800 away passes and one 1200 away is refused.
    if (k == 1) {
        m_nodePoint = crossing;
    } else if (crossing.distanceTo(m_nodePoint) > kCrossingReach) {
        Message("构件相距太远\n");
        return false;
    }
    return true;
}

// Derives the node point from the matched axes. The parameter is written only on success, while
// m_nodePoint may already have changed when a later member is refused.
bool CMemberMatcher::GetNodePos(AcGePoint3d& point) {
    UsageTally scope("4.3\t布置节点\tCNodeTypePlace::GetNodePos");
    for (const CMemberRole& role : m_roles) {
        if (role.member == nullptr) return false;
    }
    // Without roles there is nothing to derive from, so the stored point is handed back.
    if (m_roles.empty()) {
        point = m_nodePoint;
        return true;
    }
    const auto c0 = AxisOf(m_roles[0].member);
    if (!c0) return false;
    if (m_roles.size() == 1) {
        // A lone member meets the node at its lower end: with z of 0 at the start and 3000 at the
        // end, the start is taken. Equal heights give the end point.
        m_nodePoint = c0->startPoint().z < c0->endPoint().z ? c0->startPoint() : c0->endPoint();
        point = m_nodePoint;
        return true;
    }
    // Member 1 has to come first, because the later members are measured against the point it
    // sets.
    for (int k = 1; k < GetMemberNum(); ++k) {
        const auto ck = AxisOf(m_roles[k].member);
        if (!ck) return false;
        // Every member is examined: a parallel one does not end the search, so a
        // far-away later member is still refused.
        const bool parallel = DirectionOf(*c0).isParallelTo(DirectionOf(*ck), kNodePointTol);
        if (!(parallel ? NodePointOfParallel(k, *c0, *ck) : NodePointOfCrossing(k, *c0, *ck))) return false;
    }
    point = m_nodePoint;
    return true;
}
