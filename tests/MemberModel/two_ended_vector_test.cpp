// The two-ended vector: the same order as std::vector through every erase and insert,
// whichever side it moves, and the side it moves is the shorter one.

#include <gtest/gtest.h>

#include <iterator>
#include <numeric>
#include <vector>

#include "two_ended_vector.h"

namespace pv::test {
namespace {

using Ints = TwoEndedVector<int>;

// Reads the list through its own iterators into a plain vector, so one comparison covers both
// order and length.
std::vector<int> Items(const Ints& list) { return {list.begin(), list.end()}; }

// Each value starts equal to its index, so after a change the values show which elements went.
Ints Counting(int count) {
    Ints list;
    for (int i = 0; i < count; ++i) list.push_back(i);
    return list;
}

// Runs the same steps on the list and on a std::vector, which serves as the reference, and
// compares the two after each step. A step starts from what the one before it left, so reordering
// the table changes what the later steps exercise.
TEST(TwoEndedVector, KeepsTheOrderOfAVectorThroughEveryChange) {
    enum Op { kErase, kInsert, kPush, kRemoveOdd };
    struct Step {
        const char* what;
        Op op;
        // With fromEnd set this counts back from the size: 1 is the last element, 0 the position
        // past it, which an insert may use but an erase may not.
        int at = 0;  // index
        bool fromEnd = false;
        int count = 0;  // of inserted values
    };
    const Step steps[] = {
        {"erase the front", kErase, 0},
        {"erase near the front", kErase, 2},
        {"erase the back", kErase, 1, true},
        {"erase the middle", kErase, 8},
        {"insert into the front gap", kInsert, 1, false, 2},
        {"insert more than the front gap holds", kInsert, 1, false, 5},
        {"insert near the back", kInsert, 2, true, 3},
        {"insert at the end", kInsert, 0, true, 2},
        {"erase the front again", kErase, 0},
        {"push at the end", kPush},
        {"remove the odd values", kRemoveOdd},
        {"erase the front once more", kErase, 0},
    };
    Ints list = Counting(20);
    std::vector<int> expected(20);
    std::iota(expected.begin(), expected.end(), 0);
    // Inserted values start above the 0 to 19 already present, so no value occurs twice and a
    // misplaced one shows.
    int next = 100;
    for (const Step& step : steps) {
        const int size = static_cast<int>(expected.size());
        // At "erase the back" 18 items are left, so the index is 18 - 1 = 17.
        const int at = step.fromEnd ? size - step.at : step.at;
        switch (step.op) {
            case kErase: {
                const auto following = list.erase(list.begin() + at);
                const auto kept = expected.erase(expected.begin() + at);
                // After erasing the last element both iterators stand at the end, where there is
                // nothing to dereference.
                if (kept != expected.end()) {
                    EXPECT_EQ(*following, *kept) << step.what;
                }
                break;
            }
            case kInsert: {
                std::vector<int> values(static_cast<size_t>(step.count));
                std::iota(values.begin(), values.end(), next);
                next += step.count;
                // The returned iterator must stand on the first new value; reading it needs a
                // count above 0, which each insert step has.
                EXPECT_EQ(*list.insert(list.begin() + at, values.begin(), values.end()), values.front()) << step.what;
                expected.insert(expected.begin() + at, values.begin(), values.end());
                break;
            }
            case kPush:
                list.push_back(next);
                expected.push_back(next++);
                break;
            case kRemoveOdd: {
                const auto odd = [](int value) { return value % 2 != 0; };
                // Both calls remove as well as count, so this comparison is also the step itself.
                EXPECT_EQ(list.remove_if(odd), static_cast<size_t>(std::erase_if(expected, odd))) << step.what;
                break;
            }
        }
        // Fatal, because later steps would only repeat the difference, and the indexing below
        // relies on equal lengths.
        ASSERT_EQ(Items(list), expected) << step.what;
        ASSERT_EQ(list.size(), expected.size()) << step.what;
        for (size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(list[i], expected[i]) << step.what << " at " << i;
        EXPECT_EQ(std::vector<int>(list.rbegin(), list.rend()), std::vector<int>(expected.rbegin(), expected.rend()))
            << step.what;
    }
}

TEST(TwoEndedVector, MovesOnlyTheShorterSide) {
    Ints list = Counting(10);
    // An element that was not moved keeps its address, so comparing addresses shows which side
    // shifted.
    const int* last = &list[9];
    list.erase(list.begin() + 1);
    EXPECT_EQ(&list[8], last) << "an erase near the front leaves the back in place";
    const int* first = &list[0];
    list.erase(list.begin() + 6);
    EXPECT_EQ(&list[0], first) << "an erase near the back leaves the front in place";
    // Taken again because the erase at index 6 shifted the 9, now at index 7, to another slot.
    last = &list[7];
    const int inserted[] = {42};
    list.insert(list.begin() + 1, std::begin(inserted), std::end(inserted));
    EXPECT_EQ(&list[8], last) << "an insert near the front fills the gap there";
    EXPECT_EQ(Items(list), (std::vector<int>{0, 42, 2, 3, 4, 5, 6, 8, 9}));
}

// A list emptied at its front as fast as it grows at its end, as a run replaces the
// components of a kind: the order holds across the gap closing, and the list empties.
TEST(TwoEndedVector, ServesAsAQueueAndEmpties) {
    Ints list = Counting(50);
    for (int round = 0; round < 500; ++round) {
        ASSERT_EQ(list[0], round);
        // The length stays 50: round 0 drops 0 and appends 50, round 499 drops 499 and appends
        // 549, leaving 500 to 549.
        list.erase(list.begin());
        list.push_back(50 + round);
    }
    std::vector<int> expected(50);
    std::iota(expected.begin(), expected.end(), 500);
    EXPECT_EQ(Items(list), expected);
    while (!list.empty()) list.erase(list.begin());
    EXPECT_EQ(list.size(), 0u);
    // An emptied list must still accept new values.
    list.push_back(7);
    EXPECT_EQ(Items(list), std::vector<int>{7});
}

}  // namespace
}  // namespace pv::test
