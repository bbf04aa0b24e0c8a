// Which instance group holds a handle: the numbers' slots and the other texts, and the
// arrays of slots an index gave up, kept for the next index that grows.

#include "group_index.h"

#include "handle_table.h"
#include "spare_arrays.h"
#include "win32/lasting_global.h"

using pic_handle_index::CanonicalHandle;

namespace {

using Room = GroupIndex::Numbers::Room;

// The arrays of slots an index gave up, for the next index that grows (spare_arrays.h).
// Never destroyed: a tree may be freed after this file's statics.
pv::SpareArrays<Room::value_type>& Spare() {
    static pv::LastingGlobal<pv::SpareArrays<Room::value_type>> spare;
    return *spare;
}

// The library's unload, after the tree: the kept arrays go.
struct SpareRoomsRelease {
    ~SpareRoomsRelease() { Spare().Release(); }
};
const SpareRoomsRelease spareRoomsRelease;

}  // namespace

bool GroupIndex::Add(const CString& handle, const CSameDataPic* group) {
    std::uint64_t number = 0;
    if (!CanonicalHandle(handle.view(), number)) return texts_.emplace(handle.str(), group).second;
    Reserve(1);
    const CSameDataPic*& noted = numbers_.FindOrAdd(number);
    if (noted) return false;
    noted = group;
    return true;
}

void GroupIndex::Reserve(std::size_t count) {
    const std::size_t size = numbers_.SizeFor(count);
    if (size == 0) return;
    Room room = Spare().Take(size);
    room.assign(size, Room::value_type{});
    Spare().Give(numbers_.GrowInto(std::move(room)));
}

const CSameDataPic* GroupIndex::Find(const CString& handle) const {
    std::uint64_t number = 0;
    if (!CanonicalHandle(handle.view(), number)) {
        const auto found = texts_.find(handle.str());
        return found == texts_.end() ? nullptr : found->second;
    }
    const CSameDataPic* const* noted = numbers_.Find(number);
    return noted ? *noted : nullptr;
}

void GroupIndex::Remove(const CString& handle) {
    std::uint64_t number = 0;
    if (!CanonicalHandle(handle.view(), number)) {
        texts_.erase(handle.str());
        return;
    }
    numbers_.EraseIf(number, [](const CSameDataPic*) { return true; });
}

void GroupIndex::Clear() {
    Spare().Give(numbers_.TakeRoom());
    texts_.clear();
}

void GroupIndex::Swap(GroupIndex& other) noexcept {
    numbers_.Swap(other.numbers_);
    texts_.swap(other.texts_);
}
