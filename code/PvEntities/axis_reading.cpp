/*
 * Places a member on the grid by reducing plan geometry to distances along one axis. AxisRun turns
 * points into such distances, MeetingsAlong lists where the other axes cross, and AxisAtEnd picks
 * one crossing for each end of the member's span. PositionAlong runs this chain for a member on
 * its own axis, FamilyAlong for a member read beside an axis, and FamilyLabel words the result.
 * Meetings and marked axes point into the axis vector passed in, so it has to outlive them.
 */
#include "axis_reading.h"

#include <numbers>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "PvToolbox/PVToolKit.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"

namespace pventities::axes {

// A null arc_ selects the straight reading in At. The arc is borrowed from the axis, which must
// outlive the run; the origin matters for arcs alone.
AxisRun::AxisRun(const Axis& axis, const AcGePoint3d& origin) : arc_(AcDbArc::cast(axis.curve.get())) {
    if (arc_ != nullptr) {
        originAngle_ = AngleOf(origin);
        return;
    }
    AcGePoint3d end;
    axis.curve->getStartPoint(base_);
    axis.curve->getEndPoint(end);
    // Height is dropped, so distances are plan distances. A line without plan length keeps its
    // unnormalised direction, and At then gives about 0 for any point.
    direction_ = AcGeVector3d(end.x - base_.x, end.y - base_.y, 0);
    if (!direction_.isZeroLength()) direction_.normalize();
}

double AxisRun::At(const AcGePoint3d& point) const {
    if (arc_ == nullptr) return AcGeVector3d(point.x - base_.x, point.y - base_.y, 0).dotProduct(direction_);
    // The difference of two angles can pass half a turn, so it is folded into (-pi, pi]. With the
    // origin at 170 degrees and the point at -170, the turn of -340 becomes 20; at radius 1000
    // that is about 349 along the arc.
    double turn = AngleOf(point) - originAngle_;
    while (turn > std::numbers::pi) turn -= 2 * std::numbers::pi;
    while (turn <= -std::numbers::pi) turn += 2 * std::numbers::pi;
    return turn * arc_->radius();
}

double AxisRun::AngleOf(const AcGePoint3d& point) const {
    const AcGePoint3d centre = arc_->center();
    return std::atan2(point.y - centre.y, point.x - centre.x);
}

bool IsArc(const Axis& axis) { return AcDbArc::cast(axis.curve.get()) != nullptr; }

std::vector<Meeting> MeetingsAlong(const std::vector<Axis>& axes, const Axis& own, const AxisRun& run) {
    std::vector<Meeting> meetings;
    const bool ownLine = !IsArc(own);
    // Arcs are met through lengthened copies owned here. When ExtendCurve gives none, the arc as
    // drawn is used instead.
    const std::unique_ptr<AcDbCurve> ownLonger(ownLine ? nullptr
                                                       : PVToolKit::ExtendCurve(own.curve.get(), kCrossExtension));
    const AcDbCurve* carrier = ownLonger ? ownLonger.get() : own.curve.get();
    for (const Axis& axis : axes) {
        if (&axis == &own || axis.length < kShortestAxis || Parallel(axis, own)) continue;
        const bool line = !IsArc(axis);
        const std::unique_ptr<AcDbCurve> longer(line ? nullptr
                                                     : PVToolKit::ExtendCurve(axis.curve.get(), kCrossExtension));
        // "This" is the carrier and "Arg" the other axis. Extension applies to lines alone: an arc
        // extended by the intersection would become its full circle and give crossings far from
        // the drawn arc.
        const AcDb::Intersect how = ownLine && line ? AcDb::kExtendBoth
                                    : ownLine       ? AcDb::kExtendThis
                                    : line          ? AcDb::kExtendArg
                                                    : AcDb::kOnBothOperands;
        AcGePoint3dArray points;
        if (carrier->intersectWith(longer ? longer.get() : axis.curve.get(), how, points) != Acad::eOk) continue;
        for (const AcGePoint3d& point : points) meetings.push_back({&axis, run.At(point)});
    }
    return meetings;
}

namespace {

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
    // The cross product with a unit vector is the distance square to the line: for a line along X
    // from the origin and the point (5000, 30) it is 30, however far along the point lies.
    return std::abs(toPoint.x * along.y - toPoint.y * along.x) < reach;
}

// An axis that holds a member's end names it: it meets the own axis there, though it is
// drawn short of it or ends on it.
void AddAxesHoldingEnds(const std::vector<Axis>& axes, const Axis& own, const AxisRun& run, const AcGePoint3d& start,
                        const AcGePoint3d& end, double reach, std::vector<Meeting>& meetings) {
    // The meeting is placed at the member's end itself, so AxisAtEnd counts it as standing at that
    // end. An axis already listed may be entered twice, which does no harm since one entry is
    // picked per end.
    for (const Axis& axis : axes) {
        if (&axis == &own || Parallel(axis, own)) continue;
        for (const AcGePoint3d& point : {start, end}) {
            if (Holds(axis, point, reach)) meetings.push_back({&axis, run.At(point)});
        }
    }
}

}  // namespace

