// The numbers an archive has given the classes and objects it stored, by address.
// One flat array with open addressing: an archive of a large tree stores hundreds of
// thousands of objects, and a node per object made the map's own upkeep grow faster
// than the tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "win32/types.h"

namespace mfc_detail {

class StoredIndex {
public:
    // The number stored for key, or nullptr.
    const DWORD* Find(const void* key) const;
    // Numbers key; the key must not be numbered yet.
    void Add(const void* key, DWORD number);
    bool Contains(const void* key) const { return Find(key) != nullptr; }

private:
    struct Slot {
        const void* key = nullptr;  // nullptr: free (a null pointer is never numbered)
        DWORD number = 0;
    };

    std::size_t SlotOf(const void* key) const;
    void Grow();

    std::vector<Slot> slots_;  // a power of two of them, at most half used
    std::size_t used_ = 0;
    unsigned shift_ = 64;
};

}  // namespace mfc_detail
