// The texts a calculation writes numbers and handles in.
#include "QuantityRun/NumberText.h"

#include <cmath>
#include <cstdint>

#include "acdb/handle.h"

namespace {

// Beyond this many tenths a double no longer holds every tenth; such values keep
// their own value and whole-number text.
constexpr double kLargestTenths = 9.0e15;
// What a tenth is rounded up by: a value a hair below a half rounds up.
constexpr double kRoundingNudge = 0.00001;
// How far (in tenths) a value must stay from the half where its rounding changes.
constexpr double kClearOfStep = 0.001;

}  // namespace

CString FormatOneDecimal(double& value) {
    double tenths = value * 10 + kRoundingNudge;
    if (!std::isfinite(tenths) || std::fabs(tenths) > kLargestTenths) {
        CString text;
        text.Format("%.0f", value);
        return text;
    }
    auto n = static_cast<std::int64_t>(std::floor(tenths));
    if (tenths - static_cast<double>(n) >= 0.5) ++n;
    value = static_cast<double>(n) / 10;

    // Written from the last digit back into a buffer of its own: every row of a run gives
    // a length or two, and the text is then made in one piece.
    std::uint64_t magnitude = n < 0 ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
    char buffer[24];
    char* at = buffer + sizeof buffer;
    *--at = '\0';
    if (magnitude % 10 != 0) {
        *--at = static_cast<char>('0' + magnitude % 10);
        *--at = '.';
    }
    magnitude /= 10;
    do {
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (n < 0) *--at = '-';
    return CString(at);
}

bool RoundsClearOfTenthStep(double value) {
    const double tenths = value * 10 + kRoundingNudge;
    if (!std::isfinite(tenths) || std::fabs(tenths) > kLargestTenths) return false;
    const double fraction = tenths - std::floor(tenths);
    // Across a whole tenth the rounding gives the same value (just below rounds up to it).
    return std::fabs(fraction - 0.5) > kClearOfStep;
}

CString HandleToText(const AcDbObjectId& id) {
    char buffer[17] = {};
    id.handle().getIntoAsciiBuffer(buffer, sizeof buffer);
    return CString(buffer);
}
