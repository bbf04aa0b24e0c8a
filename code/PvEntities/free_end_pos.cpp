#include "free_end_pos.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "axis_reading.h"

namespace pventities::axes {

namespace {

// A member leaving an axis at its held end, read along a curve crossing that axis where
// the member leaves it.
struct Leaving {
    const Axis* from;  // the axis the member leaves
    AcGePoint3d fromPoint;  // where it meets the curve read along
};

// The family of the axis the member leaves, read along `across`: that axis and the one of
// its kind (an axis that does not cross it) met at or beyond the member's reach from it
// (its free end, or an arc's farthest point on that side), the nearest to it; else the
// farthest met between them, marked "外"; else the axis alone marked "外". The axis alone
// and bare when the member stays on it along `across`.
Family FamilyBeyondFreeEnd(const std::vector<Axis>& axes, const Leaving& leaving, const MemberCourse& member,
                           const Axis& across, double reach) {
    AcGePoint3d foot;
    if (!NearestPoint(across, member.middle, foot)) foot = member.middle;
    const AxisRun run(across, foot);
    const double fromAt = run.At(leaving.fromPoint);
    // The side of the free end, else of the point the member reaches farthest to.
    double gone = run.At(member.end) - fromAt;
    if (std::abs(gone) < reach)
        for (const AcGePoint3d& point : member.points)
            if (const double out = run.At(point) - fromAt; std::abs(out) > std::abs(gone)) gone = out;
    const double side = gone < 0 ? -1.0 : 1.0;
    double far = 0;
    for (const AcGePoint3d& point : member.points) far = std::max(far, (run.At(point) - fromAt) * side);
    const Axis& from = *leaving.from;
    if (far < reach) return FamilyOf({&from, false}, {&from, false}, member.direction, member.middle, &from);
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

// The family of the axis the member leaves at its held end, `other` the axis crossing it
// there (null when none does): a straight axis's read across it through the free end, an
// arc's along the other axis where there is one (a node's straight axis names where the
// arcs lie along it, also past their drawn ends), else across it through the free end.
Family LeavingFamily(const std::vector<Axis>& axes, const Axis& from, const Axis* other, const MemberCourse& member,
                     double reach) {
    if (other != nullptr && IsArc(from)) return FamilyBeyondFreeEnd(axes, {&from, member.start}, member, *other, reach);
    AcGePoint3d foot;
    const std::shared_ptr<AcDbCurve> square = LineAcross(from, member.end, foot);
    if (!square) return FamilyOf({&from, false}, {&from, false}, member.direction, member.middle, &from);
    const Axis across{AcDbObjectId::kNull, CString(), square, 1000.0};
    return FamilyBeyondFreeEnd(axes, {&from, foot}, member, across, reach);
}

}  // namespace

std::optional<CString> FreeEndPosition(const std::vector<Axis>& axes, const MemberCourse& member, double reach) {
    const AxisList holding = AxesHolding(axes, member.start, reach);
    if (holding.empty()) return std::nullopt;
    for (const Axis* axis : holding) {
        const AcGeVector3d axisDirection = DirectionNear(*axis, member.start);
        if (FoldedAngle(member.direction, axisDirection) < kOnAxisAngle &&
            FoldedAngle(member.leaving, axisDirection) < kOnAxisAngle)
            return PositionAlong(axes, *axis, member.start, member.middle, member.end, reach);
    }

    const Axis* first = holding.front();
    const Axis* second = nullptr;
    for (const Axis* axis : holding)
        if (second == nullptr && !Parallel(*axis, *first)) second = axis;
    const Family leaving = LeavingFamily(axes, *first, second, member, reach);
    if (second != nullptr) return Joined(leaving, LeavingFamily(axes, *second, first, member, reach));
    const std::optional<Family> along = FamilyAlong(axes, *first, {first}, member, reach);
    return along ? Joined(leaving, *along) : leaving.label;
}

std::optional<CString> UnheldPosition(const std::vector<Axis>& axes, const MemberCourse& member, double reach) {
    const Axis* nearest = nullptr;
    for (const Axis& axis : axes) {
        if (axis.length >= kShortestAxis &&
            (nearest == nullptr || DistanceTo(axis, member.middle) < DistanceTo(*nearest, member.middle)))
            nearest = &axis;
    }
    if (nearest == nullptr) return std::nullopt;
    const std::optional<Family> along = FamilyAlong(axes, *nearest, {nearest}, member, reach);
    AcGePoint3d foot;
    std::optional<Family> across;
    if (const std::shared_ptr<AcDbCurve> square = LineAcross(*nearest, member.middle, foot)) {
        const Axis line{AcDbObjectId::kNull, CString(), square, 1000.0};
        across = FamilyAlong(axes, line, {}, member, reach, nearest);
    }
    if (along && across) return Joined(*along, *across);
    if (along || across) return along ? along->label : across->label;
    return std::nullopt;
}

}  // namespace pventities::axes
