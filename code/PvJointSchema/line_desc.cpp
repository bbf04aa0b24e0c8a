/*
 * Describes a line in one of four ways: by a member, two planes, a point and a vector, or two
 * points. The parts are held as names, not as geometry, and the getters return them unresolved.
 * Both refresh methods work from the tables in Layout, so a new kind of line is mostly a change to
 * those tables.
 */
#include "PvJointSchema/LineDesc.h"

#include "typed_attributes.h"

IMPLEMENT_XMLCLASS(CLineDesc, CBaseDesc, "8_13", -1)

using namespace pv::jointschema;

// Being nested in CLineDesc, this struct may name its private members, which a table outside the
// class could not.
struct CLineDesc::Layout {
    static constexpr TextAttribute<CLineDesc> kTexts[] = {
        {"memname", &CLineDesc::m_strMemberName}, {"plane1", &CLineDesc::m_strPlane1Name},
        {"plane2", &CLineDesc::m_strPlane2Name},  {"point", &CLineDesc::m_strPointName},
        {"vec", &CLineDesc::m_strVecName},        {"point1", &CLineDesc::m_strPoint1Name},
        {"point2", &CLineDesc::m_strPoint2Name},
    };

    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Row order must match the LineType enumerators: a line of type kPointVectorLine takes
    // the third row, point and vec.
    static const AttributesByType& WrittenByType() {
        static const AttributesByType written = {
            /* kMemberAxisLine */ {{"memname"}},
            /* kTwoPlanesLine */ {{"plane1"}, {"plane2"}},
            /* kPointVectorLine */ {{"point"}, {"vec"}},
            /* kTwoPointsLine */ {{"point1"}, {"point2"}},
        };
        return written;
    }
};

CLineDesc::CLineDesc() = default;
CLineDesc::~CLineDesc() = default;

bool CLineDesc::RefreshMemberWithAttList() {
    CBaseDesc::RefreshMemberWithAttList();
    ReadTypedAttributes<CLineDesc>(*this, m_type, Layout::kTexts);
    return true;
}

bool CLineDesc::RefreshAttListWithMember() {
    CBaseDesc::RefreshAttListWithMember();
    WriteTypedAttributes<CLineDesc>(*this, m_type, Layout::kTexts, Layout::WrittenByType());
    return true;
}

CLineDesc::LineType CLineDesc::GetLineType() const { return m_type; }
CString CLineDesc::GetMemberName() const { return m_strMemberName; }
CString CLineDesc::GetPlane1Name() const { return m_strPlane1Name; }
CString CLineDesc::GetPlane2Name() const { return m_strPlane2Name; }
CString CLineDesc::GetPointName() const { return m_strPointName; }
CString CLineDesc::GetVecName() const { return m_strVecName; }
CString CLineDesc::GetPoint1Name() const { return m_strPoint1Name; }
CString CLineDesc::GetPoint2Name() const { return m_strPoint2Name; }
