#include "ado/variant.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

_com_error Mismatch(const char* what) { return _com_error(DISP_E_TYPEMISMATCH, std::string("type mismatch: ") + what); }

// A whole text as a number, blanks around it allowed; nothing else converts.
double NumberOfText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars accepts a minus sign but no leading plus, so "+5" needs it removed.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double number = 0;
    // from_chars ignores the locale and stops at the first character it cannot use: "1e3" gives
    // 1000, while "1,5" stops at the comma and is refused by the end check.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw Mismatch("the text is not a number");
    return number;
}

// Rounds before checking the range: 2.5 gives 2, 3.5 gives 4, and 2147483647.5 becomes 2147483648
// and overflows. The negated test also refuses NaN, for which both comparisons are false.
std::int32_t ToInt32(double number) {
    const double rounded = std::nearbyint(number);  // the default rounding: half to even
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max()))
        throw _com_error(DISP_E_OVERFLOW, "the number does not fit in 4 bytes");
    return static_cast<std::int32_t>(rounded);
}

}  // namespace

_variant_t _variant_t::Null() {
    _variant_t value;
    value.value_ = NullValue{};
    return value;
}

// Converts nothing: a variant holding no string answers the static empty one, which keeps the
// returned reference valid.
const std::string& _variant_t::Text() const {
    static const std::string none;
    const std::string* text = std::get_if<std::string>(&value_);
    return text ? *text : none;
}

// The entries must stand in the order of value_'s alternatives, since the index selects them
// directly.
VARENUM _variant_t::Type() const {
    static constexpr VARENUM kTypes[] = {VT_EMPTY, VT_NULL, VT_I4, VT_I8, VT_R8, VT_BOOL, VT_BSTR};
    return kTypes[value_.index()];
}

CString _variant_t::ToText() const {
    switch (Type()) {
        case VT_EMPTY: return CString();
        case VT_NULL: throw Mismatch("a null has no text");
        case VT_I4: return CString(std::to_string(std::get<std::int32_t>(value_)));
        case VT_I8: return CString(std::to_string(std::get<std::int64_t>(value_)));
        case VT_R8: {
            char digits[32];
            // Writes the shortest digits that read back as the same double, at most 24 characters.
            // No terminator is added, so result.ptr marks the end.
            const auto result = std::to_chars(digits, digits + sizeof digits, std::get<double>(value_));
            return CString(std::string(digits, result.ptr));
        }
        case VT_BOOL: return std::get<bool>(value_) ? "True" : "False";
        default: return CString(std::get<std::string>(value_));
    }
}

double _variant_t::ToDouble() const {
    switch (Type()) {
        case VT_EMPTY: return 0;
        case VT_NULL: throw Mismatch("a null is no number");
        case VT_I4: return std::get<std::int32_t>(value_);
        case VT_I8: return static_cast<double>(std::get<std::int64_t>(value_));
        case VT_R8: return std::get<double>(value_);
        // True is -1, as in Automation's VARIANT_TRUE, so ToLong and ToInt64 give -1 as well.
        case VT_BOOL: return std::get<bool>(value_) ? -1 : 0;
        default: return NumberOfText(std::get<std::string>(value_));
    }
}

std::int64_t _variant_t::ToInt64() const {
    // Integers skip the double, which is exact only up to 2^53: 9007199254740993 would come back
    // as 9007199254740992.
    if (Type() == VT_I8) return std::get<std::int64_t>(value_);
    if (Type() == VT_I4) return std::get<std::int32_t>(value_);
    const double rounded = std::nearbyint(ToDouble());
    // The bound lies a little inside the 64-bit limit of about 9.223e18, which keeps the cast
    // below defined.
    if (!(rounded >= -9.2e18 && rounded <= 9.2e18))
        throw _com_error(DISP_E_OVERFLOW, "the number does not fit in 8 bytes");
    return static_cast<std::int64_t>(rounded);
}

std::int32_t _variant_t::ToLong() const {
    if (Type() == VT_I4) return std::get<std::int32_t>(value_);
    return ToInt32(ToDouble());
}
