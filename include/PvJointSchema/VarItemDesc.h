#pragma once
// CVarItemDesc: the variables a user may see and change for one part of a node
// (a plate, a bolt, a bolt group, a link bar), as CVarDesc children. The
// placement publishes each variable as the node variable "_" + item + "_" +
// variable. Items are predefined by the system ("defineby" "sys") or defined by
// the user ("user").

#include "PvJointSchema/BaseDesc.h"
#include "PvJointSchema_export.h"
#include "acrx/ac_array.h"

class CVarDesc;

class PVJOINTSCHEMA_EXPORT CVarItemDesc : public CBaseDesc {
    DECLARE_XMLCLASS(CVarItemDesc)

public:
    CVarItemDesc();
    ~CVarItemDesc() override;

    bool RefreshMemberWithAttList() override;
    bool RefreshAttListWithMember() override;

    // The kind of part the item sizes ("plate", "bolt", "boltgroup", "linkbar").
    CString GetStrType() const;
    void SetStrType(const CString& type);
    bool IsPredefined() const;
    void SetIsPredefined(bool predefined);

    // Appends the child variables in document order; false only when the
    // children cannot be walked.
    bool GetVarDescArray(AcArray<CVarDesc*>& variables) const;

private:
    CString m_strType;
    bool m_bPredefined = true;
};
