// Vectors and distances of a node.

#include <cmath>
#include <cstdio>

#include "PvJointLayout/GeItems.h"
#include "PvJointLayout/PlaceGlobal.h"
#include "PvJointSchema/DistDesc.h"
#include "PvJointSchema/VecDesc.h"
#include "UsageTally/UsageTally.h"
#include "ge_support.h"
#include "match_geometry.h"

using namespace pv::jointlayout;

namespace {

// The member's direction at its node end, pointing into the member; none when
// the node claims no end of it.
std::optional<AcGeVector3d> IntoMember(const MemberAxis& member) {
    // The result keeps the member's full length; CVecPlace::LocalizeSelf scales it to a unit
    // vector after Construct has stored it.
    const AcGeVector3d along = member.axis.endPoint() - member.axis.startPoint();
    if (member.role->directFlag == 0) return along;
    if (member.role->directFlag == 1) return -along;
    return std::nullopt;
}

}  // namespace

const CBaseDesc* CVecPlace::GetBaseDesc() const { return m_desc; }

// Builds the vector from its description, makes it a unit vector and settles the outcome. A kind
// outside the known range skips both Construct and Settle: its present m_vec is only normalised
// and the call returns true.
bool CVecPlace::LocalizeSelf(CGeResolver& resolver) {
    UsageTally scope("6.4\t本地化\tCVecPlace::LocalizeSelf");
    // The test relies on the order of the enumerators: a new kind must lie between these two, or
    // Construct is never reached for it.
    const bool known =
        m_desc->GetVecType() >= CVecDesc::kLineDirectionVec && m_desc->GetVecType() <= CVecDesc::kMemberDirectionVec;
    const bool resolved = known ? Construct(resolver) : true;
    // The cases of Construct leave vectors of differing length, so scaling is done once here. A
    // line from (0,0,0) to (3,4,0) gives (3,4,0) and ends as (0.6,0.8,0).
    m_vec = m_vec.normal();
    return known ? Settle(resolved) : true;
}

// Returns false as soon as a named line, vector, plane or member cannot be resolved. Apart from
// the coordinate kind, which writes back whatever its evaluation left, a failing case does not
// touch m_vec.
bool CVecPlace::Construct(CGeResolver& resolver) {
    const CVecDesc& desc = *m_desc;
    switch (desc.GetVecType()) {
        case CVecDesc::kLineDirectionVec: {
            AcGeLineSeg3d line;
            if (!resolver.GetLineByName(desc.GetLineName(), line)) return false;
            m_vec = line.endPoint() - line.startPoint();
            return true;
        }
        case CVecDesc::kCoordinateVec: {
            // Seeded with the present vector, so a component the evaluation does not write keeps
            // its old value.
            double xyz[3] = {m_vec.x, m_vec.y, m_vec.z};
            const bool done = EvaluateTriple(resolver, desc.GetStrVecDesc(), "向量的浮点表示不正确 ", xyz);
            m_vec.set(xyz[0], xyz[1], xyz[2]);
            return done;
        }
        case CVecDesc::kCrossProductVec: {
            AcGeVector3d v1, v2;
            if (!resolver.GetVecByName(desc.GetVec1Name(), v1) || !resolver.GetVecByName(desc.GetVec2Name(), v2))
                return false;
            // The order of the names sets the sense by the right-hand rule: (1,0,0) with (0,1,0)
            // gives (0,0,1), and swapped gives (0,0,-1). Parallel vectors give a zero vector.
            m_vec = v1.crossProduct(v2);
            return true;
        }
        case CVecDesc::kRotatedVec: {
            AcGeVector3d from, axis;
            double angle = 0.0;
            if (!resolver.GetVecByName(desc.GetOldVecName(), from) ||
                !resolver.GetVecByName(desc.GetNormVecName(), axis) ||
                !resolver.CalValue(desc.GetStrRotateAngle(), angle))
                return false;
            // An oblique axis is reported but does not fail the vector: the rotation below is
            // still carried out.
            if (!from.isPerpendicularTo(axis))
                Report(resolver, "旋转轴不垂直于向量 " + desc.GetOldVecName() + " " + desc.GetNormVecName());
            m_vec = from.rotateBy(angle, axis);
            return true;
        }
        case CVecDesc::kHorizontalInPlaneVec: {
            const auto member = LookUpMember(resolver, desc.GetMemberName());
            AcGePlane plane;
            if (!member || !resolver.GetPlaneByName(desc.GetParallelPlaneName(), plane)) return false;
            const AcGeVector3d along = member->axis.endPoint() - member->axis.startPoint();
            // Only the sense of this vector matters, not its length. A flag other than 0 reverses
            // it.
            const AcGeVector3d reference = member->role->directFlag == 0 ? along : -along;
            AcGeLine3d level;
            // The line shared with the XY plane is horizontal and lies in the named plane. A plane
            // that is itself horizontal, within the tolerance, has no such line and fails here.
            if (!plane.intersectWith(AcGePlane::kXYPlane, level, CPlaceGlobal::GetGeTol())) {
                Report(resolver, "面与水平面求交失败 " + desc.GetParallelPlaneName());
                return false;
            }
            // An intersection line may run either way, so the member picks the sense. With a
            // reference of (5,0,0) and a line direction of (-1,0,0) the product is -5, and the
            // result is (1,0,0).
            m_vec = level.direction().dotProduct(reference) > 0 ? level.direction() : -level.direction();
            return true;
        }
        case CVecDesc::kPlaneNormalVec: {
            AcGePlane plane;
            if (!resolver.GetPlaneByName(desc.GetPerpPlaneName(), plane)) return false;
            m_vec = plane.normal();
            return true;
        }
        case CVecDesc::kOrientedVec: {
            AcGeVector3d from, reference;
            if (!resolver.GetVecByName(desc.GetOldVecName(), from) ||
                !resolver.GetVecByName(desc.GetDotProductVecName(), reference))
                return false;
            // Flips the vector when it points away from the reference: (0,0,1) against (0,1,-2)
            // gives -2 and becomes (0,0,-1). A product of exactly zero also flips it.
            m_vec = from.dotProduct(reference) > 0 ? from : -from;
            return true;
        }
        case CVecDesc::kMemberDirectionVec: {
            const auto member = LookUpMember(resolver, desc.GetMemberName());
            if (!member) return false;
            const auto into = IntoMember(*member);
            if (!into) {
                Report(resolver, desc.GetMemberName() + "不是端部构件\n");
                return false;
            }
            m_vec = *into;
            return true;
        }
    }
    // Reached by a kind that has no case above; m_vec stays as it was and counts as resolved.
    return true;
}

