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

namespace pventities::axes {

namespace {

// Where plan points lie along an axis: the distance along a line from its start, or the
// length along an arc's circle from the point at `origin`'s angle, within half a turn
// either way (so that a member on a circle is measured whole whatever its angles).
class AxisRun {
public:
    AxisRun(const Axis& axis, const AcGePoint3d& origin) : arc_(AcDbArc::cast(axis.curve.get())) {
        if (arc_ != nullptr) {
            originAngle_ = AngleOf(origin);
            return;
        }
        AcGePoint3d end;
        axis.curve->getStartPoint(base_);
        axis.curve->getEndPoint(end);
        direction_ = AcGeVector3d(end.x - base_.x, end.y - base_.y, 0);
        if (!direction_.isZeroLength()) direction_.normalize();
    }

    double At(const AcGePoint3d& point) const {
        if (arc_ == nullptr) return AcGeVector3d(point.x - base_.x, point.y - base_.y, 0).dotProduct(direction_);
        double turn = AngleOf(point) - originAngle_;
        while (turn > std::numbers::pi) turn -= 2 * std::numbers::pi;
        while (turn <= -std::numbers::pi) turn += 2 * std::numbers::pi;
        return turn * arc_->radius();
    }

private:
    double AngleOf(const AcGePoint3d& point) const {
        const AcGePoint3d centre = arc_->center();
        return std::atan2(point.y - centre.y, point.x - centre.x);
    }

