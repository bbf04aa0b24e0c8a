// The slot pool: distinct, aligned slots that keep what is written into them, slots
// given back taken again before a new slab is made, the slabs gone once no slot is
// taken, and objects of another size left to the heap; short arrays pooled by length.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "slot_pool.h"

namespace pv::test {
namespace {

TEST(SlotPool, TakesDistinctSlotsAcrossSlabsAndReusesThoseGivenBack) {
    constexpr std::size_t kSlotSize = 24;
    SlotPool pool(kSlotSize, 4);
    std::vector<unsigned char*> slots;
    for (int i = 0; i < 10; ++i) {
        slots.push_back(static_cast<unsigned char*>(pool.Take()));
        std::memset(slots.back(), i, kSlotSize);
    }
    EXPECT_EQ(pool.Slabs(), 3u);
    EXPECT_EQ(std::set<unsigned char*>(slots.begin(), slots.end()).size(), slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(slots[i]) % alignof(std::max_align_t), 0u) << i;
        for (std::size_t byte = 0; byte < kSlotSize; ++byte) ASSERT_EQ(slots[i][byte], i) << i;
    }

    // The latest given back is taken first, and no slab is added while any waits.
    pool.Give(slots[2]);
    pool.Give(slots[7]);
    EXPECT_EQ(pool.Take(), slots[7]);
    EXPECT_EQ(pool.Take(), slots[2]);
    EXPECT_EQ(pool.Slabs(), 3u);
    EXPECT_EQ(pool.Taken(), 10u);
}

TEST(SlotPool, LetsItsSlabsGoWhenTheLastSlotComesBack) {
    SlotPool pool(100, 8);
    std::vector<void*> slots;
    for (int i = 0; i < 20; ++i) slots.push_back(pool.Take());
    for (std::size_t i = 0; i + 1 < slots.size(); ++i) pool.Give(slots[i]);
    EXPECT_EQ(pool.Slabs(), 3u);
    pool.Give(slots.back());
    EXPECT_EQ(pool.Slabs(), 0u);
    EXPECT_EQ(pool.Taken(), 0u);

    // Taking again starts a new slab, with no slot of the old ones on hand.
    void* slot = pool.New(100);
    EXPECT_EQ(pool.Slabs(), 1u);
    EXPECT_EQ(pool.Taken(), 1u);

    // An object of another size (a derived class's) comes from the heap and goes back there.
    void* other = pool.New(130);
    EXPECT_EQ(pool.Taken(), 1u);
    pool.Delete(other, 130);
    pool.Delete(slot, 100);
    EXPECT_EQ(pool.Slabs(), 0u);
}

TEST(SlotArrays, KeepsEachPooledLengthInItsOwnPoolAndLongerArraysOnTheHeap) {
    constexpr std::size_t kElement = 40;
    SlotArrays arrays(kElement, 3, 1000);
    ASSERT_NE(arrays.PoolOf(1), nullptr);
    ASSERT_NE(arrays.PoolOf(3), nullptr);
    EXPECT_EQ(arrays.PoolOf(0), nullptr);
    EXPECT_EQ(arrays.PoolOf(4), nullptr);

    std::vector<std::pair<unsigned char*, std::size_t>> made;
    for (std::size_t count = 1; count <= 5; ++count) {
        for (int i = 0; i < 30; ++i) {
            made.emplace_back(static_cast<unsigned char*>(arrays.New(count)), count);
            std::memset(made.back().first, static_cast<int>(made.size()), count * kElement);
        }
    }
    for (std::size_t count = 1; count <= 3; ++count) EXPECT_EQ(arrays.PoolOf(count)->Taken(), 30u) << count;
    // No array overlaps another: each still holds what was written into it.
    for (std::size_t i = 0; i < made.size(); ++i) {
        const auto [array, count] = made[i];
        for (std::size_t byte = 0; byte < count * kElement; ++byte) ASSERT_EQ(array[byte], (i + 1) % 256) << i;
    }
    for (const auto& [array, count] : made) arrays.Delete(array, count);
    for (std::size_t count = 1; count <= 3; ++count) EXPECT_EQ(arrays.PoolOf(count)->Slabs(), 0u) << count;
}

// The library's unload drops the pools, but only once no array is lent: a pool that
// lives in a library's storage leaves nothing on the heap when the library is unmapped.
// Arrays made afterwards come from the heap and go back there.
TEST(SlotArrays, ReleasesItsPoolsOnlyWhenNoArrayIsLent) {
    SlotArrays arrays(8, 2, 256);
    void* lent = arrays.New(2);
    EXPECT_FALSE(arrays.Release());
    ASSERT_NE(arrays.PoolOf(2), nullptr);
    arrays.Delete(lent, 2);
    EXPECT_TRUE(arrays.Release());
    EXPECT_EQ(arrays.PoolOf(1), nullptr);
    void* later = arrays.New(1);
    arrays.Delete(later, 1);
}

}  // namespace
}  // namespace pv::test
