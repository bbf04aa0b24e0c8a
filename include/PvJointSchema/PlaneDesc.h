#pragma once
// CPlaneDesc: a named plane of a node type. Its type decides how the placement
// builds it and which attributes are saved; every attribute is read whatever the
// type.

#include <cstdint>

#include "PvJointSchema/BaseDesc.h"
#include "PvJointSchema_export.h"

class PVJOINTSCHEMA_EXPORT CPlaneDesc : public CBaseDesc {
    DECLARE_XMLCLASS(CPlaneDesc)

public:
    // Any stored value is kept; only these are given a plane.
    enum PlaneType : std::int32_t {
        kMemberSidePlane = 0,  // "memname", "strdesc" (side number), "refmem" when set
        kFlaggedSidePlane = 1,  // as 0; "strdesc" holds sides and top/bottom/left/right
        kStoredSidePlane = 2,  // stored as 0 and 1; the placement builds no plane
        kPointNormalPlane = 3,  // "point", "norm": through the point, normal "norm"
        kOffsetPlane = 4,  // "rellen", "relplane": moved along its normal
        kReversedPlane = 5,  // "relplane": with its normal reversed
    };

    CPlaneDesc();
    ~CPlaneDesc() override;

    bool RefreshMemberWithAttList() override;
    bool RefreshAttListWithMember() override;

    PlaneType GetPlaneType() const;
    CString GetMemberName() const;
    CString GetStrPlaneDesc() const;
    CString GetPointName() const;
    CString GetNormalName() const;
    CString GetRelPlaneName() const;
    CString GetStrRelativeLen() const;
    CString GetRefMemName() const;

private:
    struct Layout;

    PlaneType m_type = kMemberSidePlane;
    CString m_strMemberName;
    CString m_strPlaneDesc;
    CString m_strPointName;
    CString m_strNormalName;
    CString m_strRelPlaneName;
    CString m_strRelativeLen;
    CString m_strRefMemName;
};
