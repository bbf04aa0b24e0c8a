/*
 * Tallies booleans by kind in atomics: countBoolean adds one to its kind's slot, and the readers
 * load the slots, from whichever thread, without a data race.
 */
#include "acsolid/boolean_count.h"

#include <array>
#include <atomic>

#include "shape.h"

namespace {
// By acsolid_detail::Boolean.
std::array<std::atomic<std::uint64_t>, 3> gBooleans{};

std::uint64_t countOf(acsolid_detail::Boolean operation) {
    return gBooleans[static_cast<std::size_t>(operation)].load(std::memory_order_relaxed);
}
}  // namespace

namespace acsolid {

std::uint64_t booleansRun() {
    // The three counts load one after another, so a sum taken during counting may match no single
    // moment.
    const BooleanCounts counts = booleanCounts();
    return counts.unions + counts.subtractions + counts.intersections;
}

BooleanCounts booleanCounts() {
    using acsolid_detail::Boolean;
    return {countOf(Boolean::kUnite), countOf(Boolean::kSubtract), countOf(Boolean::kCommon)};
}

}  // namespace acsolid

namespace acsolid_detail {

void countBoolean(Boolean operation) {
    gBooleans[static_cast<std::size_t>(operation)].fetch_add(1, std::memory_order_relaxed);
}

}  // namespace acsolid_detail
