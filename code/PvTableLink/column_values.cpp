/*
 * Converts numbers to column texts and back; the reading functions stop at the first character
 * that does not belong to the number.
 */
#include "column_values.h"

#include <cstdlib>
#include <limits>

#include "ado/variant.h"

namespace pv::tablelink {

CString NumberText(LONG value) {
    CString text;
    text.Format("%d", value);
    return text;
}

CString RealText(double value) { return _variant_t(value).ToText(); }

LONG LeadingInteger(const CString& text) {
    // Read as long long so that "3000000000" arrives whole and is then limited to 2147483647.
    const long long value = std::strtoll(text.GetString(), nullptr, 10);
    if (value < std::numeric_limits<LONG>::min()) return std::numeric_limits<LONG>::min();
    if (value > std::numeric_limits<LONG>::max()) return std::numeric_limits<LONG>::max();
    return static_cast<LONG>(value);
}

double LeadingReal(const CString& text) { return std::strtod(text.GetString(), nullptr); }

}  // namespace pv::tablelink
