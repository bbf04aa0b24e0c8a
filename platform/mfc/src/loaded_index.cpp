/*
 * Numbers entries in the order added, with a default entry as 0, and stores them in separate
 * blocks, so pointers from Find stay valid as it grows.
 */
#include "mfc/loaded_index.h"

namespace mfc_detail {

LoadedIndex::LoadedIndex() { Add(Entry{}); }

std::size_t LoadedIndex::Add(const Entry& entry) {
    const std::size_t number = size_;
    if (number % kPerBlock == 0) blocks_.push_back(std::make_unique<Entry[]>(kPerBlock));
    blocks_.back()[number % kPerBlock] = entry;
    ++size_;
    return number;
}

const LoadedIndex::Entry* LoadedIndex::Find(std::size_t number) const {
    return number < size_ ? &blocks_[number / kPerBlock][number % kPerBlock] : nullptr;
}

}  // namespace mfc_detail
