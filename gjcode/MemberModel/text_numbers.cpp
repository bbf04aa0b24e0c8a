#include "text_numbers.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iterator>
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

// A text of at most 16 characters that is a plain decimal as a whole ("-12.345", "0.5",
// "7."): its value when the digits, leading zeros aside, make a whole number of at most
// 2^53 and at most 22 of them follow the point. That number and the power of ten are then
// exact doubles, and one division rounds their quotient correctly, as both readers round
// the decimal. The lengths and sizes the calculation hands over are of this form; a weight
// or an area written with all its 17 digits is longer and is read as before, without a
// scan that would end in the library anyway.
bool ShortDecimal(std::string_view text, double& value) {
    constexpr std::size_t kLongest = 16;
    if (text.size() > kLongest) return false;
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::uint64_t kExactLimit = std::uint64_t{1} << 53;
    const bool negative = !text.empty() && text[0] == '-';
    std::uint64_t digits = 0;
    std::size_t fractionDigits = 0;
    bool point = false, anyDigit = false;
    for (std::size_t at = negative ? 1 : 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!IsDigit(c)) return false;
        anyDigit = true;
        digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
        if (digits > kExactLimit) return false;  // checked at every digit: no overflow
        if (point && ++fractionDigits >= std::size(kPowersOfTen)) return false;
    }
    if (!anyDigit) return false;
    const double magnitude = static_cast<double>(digits) / kPowersOfTen[fractionDigits];
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

double TextToDouble(const CString& text) {
    const std::string_view view = text.view();
    if (double value = 0; ShortDecimal(view, value)) return value;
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
