/*
 * Maps pointers to numbers in a hash table with linear probing. Find and Add both reach their slot
 * through SlotOf, whose probing ends at the key or at an empty slot; Add grows the array in time
 * to keep at least half of it empty, so there is one to find. A null key marks an empty slot and
 * so can't be stored.
 */
#include "mfc/stored_index.h"

#include <bit>

namespace mfc_detail {

std::size_t StoredIndex::SlotOf(const void* key) const {
    // Heap addresses differ in their middle bits: the multiply spreads them over the array.
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15ull;
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
    // The shift keeps the top bits of the product: 256 slots give a shift of 56 and an index from
    // 0 to 255.
    std::size_t at = static_cast<std::size_t>((bits * kSpread) >> shift_);
    const std::size_t mask = slots_.size() - 1;
    while (slots_[at].key && slots_[at].key != key) at = (at + 1) & mask;
    return at;
}

const DWORD* StoredIndex::Find(const void* key) const {
    // Before the first Add there are no slots, and SlotOf must not run on an empty array.
    if (used_ == 0) return nullptr;
    const Slot& slot = slots_[SlotOf(key)];
    return slot.key ? &slot.number : nullptr;
}

// Expects a key that isn't stored yet, as each call counts one more used slot.
void StoredIndex::Add(const void* key, DWORD number) {
    // With 256 slots, 128 keys fit and the 129th doubles the array, since 2 * 129 exceeds 256.
    if (2 * (used_ + 1) > slots_.size()) Grow();
    Slot& slot = slots_[SlotOf(key)];
    slot.key = key;
    slot.number = number;
    ++used_;
}

void StoredIndex::Grow() {
    constexpr std::size_t kFirstSlots = 256;
    std::vector<Slot> slots(slots_.empty() ? kFirstSlots : 2 * slots_.size());
    slots.swap(slots_);
    shift_ = 64 - static_cast<unsigned>(std::countr_zero(slots_.size()));
    // Positions depend on shift_ and the mask, so each key is placed anew after both have changed.
    for (const Slot& slot : slots) {
        if (slot.key) slots_[SlotOf(slot.key)] = slot;
    }
}

}  // namespace mfc_detail
