#pragma once
// What a reader worked out from a store, kept by key while the store stays at one
// revision (a tree's, see tree_revision.h, or another store's counter that never gives
// a number twice). The first look-up under a new revision starts afresh, and so does
// one past the most kept, so that a reader asking for ever new keys holds no more.

#include <cstddef>
#include <string>
#include <unordered_map>

namespace pv::xmlstore {

template <class Value>
class RevisionMemo {
public:
    explicit RevisionMemo(std::size_t mostKept) : mostKept_(mostKept) {}

    // The value kept for key under revision; make() works it out when none is kept
    // (nothing is kept when it throws).
    template <class Make>
    const Value& Of(unsigned long long revision, const std::string& key, Make make) {
        if (revision != revision_ || kept_.size() >= mostKept_) {
            kept_.clear();
            revision_ = revision;
        }
        const auto [at, added] = kept_.try_emplace(key);
        if (added) {
            try {
                at->second = make();
            } catch (...) {
                kept_.erase(at);
                throw;
            }
        }
        return at->second;
    }

private:
    const std::size_t mostKept_;
    unsigned long long revision_ = 0;  // revisions start at 1
    std::unordered_map<std::string, Value> kept_;
};

}  // namespace pv::xmlstore
