// The handle index's table against a plain map: whatever is noted and taken out, in
// whatever order, each key names the same listings in the same order.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <random>
#include <vector>

#include "handle_table.h"

namespace pv::test {
namespace {

using pic_handle_index::Bucket;
using pic_handle_index::Listing;
using pic_handle_index::NumberTable;

// Listings stand in by address only: the table never looks inside one.
Listing* FakeListing(int n) {
    static char places[64];
    return reinterpret_cast<Listing*>(&places[n]);
}

std::vector<Listing*> Listed(const Bucket* bucket) {
    std::vector<Listing*> listings;
    if (bucket)
        bucket->ForEach([&](Listing* listing) {
            listings.push_back(listing);
            return true;
        });
    return listings;
}

using Reference = std::map<std::uint64_t, std::vector<Listing*>>;

void ExpectSame(NumberTable& table, const Reference& reference, const std::vector<std::uint64_t>& numbers) {
    for (const std::uint64_t number : numbers) {
        const auto found = reference.find(number);
        const std::vector<Listing*> expected = found == reference.end() ? std::vector<Listing*>{} : found->second;
        ASSERT_EQ(Listed(table.Find(number)), expected) << "number " << number;
    }
}

TEST(HandleTableTest, NotesAndRemovalsMatchAPlainMap) {
    // Runs of neighbouring handles, as a drawing draws them, and a few far apart: the
    // table grows through several sizes, and removals close gaps in long runs of slots.
    std::vector<std::uint64_t> numbers;
    for (std::uint64_t n = 0x2A0; n < 0xAA0; ++n) numbers.push_back(n);
    for (std::uint64_t n : {0ull, 1ull, 0xFFFFFFFFFFFFFFFFull, 0x8000000000000000ull, 0x10000ull}) numbers.push_back(n);
    constexpr int kSteps = 40000;
    std::mt19937 random(56);
    NumberTable table;
    Reference reference;
    for (int step = 0; step < kSteps; ++step) {
        const std::uint64_t number = numbers[random() % numbers.size()];
        Listing* listing = FakeListing(static_cast<int>(random() % 4));
        std::vector<Listing*>& held = reference[number];
        const bool holds = std::find(held.begin(), held.end(), listing) != held.end();
        // Notes win early so that the table fills; later on removals win.
        if (!holds && random() % kSteps > static_cast<unsigned>(step)) {
            Bucket& bucket = table.FindOrAdd(number);
            ASSERT_FALSE(bucket.Holds(listing));
            bucket.Append(listing);
            held.push_back(listing);
        } else if (holds) {
            table.Remove(number, listing);
            std::erase(held, listing);
        }
        if (held.empty()) reference.erase(number);
        if (step % 997 == 0) ExpectSame(table, reference, numbers);
    }
    ExpectSame(table, reference, numbers);

    // A tree released with some components outliving it: the others go in one sweep.
    const auto gone = [](const Listing* listing) { return listing == FakeListing(1) || listing == FakeListing(2); };
    table.RemoveIf(gone);
    for (auto entry = reference.begin(); entry != reference.end();) {
        std::erase_if(entry->second, gone);
        entry = entry->second.empty() ? reference.erase(entry) : std::next(entry);
    }
    ExpectSame(table, reference, numbers);
    table.Clear();
    ExpectSame(table, {}, numbers);
}

// A listing's keys sit in place and then in blocks: each key added is visited once
// whatever the count, across the block boundaries, and none after a clear.
TEST(HandleTableTest, KeyListVisitsEachKeyAddedOnce) {
    pic_handle_index::KeyList keys;
    std::multiset<std::uint64_t> added;
    for (const std::size_t count : {0, 1, 2, 3, 31, 32, 33, 62, 63, 200}) {
        while (added.size() < count) {
            pic_handle_index::Key key;
            key.number = 0x100 + added.size();
            keys.Add(key);
            added.insert(key.number);
        }
        std::multiset<std::uint64_t> visited;
        keys.ForEach([&visited](const pic_handle_index::Key& key) { visited.insert(key.number); });
        EXPECT_EQ(keys.Size(), count);
        EXPECT_EQ(visited, added) << count << " keys";
        // The search stops at the first key that answers.
        std::size_t asked = 0;
        const bool found = keys.Any([&asked](const pic_handle_index::Key& key) {
            ++asked;
            return key.number == 0x100;
        });
        EXPECT_EQ(found, count > 0);
        EXPECT_EQ(asked, count > 0 ? 1u : 0u);
    }
    keys.Clear();
    EXPECT_EQ(keys.Size(), 0u);
    EXPECT_FALSE(keys.Any([](const pic_handle_index::Key&) { return true; }));
}

TEST(HandleTableTest, OnlyAHandleAsTheDrawingWritesItIsANumber) {
    struct Case {
        const char* text;
        bool number;
        std::uint64_t value;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"A", true, 10},
        {"1F2", true, 0x1F2},
        {"FFFFFFFFFFFFFFFF", true, 0xFFFFFFFFFFFFFFFFull},
        {"", false, 0},
        {"0A", false, 0},  // a leading zero: another text than "A"
        {"1f2", false, 0},  // lower case
        {"10000000000000000", false, 0},  // more than 64 bits
        {"P1", false, 0},
        {"1A ", false, 0},
        // The characters just outside the digits' ranges, and one past 127.
        {"9:", false, 0},
        {"/1", false, 0},
        {"@", false, 0},
        {"1G", false, 0},
        {"\xC1\xAA", false, 0},
    };
    for (const Case& c : cases) {
        std::uint64_t value = 0;
        EXPECT_EQ(pic_handle_index::CanonicalHandle(c.text, value), c.number) << c.text;
        if (c.number) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace pv::test
