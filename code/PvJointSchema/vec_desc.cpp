/*
 * Stores a vector definition through the shared typed-attribute templates, driven by two tables:
 * one ties attribute names to members, the other lists what each vector type writes. Reading fills
 * the members from the first table whatever the type, while writing picks from it by the names in
 * the type's row. The accessors only return what was last read.
 */
#include "PvJointSchema/VecDesc.h"

#include "typed_attributes.h"

IMPLEMENT_XMLCLASS(CVecDesc, CBaseDesc, "8_14", -1)

using namespace pv::jointschema;

// Nested in the class so that the table can take pointers to its members whatever their access.
struct CVecDesc::Layout {
    // Writing finds entries here by name, so a name used in a row below but absent here is skipped
    // silently. The order here does not affect the order written.
    static constexpr TextAttribute<CVecDesc> kTexts[] = {
        {"line", &CVecDesc::m_strLineName},
        {"vecdesc", &CVecDesc::m_strVecDesc},
        {"vec1", &CVecDesc::m_strVec1Name},
        {"vec2", &CVecDesc::m_strVec2Name},
        {"oldvec", &CVecDesc::m_strOldVecName},
        {"norm", &CVecDesc::m_strNormVecName},
        {"rotangle", &CVecDesc::m_strRotateAngle},
        {"parellelplane", &CVecDesc::m_strParallelPlaneName},  // spelled so in stored files
        {"memname", &CVecDesc::m_strMemberName},
        {"perpplane", &CVecDesc::m_strPerpPlaneName},
        {"dotproductvec", &CVecDesc::m_strDotProductVecName},
    };

    // A row's position is the type's stored number, so a row inserted or moved would change what
    // existing types write. Type 3 writes "oldvec", "norm" and "rotangle"; type 8, past the last
    // row, writes no texts. No row sets onlyWhenSet, so empty texts are written too.
    static const AttributesByType& WrittenByType() {
        static const AttributesByType written = {
            /* kLineDirectionVec */ {{"line"}},
            /* kCoordinateVec */ {{"vecdesc"}},
            /* kCrossProductVec */ {{"vec1"}, {"vec2"}},
            /* kRotatedVec */ {{"oldvec"}, {"norm"}, {"rotangle"}},
            /* kHorizontalInPlaneVec */ {{"parellelplane"}, {"memname"}},
            /* kPlaneNormalVec */ {{"perpplane"}},
            /* kOrientedVec */ {{"oldvec"}, {"dotproductvec"}},
            /* kMemberDirectionVec */ {{"memname"}},
        };
        return written;
    }
};

CVecDesc::CVecDesc() = default;
CVecDesc::~CVecDesc() = default;

bool CVecDesc::RefreshMemberWithAttList() {
    CBaseDesc::RefreshMemberWithAttList();
    // The class is named explicitly because an array does not deduce to the span parameter.
    ReadTypedAttributes<CVecDesc>(*this, m_type, Layout::kTexts);
    return true;
}

bool CVecDesc::RefreshAttListWithMember() {
    CBaseDesc::RefreshAttListWithMember();
    // Texts that belong to other types stay in their members but are not written here.
    WriteTypedAttributes<CVecDesc>(*this, m_type, Layout::kTexts, Layout::WrittenByType());
    return true;
}

CVecDesc::VecType CVecDesc::GetVecType() const { return m_type; }
CString CVecDesc::GetLineName() const { return m_strLineName; }
CString CVecDesc::GetStrVecDesc() const { return m_strVecDesc; }
CString CVecDesc::GetVec1Name() const { return m_strVec1Name; }
CString CVecDesc::GetVec2Name() const { return m_strVec2Name; }
CString CVecDesc::GetOldVecName() const { return m_strOldVecName; }
CString CVecDesc::GetNormVecName() const { return m_strNormVecName; }
CString CVecDesc::GetStrRotateAngle() const { return m_strRotateAngle; }
CString CVecDesc::GetParallelPlaneName() const { return m_strParallelPlaneName; }
CString CVecDesc::GetMemberName() const { return m_strMemberName; }
CString CVecDesc::GetPerpPlaneName() const { return m_strPerpPlaneName; }
CString CVecDesc::GetDotProductVecName() const { return m_strDotProductVecName; }
