// Planes of a node.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "PvJointLayout/GeItems.h"
#include "PvJointSchema/NodeGlobal.h"
#include "PvJointSchema/PlaneDesc.h"
#include "UsageTally/UsageTally.h"
#include "ge_support.h"
#include "match_geometry.h"

using namespace pv::jointlayout;

namespace {

// A candidate section side; height is the z by which "top" and "bottom" rank it.
struct Side {
    int number;
    AcGePlane plane;
    double height;
};

// Removes every occurrence of the word; whether there was one.
bool TakeWord(CString& text, const char* word) { return text.Replace(word, "") > 0; }

// Where the line through the origin along `along` meets the plane, as a multiple of `along`.
double ParamAlong(const AcGeVector3d& along, const AcGePlane& plane) {
    // The sign of the plane's normal cancels out, so planes facing opposite ways can be compared.
    // A plane parallel to the direction has no crossing and yields 0.
    const double rate = along.dotProduct(plane.normal());
    return rate == 0.0 ? 0.0 : plane.pointOnPlane().asVector().dotProduct(plane.normal()) / rate;
}

}  // namespace

const CBaseDesc* CPlanePlace::GetBaseDesc() const { return m_desc; }

// The description text is a number of sides counted from the side where the member is connected;
// text that is not a number counts as 0.
bool CPlanePlace::RelToConnectSide(CGeResolver& resolver) {
    UsageTally scope("6.5\t本地化\tCPlanePlace::RelToConnectSide");
    const CMemberRole* role = resolver.FindMemberByName(m_desc->GetMemberName());
    return role != nullptr && role->member != nullptr &&
           resolver.GetPlaneOfRelSecSide(*role, std::atoi(m_desc->GetStrPlaneDesc().GetString()), m_plane);
}

// The description mixes side numbers with the words top, bottom, left and right. The words are
// taken out first, the rest is read as numbers, and each number gives a candidate plane. Height
// then narrows the candidates, left or right picks between a remaining pair, and the first one
// left is the result. Without any word the first listed side wins.
bool CPlanePlace::SidesWithFlag(CGeResolver& resolver) {
    UsageTally scope("6.5\t本地化\tCPlanePlace::SidesWithFlag");
    const CMemberRole* role = resolver.FindMemberByName(m_desc->GetMemberName());
    if (role == nullptr || role->member == nullptr) return false;
    const CMatchMember& member = *role->member;
    CString text = m_desc->GetStrPlaneDesc();
    const bool top = TakeWord(text, "top");
    const bool bottom = TakeWord(text, "bottom");
    const bool left = TakeWord(text, "left");
    const bool right = TakeWord(text, "right");
    bool wantLow = bottom;
    const bool vertical = top || bottom;
    const bool horizontal = left || right;
    const CMemberRole* reference = resolver.FindMemberByName(m_desc->GetRefMemName());
    if (reference != nullptr) {
        const auto referenceAxis = AxisOf(reference->member);
        // A reference member lying above the node swaps top and bottom. "bottom" therefore means
        // the side facing the reference member, whether that member is above or below the node.
        if (referenceAxis && referenceAxis->midPoint().z > resolver.GetNodePoint().z) wantLow = !wantLow;
    }
    AcArray<int> numbers;
    CNodeGlobal::SplitStringToIntArray(text, numbers);
    const auto axis = AxisOf(&member);
    std::vector<Side> sides;
    for (int number : numbers) {
        AcGePlane plane;
        if (!member.GetPlaneOfSecSide(number, 0, plane)) return false;
        double height = plane.pointOnPlane().z;
        if (axis) {
            AcGePoint3d below;
            // Height is measured where the vertical through the middle of the axis meets the side,
            // which also ranks sloping sides properly. A vertical side has no such crossing and
            // keeps the z of its own reference point.
            if (AcGeLine3d(axis->midPoint(), AcGeVector3d::kZAxis).intersectWith(plane, below)) height = below.z;
        }
        sides.push_back({number, plane, height});
    }
    if (sides.empty()) return false;
    if (sides.size() > 1 && vertical) {
        // A stable sort keeps sides of equal height in the order they were listed.
        std::stable_sort(sides.begin(), sides.end(), [](const Side& a, const Side& b) { return a.height < b.height; });
        // With left or right also given, two sides must survive for that choice. Heights 0, 0,
        // 300, 300 with "top left" leave the two at 300; "top" alone leaves only the last one.
        const size_t keep = horizontal && sides.size() > 2 ? 2 : (horizontal ? sides.size() : 1);
        if (wantLow)
            sides.resize(keep);
        else
            sides.erase(sides.begin(), sides.end() - static_cast<long>(keep));
    }
    if (sides.size() == 2 && horizontal && axis) {
        // Left and right are seen looking along the member away from the node, so the axis is
        // turned round when its end, not its start, lies there.
        AcGeVector3d d = DirectionOf(*axis);
        if (role->directFlag != 0) d = -d;
        // d x Z points to the right: for d = +X it is -Y. Sides at y = 100 and y = -100 then get
        // the parameters -100 and 100, so the first is the left one and "right" swaps them.
        const AcGeVector3d n = d.crossProduct(AcGeVector3d::kZAxis);
        const bool firstIsLeft = ParamAlong(n, sides[1].plane) - ParamAlong(n, sides[0].plane) > 0;
        // "right" wins when both words are given.
        const bool takeSecond = right ? firstIsLeft : !firstIsLeft;
        if (takeSecond) std::swap(sides[0], sides[1]);
    }
    m_plane = sides.front().plane;
    return true;
}

