#include "acsolid/boolean_count.h"

#include <atomic>

#include "shape.h"

namespace {
std::atomic<std::uint64_t> gBooleans{0};
}  // namespace

namespace acsolid {

std::uint64_t booleansRun() { return gBooleans.load(std::memory_order_relaxed); }

}  // namespace acsolid

namespace acsolid_detail {

void countBoolean() { gBooleans.fetch_add(1, std::memory_order_relaxed); }

}  // namespace acsolid_detail
