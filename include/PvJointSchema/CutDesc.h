#pragma once
// CCutDesc: a cut that trims a plate, a link bar or a connected member by the
// named planes of the node type.

#include "PvJointSchema/BaseDesc.h"
#include "PvJointSchema_export.h"
#include "mfc/arrays.h"

class PVJOINTSCHEMA_EXPORT CCutDesc : public CBaseDesc {
    DECLARE_XMLCLASS(CCutDesc)

public:
    CCutDesc();
    ~CCutDesc() override;

    bool RefreshMemberWithAttList() override;
    bool RefreshAttListWithMember() override;

    // The plane list as stored: names joined by ",".
    CString GetPlaneNames() const;
    // Empties `names` and fills it with the plane names; true when there is at
    // least one.
    bool GetPlaneNames(CStringArray& names) const;

private:
    CString m_strPlaneNames;
};
