#pragma once
// The handle index's table: the listings noted under each key. A key that is a handle
// as the drawing writes it (upper-case hexadecimal, no leading zero) is kept as the
// handle's number in one flat array (number_slots.h); any other text in a map of texts.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "number_slots.h"

namespace pv {
class SlotPool;
}

namespace pic_handle_index {

struct Listing;

// The listings noted under one key, in the order they were noted. Nearly every key
// names one, which is held in place; the others are kept beside it.
class Bucket {
public:
    Bucket() = default;
    Bucket(Bucket&& other) noexcept;
    Bucket& operator=(Bucket&& other) noexcept;

    bool Empty() const { return !first_; }
    bool Holds(const Listing* listing) const;
    void Append(Listing* listing);
    // Whether the bucket is empty after.
    bool Remove(const Listing* listing);
    // Drops every listing dead answers true for, keeping the order of the others.
    template <class Dead>
    void RemoveIf(Dead dead);
    // visit(listing) for each, in order, until it returns false.
    template <class Visit>
    void ForEach(Visit visit) const;

private:
    Listing* first_ = nullptr;
    std::unique_ptr<std::vector<Listing*>> rest_;
};

// The number of text when it is a handle's text as the drawing writes it, that is when
// printing the number gives text back: two texts then name the same handle exactly
// when they are the same.
bool CanonicalHandle(std::string_view text, std::uint64_t& number);

inline bool EmptyBucket(const Bucket& bucket) { return bucket.Empty(); }

// Buckets by handle number (number_slots.h).
class NumberTable {
public:
    Bucket* Find(std::uint64_t number) { return slots_.Find(number); }
    // Starts reading the slot where number's look-up begins, for a look-up soon after.
    void Prefetch(std::uint64_t number) const { slots_.Prefetch(number); }
    // The bucket of number, added empty when missing: the caller fills it at once.
    Bucket& FindOrAdd(std::uint64_t number) { return slots_.FindOrAdd(number); }
    // Takes listing out of number's bucket, and the bucket out when that empties it.
    void Remove(std::uint64_t number, const Listing* listing) {
        slots_.EraseIf(number, [listing](Bucket& bucket) { return bucket.Remove(listing); });
    }
    // Empties the table, keeping its room for the next tree.
    void Clear() { slots_.Clear(); }
    // Drops every listing dead answers true for, and the buckets left empty.
    template <class Dead>
    void RemoveIf(Dead dead) {
        slots_.Retain([&dead](Bucket& bucket) {
            bucket.RemoveIf(dead);
            return !bucket.Empty();
        });
    }

private:
    NumberSlots<Bucket, EmptyBucket> slots_;
};

// Any key that is not a handle's number. The map moves none of its entries while it
// grows, so a listing holds on to its own entries.
using TextTable = std::unordered_map<std::string, Bucket>;
using TextEntry = TextTable::value_type;

// One key of a listing: a handle's number, or an entry of the text table.
struct Key {
    std::uint64_t number = 0;
    TextEntry* text = nullptr;  // null: the key is number
};

// The keys of one listing, in blocks: a merged component that answers to thousands of
// keys grows by another block of the same small size, never by moving them all to a
// larger array (the heap sorts its small free chunks back in before each large one).
// The first few are held in place: most components answer to a key or two.
class KeyList {
public:
    KeyList() = default;
    KeyList(const KeyList&) = delete;
    KeyList& operator=(const KeyList&) = delete;
    ~KeyList() { Clear(); }

    std::size_t Size() const { return size_; }
    void Add(const Key& key);
    void Clear();
    // visit(key) for each, until it returns true; whether one did.
    template <class Visit>
    bool Any(Visit visit) const;
    template <class Visit>
    void ForEach(Visit visit) const {
        Any([&visit](const Key& key) {
            visit(key);
            return false;
        });
    }

private:
    static constexpr std::size_t kHeld = 2;
    static constexpr std::size_t kPerBlock = 30;
    struct Block {
        Block* next;
        Key keys[kPerBlock];
        // A loaded tree's merged components fill thousands: they share the slabs of a pool.
        static void* operator new(std::size_t size);
        static void operator delete(void* block, std::size_t size);
        static pv::SlotPool& Pool();
    };

    Key held_[kHeld];
    Block* blocks_ = nullptr;  // the newest first; only it may be partly filled
    std::size_t size_ = 0;
};

template <class Visit>
bool KeyList::Any(Visit visit) const {
    for (std::size_t i = 0; i < size_ && i < kHeld; ++i) {
        if (visit(held_[i])) return true;
    }
    if (size_ <= kHeld) return false;
    // The newest block holds what the full ones leave.
    std::size_t inBlock = (size_ - kHeld - 1) % kPerBlock + 1;
    for (const Block* block = blocks_; block; block = block->next, inBlock = kPerBlock) {
        for (std::size_t i = 0; i < inBlock; ++i) {
            if (visit(block->keys[i])) return true;
        }
    }
    return false;
}

template <class Dead>
void Bucket::RemoveIf(Dead dead) {
    if (rest_) std::erase_if(*rest_, dead);
    if (first_ && dead(first_)) {
        first_ = nullptr;
        if (rest_ && !rest_->empty()) {
            first_ = rest_->front();
            rest_->erase(rest_->begin());
        }
    }
}

template <class Visit>
void Bucket::ForEach(Visit visit) const {
    if (!first_ || !visit(first_) || !rest_) return;
    for (Listing* listing : *rest_) {
        if (!visit(listing)) return;
    }
}

}  // namespace pic_handle_index
