#pragma once
// Angles as the modelling commands give them to members and the command line: in degrees.

namespace pvhub {

// An angle in radians times this is the angle in degrees (180 / pi).
inline constexpr double kDegreesPerRadian = 57.29577951308232;

}  // namespace pvhub
