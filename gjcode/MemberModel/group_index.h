#pragma once
// Which instance group of a merged component holds a handle. A component merged from
// every like member of a building holds thousands of groups, is merged again from its
// instances in every run and looked up by handle for each node on its members: the
// handles in the drawing's form are kept by number in one flat array, so that adding
// one allocates nothing and a look-up reads one or two neighbouring slots, and growing
// the array moves no node of a linked table through a heap of millions of objects.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "mfc/cstring.h"

class CSameDataPic;

class GroupIndex {
public:
    std::size_t Size() const { return used_ + texts_.size(); }
    // Room for count handles without growing.
    void Reserve(std::size_t count);
    // Notes that group holds handle, unless a group is noted for it already; whether
    // it was noted.
    bool Add(const CString& handle, const CSameDataPic* group);
    // The group noted for handle, or null.
    const CSameDataPic* Find(const CString& handle) const;
    void Remove(const CString& handle);
    // Forgets every handle and gives the room back.
    void Clear();
    void Swap(GroupIndex& other) noexcept;

private:
    struct Slot {
        std::uint64_t number = 0;
        const CSameDataPic* group = nullptr;  // null: the slot is free
    };

    std::size_t Home(std::uint64_t number) const;
    std::size_t Mask() const { return slots_.size() - 1; }
    // The slot of number, or the free one where it would go.
    std::size_t SlotOf(std::uint64_t number) const;
    // Room for used more numbers, the array at most half full.
    void MakeRoom(std::size_t used);
    void FreeSlot(std::size_t at);

    std::vector<Slot> slots_;  // a power of two of them, or none
    std::size_t used_ = 0;
    unsigned shift_ = 64;
    // Handles not in the drawing's form.
    std::unordered_map<std::string, const CSameDataPic*> texts_;
};
