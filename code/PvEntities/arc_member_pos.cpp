#include "arc_member_pos.h"

#include <numbers>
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

// Where each axis that crosses the own axis (both extended a little) meets it.
std::vector<Meeting> MeetingsAlong(const std::vector<Axis>& axes, const Axis& own, const AxisRun& run) {
    std::vector<Meeting> meetings;
    const std::unique_ptr<AcDbCurve> ownLonger(PVToolKit::ExtendCurve(own.curve.get(), kCrossExtension));
    const AcDbCurve* carrier = ownLonger ? ownLonger.get() : own.curve.get();
    for (const Axis& axis : axes) {
        if (&axis == &own || axis.length < kShortestAxis || Parallel(axis, own)) continue;
        const std::unique_ptr<AcDbCurve> longer(PVToolKit::ExtendCurve(axis.curve.get(), kCrossExtension));
        AcGePoint3dArray points;
        if (carrier->intersectWith(longer ? longer.get() : axis.curve.get(), AcDb::kOnBothOperands, points) !=
            Acad::eOk)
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

// A straight axis drawn short of the own axis still names a member's end that lies on its
// line (a grid line stopped before a curved one, the columns on the curve standing on
// it): it meets the own axis there.
void AddEndsOnAxisLines(const std::vector<Axis>& axes, const Axis& own, const AxisRun& run, const AcGePoint3d& start,
                        const AcGePoint3d& end, double reach, std::vector<Meeting>& meetings) {
    for (const Axis& axis : axes) {
        if (&axis == &own || axis.length < kShortestAxis || Parallel(axis, own)) continue;
        for (const AcGePoint3d& point : {start, end}) {
            if (OnAxisLine(axis, point, reach)) meetings.push_back({&axis, run.At(point)});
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
    AddEndsOnAxisLines(axes, own, run, start, end, reach, meetings);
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

std::optional<CString> ChordMemberPosition(double width, const AcDbLine& member) {
    const AcGePoint3d start = member.startPoint(), end = member.endPoint();
    const AcGePoint3d middle = start + (end - start) / 2;
    const double reach = OnAxisReach(width);
    const AxisSet axes = CollectAxes();
    // A straight axis it runs along wins over an arc holding its ends: the straight search
    // reads it then.
    const Axis* own = OwnAxis(*axes, start, middle, end, reach);
    if (own == nullptr || AcDbArc::cast(own->curve.get()) == nullptr) return std::nullopt;
    return PositionAlong(*axes, *own, start, middle, end, reach);
}

}  // namespace pventities::axes
