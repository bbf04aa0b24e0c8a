#pragma once
// CPointDesc: a named point of a node type. Its type decides how the placement
// builds it and which attributes are saved; every attribute is read whatever the
// type.

#include <cstdint>

#include "PvJointSchema/BaseDesc.h"
#include "PvJointSchema_export.h"

class PVJOINTSCHEMA_EXPORT CPointDesc : public CBaseDesc {
    DECLARE_XMLCLASS(CPointDesc)

public:
    // Any stored value is kept; only these are given a point.
    enum PointType : std::int32_t {
        kMemberEndPoint = 0,  // "memname": lower end of the member's centre line
        kLinePlanePoint = 1,  // "line", "plane": where the line meets the plane
        kTwoLinesPoint = 2,  // "line1", "line2": where the lines meet
        kCoordinatePoint = 3,  // "pointdesc": three expressions x,y,z
        kOffsetPoint = 4,  // "oldpoint", "vec", "rellen": moved along the vector
        kNodeOriginPoint = 5,  // the node's own reference point
    };

    CPointDesc();
    ~CPointDesc() override;

    bool RefreshMemberWithAttList() override;
    bool RefreshAttListWithMember() override;

    PointType GetPointType() const;
    CString GetMemberName() const;
    CString GetLineName() const;
    CString GetPlaneName() const;
    CString GetLine1Name() const;
    CString GetLine2Name() const;
    CString GetStrPointDesc() const;
    CString GetOldPointName() const;
    CString GetVecName() const;
    CString GetStrRelLen() const;

private:
    struct Layout;

    PointType m_type = kMemberEndPoint;
    CString m_strMemberName;
    CString m_strLineName;
    CString m_strPlaneName;
    CString m_strLine1Name;
    CString m_strLine2Name;
    CString m_strPointDesc;
    CString m_strOldPointName;
    CString m_strVecName;
    CString m_strRelLen;
};
