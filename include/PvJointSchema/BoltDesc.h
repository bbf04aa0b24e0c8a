#pragma once
// CBoltDesc: a single bolt or anchor bolt standing at a named point on a named
// plane, with the sizes of its washer plate. Its children are the planes the bolt
// passes (CBoltPlaneDesc).

#include "PvJointSchema/BaseDesc.h"
#include "PvJointSchema_export.h"
#include "SteelSystem.h"
#include "acrx/ac_array.h"

class CBoltPlaneDesc;

class PVJOINTSCHEMA_EXPORT CBoltDesc : public CBaseDesc {
    DECLARE_XMLCLASS(CBoltDesc)

public:
    CBoltDesc();
    ~CBoltDesc() override;

    bool RefreshMemberWithAttList() override;
    bool RefreshAttListWithMember() override;

    SteelSystem::Material GetMaterial() const;
    SteelSystem::BoltGrade GetBoltGrade() const;
    CString GetDiamExp() const;
    CString GetLenExp() const;
    CString GetNumExp() const;
    // The washer plate under the nut.
    CString GetDianBanLenExp() const;
    CString GetDianBanWidthExp() const;
    CString GetDianBanThickExp() const;
    CString GetFatherName() const;
    CString GetPointName() const;
    CString GetPlaneName() const;

    void SetMaterial(SteelSystem::Material material);
    void SetBoltGrade(SteelSystem::BoltGrade boltGrade);
    void SetDiamExp(const CString& diamExp);
    void SetLenExp(const CString& lenExp);
    void SetNumExp(const CString& numExp);
    void SetDianBanLenExp(const CString& lenExp);
    void SetDianBanWidthExp(const CString& widthExp);
    void SetDianBanThickExp(const CString& thickExp);
    void SetFatherName(const CString& fatherName);
    void SetPointName(const CString& pointName);
    void SetPlaneName(const CString& planeName);

    // Appends the child bolt planes in document order; true when the array then
    // holds at least two.
    bool GetBoltPlaneDescArray(AcArray<CBoltPlaneDesc*>& boltPlanes) const;
    // The variable item whose node variables the expressions use, found from
    // "_Len", then the anchor-bolt diameter "_MaoDiam", then "_Num"; empty when none.
    CString GetVarItemName() const;

private:
    SteelSystem::Material m_material = SteelSystem::Q215;
    SteelSystem::BoltGrade m_boltGrade = SteelSystem::Grade3_6;
    CString m_strDiamExp;
    CString m_strLenExp;
    CString m_strNumExp;
    CString m_strDianBanLenExp;
    CString m_strDianBanWidthExp;
    CString m_strDianBanThickExp;
    CString m_strFatherName;
    CString m_strPointName;
    CString m_strPlaneName;
};
