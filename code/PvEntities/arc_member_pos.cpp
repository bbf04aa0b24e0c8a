#include "arc_member_pos.h"

#include <numbers>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "PvToolbox/CalMethod.h"
#include "PvToolbox/PVToolKit.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "axis_grid.h"
#include "axis_reading.h"
#include "free_end_pos.h"

namespace pventities::axes {

namespace {

// The axis the member runs along (start, middle and end within reach), else one that holds
// both its ends; the nearer to its middle of two alike. Null when none does.
const Axis* OwnAxis(const std::vector<Axis>& axes, const AcGePoint3d& start, const AcGePoint3d& middle,
                    const AcGePoint3d& end, double reach) {
    const Axis* own = nullptr;
    bool ownRunsAlong = false;
    double ownToMiddle = 0;
    for (const Axis& axis : axes) {
        if (axis.length < kShortestAxis || DistanceTo(axis, start) >= reach || DistanceTo(axis, end) >= reach) continue;
        const double toMiddle = DistanceTo(axis, middle);
        const bool runsAlong = toMiddle < reach;
        if (own == nullptr || (runsAlong && !ownRunsAlong) || (runsAlong == ownRunsAlong && toMiddle < ownToMiddle)) {
            own = &axis;
            ownRunsAlong = runsAlong;
            ownToMiddle = toMiddle;
        }
    }
    return own;
}

// The arc from the end named to the other: its chord's direction (the arc's at its
// middle), the direction it leaves that end in, and points along it every 32nd of its
// sweep, which take in a bulge past its ends.
MemberCourse ArcCourse(const AcDbArc& arc, bool fromEnd) {
    constexpr int kSteps = 32;
    MemberCourse course;
    double first = 0, last = 0;
    arc.getStartParam(first);
    arc.getEndParam(last);
    if (fromEnd) std::swap(first, last);
    arc.getPointAtParam(first, course.start);
    arc.getPointAtParam(last, course.end);
    CalMethod::GetMidPoint(&arc, course.middle);
    course.direction = course.end - course.start;
    arc.getFirstDeriv(first, course.leaving);
    for (int step = 0; step <= kSteps; ++step) {
        AcGePoint3d point;
        if (arc.getPointAtParam(first + (last - first) * step / kSteps, point) == Acad::eOk)
            course.points.push_back(point);
    }
    return course;
}

}  // namespace

std::optional<CString> ArcMemberPosition(double width, const AcDbArc& member) {
    AcGePoint3d start, middle, end;
    if (member.getStartPoint(start) != Acad::eOk || member.getEndPoint(end) != Acad::eOk ||
        !CalMethod::GetMidPoint(&member, middle))
        return std::nullopt;
    const double reach = OnAxisReach(width);
    const AxisSet axes = CollectAxes();
    if (const Axis* own = OwnAxis(*axes, start, middle, end, reach))
        return PositionAlong(*axes, *own, start, middle, end, reach);
    // An end free of every axis, in a grid with a curved axis: read as a straight member
    // is, from the end on the axes, by the ground the arc covers.
    const bool startFree = AxesHolding(*axes, start, reach).empty(), endFree = AxesHolding(*axes, end, reach).empty();
    if (!(startFree || endFree) || !std::any_of(axes->begin(), axes->end(), IsArc)) return std::nullopt;
    if (startFree && endFree) return UnheldPosition(*axes, ArcCourse(member, false), reach);
    return FreeEndPosition(*axes, ArcCourse(member, startFree), reach);
}

namespace {

// Two axes a member spans from one to the other, an end on each.
struct EndPair {
    const Axis* atStart;
    const Axis* atEnd;
};

// The pairs of an axis at the start and one at the end that do not cross each other,
// each axis in one pair at most: alike ones first (lines parallel, arcs about one
// centre: a corner's two pairs), then a line and an arc.
std::vector<EndPair> EndPairs(const AxisList& atStart, const AxisList& atEnd) {
    std::vector<EndPair> pairs;
    const auto taken = [&pairs](const Axis* axis) {
        return std::any_of(pairs.begin(), pairs.end(),
                           [axis](const EndPair& pair) { return pair.atStart == axis || pair.atEnd == axis; });
    };
    for (const bool alike : {true, false}) {
        for (const Axis* first : atStart) {
            for (const Axis* second : atEnd) {
                if (first == second || taken(first) || taken(second)) continue;
                if (alike ? Parallel(*first, *second) : !AxesCross(*first, *second)) pairs.push_back({first, second});
            }
        }
    }
    return pairs;
}

// The axes either side of a member spanning between the pair, read along the pair's
// straight axis where it has one (else its inner arc).
std::optional<Family> FamilyAcross(const std::vector<Axis>& axes, const EndPair& pair, const AcGePoint3d& start,
                                   const AcGePoint3d& end, double reach) {
    const Axis* along = pair.atStart;
    if (IsArc(*along) && (!IsArc(*pair.atEnd) || static_cast<const AcDbArc*>(pair.atEnd->curve.get())->radius() <
                                                     static_cast<const AcDbArc*>(along->curve.get())->radius()))
        along = pair.atEnd;
    return FamilyAlong(axes, *along, {pair.atStart, pair.atEnd}, MemberCourse::Straight(start, end), reach);
}

// A straight member from one axis to another, its ends on them: the families of the pairs
// its ends make, the one running nearer its direction first, and the axes either side of
// it when its ends make one pair. None when they make none.
std::optional<CString> SpanningPosition(const std::vector<Axis>& axes, const AcGePoint3d& start,
                                        const AcGePoint3d& middle, const AcGePoint3d& end, double reach) {
    const std::vector<EndPair> pairs = EndPairs(AxesHolding(axes, start, reach), AxesHolding(axes, end, reach));
    if (pairs.empty()) return std::nullopt;
    const AcGeVector3d direction = end - start;
    std::vector<Family> families;
    for (std::size_t i = 0; i < pairs.size() && i < 2; ++i)
        families.push_back(FamilyOf({pairs[i].atStart, false}, {pairs[i].atEnd, false}, direction, middle));
    if (families.size() == 1) {
        const std::optional<Family> across = FamilyAcross(axes, pairs.front(), start, end, reach);
        if (!across) return families.front().label;
        families.push_back(*across);
    }
    return Joined(families[0], families[1]);
}

// A straight axis whose line holds both ends of the member, the nearer to its middle of
// two alike; null when none does.
const Axis* LineHoldingMember(const std::vector<Axis>& axes, const AcGePoint3d& start, const AcGePoint3d& middle,
                              const AcGePoint3d& end, double reach) {
    const Axis* own = nullptr;
    for (const Axis& axis : axes) {
        if (IsArc(axis) || !Holds(axis, start, reach) || !Holds(axis, end, reach)) continue;
        if (own == nullptr || DistanceTo(axis, middle) < DistanceTo(*own, middle)) own = &axis;
    }
    return own;
}

}  // namespace

std::optional<CString> StraightMemberPosition(double width, const AcDbLine& member) {
    const AcGePoint3d start = member.startPoint(), end = member.endPoint();
    const AcGePoint3d middle = start + (end - start) / 2;
    const double reach = OnAxisReach(width);
    const AxisSet axes = CollectAxes();
    const auto onArc = [&](const AcGePoint3d& point) {
        return std::any_of(axes->begin(), axes->end(),
                           [&](const Axis& axis) { return IsArc(axis) && Holds(axis, point, reach); });
    };
    // An end free of every axis, in a grid with a curved axis: read from the end on the
    // axes, else from the axis nearest the member (the straight search pairs axes by their
    // drawn lines crossing, and lines stop short of the curves).
    const bool startFree = AxesHolding(*axes, start, reach).empty(), endFree = AxesHolding(*axes, end, reach).empty();
    if ((startFree || endFree) && std::any_of(axes->begin(), axes->end(), IsArc)) {
        if (startFree && endFree) return UnheldPosition(*axes, MemberCourse::Straight(start, end), reach);
        return FreeEndPosition(
            *axes, startFree ? MemberCourse::Straight(end, start) : MemberCourse::Straight(start, end), reach);
    }
    if (!onArc(start) && !onArc(end)) return std::nullopt;
    // Along a straight axis's line: that axis, and the axes at its ends along it.
    if (const Axis* line = LineHoldingMember(*axes, start, middle, end, reach))
        return PositionAlong(*axes, *line, start, middle, end, reach);
    // A chord of an arc axis: read along that arc.
    if (const Axis* own = OwnAxis(*axes, start, middle, end, reach); own != nullptr && IsArc(*own))
        return PositionAlong(*axes, *own, start, middle, end, reach);
    return SpanningPosition(*axes, start, middle, end, reach);
}

}  // namespace pventities::axes
