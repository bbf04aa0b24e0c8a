#pragma once
// How many booleans the solid kernel has run in this process (unions, subtractions,
// intersections, slices, interference tests), whatever thread ran them: lets a test
// see that a body's pieces are combined in one step rather than one per piece, and a
// benchmark count what a run asks of the kernel.

#include <cstdint>

namespace acsolid {

std::uint64_t booleansRun();

// The same by the kernel's operation: a slice and an interference test are
// intersections.
struct BooleanCounts {
    std::uint64_t unions = 0;
    std::uint64_t subtractions = 0;
    std::uint64_t intersections = 0;
};
BooleanCounts booleanCounts();

}  // namespace acsolid
