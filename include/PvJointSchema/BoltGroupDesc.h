#pragma once
// CBoltGroupDesc: a pattern of bolts of one kind, grade and diameter on a side of
// a member, a plate or a link bar (the father), clamping the parts its bolt planes
// name. Its children are those bolt planes (CBoltPlaneDesc).

#include "PvJointSchema/BaseDesc.h"
#include "PvJointSchema_export.h"
#include "SteelSystem.h"
#include "acrx/ac_array.h"

class CBoltPlaneDesc;

class PVJOINTSCHEMA_EXPORT CBoltGroupDesc : public CBaseDesc {
    DECLARE_XMLCLASS(CBoltGroupDesc)

public:
    CBoltGroupDesc();
    CBoltGroupDesc(const CString& name, const CString& showName, const CString& fatherName,
                   const CString& fatherSideIndex, SteelSystem::Material material, SteelSystem::BoltGrade boltGrade,
                   SteelSystem::BoltType boltType, const CString& diamExp, const CString& lenExp,
                   const CString& numExp);
    ~CBoltGroupDesc() override;

    bool RefreshMemberWithAttList() override;
    bool RefreshAttListWithMember() override;

    CString GetFatherName() const;
    // The father member's section side the group lies on, as decimal text.
    CString GetFatherSideIndex() const;
    CString GetPriorFlag() const;
    SteelSystem::Material GetMaterial() const;
    SteelSystem::BoltGrade GetBoltGrade() const;
    SteelSystem::BoltType GetBoltType() const;
    CString GetDiamExp() const;
    CString GetLenExp() const;
    CString GetNumExp() const;

    void SetFatherName(const CString& fatherName);
    void SetFatherSideIndex(const CString& fatherSideIndex);
    void SetPriorFlag(const CString& priorFlag);
    void SetMaterial(SteelSystem::Material material);
    void SetBoltGrade(SteelSystem::BoltGrade boltGrade);
    void SetBoltType(SteelSystem::BoltType boltType);
    void SetDiamExp(const CString& diamExp);
    void SetLenExp(const CString& lenExp);
    void SetNumExp(const CString& numExp);

    // Appends the child bolt planes in document order; true when the array then
    // holds at least two.
    bool GetBoltPlaneDescArray(AcArray<CBoltPlaneDesc*>& boltPlanes) const;
    // The variable item whose node variables the expressions use ("_B1_Len" uses
    // item B1), found from "_Len", then "_BoltDiam", then "_Num"; empty when none.
    CString GetVarItemName() const;

private:
    CString m_strFatherName;
    CString m_strFatherSideIndex;
    CString m_strPriorFlag;
    SteelSystem::Material m_material = SteelSystem::Q215;
    SteelSystem::BoltGrade m_boltGrade = SteelSystem::Grade3_6;
    SteelSystem::BoltType m_boltType = SteelSystem::CommonHexA;
    CString m_strDiamExp;
    CString m_strLenExp;
    CString m_strNumExp;
};
