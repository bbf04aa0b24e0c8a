#pragma once
// Values kept by handle number in one open-addressed array: a look-up reads one or two
// neighbouring slots, adding one allocates nothing, and growing moves no node of a
// linked table through a heap of millions of objects. Handles are drawn in sequence and
// a tree is read and filed in about that order: a run of neighbouring numbers keeps
// neighbouring slots, so filing a large tree walks the array instead of missing the
// cache at every key, and a multiply spreads the runs over the array, so a dense range of
// handles wider than the array does not pile up in one place.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace pic_handle_index {

// Free(value) tells a free slot's value; a value left free is not kept.
template <class Value, bool (*Free)(const Value&)>
class NumberSlots {
public:
    std::size_t Size() const { return used_; }

    Value* Find(std::uint64_t number) {
        if (used_ == 0) return nullptr;
        Slot& slot = slots_[SlotOf(number)];
        return Free(slot.value) ? nullptr : &slot.value;
    }
    const Value* Find(std::uint64_t number) const { return const_cast<NumberSlots*>(this)->Find(number); }

    // Starts reading the slot where number's look-up begins, for a look-up soon after.
    void Prefetch(std::uint64_t number) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[Home(number)]);
    }

    // The value of number, free when it was missing: the caller fills it at once.
    Value& FindOrAdd(std::uint64_t number) {
        Reserve(1);
        Slot& slot = slots_[SlotOf(number)];
        if (Free(slot.value)) {
            slot.number = number;
            ++used_;
        }
        return slot.value;
    }

    // Room for count more numbers without growing: the array stays at most half used.
    void Reserve(std::size_t count) {
        std::size_t size = slots_.empty() ? kFirstSlots : slots_.size();
        while (2 * (used_ + count) > size) size *= 2;
        if (size != slots_.size()) PlaceIn(size);
    }

    // Frees number's slot when drop(value) answers true (it may empty the value first).
    template <class Drop>
    void EraseIf(std::uint64_t number, Drop drop) {
        if (used_ == 0) return;
        const std::size_t at = SlotOf(number);
        if (!Free(slots_[at].value) && drop(slots_[at].value)) FreeSlot(at);
    }

    // Keeps the values keep(value) answers true for (it may change them first) and frees
    // the others' slots.
    template <class Keep>
    void Retain(Keep keep) {
        // A value keeps its place in the array only while none before it is freed: the
        // kept ones are placed again.
        std::vector<Slot> slots(slots_.size());
        slots.swap(slots_);
        used_ = 0;
        for (Slot& slot : slots) {
            if (Free(slot.value) || !keep(slot.value)) continue;
            slots_[SlotOf(slot.number)] = std::move(slot);
            ++used_;
        }
    }

    // Frees every slot, keeping the room for what comes next.
    void Clear() {
        for (Slot& slot : slots_) slot = Slot{};
        used_ = 0;
    }
    // Frees every slot and gives the room back.
    void Release() {
        std::vector<Slot>().swap(slots_);
        used_ = 0;
        shift_ = 64;
    }
    void Swap(NumberSlots& other) noexcept {
        slots_.swap(other.slots_);
        std::swap(used_, other.used_);
        std::swap(shift_, other.shift_);
    }

private:
    static constexpr std::size_t kFirstSlots = 64;
    struct Slot {
        std::uint64_t number = 0;
        Value value{};
    };

    std::size_t Home(std::uint64_t number) const {
        constexpr unsigned kRunBits = 4;
        constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15ull;
        if (shift_ >= 64) return 0;
        const std::uint64_t run = ((number >> kRunBits) * kSpread) >> (shift_ + kRunBits);
        return static_cast<std::size_t>(run << kRunBits | (number & ((1u << kRunBits) - 1)));
    }
    std::size_t Mask() const { return slots_.size() - 1; }
    // The slot of number, or the free one where it would go.
    std::size_t SlotOf(std::uint64_t number) const {
        std::size_t at = Home(number);
        while (!Free(slots_[at].value) && slots_[at].number != number) at = (at + 1) & Mask();
        return at;
    }
    // The values placed again in an array of size slots.
    void PlaceIn(std::size_t size) {
        std::vector<Slot> slots(size);
        slots.swap(slots_);
        shift_ = 64 - static_cast<unsigned>(std::countr_zero(size));
        for (Slot& slot : slots) {
            if (!Free(slot.value)) slots_[SlotOf(slot.number)] = std::move(slot);
        }
    }
    // The slots after a freed one that would no longer be found past the gap move back
    // into it, so a look-up still stops at the first free slot.
    void FreeSlot(std::size_t at) {
        --used_;
        std::size_t gap = at;
        for (std::size_t next = (gap + 1) & Mask(); !Free(slots_[next].value); next = (next + 1) & Mask()) {
            const std::size_t home = Home(slots_[next].number);
            // Whether home lies cyclically in (gap, next]: the slot is found without the gap.
            const bool reachable = gap < next ? (home > gap && home <= next) : (home > gap || home <= next);
            if (reachable) continue;
            slots_[gap] = std::move(slots_[next]);
            gap = next;
        }
        slots_[gap] = Slot{};
    }

    std::vector<Slot> slots_;  // a power of two of them, or none
    std::size_t used_ = 0;
    unsigned shift_ = 64;
};

}  // namespace pic_handle_index
