// The group index of a merged component against a plain map: whatever is added, taken
// out and handed over, in whatever order, each handle names the group first added for it.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "group_index.h"

namespace pv::test {
namespace {

// Groups stand in by address only: the index never looks inside one.
const CSameDataPic* FakeGroupAt(int n) {
    static char places[64];
    return reinterpret_cast<const CSameDataPic*>(&places[n]);
}

using GroupsByHandle = std::map<std::string, const CSameDataPic*>;

void ExpectSameGroups(const GroupIndex& index, const GroupsByHandle& reference, const std::vector<CString>& handles) {
    for (const CString& handle : handles) {
        const auto found = reference.find(handle.str());
        ASSERT_EQ(index.Find(handle), found == reference.end() ? nullptr : found->second) << handle.str();
    }
    ASSERT_EQ(index.Size(), reference.size());
}

TEST(GroupIndexTest, AddsRemovalsAndHandOversMatchAPlainMap) {
    // A run of handles in the drawing's form, as a drawing draws them, a few far apart,
    // and texts of other forms (leading zero, lower case, not hexadecimal) that must not
    // be taken for the numbers they spell.
    std::vector<CString> handles;
    char text[32];
    for (unsigned n = 0x2A0; n < 0xAA0; ++n) {
        std::snprintf(text, sizeof text, "%X", n);
        handles.emplace_back(text);
    }
    for (const char* other : {"0", "FFFFFFFFFFFFFFFF", "8000000000000000", "02A0", "2a0", "X1", "pos-2A0", "10000"})
        handles.emplace_back(other);

    constexpr int kSteps = 40000;
    std::mt19937 random(56);
    GroupIndex index;
    GroupIndex other;
    GroupsByHandle reference;
    for (int step = 0; step < kSteps; ++step) {
        const CString& handle = handles[random() % handles.size()];
        const CSameDataPic* group = FakeGroupAt(static_cast<int>(random() % 4));
        // Adds win early so that the index grows through several sizes; later on
        // removals win and close gaps in long runs of slots.
        if (random() % kSteps > static_cast<unsigned>(step)) {
            const bool fresh = reference.emplace(handle.str(), group).second;
            ASSERT_EQ(index.Add(handle, group), fresh) << handle.str();
        } else {
            index.Remove(handle);
            reference.erase(handle.str());
        }
        if (step % 997 == 0) {
            // Handed over to another index and back, as a split component hands its index on.
            index.Swap(other);
            ASSERT_EQ(index.Size(), 0u);
            index.Swap(other);
            ExpectSameGroups(index, reference, handles);
        }
    }
    ExpectSameGroups(index, reference, handles);

    index.Reserve(5000);
    ExpectSameGroups(index, reference, handles);
    index.Clear();
    ExpectSameGroups(index, {}, handles);
    EXPECT_TRUE(index.Add(handles.front(), FakeGroupAt(0)));
    EXPECT_EQ(index.Find(handles.front()), FakeGroupAt(0));
}

}  // namespace
}  // namespace pv::test
