#pragma once
// What the geometric items of a node read while they resolve: the matched
// members, the items resolved so far and the node's variables. The node placer
// answers these.

#include "PvJointLayout/MemberMatcher.h"
#include "acge/linear_ent3d.h"
#include "acge/plane.h"
#include "mfc/arrays.h"

class CGeResolver {
public:
    virtual ~CGeResolver() = default;

    // The role whose member descriptor bears the name, or null.
    virtual const CMemberRole* FindMemberByName(const CString& name) const = 0;
    // The plane of the side `offset` sides from the role's connect side.
    virtual bool GetPlaneOfRelSecSide(const CMemberRole& role, int offset, AcGePlane& plane) const = 0;

    // True with the value only for an item of that name that has resolved.
    virtual bool GetPointByName(const CString& name, AcGePoint3d& point) const = 0;
    virtual bool GetLineByName(const CString& name, AcGeLineSeg3d& line) const = 0;
    virtual bool GetPlaneByName(const CString& name, AcGePlane& plane) const = 0;
    virtual bool GetVecByName(const CString& name, AcGeVector3d& vec) const = 0;

    virtual bool CalValue(const CString& expression, double& value) = 0;
    virtual void AddVariableArray(const CStringArray& pairs) = 0;
    virtual AcGePoint3d GetNodePoint() const = 0;
    virtual bool GetOutErrorMessage() const = 0;
};
