/*
 * Describes a distance between two points or two planes, named by text. One table ties attribute
 * keys to members, and a second lists which keys are written for each distance type; the shared
 * typed-attribute helpers do the copying from these tables.
 */
#include "PvJointSchema/DistDesc.h"

#include "typed_attributes.h"

IMPLEMENT_XMLCLASS(CDistDesc, CBaseDesc, "8_15", -1)

using namespace pv::jointschema;

struct CDistDesc::Layout {
    static constexpr TextAttribute<CDistDesc> kTexts[] = {
        {"point1", &CDistDesc::m_strPoint1Name},
        {"point2", &CDistDesc::m_strPoint2Name},
        {"plane1", &CDistDesc::m_strPlane1Name},
        {"plane2", &CDistDesc::m_strPlane2Name},
    };

    // The rows carry no key of their own, so their position must follow the order of the DistType
    // enumerators named beside them. A plane-to-plane distance lists plane1 and plane2, so its
    // point names are not listed for writing.
    static const AttributesByType& WrittenByType() {
        static const std::vector<WrittenAttribute> twoPoints = {{"point1"}, {"point2"}};
        static const AttributesByType written = {
            /* kSpaceDist */ twoPoints,
            /* kPlanDist */ twoPoints,
            /* kHeightDist */ twoPoints,
            /* kPlaneToPlaneDist */ {{"plane1"}, {"plane2"}},
        };
        return written;
    }
};

CDistDesc::CDistDesc() = default;
CDistDesc::~CDistDesc() = default;

bool CDistDesc::RefreshMemberWithAttList() {
    CBaseDesc::RefreshMemberWithAttList();
    // Reading is given the text table but not the per-type rows, which serve writing alone.
    ReadTypedAttributes<CDistDesc>(*this, m_type, Layout::kTexts);
    return true;
}

bool CDistDesc::RefreshAttListWithMember() {
    CBaseDesc::RefreshAttListWithMember();
    WriteTypedAttributes<CDistDesc>(*this, m_type, Layout::kTexts, Layout::WrittenByType());
    return true;
}

CDistDesc::DistType CDistDesc::GetDistType() const { return m_type; }
CString CDistDesc::GetPoint1Name() const { return m_strPoint1Name; }
CString CDistDesc::GetPoint2Name() const { return m_strPoint2Name; }
CString CDistDesc::GetPlane1Name() const { return m_strPlane1Name; }
CString CDistDesc::GetPlane2Name() const { return m_strPlane2Name; }
