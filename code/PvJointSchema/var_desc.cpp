/*
 * Carries a variable's shown value, real value, kind and format letter between stored attributes
 * and members, and takes its selectable values from a child value list. Refreshing the members
 * fills gaps with defaults, so a later write can store attributes that were absent when read.
 */
#include "PvJointSchema/VarDesc.h"

#include <cstdlib>

#include "PvJointSchema/ValueListDesc.h"
#include "attribute_codec.h"
#include "attribute_names.h"
#include "child_lists.h"

IMPLEMENT_XMLCLASS(CVarDesc, CBaseDesc, "8_10", -1)

using namespace pv::jointschema;

namespace {
constexpr char kGeneralFormat = 'g';
}  // namespace

CVarDesc::CVarDesc() = default;
CVarDesc::~CVarDesc() = default;

bool CVarDesc::RefreshMemberWithAttList() {
    CBaseDesc::RefreshMemberWithAttList();
    // A missing attribute leaves the member as it was, so on a repeated refresh the fallback below
    // acts on empty members, not on missing attributes.
    GetAttText(kShowValueAttribute, m_strShowValue);
    GetAttText(kValueAttribute, m_strRealValue);
    // Either value stands in for the other when it alone is stored.
    if (m_strRealValue.IsEmpty()) m_strRealValue = m_strShowValue;
    // With only a shown value of "20" stored, the line above has already made the real value "20";
    // with neither stored, both stay empty.
    if (m_strShowValue.IsEmpty()) m_strShowValue = m_strRealValue;
    CString kind;
    GetAttText(kTypeAttribute, kind);
    // Text that does not start with a number becomes 0 through atoi; kNoKind is kept for an absent
    // or empty type.
    m_nType = kind.IsEmpty() ? kNoKind : std::atoi(kind);
    CString format;
    GetAttText(kFormatTypeAttribute, format);
    // Only the first character counts: "f2" is held, and later written, as "f".
    m_chFormatType = format.IsEmpty() ? kGeneralFormat : format[0];
    return true;
}

bool CVarDesc::RefreshAttListWithMember() {
    CBaseDesc::RefreshAttListWithMember();
    SetAttText(kShowValueAttribute, m_strShowValue);
    SetAttText(kValueAttribute, m_strRealValue);
    if (m_nType != kNoKind) pv::jointschema::WriteIntAttribute(*this, kTypeAttribute, m_nType);
    SetAttText(kFormatTypeAttribute, CString(m_chFormatType));
    return true;
}

CString CVarDesc::GetShowValue() const { return m_strShowValue; }
CString CVarDesc::GetRealValue() const { return m_strRealValue; }
void CVarDesc::SetShowValue(const CString& showValue) { m_strShowValue = showValue; }
void CVarDesc::SetRealValue(const CString& realValue) { m_strRealValue = realValue; }
int CVarDesc::GetType() const { return m_nType; }
void CVarDesc::SetType(int kind) { m_nType = kind; }
char CVarDesc::GetFormatType() const { return m_chFormatType; }
void CVarDesc::SetFormatType(char formatType) { m_chFormatType = formatType; }

bool CVarDesc::GetValueList(CStringArray& values) const {
    // Without a list child the result is false and `values` is untouched; a list that offers
    // nothing still gives true.
    const CValueListDesc* valueList = pv::jointschema::FirstChildOfKind<CValueListDesc>(*this);
    return valueList && valueList->GetValueList(values);
}
