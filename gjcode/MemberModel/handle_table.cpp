#include "handle_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

namespace {

// A hex digit's value by the character, as the drawing writes handles (upper case); 16 for
// any other character. A table, since a run parses each object's handle many times.
constexpr std::array<std::uint8_t, 256> kHexDigits = [] {
    std::array<std::uint8_t, 256> digits{};
    digits.fill(16);
    for (int c = '0'; c <= '9'; ++c) digits[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c) digits[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 'A' + 10);
    return digits;
}();

}  // namespace

bool CanonicalHandle(std::string_view text, std::uint64_t& number) {
    constexpr std::size_t kMaxDigits = 16;
    if (text.empty() || text.size() > kMaxDigits || (text[0] == '0' && text.size() > 1)) return false;
    // Summed apart from `number`, which the text's characters might alias.
    std::uint64_t value = 0;
    for (const char c : text) {
        const std::uint8_t digit = kHexDigits[static_cast<unsigned char>(c)];
        if (digit > 15) {
            number = value;
            return false;
        }
        value = value << 4 | digit;
    }
    number = value;
    return true;
}

}  // namespace pic_handle_index
