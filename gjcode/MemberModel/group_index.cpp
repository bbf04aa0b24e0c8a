#include "group_index.h"

#include <bit>
#include <utility>

#include "handle_table.h"

namespace {

constexpr std::size_t kFirstSlots = 16;

}  // namespace

std::size_t GroupIndex::Home(std::uint64_t number) const {
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>((number * kSpread) >> shift_);
}

std::size_t GroupIndex::SlotOf(std::uint64_t number) const {
    std::size_t at = Home(number);
    while (slots_[at].group && slots_[at].number != number) at = (at + 1) & Mask();
    return at;
}

void GroupIndex::MakeRoom(std::size_t used) {
    std::size_t size = slots_.empty() ? kFirstSlots : slots_.size();
    while (2 * used > size) size *= 2;
    if (size == slots_.size()) return;
    std::vector<Slot> old(size);
    old.swap(slots_);
    shift_ = 64 - static_cast<unsigned>(std::countr_zero(size));
    for (const Slot& slot : old) {
        if (slot.group) slots_[SlotOf(slot.number)] = slot;
    }
}

void GroupIndex::Reserve(std::size_t count) { MakeRoom(used_ + count); }

bool GroupIndex::Add(const CString& handle, const CSameDataPic* group) {
    std::uint64_t number = 0;
    if (!pic_handle_index::CanonicalHandle(handle.view(), number)) return texts_.emplace(handle.str(), group).second;
    MakeRoom(used_ + 1);
    Slot& slot = slots_[SlotOf(number)];
    if (slot.group) return false;
    slot = Slot{number, group};
    ++used_;
    return true;
}

const CSameDataPic* GroupIndex::Find(const CString& handle) const {
    std::uint64_t number = 0;
    if (!pic_handle_index::CanonicalHandle(handle.view(), number)) {
        const auto found = texts_.find(handle.str());
        return found == texts_.end() ? nullptr : found->second;
    }
    return used_ == 0 ? nullptr : slots_[SlotOf(number)].group;
}

void GroupIndex::Remove(const CString& handle) {
    std::uint64_t number = 0;
    if (!pic_handle_index::CanonicalHandle(handle.view(), number)) {
        texts_.erase(handle.str());
        return;
    }
    if (used_ == 0) return;
    const std::size_t at = SlotOf(number);
    if (slots_[at].group) FreeSlot(at);
}

// Linear probing without markers of removal: the slots after the freed one that a
// look-up would no longer reach past the gap move back into it.
void GroupIndex::FreeSlot(std::size_t at) {
    --used_;
    std::size_t gap = at;
    for (std::size_t next = (gap + 1) & Mask(); slots_[next].group; next = (next + 1) & Mask()) {
        // How far each slot lies past its home, cyclically: a slot whose home is no
        // further from it than the gap is found without the gap.
        const std::size_t fromHome = (next - Home(slots_[next].number)) & Mask();
        if (fromHome < ((next - gap) & Mask())) continue;
        slots_[gap] = slots_[next];
        gap = next;
    }
    slots_[gap] = Slot{};
}

void GroupIndex::Clear() {
    std::vector<Slot>().swap(slots_);
    used_ = 0;
    shift_ = 64;
    texts_.clear();
}

void GroupIndex::Swap(GroupIndex& other) noexcept {
    slots_.swap(other.slots_);
    std::swap(used_, other.used_);
    std::swap(shift_, other.shift_);
    texts_.swap(other.texts_);
}
