// The slot pool: distinct, aligned slots that keep what is written into them, slots
// given back taken again before a new slab is made, the slabs gone once no slot is
// taken, and objects of another size left to the heap.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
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

}  // namespace
}  // namespace pv::test
