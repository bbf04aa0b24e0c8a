#pragma once
// What member matching reads of a picked member. The node placer sees members
// only through this view, so the matching runs the same on the profiled bars of a
// drawing and on plain values.

#include "acge/linear_ent3d.h"
#include "acge/plane.h"
#include "acrx/ac_array.h"
#include "mfc/arrays.h"

class CMatchMember {
public:
    virtual ~CMatchMember() = default;

    // Anything that is not a profiled bar fits no role.
    virtual bool IsProfiledBar() const = 0;
    // Entity kind code: 300 column, 301 main beam, 302 secondary beam, 303 brace.
    virtual int GetKind() const = 0;
    virtual int GetSecType() const = 0;
    // The axis along the middle of the section; false when the member has none.
    virtual bool GetSecMidAxis(AcGeLineSeg3d& axis) const = 0;
    // The plane of section side `side`, moved by `offset`; false when there is none.
    virtual bool GetPlaneOfSecSide(int side, int offset, AcGePlane& plane) const = 0;
    // The section parameters as name/value pairs, each name "_<role>m_<parameter>";
    // false when the section data cannot be read.
    virtual bool GetVariableArray(int role, CStringArray& pairs) const = 0;
    // The direct flag this member has in each node already on it.
    virtual AcArray<int> GetNodeDirectFlags() const = 0;

    // A member along a curve stands differently at each point of it; a straight one
    // (the default) stands alike all along.
    virtual bool IsCurved() const { return false; }
    // The ends of the member's own middle curve: its axis's for a straight member.
    virtual bool GetOwnEnds(AcGePoint3d& start, AcGePoint3d& end) const {
        AcGeLineSeg3d axis;
        if (!GetSecMidAxis(axis)) return false;
        start = axis.startPoint();
        end = axis.endPoint();
        return true;
    }
    // The point of the member's own middle curve nearest `point`.
    virtual bool NearestOwnPoint(const AcGePoint3d& point, AcGePoint3d& nearest) const {
        AcGeLineSeg3d axis;
        if (!GetSecMidAxis(axis)) return false;
        nearest = axis.closestPointTo(point);
        return true;
    }
    // From now on GetSecMidAxis and GetPlaneOfSecSide answer as the member stands at the
    // point of its curve nearest `point`: the straight member of its length laid along
    // the curve's tangent there, with that point as far from its start as it lies along
    // the curve, and its sides turned with it. Nothing changes for a straight member.
    virtual void StandNear(const AcGePoint3d& /*point*/) {}
};
