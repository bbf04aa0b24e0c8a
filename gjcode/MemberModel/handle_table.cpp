#include "handle_table.h"

#include <algorithm>
#include <utility>

#include "slot_pool.h"
#include "win32/lasting_global.h"

namespace pic_handle_index {

Bucket::Bucket(Bucket&& other) noexcept : first_(std::exchange(other.first_, nullptr)), rest_(std::move(other.rest_)) {}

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

}  // namespace pic_handle_index
