/*
 * Describes a member of a node and how it may be connected. The link planes text decides the kind
 * of connection: the exact text "0" means an end connection, and other texts list the allowed
 * sides. The two GetAllow methods each serve one kind and refuse the other, so callers can try
 * them or ask IsEndConnect first.
 */
#include "PvJointSchema/NodeMemberDesc.h"

#include "PvJointSchema/CutDesc.h"
#include "PvJointSchema/NodeGlobal.h"
#include "attribute_codec.h"
#include "attribute_names.h"
#include "child_lists.h"

IMPLEMENT_XMLCLASS(CNodeMemberDesc, CBaseDesc, "8_4", -1)

using namespace pv::jointschema;

namespace {
constexpr char kEndConnection[] = "0";
// Only a cleared flag is stored; a missing attribute reads as directly used.
constexpr char kNotDirectUsed[] = "0";
}  // namespace

CNodeMemberDesc::CNodeMemberDesc() = default;

CNodeMemberDesc::CNodeMemberDesc(const CString& name, const CString& showName, const CString& linkPlanes,
                                 const CString& rotateAngles)
    : CBaseDesc(name, showName), m_strLinkPlanes(linkPlanes), m_strRotateAngles(rotateAngles) {}

// Takes over the link planes and rotate angles only. The base part is default constructed, so the
// name and show name of `other` are not copied, nor are the kinds, link target, section
// description and direct-use flag.
CNodeMemberDesc::CNodeMemberDesc(const CNodeMemberDesc& other)
    : CBaseDesc(), m_strLinkPlanes(other.m_strLinkPlanes), m_strRotateAngles(other.m_strRotateAngles) {}

// Changes the same two texts as the copy constructor and leaves everything else in the target as
// it was, its name included.
CNodeMemberDesc& CNodeMemberDesc::operator=(const CNodeMemberDesc& other) {
    m_strLinkPlanes = other.m_strLinkPlanes;
    m_strRotateAngles = other.m_strRotateAngles;
    return *this;
}

CNodeMemberDesc::~CNodeMemberDesc() = default;

bool CNodeMemberDesc::RefreshMemberWithAttList() {
    CBaseDesc::RefreshMemberWithAttList();
    ReadIntListAttribute(*this, kKindAttribute, m_kinds);
    ReadIntListAttribute(*this, kSecTypeAttribute, m_sectionKinds);
    GetAttText(kLinkPlanesAttribute, m_strLinkPlanes);
    GetAttText(kRotateAnglesAttribute, m_strRotateAngles);
    GetAttText(kLinkToAttribute, m_strLinkTo);
    CString directUsed;
    GetAttText(kDirectUsedAttribute, directUsed);
    // Only the exact text "0" clears the flag; "1" or an empty text sets it.
    m_bDirectUsed = directUsed != kNotDirectUsed;
    GetAttText(kSectDescAttribute, m_strSectDesc);
    return true;
}

bool CNodeMemberDesc::RefreshAttListWithMember() {
    CBaseDesc::RefreshAttListWithMember();
    WriteIntListAttribute(*this, kKindAttribute, m_kinds);
    WriteIntListAttribute(*this, kSecTypeAttribute, m_sectionKinds);
    SetAttText(kLinkPlanesAttribute, m_strLinkPlanes);
    SetAttText(kRotateAnglesAttribute, m_strRotateAngles);
    SetAttText(kLinkToAttribute, m_strLinkTo);
    // The flag and the section description are written only when they differ from the default,
    // which keeps ordinary members free of both attributes.
    if (!m_bDirectUsed) SetAttText(kDirectUsedAttribute, kNotDirectUsed);
    if (!m_strSectDesc.IsEmpty()) SetAttText(kSectDescAttribute, m_strSectDesc);
    return true;
}

const AcArray<int>& CNodeMemberDesc::GetKindArray() const { return m_kinds; }
const AcArray<int>& CNodeMemberDesc::GetSecTypeArray() const { return m_sectionKinds; }
CString CNodeMemberDesc::GetStrLinkPlanes() const { return m_strLinkPlanes; }
CString CNodeMemberDesc::GetRotateAngles() const { return m_strRotateAngles; }
CString CNodeMemberDesc::GetLinkTo() const { return m_strLinkTo; }
CString CNodeMemberDesc::GetSectDesc() const { return m_strSectDesc; }
bool CNodeMemberDesc::IsDirectUsed() const { return m_bDirectUsed; }

// Compares the whole text, so "0,1" is a side connection that includes side 0, and an empty text
// is a side connection too.
bool CNodeMemberDesc::IsEndConnect() const { return m_strLinkPlanes == kEndConnection; }
bool CNodeMemberDesc::IsSectSideConnect() const { return !IsEndConnect(); }

// Appends the sides, so "1,3" adds 1 and 3. False means an end connection with `sides` untouched;
// true with nothing added means that the link planes text is empty.
bool CNodeMemberDesc::GetAllowConnectSides(AcArray<int>& sides) const {
    if (IsEndConnect()) return false;
    return CNodeGlobal::SplitStringToIntArray(m_strLinkPlanes, sides);
}

// Angles apply to end connections alone; "0,90" adds 0.0 and 90.0. For a side connection the
// stored angles are ignored and false is returned.
bool CNodeMemberDesc::GetAllowRotateAngles(AcArray<double>& angles) const {
    if (!IsEndConnect()) return false;
    return CNodeGlobal::SplitStringToDoubleArray(m_strRotateAngles, angles);
}

bool CNodeMemberDesc::GetCutDescArray(AcArray<CCutDesc*>& cuts) const { return AppendChildrenOfKind(*this, cuts); }
