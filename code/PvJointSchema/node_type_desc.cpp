/*
 * Represents one node type and serves as the entry point to the descriptors stored beneath it. Its
 * own data is a single type number, from which the whole type is derived. Members, plates, bolts,
 * planes and the other parts are child nodes: the array getters collect those of one class, and
 * the Find methods pick one by name. No list is cached, so each call walks the children again and
 * sees the tree as it is then.
 */
#include "PvJointSchema/NodeTypeDesc.h"

#include "PvJointSchema/BoltDesc.h"
#include "PvJointSchema/BoltGroupDesc.h"
#include "PvJointSchema/DistDesc.h"
#include "PvJointSchema/LineDesc.h"
#include "PvJointSchema/LinkBarDesc.h"
#include "PvJointSchema/NodeMemberDesc.h"
#include "PvJointSchema/PlaneDesc.h"
#include "PvJointSchema/PlateDesc.h"
#include "PvJointSchema/PointDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "PvJointSchema/VecDesc.h"
#include "attribute_codec.h"
#include "attribute_names.h"
#include "child_lists.h"

IMPLEMENT_XMLCLASS(CNodeTypeDesc, CBaseDesc, "8_6", -1)

using namespace pv::jointschema;

namespace {
constexpr int kWholeTypeDivisor = 10000;
constexpr int kLastWholeType = 4;
constexpr int kDefaultWholeType = 1;
}  // namespace

CNodeTypeDesc::CNodeTypeDesc() = default;

CNodeTypeDesc::CNodeTypeDesc(const CString& name, const CString& showName, LinkSmallType nodeType)
    : CBaseDesc(name, showName), m_nodeType(nodeType) {}

// Copies the type number alone; the base part, with its names, starts from its default.
CNodeTypeDesc::CNodeTypeDesc(const CNodeTypeDesc& other) : CBaseDesc(), m_nodeType(other.m_nodeType) {}

// The target keeps its own name and show name; only the type number changes.
CNodeTypeDesc& CNodeTypeDesc::operator=(const CNodeTypeDesc& other) {
    m_nodeType = other.m_nodeType;
    return *this;
}

CNodeTypeDesc::~CNodeTypeDesc() = default;

bool CNodeTypeDesc::RefreshMemberWithAttList() {
    CBaseDesc::RefreshMemberWithAttList();
    m_nodeType = static_cast<LinkSmallType>(pv::jointschema::ReadIntAttribute(*this, kNodeTypeAttribute));
    return true;
}

bool CNodeTypeDesc::RefreshAttListWithMember() {
    CBaseDesc::RefreshAttListWithMember();
    pv::jointschema::WriteIntAttribute(*this, kNodeTypeAttribute, m_nodeType);
    return true;
}

LinkSmallType CNodeTypeDesc::GetNodeType() const { return m_nodeType; }

// The whole type is the number of ten-thousands in the node type. 30012 gives 3, while 9999 gives
// 0 and 50000 gives 5, both outside 1 to 4, so they fall back to 1. Negative numbers fall back in
// the same way.
LinkWholeType CNodeTypeDesc::GetLinkWholeType() const {
    const int wholeType = m_nodeType / kWholeTypeDivisor;  // truncates toward zero
    return static_cast<LinkWholeType>(wholeType >= 1 && wholeType <= kLastWholeType ? wholeType : kDefaultWholeType);
}

LinkBigType CNodeTypeDesc::GetLinkBigType() const { return kLinkBigTypeNode; }

// The element type of the array selects which children are collected, here and in the getters down
// to GetDistDescArray. They all append, so a reused array keeps its old entries, and a node type
// without such children still gives true. The pointers belong to the tree and must not be deleted
// by the caller.
bool CNodeTypeDesc::GetMemberDescArray(AcArray<CNodeMemberDesc*>& members) const {
    return AppendChildrenOfKind(*this, members);
}
bool CNodeTypeDesc::GetPlateDescArray(AcArray<CPlateDesc*>& plates) const {
    return AppendChildrenOfKind(*this, plates);
}
bool CNodeTypeDesc::GetBoltGroupDescArray(AcArray<CBoltGroupDesc*>& boltGroups) const {
    return AppendChildrenOfKind(*this, boltGroups);
}
bool CNodeTypeDesc::GetBoltDescArray(AcArray<CBoltDesc*>& bolts) const { return AppendChildrenOfKind(*this, bolts); }
bool CNodeTypeDesc::GetLinkBarDescArray(AcArray<CLinkBarDesc*>& linkBars) const {
    return AppendChildrenOfKind(*this, linkBars);
}
bool CNodeTypeDesc::GetVarItemDescArray(AcArray<CVarItemDesc*>& varItems) const {
    return AppendChildrenOfKind(*this, varItems);
}
bool CNodeTypeDesc::GetPointDescArray(AcArray<CPointDesc*>& points) const {
    return AppendChildrenOfKind(*this, points);
}
bool CNodeTypeDesc::GetLineDescArray(AcArray<CLineDesc*>& lines) const { return AppendChildrenOfKind(*this, lines); }
bool CNodeTypeDesc::GetPlaneDescArray(AcArray<CPlaneDesc*>& planes) const {
    return AppendChildrenOfKind(*this, planes);
}
bool CNodeTypeDesc::GetVecDescArray(AcArray<CVecDesc*>& vectors) const { return AppendChildrenOfKind(*this, vectors); }
bool CNodeTypeDesc::GetDistDescArray(AcArray<CDistDesc*>& distances) const {
    return AppendChildrenOfKind(*this, distances);
}

// Null means no child of this class has the name, so check the result before use. If two members
// share a name, the first is returned and the second cannot be reached this way; the plate and
// link bar searches behave alike.
CNodeMemberDesc* CNodeTypeDesc::FindMemberByName(const CString& name) const {
    return FindChildByName<CNodeMemberDesc>(*this, name);
}
CPlateDesc* CNodeTypeDesc::FindPlateByName(const CString& name) const {
    return FindChildByName<CPlateDesc>(*this, name);
}
CLinkBarDesc* CNodeTypeDesc::FindLinkBarByName(const CString& name) const {
    return FindChildByName<CLinkBarDesc>(*this, name);
}
