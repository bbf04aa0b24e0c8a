/*
 * Holds one bolt group's description: its father and side index, material, grade, type and the
 * texts for diameter, length and number. RefreshMemberWithAttList copies the attribute list into
 * the members and RefreshAttListWithMember copies them back, while the setters touch the members
 * alone. A setter's change therefore reaches the attribute list when the second of these runs, and
 * running the first before that reads the old values over it. The bolt planes are child nodes,
 * collected on request, not members.
 */
#include "PvJointSchema/BoltGroupDesc.h"

#include "PvJointSchema/BoltPlaneDesc.h"
#include "attribute_codec.h"
#include "attribute_names.h"
#include "child_lists.h"
#include "var_item_name.h"

IMPLEMENT_XMLCLASS(CBoltGroupDesc, CBaseDesc, "8_5", -1)

using namespace pv::jointschema;

CBoltGroupDesc::CBoltGroupDesc() = default;

// Seven of the ten arguments are plain texts, so the compiler cannot notice two of them swapped;
// diameter comes before length here. The prior flag has no argument and keeps its initial value
// until SetPriorFlag or a refresh sets it.
CBoltGroupDesc::CBoltGroupDesc(const CString& name, const CString& showName, const CString& fatherName,
                               const CString& fatherSideIndex, SteelSystem::Material material,
                               SteelSystem::BoltGrade boltGrade, SteelSystem::BoltType boltType, const CString& diamExp,
                               const CString& lenExp, const CString& numExp)
    : CBaseDesc(name, showName),
      m_strFatherName(fatherName),
      m_strFatherSideIndex(fatherSideIndex),
      m_material(material),
      m_boltGrade(boltGrade),
      m_boltType(boltType),
      m_strDiamExp(diamExp),
      m_strLenExp(lenExp),
      m_strNumExp(numExp) {}

CBoltGroupDesc::~CBoltGroupDesc() = default;

bool CBoltGroupDesc::RefreshMemberWithAttList() {
    CBaseDesc::RefreshMemberWithAttList();
    // The cast turns the stored integer into the enum without checking that it matches an
    // enumerator, so code that switches on these three values must allow for others.
    m_material = static_cast<SteelSystem::Material>(ReadIntAttribute(*this, kMaterialAttribute));
    m_boltGrade = static_cast<SteelSystem::BoltGrade>(ReadIntAttribute(*this, kBoltGradeAttribute));
    m_boltType = static_cast<SteelSystem::BoltType>(ReadIntAttribute(*this, kBoltTypeAttribute));
    GetAttText(kDiamAttribute, m_strDiamExp);
    GetAttText(kLenAttribute, m_strLenExp);
    GetAttText(kNumAttribute, m_strNumExp);
    GetAttText(kFatherNameAttribute, m_strFatherName);
    GetAttText(kFatherIndexAttribute, m_strFatherSideIndex);
    GetAttText(kPriorFlagAttribute, m_strPriorFlag);
    return true;
}

// Writes the same nine keys that RefreshMemberWithAttList reads. A new member needs a line in both
// methods, or its value is lost between saving and loading.
bool CBoltGroupDesc::RefreshAttListWithMember() {
    CBaseDesc::RefreshAttListWithMember();
    WriteIntAttribute(*this, kMaterialAttribute, m_material);
    WriteIntAttribute(*this, kBoltGradeAttribute, m_boltGrade);
    WriteIntAttribute(*this, kBoltTypeAttribute, m_boltType);
    SetAttText(kDiamAttribute, m_strDiamExp);
    SetAttText(kLenAttribute, m_strLenExp);
    SetAttText(kNumAttribute, m_strNumExp);
    SetAttText(kFatherNameAttribute, m_strFatherName);
    SetAttText(kFatherIndexAttribute, m_strFatherSideIndex);
    SetAttText(kPriorFlagAttribute, m_strPriorFlag);
    return true;
}

CString CBoltGroupDesc::GetFatherName() const { return m_strFatherName; }
CString CBoltGroupDesc::GetFatherSideIndex() const { return m_strFatherSideIndex; }
CString CBoltGroupDesc::GetPriorFlag() const { return m_strPriorFlag; }
SteelSystem::Material CBoltGroupDesc::GetMaterial() const { return m_material; }
SteelSystem::BoltGrade CBoltGroupDesc::GetBoltGrade() const { return m_boltGrade; }
SteelSystem::BoltType CBoltGroupDesc::GetBoltType() const { return m_boltType; }
CString CBoltGroupDesc::GetDiamExp() const { return m_strDiamExp; }
CString CBoltGroupDesc::GetLenExp() const { return m_strLenExp; }
CString CBoltGroupDesc::GetNumExp() const { return m_strNumExp; }

void CBoltGroupDesc::SetFatherName(const CString& fatherName) { m_strFatherName = fatherName; }
void CBoltGroupDesc::SetFatherSideIndex(const CString& fatherSideIndex) { m_strFatherSideIndex = fatherSideIndex; }
void CBoltGroupDesc::SetPriorFlag(const CString& priorFlag) { m_strPriorFlag = priorFlag; }
void CBoltGroupDesc::SetMaterial(SteelSystem::Material material) { m_material = material; }
void CBoltGroupDesc::SetBoltGrade(SteelSystem::BoltGrade boltGrade) { m_boltGrade = boltGrade; }
void CBoltGroupDesc::SetBoltType(SteelSystem::BoltType boltType) { m_boltType = boltType; }
void CBoltGroupDesc::SetDiamExp(const CString& diamExp) { m_strDiamExp = diamExp; }
void CBoltGroupDesc::SetLenExp(const CString& lenExp) { m_strLenExp = lenExp; }
void CBoltGroupDesc::SetNumExp(const CString& numExp) { m_strNumExp = numExp; }

// Start with an empty array: the planes are appended, and the minimum is tested against the whole
// length, earlier entries included. On false the array may still hold the planes that were found.
bool CBoltGroupDesc::GetBoltPlaneDescArray(AcArray<CBoltPlaneDesc*>& boltPlanes) const {
    return AppendChildrenOfKind(*this, boltPlanes) && boltPlanes.length() >= kMinBoltPlaneCount;
}

// Length goes before diameter here, the reverse of the constructor's order.
CString CBoltGroupDesc::GetVarItemName() const {
    return VarItemNameFromExpressions(m_strLenExp, m_strDiamExp, m_strNumExp, kBoltDiamMarker);
}
