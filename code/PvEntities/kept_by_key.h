#pragma once
// Things made from a few numbers and kept for the next caller with the same numbers:
// the pieces of skins in section coordinates, which bars of a section share.

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace pventities {

// Safe to use from several threads. Past `most` kept things the store starts again rather
// than tracking which are still asked for.
template <class Kept>
class KeptByKey {
public:
    using Key = std::vector<double>;

    explicit KeptByKey(std::size_t most) : most_(most) {}

    // What is kept under the key; null when nothing is.
    std::shared_ptr<const Kept> Find(const Key& key) {
        std::lock_guard<std::mutex> hold(lock_);
        const auto found = kept_.find(key);
        return found != kept_.end() ? found->second : nullptr;
    }

    // Keeps the thing under the key unless another was kept there first (two threads may
    // both make it); what is kept there.
    std::shared_ptr<const Kept> Keep(const Key& key, std::shared_ptr<const Kept> made) {
        std::lock_guard<std::mutex> hold(lock_);
        if (kept_.size() >= most_) kept_.clear();
        return kept_.emplace(key, std::move(made)).first->second;
    }

private:
    const std::size_t most_;
    std::mutex lock_;
    std::map<Key, std::shared_ptr<const Kept>> kept_;
};

}  // namespace pventities
