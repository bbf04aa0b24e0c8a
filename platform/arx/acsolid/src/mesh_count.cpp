// The count of face triangulations run for drawing (acsolid::meshesRun).

#include "acsolid/mesh_count.h"

#include <atomic>

#include "shape.h"

namespace {
std::atomic<std::uint64_t> gMeshes{0};
}  // namespace

namespace acsolid {

std::uint64_t meshesRun() { return gMeshes.load(std::memory_order_relaxed); }

}  // namespace acsolid

namespace acsolid_detail {

void countMesh() { gMeshes.fetch_add(1, std::memory_order_relaxed); }

}  // namespace acsolid_detail
