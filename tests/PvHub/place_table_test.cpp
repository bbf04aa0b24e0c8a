// The flat table the drawing's member index files in: whatever is added and removed, a
// look finds exactly the pairs still held.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "placement/place_table.h"

namespace {

using pvhub::PlaceTable;

std::multimap<PlaceTable::Key, PlaceTable::Value> Held(const PlaceTable& table, PlaceTable::Key keys) {
    std::multimap<PlaceTable::Key, PlaceTable::Value> held;
    for (PlaceTable::Key key = 1; key <= keys; ++key)
        table.ForEach(key, [&](PlaceTable::Value value) { held.emplace(key, value); });
    return held;
}

// Keys with several values each, added and removed in random order, so that runs of
// probes from many homes merge, wrap past the table's end and close up around every kind
// of gap.
TEST(PlaceTableTest, ALookFindsExactlyThePairsStillHeld) {
    constexpr PlaceTable::Key kKeys = 200;
    std::mt19937_64 random(56);
    PlaceTable table;
    std::multimap<PlaceTable::Key, PlaceTable::Value> expected;
    std::vector<std::pair<PlaceTable::Key, PlaceTable::Value>> added;
    for (int round = 0; round < 3000; ++round) {
        if (added.empty() || random() % 3 != 0) {
            const PlaceTable::Key key = 1 + random() % kKeys;
            const PlaceTable::Value value = random() % 1000;
            table.Add(key, value);
            expected.emplace(key, value);
            added.emplace_back(key, value);
        } else {
            const std::size_t which = random() % added.size();
            const auto [key, value] = added[which];
            added.erase(added.begin() + static_cast<std::ptrdiff_t>(which));
            ASSERT_TRUE(table.Remove(key, value));
            for (auto at = expected.lower_bound(key); at != expected.upper_bound(key); ++at) {
                if (at->second != value) continue;
                expected.erase(at);
                break;
            }
        }
        if (round % 97 == 0) {
            ASSERT_EQ(table.Size(), expected.size()) << "round " << round;
            auto sorted = [](std::multimap<PlaceTable::Key, PlaceTable::Value> pairs) {
                std::vector<std::pair<PlaceTable::Key, PlaceTable::Value>> list(pairs.begin(), pairs.end());
                std::sort(list.begin(), list.end());
                return list;
            };
            ASSERT_EQ(sorted(Held(table, kKeys)), sorted(expected)) << "round " << round;
        }
    }
    EXPECT_FALSE(table.Remove(kKeys + 1, 0)) << "a pair never added";
    PlaceTable::Value first = 0;
    EXPECT_FALSE(table.FindFirst(kKeys + 1, first));
}

}  // namespace
