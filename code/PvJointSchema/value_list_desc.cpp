/*
 * Builds the list of choices a value-list element offers by filtering the element's own name/value
 * data.
 */
#include "PvJointSchema/ValueListDesc.h"

IMPLEMENT_XMLCLASS(CValueListDesc, CXMLBase, "8_11", -1)

namespace {
// Entries that describe the element rather than offer a value.
constexpr const char* kBookkeepingNames[] = {"classtype", "nodename", "nodeindex"};
constexpr char kPlaceholderValue[] = "ValueString";

bool IsBookkeeping(const CString& name) {
    for (const char* bookkeeping : kBookkeepingNames)
        if (name == bookkeeping) return true;
    return false;
}
}  // namespace

CValueListDesc::CValueListDesc() = default;
CValueListDesc::~CValueListDesc() = default;

bool CValueListDesc::GetValueList(CStringArray& values) const {
    CStringArray nameValues;
    GetDataList(nameValues);
    // Names sit at even positions with their values after them; testing i + 1 leaves out a last
    // name that has no value.
    for (INT_PTR i = 0; i + 1 < nameValues.GetSize(); i += 2) {
        const CString& value = nameValues[i + 1];
        if (!IsBookkeeping(nameValues[i]) && value != kPlaceholderValue) values.Add(value);
    }
    // True even when nothing was added; values the caller already had stay in front.
    return true;
}
