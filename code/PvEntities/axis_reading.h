#pragma once
// Reading a member along one axis of the grid: where points lie along it, where the other
// axes meet it, and which of them stand at or beyond the member's ends. The member
// positions read along an axis (arc_member_pos.h, free_end_pos.h) share these.

#include <optional>
#include <vector>

#include "axis_grid.h"

class AcDbArc;

namespace pventities::axes {

// Where plan points lie along an axis: the distance along a line from its start, or the
// length along an arc's circle from the point at `origin`'s angle, within half a turn
// either way (so that a member on a circle is measured whole whatever its angles).
class AxisRun {
public:
    AxisRun(const Axis& axis, const AcGePoint3d& origin);
    double At(const AcGePoint3d& point) const;

private:
    double AngleOf(const AcGePoint3d& point) const;

    const AcDbArc* arc_;
    AcGePoint3d base_;
    AcGeVector3d direction_;
    double originAngle_ = 0;
};

// An axis crossing the axis read along, and where along it.
struct Meeting {
    const Axis* axis;
    double at;
};

// Where each axis that crosses the own axis meets it: straight axes along their whole
// lines (a grid line drawn short of a curved one names the points of its line on it, a
// member along it is met by the curves past its drawn end), arcs lengthened a little at
// both ends; parallels and concentric arcs left out.
std::vector<Meeting> MeetingsAlong(const std::vector<Axis>& axes, const Axis& own, const AxisRun& run);

bool IsArc(const Axis& axis);
// Whether the axis holds the point: an arc within reach of it, a straight axis along its
// line (a grid line stopped before a curved one, the columns on the curve standing on it).
bool Holds(const Axis& axis, const AcGePoint3d& point, double reach);
// The axes that hold the point.
AxisList AxesHolding(const std::vector<Axis>& axes, const AcGePoint3d& point, double reach);
// Whether two axes cross: straight ones along their whole lines, arcs as drawn.
bool AxesCross(const Axis& a, const Axis& b);

// The axis at the member's low end (it spans from `low` to `high` along the own axis), or
// at its high end: the nearest one at or beyond that end; else the one inside the
// member nearest that end, marked outside. None without either.
MarkedAxis AxisAtEnd(const std::vector<Meeting>& meetings, double low, double high, double reach, bool atLow);

// The member from start to end over middle read along its own axis: that axis's label, then
// the axes at its two ends along it.
CString PositionAlong(const std::vector<Axis>& axes, const Axis& own, const AcGePoint3d& start,
                      const AcGePoint3d& middle, const AcGePoint3d& end, double reach);

// A family label and how far its axes turn from the member's direction near its middle.
struct Family {
    CString label;
    double angle;
};
// The family of two marked axes; a one-name label is bare when `on` is its axis (the
// member lies on it), else it gets "外".
Family FamilyOf(const MarkedAxis& first, const MarkedAxis& second, const AcGeVector3d& direction,
                const AcGePoint3d& middle, const Axis* on = nullptr);
// A member laid on the plan as the readings of a member with a free end see it: its ends,
// its middle (along it), its direction (end to end: an arc's at its middle) and the
// direction it leaves its start in, and points along it that give its reach (its ends, and
// along an arc the points between them).
struct MemberCourse {
    AcGePoint3d start, end, middle;
    AcGeVector3d direction, leaving;
    std::vector<AcGePoint3d> points;

    static MemberCourse Straight(const AcGePoint3d& start, const AcGePoint3d& end);
};

// The axes either side of the member, read along `along`: the axes met along it
// (straight ones along their whole lines, `along` too) at or beyond the member's reach
// each way, the nearest to each end; where none lies beyond an end, the one inside the
// member nearest that end marked "外". The excluded axes take no part, nor, given a kind,
// the axes that cross it. None when none is met.
std::optional<Family> FamilyAlong(const std::vector<Axis>& axes, const Axis& along, const AxisList& excluded,
                                  const MemberCourse& member, double reach, const Axis* kind = nullptr);
// Two families as one position, the one whose axes run nearer the member's direction first
// (as the straight search puts the axis a beam runs along first).
CString Joined(Family a, Family b);

}  // namespace pventities::axes
