#pragma once
// Reading back the quantities the bill rows write with a few decimals ("-12.345"):
// the same double strtod gives, without strtod, which costs more than the rest of a
// row's reading. The digits make a whole number below 2^53 and the decimals a power of
// ten, both exact doubles, and one division rounds correctly as strtod does. Any other
// text (an exponent, more digits, blanks) goes to strtod.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "mfc/cstring.h"

namespace sheetfacts {

inline double ReadNumber(const CString& text) {
    constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr int kMostDigits = 15;  // 10^15 < 2^53: every such whole number is exact
    const std::string_view digits = text.view();
    const bool negative = !digits.empty() && digits.front() == '-';
    std::uint64_t whole = 0;
    int count = 0;
    int decimals = 0;
    bool point = false;
    for (std::size_t at = negative ? 1 : 0; at < digits.size(); ++at) {
        const char c = digits[at];
        if (c >= '0' && c <= '9') {
            if (++count > kMostDigits) return std::atof(text);
            whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
            if (point) ++decimals;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::atof(text);
        }
    }
    if (count == 0) return std::atof(text);
    const double value = static_cast<double>(whole) / kPowersOfTen[decimals];
    return negative ? -value : value;
}

}  // namespace sheetfacts
