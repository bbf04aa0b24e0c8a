#pragma once
// Pairs of 64-bit numbers (a key and its values, several values a key) kept in one array
// by open addressing with linear probing. A look for a key reads mostly one line of the
// processor's caches where a node-based table reads a bucket and then a node, and filing
// allocates nothing until the table grows. A key is never 0: 0 marks an empty slot.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pvhub {

class PlaceTable {
public:
    using Key = std::uint64_t;
    using Value = std::uint64_t;

    // Keys that differ only in their lowest kRunBits bits (consecutive handles, cubes side
    // by side) have neighbouring homes: filed one after the other, they mostly find their
    // slots in a line of the caches the one before brought in.
    static constexpr int kRunBits = 3;

    // Room for that many pairs without growing.
    void Reserve(std::size_t pairs);
    void Clear();
    std::size_t Size() const { return size_; }

    void Add(Key key, Value value);
    // Removes one pair (key, value); false when the table does not hold it.
    bool Remove(Key key, Value value);
    // The value of a key filed once (the first found, for a key of several).
    bool FindFirst(Key key, Value& value) const;

    // Calls fn(value) for every value of key.
    template <class Fn>
    void ForEach(Key key, Fn&& fn) const {
        if (size_ == 0) return;
        for (std::size_t at = Home(key);; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            if (slot.key == 0) return;
            if (slot.key == key) fn(slot.value);
        }
    }

private:
    struct Slot {
        Key key = 0;
        Value value = 0;
    };

    std::size_t Home(Key key) const;
    void Rebuild(std::size_t slotCount);
    void EmptySlot(std::size_t at);

    std::vector<Slot> slots_;  // a power of two of them, at most half full; none while empty
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
};

}  // namespace pvhub
