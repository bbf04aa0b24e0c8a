#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "QuantityRun/ObjectIdTable.h"

namespace {

using quantityrun::ObjectIdMap;
using quantityrun::ObjectIdSet;

// Ids as stubs give them (addresses some bytes apart, in blocks far from each other), with
// repeats, and the null id; the set answers as a hash set of the same ids does while it grows.
TEST(ObjectIdSet, AnswersAsAHashSetWhileItGrows) {
    std::vector<Adesk::IntPtr> ids;
    for (Adesk::IntPtr step : {16, 32, 48, 4096, 1 << 20})
        for (Adesk::IntPtr k = 0; k < 700; ++k) ids.push_back(0x7f0000001000 + step * k);
    for (Adesk::IntPtr k = 0; k < 300; ++k) ids.push_back(0x7f0000001000 + 48 * k * k);
    ids.push_back(0);
    ids.push_back(0);
    ids.push_back(-16);
    ObjectIdSet set;
    std::unordered_set<Adesk::IntPtr> expected;
    for (const Adesk::IntPtr id : ids) {
        ASSERT_EQ(set.contains(id), expected.count(id) == 1) << id;
        ASSERT_EQ(set.insert(id), expected.insert(id).second) << id;
        ASSERT_TRUE(set.contains(id)) << id;
    }
    EXPECT_EQ(set.size(), expected.size());
    for (const Adesk::IntPtr id : ids) EXPECT_FALSE(set.insert(id)) << id;
    EXPECT_FALSE(set.contains(0x7f0000001008));
}

// A value is made once, keeps what was put in it, and stays where it is while others are added.
TEST(ObjectIdMap, KeepsEachValueInPlaceWhileItGrows) {
    ObjectIdMap<std::string> map;
    const auto [first, firstAdded] = map.try_emplace(0x5000);
    ASSERT_TRUE(firstAdded);
    EXPECT_EQ(*first, "");
    *first = "first";
    std::vector<std::string*> values;
    for (Adesk::IntPtr k = 0; k < 5000; ++k) {
        const auto [value, added] = map.try_emplace(0x10000 + 32 * k);
        ASSERT_TRUE(added);
        *value = std::to_string(k);
        values.push_back(value);
    }
    const auto [again, againAdded] = map.try_emplace(0x5000);
    EXPECT_FALSE(againAdded);
    EXPECT_EQ(again, first);
    EXPECT_EQ(*again, "first");
    for (Adesk::IntPtr k = 0; k < 5000; ++k) {
        const auto [value, added] = map.try_emplace(0x10000 + 32 * k);
        ASSERT_FALSE(added);
        ASSERT_EQ(value, values[static_cast<size_t>(k)]);
        ASSERT_EQ(*value, std::to_string(k));
    }
    EXPECT_EQ(map.size(), 5001u);
}

}  // namespace
