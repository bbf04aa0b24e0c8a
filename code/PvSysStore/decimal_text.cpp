#include "decimal_text.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace pv::sysstore {

int DecimalValue(const CString& text) {
    // strtoll, not atoi: a number too long for an int must not be undefined.
    const long long value = std::strtoll(text, nullptr, 10);
    constexpr long long kMin = std::numeric_limits<std::int32_t>::min();
    constexpr long long kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<int>(value < kMin ? kMin : value > kMax ? kMax : value);
}

int DecimalAttribute(const CXMLBase& node, const char* name) {
    CString text;
    node.GetAttText(name, text);
    return DecimalValue(text);
}

}  // namespace pv::sysstore
