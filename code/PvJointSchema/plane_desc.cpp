/*
 * Describes a plane by one of six types: three that refer to a side of a member, one by point and
 * normal, one offset from another plane and one reversed from another plane. References to other
 * items are kept as names and the offset as text, without being resolved here. The type chooses
 * which of the texts are written, through the tables in Layout.
 */
#include "PvJointSchema/PlaneDesc.h"

#include "typed_attributes.h"

IMPLEMENT_XMLCLASS(CPlaneDesc, CBaseDesc, "8_1", -1)

using namespace pv::jointschema;

struct CPlaneDesc::Layout {
    static constexpr TextAttribute<CPlaneDesc> kTexts[] = {
        {"memname", &CPlaneDesc::m_strMemberName},    {"strdesc", &CPlaneDesc::m_strPlaneDesc},
        {"point", &CPlaneDesc::m_strPointName},       {"norm", &CPlaneDesc::m_strNormalName},
        {"relplane", &CPlaneDesc::m_strRelPlaneName}, {"rellen", &CPlaneDesc::m_strRelativeLen},
        {"refmem", &CPlaneDesc::m_strRefMemName},
    };

    // Rows are found by position, so they must keep the order of the PlaneType enumerators named
    // beside them. The three side types share one list, which has to be declared before the table
    // that copies it. An offset plane writes rellen and relplane, a reversed one relplane alone.
    static const AttributesByType& WrittenByType() {
        // A side plane names its reference member only when it has one.
        static const std::vector<WrittenAttribute> memberSide = {{"memname"}, {"strdesc"}, {"refmem", true}};
        static const AttributesByType written = {
            /* kMemberSidePlane */ memberSide,
            /* kFlaggedSidePlane */ memberSide,
            /* kStoredSidePlane */ memberSide,
            /* kPointNormalPlane */ {{"point"}, {"norm"}},
            /* kOffsetPlane */ {{"rellen"}, {"relplane"}},
            /* kReversedPlane */ {{"relplane"}},
        };
        return written;
    }
};

CPlaneDesc::CPlaneDesc() = default;
CPlaneDesc::~CPlaneDesc() = default;

bool CPlaneDesc::RefreshMemberWithAttList() {
    CBaseDesc::RefreshMemberWithAttList();
    ReadTypedAttributes<CPlaneDesc>(*this, m_type, Layout::kTexts);
    return true;
}

bool CPlaneDesc::RefreshAttListWithMember() {
    CBaseDesc::RefreshAttListWithMember();
    // The texts outside the row for m_type stay in the members but are not listed for writing.
    WriteTypedAttributes<CPlaneDesc>(*this, m_type, Layout::kTexts, Layout::WrittenByType());
    return true;
}

CPlaneDesc::PlaneType CPlaneDesc::GetPlaneType() const { return m_type; }
CString CPlaneDesc::GetMemberName() const { return m_strMemberName; }
CString CPlaneDesc::GetStrPlaneDesc() const { return m_strPlaneDesc; }
CString CPlaneDesc::GetPointName() const { return m_strPointName; }
CString CPlaneDesc::GetNormalName() const { return m_strNormalName; }
CString CPlaneDesc::GetRelPlaneName() const { return m_strRelPlaneName; }
CString CPlaneDesc::GetStrRelativeLen() const { return m_strRelativeLen; }
CString CPlaneDesc::GetRefMemName() const { return m_strRefMemName; }