const CBaseDesc* CDistPlace::GetBaseDesc() const { return m_desc; }

// Measures between two planes or two points, then hands the resolver the distance under its own
// name. Each failure settles before that step, so an unresolved distance adds no variable.
bool CDistPlace::LocalizeSelf(CGeResolver& resolver) {
    UsageTally scope("6.1\t本地化\tCDistPlace::LocalizeSelf");
    const CDistDesc& desc = *m_desc;
    const CDistDesc::DistType type = desc.GetDistType();
    if (type == CDistDesc::kPlaneToPlaneDist) {
        AcGePlane plane1, plane2;
        if (!resolver.GetPlaneByName(desc.GetPlane1Name(), plane1) ||
            !resolver.GetPlaneByName(desc.GetPlane2Name(), plane2))
            return Settle(false);
        // Planes that are not parallel are reported, yet the distance is still taken. It then
        // depends on which point of the second plane pointOnPlane returns.
        if (!plane1.isParallelTo(plane2, CPlaceGlobal::GetGeTol()))
            Report(resolver, "两平面不平行" + desc.GetPlane1Name() + " " + desc.GetPlane2Name());
        m_dist = plane1.distanceTo(plane2.pointOnPlane());
    } else if (type >= CDistDesc::kSpaceDist && type <= CDistDesc::kHeightDist) {
        AcGePoint3d p1, p2;
        if (!resolver.GetPointByName(desc.GetPoint1Name(), p1) || !resolver.GetPointByName(desc.GetPoint2Name(), p2))
            return Settle(false);
        // For (0,0,0) and (3,4,12) the space distance is 13, the plan distance, with both heights
        // set to 0, is 5, and the height distance is 12.
        if (type == CDistDesc::kSpaceDist)
            m_dist = p1.distanceTo(p2);
        else if (type == CDistDesc::kPlanDist)
            m_dist = AcGePoint3d(p1.x, p1.y, 0).distanceTo(AcGePoint3d(p2.x, p2.y, 0));
        else
            m_dist = std::abs(p1.z - p2.z);
    } else {
        // A distance of no known kind has no value to publish.
        return Settle(false);
    }
    char text[64];
    // "%g" keeps six significant digits: 1234.5678 is handed on as "1234.57", while m_dist keeps
    // the full value.
    std::snprintf(text, sizeof text, "%g", m_dist);
    CStringArray pair;
    pair.Add(desc.GetName());
    pair.Add(text);
    resolver.AddVariableArray(pair);
    return Settle(true);
}
