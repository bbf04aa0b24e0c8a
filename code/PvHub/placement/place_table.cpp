#include "place_table.h"

#include <utility>

namespace pvhub {

namespace {

constexpr std::size_t kFewestSlots = 16;

// Spreads keys over the whole table, so that runs of probes stay short.
std::uint64_t Mix(std::uint64_t h) {
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    return h ^ (h >> 31);
}

}  // namespace

std::size_t PlaceTable::Home(Key key) const {
    constexpr Key kRunMask = (Key{1} << kRunBits) - 1;
    return static_cast<std::size_t>((Mix(key >> kRunBits) << kRunBits) | (key & kRunMask)) & mask_;
}

void PlaceTable::Reserve(std::size_t pairs) {
    std::size_t slotCount = kFewestSlots;
    while (slotCount < 2 * pairs) slotCount *= 2;
    if (slotCount > slots_.size()) Rebuild(slotCount);
}

void PlaceTable::Clear() {
    slots_.clear();
    mask_ = 0;
    size_ = 0;
}

void PlaceTable::Rebuild(std::size_t slotCount) {
    std::vector<Slot> old(slotCount);
    old.swap(slots_);
    mask_ = slotCount - 1;
    for (const Slot& slot : old) {
        if (slot.key == 0) continue;
        std::size_t at = Home(slot.key);
        while (slots_[at].key != 0) at = (at + 1) & mask_;
        slots_[at] = slot;
    }
}

void PlaceTable::Add(Key key, Value value) {
    if (2 * (size_ + 1) > slots_.size()) Rebuild(slots_.empty() ? kFewestSlots : 2 * slots_.size());
    std::size_t at = Home(key);
    while (slots_[at].key != 0) at = (at + 1) & mask_;
    slots_[at] = Slot{key, value};
    ++size_;
}

bool PlaceTable::FindFirst(Key key, Value& value) const {
    if (size_ == 0) return false;
    for (std::size_t at = Home(key);; at = (at + 1) & mask_) {
        const Slot& slot = slots_[at];
        if (slot.key == 0) return false;
        if (slot.key == key) {
            value = slot.value;
            return true;
        }
    }
}

bool PlaceTable::Remove(Key key, Value value) {
    if (size_ == 0) return false;
    for (std::size_t at = Home(key);; at = (at + 1) & mask_) {
        const Slot& slot = slots_[at];
        if (slot.key == 0) return false;
        if (slot.key == key && slot.value == value) {
            EmptySlot(at);
            --size_;
            return true;
        }
    }
}

// Empties the slot and moves back each later pair of its run that could not be found
// across the gap any more (its home at or before the gap), so that no look stops short.
void PlaceTable::EmptySlot(std::size_t gap) {
    for (std::size_t at = (gap + 1) & mask_; slots_[at].key != 0; at = (at + 1) & mask_) {
        const std::size_t home = Home(slots_[at].key);
        // The pair stays when its home lies cyclically after the gap, up to where it is.
        const bool homeAfterGap = gap <= at ? (gap < home && home <= at) : (gap < home || home <= at);
        if (homeAfterGap) continue;
        slots_[gap] = slots_[at];
        gap = at;
    }
    slots_[gap] = Slot{};
}

}  // namespace pvhub
