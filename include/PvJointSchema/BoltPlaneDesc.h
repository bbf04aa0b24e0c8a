#pragma once
// CBoltPlaneDesc: one plane a bolt group or bolt passes, and the member, plate or
// link bar that plane belongs to.

#include "PvJointSchema/BaseDesc.h"
#include "PvJointSchema_export.h"

class PVJOINTSCHEMA_EXPORT CBoltPlaneDesc : public CBaseDesc {
    DECLARE_XMLCLASS(CBoltPlaneDesc)

public:
    CBoltPlaneDesc();
    ~CBoltPlaneDesc() override;

    bool RefreshMemberWithAttList() override;
    bool RefreshAttListWithMember() override;

    CString GetPlaneName() const;
    CString GetFatherName() const;

private:
    CString m_strPlaneName;
    CString m_strFatherName;
};
