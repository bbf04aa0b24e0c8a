#include "var_item_name.h"

namespace pv::jointschema {

namespace {

// The length in bytes of the UTF-8 character the text starts with.
int LeadCharacterLength(const CString& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    int length = 1;
    if (lead >= 0xF0)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    return length < text.GetLength() ? length : text.GetLength();
}

CString ItemNameWithout(CString expression, const char* marker) {
    expression.Replace(marker, "");
    // Drop a whole character: cutting one byte off a multi-byte character would
    // leave a broken text.
    if (expression.GetLength() >= 2) expression.Delete(0, LeadCharacterLength(expression));
    return expression;
}

}  // namespace

CString VarItemNameFromExpressions(const CString& lenExp, const CString& diamExp, const CString& numExp,
                                   const char* diamMarker) {
    if (lenExp.Find(kLenMarker) >= 0) return ItemNameWithout(lenExp, kLenMarker);
    if (diamExp.Find(diamMarker) >= 0) return ItemNameWithout(diamExp, diamMarker);
    if (numExp.Find(kNumMarker) >= 0) return ItemNameWithout(numExp, kNumMarker);
    return CString();
}

}  // namespace pv::jointschema
