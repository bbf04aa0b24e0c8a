#include "text_numbers.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether text starts as the numbers the program writes do: a digit, or a decimal
// point before one, after an optional minus. Both readers take the same longest
// number from such a text, and round it alike (correctly); only a text of another
// form (blanks or a plus first, a hexadecimal number, a word such as "inf") is left to
// the C library, whose slow path every row's half dozen numbers would otherwise take.
// The program keeps the "C" locale, whose decimal point both readers use.
bool StartsPlain(std::string_view text, bool fraction) {
    std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    if (at < text.size() && fraction && text[at] == '.') ++at;
    if (at >= text.size() || !IsDigit(text[at])) return false;
    const bool hexadecimal = text[at] == '0' && at + 1 < text.size() && (text[at + 1] == 'x' || text[at + 1] == 'X');
    return !hexadecimal;
}

// The powers of ten a double holds exactly.
constexpr double kExactTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLongestExactTen = 22;
constexpr std::uint64_t kLargestExactWhole = std::uint64_t{1} << 53;

// The value of a text that is nothing but [-]digits[.digits] whose digits, the point
// left out, make a whole number a double holds exactly, with at most 22 of them after
// the point: that number divided by the power of ten (both exact) is the one correctly
// rounded value, as the general readers find it. The numbers the calculation writes
// (a few digits, one to three after the point) are all of this form; false for any
// other text. A weight or an area written with all its 17 digits is longer than 16
// characters and goes straight to the general reader, without a scan that would end there.
bool ReadShortDecimal(std::string_view text, double& value) {
    constexpr std::size_t kLongestText = 16;
    if (text.size() > kLongestText) return false;
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at != end && *at == '-';
    if (negative) ++at;
    const char* const first = at;
    const char* point = nullptr;
    std::uint64_t whole = 0;  // at most 16 digits: no wrap
    for (; at != end; ++at) {
        const auto digit = static_cast<unsigned>(*at - '0');
        if (digit < 10) {
            whole = whole * 10 + digit;
        } else if (*at == '.' && !point) {
            point = at;
        } else {
            return false;
        }
    }
    const auto digits = (end - first) - (point ? 1 : 0);
    const auto afterPoint = point ? end - point - 1 : 0;
    if (digits == 0 || whole > kLargestExactWhole || afterPoint > kLongestExactTen) return false;
    const double magnitude = static_cast<double>(whole) / kExactTens[afterPoint];
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

double TextToDouble(const CString& text) {
    const std::string_view view = text.view();
    if (double value = 0; ReadShortDecimal(view, value)) return value;
    if (StartsPlain(view, true)) {
        double value = 0;
        // Out of range: the C library's infinity or tiny value, as atof gives.
        if (std::from_chars(view.data(), view.data() + view.size(), value).ec == std::errc()) return value;
    }
    return std::atof(text);
}

int TextToInt(const CString& text) {
    const std::string_view view = text.view();
    if (StartsPlain(view, false)) {
        long value = 0;
        if (std::from_chars(view.data(), view.data() + view.size(), value).ec == std::errc()) {
            return static_cast<int>(value);
        }
    }
    return std::atoi(text);
}
