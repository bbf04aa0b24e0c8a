#pragma once
// CNodeMemberDesc: one member that a node type connects: which member kinds and
// section kinds may take the place, whether the node attaches to the member's end
// ("linkplanes" "0") or to sides of its section (the side numbers), the rotation
// angles allowed at an end, and the section description shown to the user. Its
// children are the cuts (CCutDesc) that trim the member.

#include "PvJointSchema/BaseDesc.h"
#include "PvJointSchema_export.h"
#include "acrx/ac_array.h"

class CCutDesc;

class PVJOINTSCHEMA_EXPORT CNodeMemberDesc : public CBaseDesc {
    DECLARE_XMLCLASS(CNodeMemberDesc)

public:
    CNodeMemberDesc();
    // A member descriptor made in code is directly used.
    CNodeMemberDesc(const CString& name, const CString& showName, const CString& linkPlanes,
                    const CString& rotateAngles);
    // Copies carry the link planes and rotation angles only: a copy has no name,
    // no lists, no cuts; assignment keeps everything else of the target.
    CNodeMemberDesc(const CNodeMemberDesc& other);
    CNodeMemberDesc& operator=(const CNodeMemberDesc& other);
    ~CNodeMemberDesc() override;

    bool RefreshMemberWithAttList() override;
    bool RefreshAttListWithMember() override;

    // Member kind codes (300 column, 303 brace, ...) and section kind codes.
    const AcArray<int>& GetKindArray() const;
    const AcArray<int>& GetSecTypeArray() const;
    CString GetStrLinkPlanes() const;
    CString GetRotateAngles() const;
    CString GetLinkTo() const;
    CString GetSectDesc() const;
    bool IsDirectUsed() const;

    // End connection exactly when the link planes text is "0".
    bool IsEndConnect() const;
    bool IsSectSideConnect() const;
    // For a side connection, appends the side numbers and returns true; false for
    // an end connection. The array is not emptied first.
    bool GetAllowConnectSides(AcArray<int>& sides) const;
    // For an end connection, appends the rotation angles and returns true; false
    // for a side connection. The array is not emptied first.
    bool GetAllowRotateAngles(AcArray<double>& angles) const;
    // Appends the child cuts in document order; false only when the children
    // cannot be walked.
    bool GetCutDescArray(AcArray<CCutDesc*>& cuts) const;

private:
    AcArray<int> m_kinds;
    AcArray<int> m_sectionKinds;
    CString m_strLinkPlanes;
    CString m_strRotateAngles;
    CString m_strLinkTo;
    bool m_bDirectUsed = true;
    CString m_strSectDesc;
};
