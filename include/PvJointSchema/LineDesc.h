#pragma once
// CLineDesc: a named line of a node type. Its type decides how the placement
// builds it and which attributes are saved; every attribute is read whatever the
// type.

#include <cstdint>

#include "PvJointSchema/BaseDesc.h"
#include "PvJointSchema_export.h"

class PVJOINTSCHEMA_EXPORT CLineDesc : public CBaseDesc {
    DECLARE_XMLCLASS(CLineDesc)

public:
    // Any stored value is kept; only these are given a line.
    enum LineType : std::int32_t {
        kMemberAxisLine = 0,  // "memname": the member's centre line
        kTwoPlanesLine = 1,  // "plane1", "plane2": where the planes meet
        kPointVectorLine = 2,  // "point", "vec": through the point along the vector
        kTwoPointsLine = 3,  // "point1", "point2": through both points
    };

    CLineDesc();
    ~CLineDesc() override;

    bool RefreshMemberWithAttList() override;
    bool RefreshAttListWithMember() override;

    LineType GetLineType() const;
    CString GetMemberName() const;
    CString GetPlane1Name() const;
    CString GetPlane2Name() const;
    CString GetPointName() const;
    CString GetVecName() const;
    CString GetPoint1Name() const;
    CString GetPoint2Name() const;

private:
    struct Layout;

    LineType m_type = kMemberAxisLine;
    CString m_strMemberName;
    CString m_strPlane1Name;
    CString m_strPlane2Name;
    CString m_strPointName;
    CString m_strVecName;
    CString m_strPoint1Name;
    CString m_strPoint2Name;
};