bool Holds(const Axis& axis, const AcGePoint3d& point, double reach) {
    if (axis.length < kShortestAxis) return false;
    if (IsArc(axis)) return DistanceTo(axis, point) < reach;
    return OnAxisLine(axis, point, reach);
}

AxisList AxesHolding(const std::vector<Axis>& axes, const AcGePoint3d& point, double reach) {
    AxisList holding;
    for (const Axis& axis : axes)
        if (Holds(axis, point, reach)) holding.push_back(&axis);
    return holding;
}

bool AxesCross(const Axis& a, const Axis& b) {
    if (Parallel(a, b)) return false;
    const bool lineA = !IsArc(a), lineB = !IsArc(b);
    // Lines that are not parallel in plan cross somewhere, so no intersection is computed.
    if (lineA && lineB) return true;
    const AcDb::Intersect how = lineA ? AcDb::kExtendThis : lineB ? AcDb::kExtendArg : AcDb::kOnBothOperands;
    AcGePoint3dArray points;
    return a.curve->intersectWith(b.curve.get(), how, points) == Acad::eOk && !points.isEmpty();
}

// With low 1000, high 5000, reach 100 and meetings at 0, 900 and 3000, the low end takes 900, the
// greatest up to 1100. Nothing lies at 4900 or more, so the high end takes 3000 and marks it
// outside. Of equal meetings the first listed stays.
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

CString PositionAlong(const std::vector<Axis>& axes, const Axis& own, const AcGePoint3d& start,
                      const AcGePoint3d& middle, const AcGePoint3d& end, double reach) {
    AcGePoint3d foot;
    // The origin is taken near the member's middle so that, on an arc, both ends fall within half
    // a turn of it and keep their order.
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
    // A single axis found stands for both ends, which makes FamilyLabel give a one-name label.
    if (first.axis == nullptr) first = second;
    if (second.axis == nullptr) second = first;
    return ownLabel + "/" + FamilyLabel(first, second, reference);
}

// first.axis is dereferenced for the angle, so callers fill an empty first from second beforehand.
// The angle comes from the first axis alone.
Family FamilyOf(const MarkedAxis& first, const MarkedAxis& second, const AcGeVector3d& direction,
                const AcGePoint3d& middle, const Axis* on) {
    const AxisList reference = on != nullptr ? AxisList{on} : AxisList{};
    return {FamilyLabel(first, second, reference), FoldedAngle(direction, DirectionNear(*first.axis, middle))};
}

MemberCourse MemberCourse::Straight(const AcGePoint3d& start, const AcGePoint3d& end) {
    const AcGeVector3d direction = end - start;
    return {start, end, start + direction / 2, direction, direction, {start, end}};
}

std::optional<Family> FamilyAlong(const std::vector<Axis>& axes, const Axis& along, const AxisList& excluded,
                                  const MemberCourse& member, double reach, const Axis* kind) {
    AcGePoint3d foot;
    if (!NearestPoint(along, member.middle, foot)) foot = member.middle;
    const AxisRun run(along, foot);
    // The span covers all the points, since an arc can bulge past its ends: ends at 0 and 1000
    // with a point at 1200 give a high of 1200.
    double low = run.At(member.start), high = low;
    for (const AcGePoint3d& point : member.points) {
        low = std::min(low, run.At(point));
        high = std::max(high, run.At(point));
    }
    std::vector<Meeting> meetings;
    for (const Meeting& meeting : MeetingsAlong(axes, along, run))
        if (!Contains(excluded, meeting.axis) && (kind == nullptr || !AxesCross(*meeting.axis, *kind)))
            meetings.push_back(meeting);
    MarkedAxis first = AxisAtEnd(meetings, low, high, reach, true);
    MarkedAxis second = AxisAtEnd(meetings, low, high, reach, false);
    if (first.axis == nullptr && second.axis == nullptr) return std::nullopt;
    if (first.axis == nullptr) first = second;
    if (second.axis == nullptr) second = first;
    return FamilyOf(first, second, member.direction, member.middle);
}

CString Joined(Family a, Family b) {
    // Equal angles keep the given order.
    if (b.angle < a.angle) std::swap(a, b);
    return a.label + "/" + b.label;
}

}  // namespace pventities::axes
