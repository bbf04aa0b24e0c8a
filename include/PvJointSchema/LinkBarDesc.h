#pragma once
// CLinkBarDesc: a piece of steel section that a node adds between its members.
// Its axis runs along the intersection of attach planes 1 and 2 and is centred
// where that line meets attach plane 3; its section is turned so that side
// "first index" faces plane 1 and side "second index" faces plane 2. Its children
// are the cuts (CCutDesc) that trim it and its planes (CPlaneDesc).

#include "PvJointSchema/BaseDesc.h"
#include "PvJointSchema_export.h"
#include "acrx/ac_array.h"

class CCutDesc;
class CPlaneDesc;

class PVJOINTSCHEMA_EXPORT CLinkBarDesc : public CBaseDesc {
    DECLARE_XMLCLASS(CLinkBarDesc)

public:
    CLinkBarDesc();
    CLinkBarDesc(const CString& name, const CString& showName, const CString& secSize, const CString& lenExp,
                 const CString& attachPlane1, const CString& attachPlane2, const CString& attachPlane3);
    ~CLinkBarDesc() override;

    bool RefreshMemberWithAttList() override;
    bool RefreshAttListWithMember() override;

    // Section kind codes the bar may have.
    const AcArray<int>& GetSecTypeArray() const;
    CString GetSecSize() const;
    CString GetLenExp() const;
    CString GetAttachPlane1() const;
    CString GetAttachPlane2() const;
    CString GetAttachPlane3() const;
    int GetFirstIndex() const;
    int GetSecondIndex() const;

    void SetSecSize(const CString& secSize);
    void SetLenExp(const CString& lenExp);
    void SetAttachPlane1(const CString& planeName);
    void SetAttachPlane2(const CString& planeName);
    void SetAttachPlane3(const CString& planeName);
    void SetFirstIndex(int sideIndex);
    void SetSecondIndex(int sideIndex);

    // Appends the child cuts in document order; false only when the children
    // cannot be walked.
    bool GetCutDescArray(AcArray<CCutDesc*>& cuts) const;
    // Appends the child planes in document order; true exactly when the array
    // then holds three.
    bool GetPlaneDescArray(AcArray<CPlaneDesc*>& planes) const;

private:
    AcArray<int> m_sectionKinds;
    CString m_strSecSize;
    CString m_strLenExp;
    CString m_strAttachPlane1;
    CString m_strAttachPlane2;
    CString m_strAttachPlane3;
    int m_nFirstIndex = 0;
    int m_nSecondIndex = 0;
};
