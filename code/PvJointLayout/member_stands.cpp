// Where members along curves are read: each picked member stands where the picked
// members meet, so that its ends, directions and sides are those of its own curve
// there, not of the straight line of its length along its start's tangent.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "PvJointLayout/MemberMatcher.h"

namespace {

// Two ends within this height are at one level.
constexpr double kSameLevel = 1.0;

// The end a node of one member takes: the lower end of its own curve; of two ends at
// one level (the feet of an arch), the start unless a node holds the member there already.
std::optional<AcGePoint3d> FootOf(const CMatchMember& member) {
    AcGePoint3d start, end;
    if (!member.GetOwnEnds(start, end)) return std::nullopt;
    if (std::abs(start.z - end.z) > kSameLevel) return start.z < end.z ? start : end;
    return member.GetNodeDirectFlags().contains(0) ? end : start;
}

// The end of some member that comes nearest another member's own curve: where the
// members meet.
std::optional<AcGePoint3d> NearestEnd(const CMemberOrdering& members) {
    double nearest = std::numeric_limits<double>::infinity();
    std::optional<AcGePoint3d> meet;
    for (const CMatchMember* member : members) {
        AcGePoint3d ends[2];
        if (!member->GetOwnEnds(ends[0], ends[1])) continue;
        for (const CMatchMember* other : members) {
            if (other == member) continue;
            for (const AcGePoint3d& end : ends) {
                AcGePoint3d on;
                if (!other->NearestOwnPoint(end, on) || !(end.distanceTo(on) < nearest)) continue;
                nearest = end.distanceTo(on);
                meet = end;
            }
        }
    }
    return meet;
}

}  // namespace

void CMemberMatcher::StandWhereTheyMeet(const CMemberOrdering& picked) {
    if (std::any_of(picked.begin(), picked.end(), [](const CMatchMember* member) { return member == nullptr; }) ||
        std::none_of(picked.begin(), picked.end(), [](const CMatchMember* member) { return member->IsCurved(); }))
        return;
    const std::optional<AcGePoint3d> meet = picked.size() == 1 ? FootOf(*picked.front()) : NearestEnd(picked);
    if (!meet) return;
    for (CMatchMember* member : picked) member->StandNear(*meet);
}
