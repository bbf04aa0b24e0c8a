#pragma once
// How many booleans the solid kernel has run in this process (unions, subtractions,
// intersections, slices, interference tests), whatever thread ran them: lets a test
// see that a body's pieces are combined in one step rather than one per piece.

#include <cstdint>

namespace acsolid {

std::uint64_t booleansRun();

}  // namespace acsolid
