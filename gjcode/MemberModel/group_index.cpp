// Which instance group holds a handle: the numbers' slots and the other texts, and the
// arrays of slots an index gave up, kept for the next index that grows.

#include "group_index.h"

#include <algorithm>
#include <array>
#include <bit>

#include "handle_table.h"
#include "win32/lasting_global.h"

using pic_handle_index::CanonicalHandle;

namespace {

using Room = GroupIndex::Numbers::Room;

// A later run explodes every merged component (each gives its index up) and merges the
// components it files again one by one, each index growing by doubling through the same
// sizes. Every array from a kilobyte up is served from the C library's large bins, and
// each such request first consolidates every small block freed since the last (a run
// frees hundreds of thousands): an array given up is kept for the next index that
// grows to its size instead. A few of each size are kept, at most a few MiB in all.
class SpareRooms {
public:
    Room Take(std::size_t size) {
        std::vector<Room>* kept = KeptOf(size);
        if (!kept || kept->empty()) return Room(size);
        Room room = std::move(kept->back());
        kept->pop_back();
        bytes_ -= Bytes(room);
        std::fill(room.begin(), room.end(), Room::value_type{});
        return room;
    }

    void Give(Room room) {
        std::vector<Room>* kept = KeptOf(room.size());
        if (!kept || kept->size() >= kKeptOfASize || bytes_ + Bytes(room) > kKeptBytes) return;
        bytes_ += Bytes(room);
        kept->push_back(std::move(room));
    }

    void Release() {
        for (std::vector<Room>& kept : bySize_) std::vector<Room>().swap(kept);
        bytes_ = 0;
    }

private:
    static constexpr std::size_t kKeptOfASize = 16;
    static constexpr std::size_t kKeptBytes = std::size_t{8} << 20;

    static std::size_t Bytes(const Room& room) { return room.size() * sizeof(Room::value_type); }
    std::vector<Room>* KeptOf(std::size_t size) {
        if (size == 0 || !std::has_single_bit(size)) return nullptr;
        const auto at = static_cast<std::size_t>(std::countr_zero(size));
        return at < bySize_.size() ? &bySize_[at] : nullptr;
    }

    std::array<std::vector<Room>, 40> bySize_;
    std::size_t bytes_ = 0;
};

// Never destroyed: a tree may be freed after this file's statics.
SpareRooms& Spare() {
    static pv::LastingGlobal<SpareRooms> spare;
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
    if (const std::size_t size = numbers_.SizeFor(count)) Spare().Give(numbers_.GrowInto(Spare().Take(size)));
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
