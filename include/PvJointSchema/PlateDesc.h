#pragma once
// CPlateDesc: a steel plate of a node: its steel grade, its length, width and
// thickness as expressions over the node's variables, the three mutually
// perpendicular planes (names of CPlaneDesc of the node type) that position it,
// and the variable item that holds its variables. Its children are the cuts
// (CCutDesc) that trim it.

#include "PvJointSchema/BaseDesc.h"
#include "PvJointSchema_export.h"
#include "SteelSystem.h"
#include "acrx/ac_array.h"
#include "mfc/arrays.h"

class CCutDesc;

class PVJOINTSCHEMA_EXPORT CPlateDesc : public CBaseDesc {
    DECLARE_XMLCLASS(CPlateDesc)

public:
    CPlateDesc();
    ~CPlateDesc() override;

    bool RefreshMemberWithAttList() override;
    bool RefreshAttListWithMember() override;

    SteelSystem::Material GetMaterial() const;
    CString GetLenExp() const;
    CString GetWidthExp() const;
    CString GetThickExp() const;
    CString GetVarItemName() const;
    // The plane list as stored: names joined by ",".
    CString GetPlaneNames() const;
    // Empties `names` and fills it with the plane names; true exactly when there
    // are three of them (the array holds them either way).
    bool GetPlaneNames(CStringArray& names) const;
    // Appends the child cuts in document order; false only when the children
    // cannot be walked.
    bool GetCutDescArray(AcArray<CCutDesc*>& cuts) const;

private:
    SteelSystem::Material m_material = SteelSystem::Q215;
    CString m_strLenExp;
    CString m_strWidthExp;
    CString m_strThickExp;
    CString m_strPlaneNames;
    CString m_strVarItemName;
};
