/*
 * Describes a link bar by its section, length text, three attach plane names and two side indexes,
 * and gives access to its cuts and planes. The scalar data lives in members that the two refresh
 * methods exchange with the attribute list; cuts and planes are child nodes, looked up afresh on
 * each call. The attach plane names are separate from the plane children, and nothing here checks
 * that they agree.
 */
#include "PvJointSchema/LinkBarDesc.h"

#include "PvJointSchema/CutDesc.h"
#include "PvJointSchema/PlaneDesc.h"
#include "attribute_codec.h"
#include "attribute_names.h"
#include "child_lists.h"

IMPLEMENT_XMLCLASS(CLinkBarDesc, CBaseDesc, "8_7", -1)

using namespace pv::jointschema;

namespace {
// The bar's axis and centre come from three planes.
constexpr int kAttachPlaneCount = 3;
}  // namespace

CLinkBarDesc::CLinkBarDesc() = default;

// The section kinds and the two side indexes are not arguments and keep their initial values. The
// indexes have setters, but the section kinds are filled only by RefreshMemberWithAttList.
CLinkBarDesc::CLinkBarDesc(const CString& name, const CString& showName, const CString& secSize, const CString& lenExp,
                           const CString& attachPlane1, const CString& attachPlane2, const CString& attachPlane3)
    : CBaseDesc(name, showName),
      m_strSecSize(secSize),
      m_strLenExp(lenExp),
      m_strAttachPlane1(attachPlane1),
      m_strAttachPlane2(attachPlane2),
      m_strAttachPlane3(attachPlane3) {}

CLinkBarDesc::~CLinkBarDesc() = default;

bool CLinkBarDesc::RefreshMemberWithAttList() {
    CBaseDesc::RefreshMemberWithAttList();
    ReadIntListAttribute(*this, kSecTypeAttribute, m_sectionKinds);
    GetAttText(kSectAttribute, m_strSecSize);
    GetAttText(kLenAttribute, m_strLenExp);
    GetAttText(kAttach1Attribute, m_strAttachPlane1);
    GetAttText(kAttach2Attribute, m_strAttachPlane2);
    GetAttText(kAttach3Attribute, m_strAttachPlane3);
    m_nFirstIndex = ReadIntAttribute(*this, kFirstIndexAttribute);
    m_nSecondIndex = ReadIntAttribute(*this, kSecondIndexAttribute);
    return true;
}

// Keys and members must stay paired exactly as in RefreshMemberWithAttList; the three attach
// planes are all texts, so a crossed pair would compile and silently swap planes.
bool CLinkBarDesc::RefreshAttListWithMember() {
    CBaseDesc::RefreshAttListWithMember();
    WriteIntListAttribute(*this, kSecTypeAttribute, m_sectionKinds);
    SetAttText(kSectAttribute, m_strSecSize);
    SetAttText(kLenAttribute, m_strLenExp);
    SetAttText(kAttach1Attribute, m_strAttachPlane1);
    SetAttText(kAttach2Attribute, m_strAttachPlane2);
    SetAttText(kAttach3Attribute, m_strAttachPlane3);
    WriteIntAttribute(*this, kFirstIndexAttribute, m_nFirstIndex);
    WriteIntAttribute(*this, kSecondIndexAttribute, m_nSecondIndex);
    return true;
}

// Returns a reference to the member itself, so it is valid only as long as this object and shows
// the new kinds after a refresh. Copy the array to keep the old ones.
const AcArray<int>& CLinkBarDesc::GetSecTypeArray() const { return m_sectionKinds; }
CString CLinkBarDesc::GetSecSize() const { return m_strSecSize; }
CString CLinkBarDesc::GetLenExp() const { return m_strLenExp; }
CString CLinkBarDesc::GetAttachPlane1() const { return m_strAttachPlane1; }
CString CLinkBarDesc::GetAttachPlane2() const { return m_strAttachPlane2; }
CString CLinkBarDesc::GetAttachPlane3() const { return m_strAttachPlane3; }
int CLinkBarDesc::GetFirstIndex() const { return m_nFirstIndex; }
int CLinkBarDesc::GetSecondIndex() const { return m_nSecondIndex; }

void CLinkBarDesc::SetSecSize(const CString& secSize) { m_strSecSize = secSize; }
void CLinkBarDesc::SetLenExp(const CString& lenExp) { m_strLenExp = lenExp; }
void CLinkBarDesc::SetAttachPlane1(const CString& planeName) { m_strAttachPlane1 = planeName; }
void CLinkBarDesc::SetAttachPlane2(const CString& planeName) { m_strAttachPlane2 = planeName; }
void CLinkBarDesc::SetAttachPlane3(const CString& planeName) { m_strAttachPlane3 = planeName; }
void CLinkBarDesc::SetFirstIndex(int sideIndex) { m_nFirstIndex = sideIndex; }
void CLinkBarDesc::SetSecondIndex(int sideIndex) { m_nSecondIndex = sideIndex; }

// True with nothing appended is a normal answer: it means the bar has no cuts.
bool CLinkBarDesc::GetCutDescArray(AcArray<CCutDesc*>& cuts) const { return AppendChildrenOfKind(*this, cuts); }

// Needs an empty array on entry, because the exact count covers the whole array. With one plane
// already in it, three plane children make the length 4 and the result false, although all three
// were appended.
bool CLinkBarDesc::GetPlaneDescArray(AcArray<CPlaneDesc*>& planes) const {
    return AppendChildrenOfKind(*this, planes) && planes.length() == kAttachPlaneCount;
}
