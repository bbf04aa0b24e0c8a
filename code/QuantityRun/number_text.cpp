#include "QuantityRun/NumberText.h"

#include <cmath>
#include <cstdint>
#include <string>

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

    const std::uint64_t magnitude = n < 0 ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
    std::string text = n < 0 ? "-" : "";
    text += std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) text += "." + std::to_string(magnitude % 10);
    return CString(text.c_str());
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
