#pragma once
// CDistDesc: a named distance of a node type; the placement publishes it as a
// node variable of the descriptor's name. Its type decides which attributes are
// saved; every attribute is read whatever the type.

#include <cstdint>

#include "PvJointSchema/BaseDesc.h"
#include "PvJointSchema_export.h"

class PVJOINTSCHEMA_EXPORT CDistDesc : public CBaseDesc {
    DECLARE_XMLCLASS(CDistDesc)

public:
    // Any stored value is kept; only these are given a distance.
    enum DistType : std::int32_t {
        kSpaceDist = 0,  // "point1", "point2": in space
        kPlanDist = 1,  // "point1", "point2": in plan, heights ignored
        kHeightDist = 2,  // "point1", "point2": difference of heights
        kPlaneToPlaneDist = 3,  // "plane1", "plane2": between parallel planes
    };

    CDistDesc();
    ~CDistDesc() override;

    bool RefreshMemberWithAttList() override;
    bool RefreshAttListWithMember() override;

    DistType GetDistType() const;
    CString GetPoint1Name() const;
    CString GetPoint2Name() const;
    CString GetPlane1Name() const;
    CString GetPlane2Name() const;

private:
    struct Layout;

    DistType m_type = kSpaceDist;
    CString m_strPoint1Name;
    CString m_strPoint2Name;
    CString m_strPlane1Name;
    CString m_strPlane2Name;
};