bool CPlanePlace::LocalizeSelf(CGeResolver& resolver) {
    UsageTally scope("6.4\t本地化\tCPlanePlace::LocalizeSelf");
    const CPlaneDesc& desc = *m_desc;
    switch (desc.GetPlaneType()) {
        case CPlaneDesc::kMemberSidePlane: return Settle(RelToConnectSide(resolver));
        case CPlaneDesc::kFlaggedSidePlane: return Settle(SidesWithFlag(resolver));
        // Nothing to compute: m_plane stays as it is.
        case CPlaneDesc::kStoredSidePlane: return true;
        case CPlaneDesc::kPointNormalPlane: {
            UsageTally inner("6.5\t本地化\tCPlanePlace::PointNormal");
            AcGePoint3d point;
            AcGeVector3d normal;
            // A zero vector gives no plane direction and is refused like a missing name.
            if (!resolver.GetPointByName(desc.GetPointName(), point) ||
                !resolver.GetVecByName(desc.GetNormalName(), normal) || normal.isZeroLength())
                return Settle(false);
            m_plane = AcGePlane(point, normal);
            return Settle(true);
        }
        case CPlaneDesc::kOffsetPlane: {
            UsageTally inner("6.5\t本地化\tCPlanePlace::PlaneOffset");
            AcGePlane plane;
            double offset = 0.0;
            if (!resolver.GetPlaneByName(desc.GetRelPlaneName(), plane) ||
                !resolver.CalValue(desc.GetStrRelativeLen(), offset))
                return Settle(false);
            // The normal is brought to unit length so that the offset is a true distance. From z =
            // 100 facing up, 50 gives z = 150 and -50 gives z = 50.
            m_plane = AcGePlane(plane.pointOnPlane() + plane.normal().normal() * offset, plane.normal());
            return Settle(true);
        }
        case CPlaneDesc::kReversedPlane: {
            UsageTally inner("6.5\t本地化\tCPlanePlace::PlaneReverse");
            AcGePlane plane;
            if (!resolver.GetPlaneByName(desc.GetRelPlaneName(), plane)) return Settle(false);
            // The plane stays in place but faces the other way, so a positive offset taken from it
            // runs in the opposite direction.
            m_plane = AcGePlane(plane.pointOnPlane(), -plane.normal());
            return Settle(true);
        }
    }
    return true;
}
