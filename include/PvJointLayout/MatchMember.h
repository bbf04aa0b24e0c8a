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
};
