#pragma once
// Angle arithmetic shared by the arc classes.

#include <cmath>
#include <numbers>

namespace acge_detail {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The angle brought into [from, from + 2pi).
inline double angleFrom(double angle, double from) {
    double turned = std::fmod(angle - from, kTwoPi);
    if (turned < 0.0) turned += kTwoPi;
    return from + turned;
}

}  // namespace acge_detail
