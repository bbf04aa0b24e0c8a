#include "mfc/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace pv::mfc {

namespace {

constexpr double kPowersOfTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr std::uint64_t kIntegerPowersOfTen[] = {1,      10,      100,      1000,      10000,
                                                 100000, 1000000, 10000000, 100000000, 1000000000};

// The value scaled by 10^decimals and rounded to a whole number, when one product of
// doubles tells that number for certain: below 10^12 the product is off by less than
// 2^-13, so only a fraction within 10^-3 of one half could round either way.
bool ScaledWhole(double magnitude, int decimals, std::uint64_t& whole) {
    if (decimals < 0 || decimals > 9) return false;
    const double scaled = magnitude * kPowersOfTen[decimals];
    if (!(scaled < 1e12)) return false;  // also NaN
    const double below = std::floor(scaled);
    const double fraction = scaled - below;
    if (std::fabs(fraction - 0.5) < 1e-3) return false;
    whole = static_cast<std::uint64_t>(below) + (fraction > 0.5 ? 1 : 0);
    return true;
}

}  // namespace

CString FixedText(double value, int decimals) {
    char buffer[64];
    std::uint64_t whole = 0;
    if (ScaledWhole(std::fabs(value), decimals, whole)) {
        // Most quantities: whole and decimal digits of one integer, the sign as printf
        // writes it (also "-0.000").
        const std::uint64_t unit = kIntegerPowersOfTen[decimals];
        char* at = buffer;
        if (std::signbit(value)) *at++ = '-';
        at = std::to_chars(at, buffer + sizeof buffer, whole / unit).ptr;
        if (decimals > 0) {
            *at++ = '.';
            std::uint64_t rest = whole % unit;
            for (int digit = decimals; digit-- > 0; rest /= 10) at[digit] = static_cast<char>('0' + rest % 10);
            at += decimals;
        }
        return CString(std::string_view(buffer, static_cast<std::size_t>(at - buffer)));
    }
    // Enough for any double to 17 decimals but the largest magnitudes, which take
    // the general path.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error == std::errc()) return CString(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
    CString text;
    text.Format("%.*f", decimals, value);
    return text;
}

CString IntegerText(long long value) {
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return CString(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

}  // namespace pv::mfc
