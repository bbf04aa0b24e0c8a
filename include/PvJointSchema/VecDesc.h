#pragma once
// CVecDesc: a named vector of a node type. Its type decides how the placement
// builds it and which attributes are saved; every attribute is read whatever the
// type.

#include <cstdint>

#include "PvJointSchema/BaseDesc.h"
#include "PvJointSchema_export.h"

class PVJOINTSCHEMA_EXPORT CVecDesc : public CBaseDesc {
    DECLARE_XMLCLASS(CVecDesc)

public:
    // Any stored value is kept; only these are given a vector.
    enum VecType : std::int32_t {
        kLineDirectionVec = 0,  // "line": the line's direction
        kCoordinateVec = 1,  // "vecdesc": three expressions x,y,z, normalised
        kCrossProductVec = 2,  // "vec1", "vec2": vec1 x vec2
        kRotatedVec = 3,  // "oldvec", "norm", "rotangle": rotated about norm
        kHorizontalInPlaneVec = 4,  // "parellelplane", "memname": horizontal in the plane
        kPlaneNormalVec = 5,  // "perpplane": the plane's normal
        kOrientedVec = 6,  // "oldvec", "dotproductvec": turned to agree with it
        kMemberDirectionVec = 7,  // "memname": from the node into the member
    };

    CVecDesc();
    ~CVecDesc() override;

    bool RefreshMemberWithAttList() override;
    bool RefreshAttListWithMember() override;

    VecType GetVecType() const;
    CString GetLineName() const;
    CString GetStrVecDesc() const;
    CString GetVec1Name() const;
    CString GetVec2Name() const;
    CString GetOldVecName() const;
    CString GetNormVecName() const;
    CString GetStrRotateAngle() const;
    // Stored as "parellelplane".
    CString GetParallelPlaneName() const;
    CString GetMemberName() const;
    CString GetPerpPlaneName() const;
    CString GetDotProductVecName() const;

private:
    struct Layout;

    VecType m_type = kLineDirectionVec;
    CString m_strLineName;
    CString m_strVecDesc;
    CString m_strVec1Name;
    CString m_strVec2Name;
    CString m_strOldVecName;
    CString m_strNormVecName;
    CString m_strRotateAngle;
    CString m_strParallelPlaneName;
    CString m_strMemberName;
    CString m_strPerpPlaneName;
    CString m_strDotProductVecName;
};
