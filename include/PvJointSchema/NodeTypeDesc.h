#pragma once
// CNodeTypeDesc: a connection-node type, the root of its descriptor tree. Its
// children, in document order, are the connected members, plates, bolt groups,
// single bolts, link bars, variable items and the named points, lines, planes,
// vectors and distances the parts are placed from. The node type owns them; the
// lists and lookups below hand out borrowed pointers that stay valid while the
// tree is unchanged.

#include <cstdint>

#include "PvJointSchema/BaseDesc.h"
#include "PvJointSchema_export.h"
#include "acrx/ac_array.h"

class CBoltDesc;
class CBoltGroupDesc;
class CDistDesc;
class CLineDesc;
class CLinkBarDesc;
class CNodeMemberDesc;
class CPlaneDesc;
class CPlateDesc;
class CPointDesc;
class CVarItemDesc;
class CVecDesc;

// The node type code ("nodetype"); its ten-thousands give the whole type.
enum LinkSmallType : std::int32_t {};
// Code / 10000 when that is 1 to 4, else 1.
enum LinkWholeType : std::int32_t {};
// The same for every node type.
enum LinkBigType : std::int32_t { kLinkBigTypeNode = 101 };

class PVJOINTSCHEMA_EXPORT CNodeTypeDesc : public CBaseDesc {
    DECLARE_XMLCLASS(CNodeTypeDesc)

public:
    CNodeTypeDesc();
    CNodeTypeDesc(const CString& name, const CString& showName, LinkSmallType nodeType);
    // Copies carry the code only: a copy has no name and no children, and
    // assignment keeps the target's name and children.
    CNodeTypeDesc(const CNodeTypeDesc& other);
    CNodeTypeDesc& operator=(const CNodeTypeDesc& other);
    ~CNodeTypeDesc() override;

    bool RefreshMemberWithAttList() override;
    bool RefreshAttListWithMember() override;

    LinkSmallType GetNodeType() const;
    LinkWholeType GetLinkWholeType() const;
    LinkBigType GetLinkBigType() const;

    // Each appends the children of its kind (run-time class kind-of test), in
    // document order, without emptying the array first. False only when the
    // children cannot be walked.
    bool GetMemberDescArray(AcArray<CNodeMemberDesc*>& members) const;
    bool GetPlateDescArray(AcArray<CPlateDesc*>& plates) const;
    bool GetBoltGroupDescArray(AcArray<CBoltGroupDesc*>& boltGroups) const;
    bool GetBoltDescArray(AcArray<CBoltDesc*>& bolts) const;
    bool GetLinkBarDescArray(AcArray<CLinkBarDesc*>& linkBars) const;
    bool GetVarItemDescArray(AcArray<CVarItemDesc*>& varItems) const;
    bool GetPointDescArray(AcArray<CPointDesc*>& points) const;
    bool GetLineDescArray(AcArray<CLineDesc*>& lines) const;
    bool GetPlaneDescArray(AcArray<CPlaneDesc*>& planes) const;
    bool GetVecDescArray(AcArray<CVecDesc*>& vectors) const;
    bool GetDistDescArray(AcArray<CDistDesc*>& distances) const;

    // The first child of the kind, in document order, whose name equals `name`
    // byte for byte; null when none does.
    CNodeMemberDesc* FindMemberByName(const CString& name) const;
    CPlateDesc* FindPlateByName(const CString& name) const;
    CLinkBarDesc* FindLinkBarByName(const CString& name) const;

private:
    LinkSmallType m_nodeType = LinkSmallType{0};
};
