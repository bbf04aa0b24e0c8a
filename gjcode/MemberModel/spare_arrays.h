#pragma once
// Arrays a merged component gave up, kept for the next one that grows to their size.
// A later run takes every merged component of a building apart and merges each again
// from its instances one by one: its instance list and the index of its groups' handles
// grow by doubling through the same sizes every time. Each array from a kilobyte up
// comes from the C library's large bins, whose every request first consolidates the
// small blocks freed since the last one (a run frees hundreds of thousands): taken from
// here instead, the large requests and their consolidations mostly go. A few arrays of
// each size are kept, a few MiB at most; the tree is used from one thread.

#include <array>
#include <bit>
#include <cstddef>
#include <vector>

namespace pv {

template <class T>
class SpareArrays {
public:
    // An empty array with room for at least count elements.
    std::vector<T> Take(std::size_t count) {
        std::vector<T> array;
        const std::size_t at = count <= 1 ? 0 : static_cast<std::size_t>(std::bit_width(count - 1));
        if (at < kept_.size() && !kept_[at].empty()) {
            array = std::move(kept_[at].back());
            kept_[at].pop_back();
            bytes_ -= Bytes(array);
            return array;
        }
        array.reserve(count);
        return array;
    }

    // Keeps array's room (its elements go now) unless arrays of its size are kept enough.
    void Give(std::vector<T> array) {
        if (array.capacity() * sizeof(T) < kSmallest) return;
        const auto at = static_cast<std::size_t>(std::bit_width(array.capacity()) - 1);
        if (at >= kept_.size() || kept_[at].size() >= kKeptOfASize || bytes_ + Bytes(array) > kKeptBytes) return;
        array.clear();
        bytes_ += Bytes(array);
        kept_[at].push_back(std::move(array));
    }

    // Gives every array kept back to the heap.
    void Release() {
        for (std::vector<std::vector<T>>& kept : kept_) std::vector<std::vector<T>>().swap(kept);
        bytes_ = 0;
    }

private:
    // Smaller blocks come from the heap's small bins, which consolidate nothing.
    static constexpr std::size_t kSmallest = 512;
    static constexpr std::size_t kKeptOfASize = 16;
    static constexpr std::size_t kKeptBytes = std::size_t{8} << 20;

    static std::size_t Bytes(const std::vector<T>& array) { return array.capacity() * sizeof(T); }

    // By the power of two each array's room reaches: class c holds at least 2^c.
    std::array<std::vector<std::vector<T>>, 48> kept_;
    std::size_t bytes_ = 0;
};

}  // namespace pv