    const AcDbArc* arc_;
    AcGePoint3d base_;
    AcGeVector3d direction_;
    double originAngle_ = 0;
};

// An axis crossing the member's own axis, and where along it.
struct Meeting {
    const Axis* axis;
    double at;
};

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

// Where each axis that crosses the own axis (both extended a little) meets it; with
// wholeLines, a straight axis anywhere along its line (a grid line drawn short of a
// curved one names the points of its line on it).
std::vector<Meeting> MeetingsAlong(const std::vector<Axis>& axes, const Axis& own, const AxisRun& run,
                                   bool wholeLines = false) {
    std::vector<Meeting> meetings;
    const std::unique_ptr<AcDbCurve> ownLonger(PVToolKit::ExtendCurve(own.curve.get(), kCrossExtension));
    const AcDbCurve* carrier = ownLonger ? ownLonger.get() : own.curve.get();
    for (const Axis& axis : axes) {
        if (&axis == &own || axis.length < kShortestAxis || Parallel(axis, own)) continue;
        const bool whole = wholeLines && AcDbLine::cast(axis.curve.get()) != nullptr;
        const std::unique_ptr<AcDbCurve> longer(whole ? nullptr
                                                      : PVToolKit::ExtendCurve(axis.curve.get(), kCrossExtension));
        AcGePoint3dArray points;
        if (carrier->intersectWith(longer ? longer.get() : axis.curve.get(),
                                   whole ? AcDb::kExtendArg : AcDb::kOnBothOperands, points) != Acad::eOk)
            continue;
        for (const AcGePoint3d& point : points) meetings.push_back({&axis, run.At(point)});
    }
    return meetings;
}

// Whether the point lies on the line of a straight axis (within reach in plan), however
// far past the axis's ends.
bool OnAxisLine(const Axis& axis, const AcGePoint3d& point, double reach) {
    const auto* line = AcDbLine::cast(axis.curve.get());
    if (line == nullptr) return false;
    const AcGePoint3d start = line->startPoint(), end = line->endPoint();
    AcGeVector3d along(end.x - start.x, end.y - start.y, 0);
    if (along.isZeroLength()) return false;
    along.normalize();
    const AcGeVector3d toPoint(point.x - start.x, point.y - start.y, 0);
    return std::abs(toPoint.x * along.y - toPoint.y * along.x) < reach;
}

// Whether the axis holds the point: an arc within reach of it, a straight axis along its
// line (a grid line stopped before a curved one, the columns on the curve standing on it).
bool Holds(const Axis& axis, const AcGePoint3d& point, double reach) {
    if (axis.length < kShortestAxis) return false;
    if (AcDbArc::cast(axis.curve.get()) != nullptr) return DistanceTo(axis, point) < reach;
    return OnAxisLine(axis, point, reach);
}

// An axis that holds a member's end names it: it meets the own axis there, though it is
// drawn short of it or ends on it.
void AddAxesHoldingEnds(const std::vector<Axis>& axes, const Axis& own, const AxisRun& run, const AcGePoint3d& start,
                        const AcGePoint3d& end, double reach, std::vector<Meeting>& meetings) {
    for (const Axis& axis : axes) {
        if (&axis == &own || Parallel(axis, own)) continue;
        for (const AcGePoint3d& point : {start, end}) {
            if (Holds(axis, point, reach)) meetings.push_back({&axis, run.At(point)});
        }
    }
}

// The axis at the member's low end (it spans from `low` to `high` along the own axis), or
// at its high end: the nearest one at or beyond that end; else the one inside the
// member nearest that end, marked outside. None without either.
MarkedAxis AxisAtEnd(const std::vector<Meeting>& meetings, double low, double high, double reach, bool atLow) {
    const Meeting* beyond = nullptr;
    const Meeting* inside = nullptr;
    for (const Meeting& meeting : meetings) {
        const double at = meeting.at;
        if (atLow ? at <= low + reach : at >= high - reach) {
            if (beyond == nullptr || (atLow ? at > beyond->at : at < beyond->at)) beyond = &meeting;
        } else if (at > low && at < high) {
            if (inside == nullptr || (atLow ? at < inside->at : at > inside->at)) inside = &meeting;
        }
    }
    if (beyond != nullptr) return {beyond->axis, false};
    if (inside != nullptr) return {inside->axis, true};
    return {};
}

// The member from start to end over middle read along its own axis: that axis's label, then
// the axes at its two ends along it.
CString PositionAlong(const std::vector<Axis>& axes, const Axis& own, const AcGePoint3d& start,
                      const AcGePoint3d& middle, const AcGePoint3d& end, double reach) {
    AcGePoint3d foot;
    if (!NearestPoint(own, middle, foot)) foot = middle;
    const AxisRun run(own, foot);
    double low = run.At(start), high = run.At(end);
    if (low > high) std::swap(low, high);
    std::vector<Meeting> meetings = MeetingsAlong(axes, own, run);
    AddAxesHoldingEnds(axes, own, run, start, end, reach, meetings);
    MarkedAxis first = AxisAtEnd(meetings, low, high, reach, true);
    MarkedAxis second = AxisAtEnd(meetings, low, high, reach, false);

    const AxisList reference{&own};
    const CString ownLabel = FamilyLabel({&own, false}, {&own, false}, reference);
    if (first.axis == nullptr && second.axis == nullptr) return ownLabel;
    if (first.axis == nullptr) first = second;
    if (second.axis == nullptr) second = first;
    return ownLabel + "/" + FamilyLabel(first, second, reference);
}

}  // namespace

std::optional<CString> ArcMemberPosition(double width, const AcDbArc& member) {
    AcGePoint3d start, middle, end;
    if (member.getStartPoint(start) != Acad::eOk || member.getEndPoint(end) != Acad::eOk ||
        !CalMethod::GetMidPoint(&member, middle))
        return std::nullopt;
    const double reach = OnAxisReach(width);
    const AxisSet axes = CollectAxes();
    const Axis* own = OwnAxis(*axes, start, middle, end, reach);
    if (own == nullptr) return std::nullopt;
    return PositionAlong(*axes, *own, start, middle, end, reach);
}

namespace {

// The axes that hold the point.
AxisList AxesHolding(const std::vector<Axis>& axes, const AcGePoint3d& point, double reach) {
    AxisList holding;
    for (const Axis& axis : axes)
        if (Holds(axis, point, reach)) holding.push_back(&axis);
    return holding;
}

bool IsArc(const Axis& axis) { return AcDbArc::cast(axis.curve.get()) != nullptr; }

// Whether two axes cross: straight ones along their whole lines, arcs as drawn.
bool AxesCross(const Axis& a, const Axis& b) {
    if (Parallel(a, b)) return false;
    const bool lineA = !IsArc(a), lineB = !IsArc(b);
    if (lineA && lineB) return true;
    const AcDb::Intersect how = lineA ? AcDb::kExtendThis : lineB ? AcDb::kExtendArg : AcDb::kOnBothOperands;
    AcGePoint3dArray points;
    return a.curve->intersectWith(b.curve.get(), how, points) == Acad::eOk && !points.isEmpty();
}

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

// A family label and how far its axes turn from the member's direction near its middle.
struct Family {
    CString label;
    double angle;
};

Family FamilyOf(const MarkedAxis& first, const MarkedAxis& second, const AcGeVector3d& direction,
                const AcGePoint3d& middle) {
    return {FamilyLabel(first, second, AxisList{}), FoldedAngle(direction, DirectionNear(*first.axis, middle))};
}

// The axes either side of a member spanning between the pair, read along the pair's
// straight axis where it has one (else its inner arc): the axes met at or beyond the
// member's two ends along it.
std::optional<Family> FamilyAcross(const std::vector<Axis>& axes, const EndPair& pair, const AcGePoint3d& start,
                                   const AcGePoint3d& middle, const AcGePoint3d& end, double reach,
                                   const AcGeVector3d& direction) {
    const Axis* along = pair.atStart;
    if (IsArc(*along) && (!IsArc(*pair.atEnd) || static_cast<const AcDbArc*>(pair.atEnd->curve.get())->radius() <
                                                     static_cast<const AcDbArc*>(along->curve.get())->radius()))
        along = pair.atEnd;
    AcGePoint3d foot;
    if (!NearestPoint(*along, middle, foot)) foot = middle;
    const AxisRun run(*along, foot);
    double low = run.At(start), high = run.At(end);
    if (low > high) std::swap(low, high);
    std::vector<Meeting> meetings;
    for (const Meeting& meeting : MeetingsAlong(axes, *along, run, true))
        if (meeting.axis != pair.atStart && meeting.axis != pair.atEnd) meetings.push_back(meeting);
    MarkedAxis first = AxisAtEnd(meetings, low, high, reach, true);
    MarkedAxis second = AxisAtEnd(meetings, low, high, reach, false);
    if (first.axis == nullptr && second.axis == nullptr) return std::nullopt;
    if (first.axis == nullptr) first = second;
    if (second.axis == nullptr) second = first;
    return FamilyOf(first, second, direction, middle);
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
        const std::optional<Family> across = FamilyAcross(axes, pairs.front(), start, middle, end, reach, direction);
        if (!across) return families.front().label;
        families.push_back(*across);
    }
    if (families[1].angle < families[0].angle) std::swap(families[0], families[1]);
    return families[0].label + "/" + families[1].label;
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
