#include "handle_table.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "slot_pool.h"
#include "win32/lasting_global.h"

namespace pic_handle_index {

Bucket::Bucket(Bucket&& other) noexcept
    : first_(std::exchange(other.first_, nullptr)), rest_(std::move(other.rest_)) {}

Bucket& Bucket::operator=(Bucket&& other) noexcept {
    first_ = std::exchange(other.first_, nullptr);
    rest_ = std::move(other.rest_);
    return *this;
}

bool Bucket::Holds(const Listing* listing) const {
    if (first_ == listing) return true;
    return rest_ && std::find(rest_->rbegin(), rest_->rend(), listing) != rest_->rend();
}

void Bucket::Append(Listing* listing) {
    if (!first_) {
        first_ = listing;
        return;
    }
    if (!rest_) rest_ = std::make_unique<std::vector<Listing*>>();
    rest_->push_back(listing);
}

bool Bucket::Remove(const Listing* listing) {
    RemoveIf([listing](const Listing* held) { return held == listing; });
    return Empty();
}

// Never destroyed: key lists may be freed after this file's statics at the program's end.
pv::SlotPool& KeyList::Block::Pool() {
    constexpr std::size_t kBlocksPerSlab = 128;  // about 60 kB a slab
    static pv::LastingGlobal<pv::SlotPool> pool(sizeof(Block), kBlocksPerSlab);
    return *pool;
}

void* KeyList::Block::operator new(std::size_t size) { return Pool().New(size); }
void KeyList::Block::operator delete(void* block, std::size_t size) { Pool().Delete(block, size); }

void KeyList::Add(const Key& key) {
    if (size_ < kHeld) {
        held_[size_++] = key;
        return;
    }
    const std::size_t at = (size_ - kHeld) % kPerBlock;
    if (at == 0) blocks_ = new Block{blocks_, {}};
    blocks_->keys[at] = key;
    ++size_;
}

void KeyList::Clear() {
    while (blocks_) delete std::exchange(blocks_, blocks_->next);
    size_ = 0;
}

bool CanonicalHandle(std::string_view text, std::uint64_t& number) {
    constexpr std::size_t kMaxDigits = 16;
    if (text.empty() || text.size() > kMaxDigits || (text[0] == '0' && text.size() > 1)) return false;
    number = 0;
    for (const char c : text) {
        unsigned digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return false;
        }
        number = number << 4 | digit;
    }
    return true;
}

std::size_t NumberTable::Home(std::uint64_t number) const {
    // Handles are drawn in sequence and a tree is read and filed in about that order: a run
    // of kRun neighbours keeps neighbouring slots, so filing a large tree walks the array
    // instead of missing the cache at every key, and the multiply spreads the runs over the
    // array, so a dense range of handles wider than the array does not pile up in one place.
    constexpr unsigned kRunBits = 4;
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15ull;
    if (shift_ >= 64) return 0;
    const std::uint64_t run = ((number >> kRunBits) * kSpread) >> (shift_ + kRunBits);
    return static_cast<std::size_t>(run << kRunBits | (number & ((1u << kRunBits) - 1)));
}

std::size_t NumberTable::SlotOf(std::uint64_t number) const {
    std::size_t at = Home(number);
    while (!slots_[at].bucket.Empty() && slots_[at].number != number) at = (at + 1) & Mask();
    return at;
}

Bucket* NumberTable::Find(std::uint64_t number) {
    if (used_ == 0) return nullptr;
    Slot& slot = slots_[SlotOf(number)];
    return slot.bucket.Empty() ? nullptr : &slot.bucket;
}

void NumberTable::Prefetch(std::uint64_t number) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[Home(number)]);
}

Bucket& NumberTable::FindOrAdd(std::uint64_t number) {
    if (2 * (used_ + 1) > slots_.size()) Grow();
    Slot& slot = slots_[SlotOf(number)];
    if (slot.bucket.Empty()) {
        slot.number = number;
        ++used_;
    }
    return slot.bucket;
}

void NumberTable::Grow() {
    constexpr std::size_t kFirstSlots = 64;
    std::vector<Slot> slots(slots_.empty() ? kFirstSlots : 2 * slots_.size());
    slots.swap(slots_);
    shift_ = 64 - static_cast<unsigned>(std::countr_zero(slots_.size()));
    for (Slot& slot : slots) {
        if (!slot.bucket.Empty()) slots_[SlotOf(slot.number)] = std::move(slot);
    }
}

void NumberTable::Remove(std::uint64_t number, const Listing* listing) {
    if (used_ == 0) return;
    const std::size_t at = SlotOf(number);
    Slot& slot = slots_[at];
    if (!slot.bucket.Empty() && slot.bucket.Remove(listing)) FreeSlot(at);
}

// The slots after a freed one that would no longer be found past the gap move back
// into it, so a look-up still stops at the first free slot.
void NumberTable::FreeSlot(std::size_t at) {
    --used_;
    std::size_t gap = at;
    for (std::size_t next = (gap + 1) & Mask(); !slots_[next].bucket.Empty(); next = (next + 1) & Mask()) {
        const std::size_t home = Home(slots_[next].number);
        // Whether home lies cyclically in (gap, next]: the slot is found without the gap.
        const bool reachable = gap < next ? (home > gap && home <= next) : (home > gap || home <= next);
        if (reachable) continue;
        slots_[gap] = std::move(slots_[next]);
        gap = next;
    }
    slots_[gap] = Slot{};
}

void NumberTable::Clear() {
    for (Slot& slot : slots_) slot = Slot{};
    used_ = 0;
}

}  // namespace pic_handle_index
