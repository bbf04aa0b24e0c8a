#include "free_end_pos.h"

#include <cmath>
#include <memory>

#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "axis_reading.h"

namespace pventities::axes {

namespace {

// A member leaving an axis at one end, the other free, read along a curve crossing that
// axis where the member leaves it.
struct Leaving {
    const Axis* from;  // the axis the member leaves
    AcGePoint3d fromPoint;  // where it meets the curve read along
    AcGePoint3d free;  // the member's free end
    AcGePoint3d middle;
    AcGeVector3d direction;  // from the held end to the free one
};

// The family of the axis the member leaves, read along `across`: that axis and the one of
// its kind (an axis that does not cross it) met at or beyond the free end, the nearest to
// it; else the farthest met between them, marked "外"; else the axis alone marked "外". The
// axis alone and bare when the free end falls on it along `across`.
Family FamilyBeyondFreeEnd(const std::vector<Axis>& axes, const Leaving& member, const Axis& across, double reach) {
    AcGePoint3d foot;
    if (!NearestPoint(across, member.middle, foot)) foot = member.middle;
    const AxisRun run(across, foot);
    const double fromAt = run.At(member.fromPoint);
    const double gone = run.At(member.free) - fromAt;
    const Axis& from = *member.from;
    if (std::abs(gone) < reach) return FamilyOf({&from, false}, {&from, false}, member.direction, member.middle, &from);
    const double side = gone < 0 ? -1.0 : 1.0, far = std::abs(gone);
    const Axis* beyond = nullptr;
    const Axis* between = nullptr;
    double beyondOut = 0, betweenOut = 0;
    for (const Meeting& meeting : MeetingsAlong(axes, across, run)) {
        if (meeting.axis == &from || AxesCross(*meeting.axis, from)) continue;
        const double out = (meeting.at - fromAt) * side;  // how far past `from` towards the free end
        if (out < reach) continue;
        const bool past = out > far - reach;
        if (past && (beyond == nullptr || out < beyondOut)) {
            beyond = meeting.axis;
            beyondOut = out;
        } else if (!past && (between == nullptr || out > betweenOut)) {
            between = meeting.axis;
            betweenOut = out;
        }
    }
    const MarkedAxis other = beyond != nullptr    ? MarkedAxis{beyond, false}
                             : between != nullptr ? MarkedAxis{between, true}
                                                  : MarkedAxis{&from, true};
    return FamilyOf({&from, false}, other, member.direction, member.middle);
}

// The straight line across the axis through the point, square to the axis at the point's
// foot on it (an arc's radius), and that foot; null when the point has no foot (an arc's
// centre, an axis of no length).
std::shared_ptr<AcDbCurve> LineAcross(const Axis& axis, const AcGePoint3d& point, AcGePoint3d& foot) {
    AcGeVector3d square;
    if (const AcDbArc* arc = AcDbArc::cast(axis.curve.get())) {
        square = AcGeVector3d(point.x - arc->center().x, point.y - arc->center().y, 0);
        if (square.isZeroLength()) return nullptr;
        square.normalize();
        foot = arc->center() + square * arc->radius();
    } else {
        AcGePoint3d start, end;
        axis.curve->getStartPoint(start);
        axis.curve->getEndPoint(end);
        AcGeVector3d along(end.x - start.x, end.y - start.y, 0);
        if (along.isZeroLength()) return nullptr;
        along.normalize();
        foot = start + along * AcGeVector3d(point.x - start.x, point.y - start.y, 0).dotProduct(along);
        square = AcGeVector3d(-along.y, along.x, 0);
    }
    foot.z = point.z;
    return std::make_shared<AcDbLine>(foot, foot + square * 1000.0);
}

// The family of the axis the member leaves at `held`, `other` the axis crossing it there
// (null when none does): a straight axis's read across it through the free end, an arc's
// along the other axis where there is one (a node's straight axis names where the arcs
// lie along it, also past their drawn ends), else across it through the free end.
Family LeavingFamily(const std::vector<Axis>& axes, const Axis& from, const Axis* other, const AcGePoint3d& held,
                     const AcGePoint3d& free, double reach) {
    const AcGeVector3d direction = free - held;
    const AcGePoint3d middle = held + direction / 2;
    if (other != nullptr && IsArc(from))
        return FamilyBeyondFreeEnd(axes, {&from, held, free, middle, direction}, *other, reach);
    AcGePoint3d foot;
    const std::shared_ptr<AcDbCurve> square = LineAcross(from, free, foot);
    if (!square) return FamilyOf({&from, false}, {&from, false}, direction, middle, &from);
    const Axis across{AcDbObjectId::kNull, CString(), square, 1000.0};
    return FamilyBeyondFreeEnd(axes, {&from, foot, free, middle, direction}, across, reach);
}

}  // namespace

std::optional<CString> FreeEndPosition(const std::vector<Axis>& axes, const AcGePoint3d& held, const AcGePoint3d& free,
                                       double reach) {
    const AxisList holding = AxesHolding(axes, held, reach);
    if (holding.empty()) return std::nullopt;
    const AcGeVector3d direction = free - held;
    const AcGePoint3d middle = held + direction / 2;
    for (const Axis* axis : holding)
        if (FoldedAngle(direction, DirectionNear(*axis, held)) < kOnAxisAngle)
            return PositionAlong(axes, *axis, held, middle, free, reach);

    const Axis* first = holding.front();
    const Axis* second = nullptr;
    for (const Axis* axis : holding)
        if (second == nullptr && !Parallel(*axis, *first)) second = axis;
    const Family leaving = LeavingFamily(axes, *first, second, held, free, reach);
    if (second != nullptr) return Joined(leaving, LeavingFamily(axes, *second, first, held, free, reach));
    const std::optional<Family> along = FamilyAlong(axes, *first, {first}, held, middle, free, reach);
    return along ? Joined(leaving, *along) : leaving.label;
}

std::optional<CString> UnheldPosition(const std::vector<Axis>& axes, const AcGePoint3d& start, const AcGePoint3d& end,
                                      double reach) {
    const AcGePoint3d middle = start + (end - start) / 2;
    const Axis* nearest = nullptr;
    for (const Axis& axis : axes) {
        if (axis.length >= kShortestAxis &&
            (nearest == nullptr || DistanceTo(axis, middle) < DistanceTo(*nearest, middle)))
            nearest = &axis;
    }
    if (nearest == nullptr) return std::nullopt;
    const std::optional<Family> along = FamilyAlong(axes, *nearest, {nearest}, start, middle, end, reach);
    AcGePoint3d foot;
    std::optional<Family> across;
    if (const std::shared_ptr<AcDbCurve> square = LineAcross(*nearest, middle, foot)) {
        const Axis line{AcDbObjectId::kNull, CString(), square, 1000.0};
        across = FamilyAlong(axes, line, {}, start, middle, end, reach, nearest);
    }
    if (along && across) return Joined(*along, *across);
    if (along || across) return along ? along->label : across->label;
    return std::nullopt;
}

}  // namespace pventities::axes
