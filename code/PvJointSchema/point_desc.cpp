/*
 * Describes a point by one of six types, such as a member's end, the meeting of a line and a
 * plane, or an offset from another point along a vector. Every part is kept as text, and the type
 * tells a reader of the getters which texts matter. Reading and writing both run through the key
 * table in Layout.
 */
#include "PvJointSchema/PointDesc.h"

#include "typed_attributes.h"

IMPLEMENT_XMLCLASS(CPointDesc, CBaseDesc, "8_12", -1)

using namespace pv::jointschema;

struct CPointDesc::Layout {
    static constexpr TextAttribute<CPointDesc> kTexts[] = {
        {"memname", &CPointDesc::m_strMemberName},    {"line", &CPointDesc::m_strLineName},
        {"plane", &CPointDesc::m_strPlaneName},       {"line1", &CPointDesc::m_strLine1Name},
        {"line2", &CPointDesc::m_strLine2Name},       {"pointdesc", &CPointDesc::m_strPointDesc},
        {"oldpoint", &CPointDesc::m_strOldPointName}, {"vec", &CPointDesc::m_strVecName},
        {"rellen", &CPointDesc::m_strRelLen},
    };

    // The row position stands for the PointType enumerator named beside it, so a new type needs
    // its row at the matching place. An offset point, for example, writes oldpoint, vec and
    // rellen. The empty last row is deliberate: the node origin needs no further data, but its
    // type still needs a row.
    static const AttributesByType& WrittenByType() {
        static const AttributesByType written = {
            /* kMemberEndPoint */ {{"memname"}},
            /* kLinePlanePoint */ {{"line"}, {"plane"}},
            /* kTwoLinesPoint */ {{"line1"}, {"line2"}},
            /* kCoordinatePoint */ {{"pointdesc"}},
            /* kOffsetPoint */ {{"oldpoint"}, {"vec"}, {"rellen"}},
            /* kNodeOriginPoint */ {},
        };
        return written;
    }
};

CPointDesc::CPointDesc() = default;
CPointDesc::~CPointDesc() = default;

bool CPointDesc::RefreshMemberWithAttList() {
    CBaseDesc::RefreshMemberWithAttList();
    // The type is handed over together with the texts, since it is stored with them and later
    // selects the row used for writing.
    ReadTypedAttributes<CPointDesc>(*this, m_type, Layout::kTexts);
    return true;
}

bool CPointDesc::RefreshAttListWithMember() {
    CBaseDesc::RefreshAttListWithMember();
    WriteTypedAttributes<CPointDesc>(*this, m_type, Layout::kTexts, Layout::WrittenByType());
    return true;
}

CPointDesc::PointType CPointDesc::GetPointType() const { return m_type; }
CString CPointDesc::GetMemberName() const { return m_strMemberName; }
CString CPointDesc::GetLineName() const { return m_strLineName; }
CString CPointDesc::GetPlaneName() const { return m_strPlaneName; }
CString CPointDesc::GetLine1Name() const { return m_strLine1Name; }
CString CPointDesc::GetLine2Name() const { return m_strLine2Name; }
CString CPointDesc::GetStrPointDesc() const { return m_strPointDesc; }
CString CPointDesc::GetOldPointName() const { return m_strOldPointName; }
CString CPointDesc::GetVecName() const { return m_strVecName; }
CString CPointDesc::GetStrRelLen() const { return m_strRelLen; }
