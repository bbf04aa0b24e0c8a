/*
 * Describes a bolt group of a joint through two enum codes and a set of texts, and maps them to
 * XML attributes. Sizes and count are kept as expression texts and are not evaluated here. The two
 * refresh methods extend those of CBaseDesc and mirror each other, while the planes the bolts pass
 * through are child nodes, fetched on request.
 */
#include "PvJointSchema/BoltDesc.h"

#include "PvJointSchema/BoltPlaneDesc.h"
#include "attribute_codec.h"
#include "attribute_names.h"
#include "child_lists.h"
#include "var_item_name.h"

IMPLEMENT_XMLCLASS(CBoltDesc, CBaseDesc, "8_17", -1)

using namespace pv::jointschema;

CBoltDesc::CBoltDesc() = default;
CBoltDesc::~CBoltDesc() = default;

// The base class goes first and fills the name and shown name. A new member needs a line here and
// one in RefreshAttListWithMember, otherwise it is lost on loading or on saving.
bool CBoltDesc::RefreshMemberWithAttList() {
    CBaseDesc::RefreshMemberWithAttList();
    // The codes are stored as decimal numbers; a missing or empty attribute gives the enum value
    // 0.
    m_material = static_cast<SteelSystem::Material>(ReadIntAttribute(*this, kMaterialAttribute));
    m_boltGrade = static_cast<SteelSystem::BoltGrade>(ReadIntAttribute(*this, kBoltGradeAttribute));
    GetAttText(kDiamAttribute, m_strDiamExp);
    GetAttText(kLenAttribute, m_strLenExp);
    GetAttText(kDianBanLenAttribute, m_strDianBanLenExp);
    GetAttText(kDianBanWidthAttribute, m_strDianBanWidthExp);
    GetAttText(kDianBanThickAttribute, m_strDianBanThickExp);
    GetAttText(kFatherNameAttribute, m_strFatherName);
    GetAttText(kPointAttribute, m_strPointName);
    GetAttText(kPlaneAttribute, m_strPlaneName);
    GetAttText(kNumAttribute, m_strNumExp);
    return true;
}

bool CBoltDesc::RefreshAttListWithMember() {
    CBaseDesc::RefreshAttListWithMember();
    // The enum's number is what gets stored, so renumbering its values would change the meaning of
    // existing data.
    WriteIntAttribute(*this, kMaterialAttribute, m_material);
    WriteIntAttribute(*this, kBoltGradeAttribute, m_boltGrade);
    SetAttText(kDiamAttribute, m_strDiamExp);
    SetAttText(kLenAttribute, m_strLenExp);
    SetAttText(kDianBanLenAttribute, m_strDianBanLenExp);
    SetAttText(kDianBanWidthAttribute, m_strDianBanWidthExp);
    SetAttText(kDianBanThickAttribute, m_strDianBanThickExp);
    SetAttText(kFatherNameAttribute, m_strFatherName);
    SetAttText(kPointAttribute, m_strPointName);
    SetAttText(kPlaneAttribute, m_strPlaneName);
    SetAttText(kNumAttribute, m_strNumExp);
    return true;
}

// The text getters below return copies, so changing a result does not change the descriptor.
SteelSystem::Material CBoltDesc::GetMaterial() const { return m_material; }
SteelSystem::BoltGrade CBoltDesc::GetBoltGrade() const { return m_boltGrade; }
CString CBoltDesc::GetDiamExp() const { return m_strDiamExp; }
CString CBoltDesc::GetLenExp() const { return m_strLenExp; }
CString CBoltDesc::GetNumExp() const { return m_strNumExp; }
CString CBoltDesc::GetDianBanLenExp() const { return m_strDianBanLenExp; }
CString CBoltDesc::GetDianBanWidthExp() const { return m_strDianBanWidthExp; }
CString CBoltDesc::GetDianBanThickExp() const { return m_strDianBanThickExp; }
CString CBoltDesc::GetFatherName() const { return m_strFatherName; }
CString CBoltDesc::GetPointName() const { return m_strPointName; }
CString CBoltDesc::GetPlaneName() const { return m_strPlaneName; }

// The setters take any text unchecked and change only the member; the attribute keeps its old
// value until RefreshAttListWithMember runs.
void CBoltDesc::SetMaterial(SteelSystem::Material material) { m_material = material; }
void CBoltDesc::SetBoltGrade(SteelSystem::BoltGrade boltGrade) { m_boltGrade = boltGrade; }
void CBoltDesc::SetDiamExp(const CString& diamExp) { m_strDiamExp = diamExp; }
void CBoltDesc::SetLenExp(const CString& lenExp) { m_strLenExp = lenExp; }
void CBoltDesc::SetNumExp(const CString& numExp) { m_strNumExp = numExp; }
void CBoltDesc::SetDianBanLenExp(const CString& lenExp) { m_strDianBanLenExp = lenExp; }
void CBoltDesc::SetDianBanWidthExp(const CString& widthExp) { m_strDianBanWidthExp = widthExp; }
void CBoltDesc::SetDianBanThickExp(const CString& thickExp) { m_strDianBanThickExp = thickExp; }
void CBoltDesc::SetFatherName(const CString& fatherName) { m_strFatherName = fatherName; }
void CBoltDesc::SetPointName(const CString& pointName) { m_strPointName = pointName; }
void CBoltDesc::SetPlaneName(const CString& planeName) { m_strPlaneName = planeName; }

// Succeeds only with at least kMinBoltPlaneCount planes. With a single plane the result is false,
// yet that plane stays in the array, so callers must look at the result and not just at whether
// the array is empty.
bool CBoltDesc::GetBoltPlaneDescArray(AcArray<CBoltPlaneDesc*>& boltPlanes) const {
    return AppendChildrenOfKind(*this, boltPlanes) && boltPlanes.length() >= kMinBoltPlaneCount;
}

// The name is built from the current member texts, so it changes with the setters. Length,
// diameter and count are all of the same type, so the compiler would not notice if their order
// were mixed up.
CString CBoltDesc::GetVarItemName() const {
    return VarItemNameFromExpressions(m_strLenExp, m_strDiamExp, m_strNumExp, kAnchorDiamMarker);
}
