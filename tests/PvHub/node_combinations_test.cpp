// The member combinations the node commands offer the placer, and the test that keeps
// a second node of a type off members that already share one.
#include <gtest/gtest.h>

#include <vector>

#include "acdb/database.h"
#include "acdb/xrecord.h"
#include "placement/node_combinations.h"

namespace {

using Combinations = std::vector<std::vector<int>>;

// Returning true asks for the next combination. push_back copies the positions, so the list does
// not depend on the vector passed to the callback.
Combinations All(int n, int k) {
    Combinations all;
    pvhub::ForEachCombination(n, k, [&all](const std::vector<int>& positions) {
        all.push_back(positions);
        return true;
    });
    return all;
}

TEST(NodeCombinations, ComeLargestPositionFirstEachInAscendingOrder) {
    struct Case {
        int n, k;
        Combinations expected;
    };
    // Positions count from 1. The highest position is held while the lower ones run down: for 4
    // choose 2, 4 is paired with 3, 2 and 1 before 3 becomes the highest. Asking for more
    // positions than there are, or for none, calls back not even once.
    const Case cases[] = {
        {4, 2, {{3, 4}, {2, 4}, {1, 4}, {2, 3}, {1, 3}, {1, 2}}},
        {4, 3, {{2, 3, 4}, {1, 3, 4}, {1, 2, 4}, {1, 2, 3}}},
        {3, 1, {{3}, {2}, {1}}},
        {3, 3, {{1, 2, 3}}},
        {2, 3, {}},  // fewer members than a node connects
        {3, 0, {}},  // a definition without members
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.n << " choose " << row.k);
        EXPECT_EQ(All(row.n, row.k), row.expected);
    }
}

TEST(NodeCombinations, ASelectionIsRefusedOverTheLimitOrUnderTheNodesMembers) {
    // The limits are inclusive: 300 members pass with 2 a node and 100 with 3, while 301 and 101
    // are refused. A node without members has its own message, since no selection could suit it.
    const struct {
        int count, perNode;
        const char* message;  // empty: accepted
    } cases[] = {
        {300, 2, ""},
        {301, 2, "该类节点框选数目不能多于300个构件，目前已选中301个\n"},
        {301, 1, "该类节点框选数目不能多于300个构件，目前已选中301个\n"},
        {100, 3, ""},
        {101, 4, "该类节点框选数目不能多于100个构件，目前已选中101个\n"},
        {2, 3, "构件个数至少为3个\n"},
        {3, 3, ""},
        {5, 0, "该类节点的定义中没有构件，无法布置\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.count << " members, " << row.perNode << " a node");
        CString message;
        // An accepted selection must also leave the message empty, which the next check confirms.
        EXPECT_EQ(pvhub::CheckNodeSelection(row.count, row.perNode, message), *row.message == '\0');
        EXPECT_EQ(message, row.message);
    }
}

TEST(NodeCombinations, CountsEveryPairOfAFullWindowAndStopsWhenAsked) {
    int pairs = 0;
    pvhub::ForEachCombination(300, 2, [&pairs](const std::vector<int>&) { return ++pairs, true; });
    // 300 * 299 / 2 pairs, the most a selection at the two-member limit can produce.
    EXPECT_EQ(pairs, 44850);

    int visited = 0;
    // The third call returns false, so the walk ends after 3 of the 10 pairs, with the refusing
    // call counted.
    pvhub::ForEachCombination(5, 2, [&visited](const std::vector<int>&) { return ++visited < 3; });
    EXPECT_EQ(visited, 3);
}

TEST(ExistingNodeSets, HoldsANodesMembersInAnyOrderAndNoOtherSet) {
    AcDbDatabase database;
    // Ids of real objects, which order by handle.
    std::vector<AcDbObjectId> ids;
    for (int i = 0; i < 3; ++i) {
        auto* record = new AcDbXrecord();
        AcDbObjectId id;
        // From here the database owns the record. It is closed but not deleted, and its id stays
        // good while the database lives.
        ASSERT_EQ(database.addAcDbObject(id, record, database.namedObjectsDictionaryId()), Acad::eOk);
        record->close();
        ids.push_back(id);
    }
    pvhub::ExistingNodeSets existing;
    EXPECT_FALSE(existing.Holds({ids[0], ids[1]}));
    AcDbObjectIdArray node;
    // The members go in as 1, 0 and are looked up in both orders. A part of the set, or the set
    // with one more member, must not match.
    node.append(ids[1]);
    node.append(ids[0]);
    existing.Add(node);
    EXPECT_TRUE(existing.Holds({ids[0], ids[1]}));
    EXPECT_TRUE(existing.Holds({ids[1], ids[0]}));
    EXPECT_FALSE(existing.Holds({ids[0], ids[2]}));
    EXPECT_FALSE(existing.Holds({ids[0]}));
    EXPECT_FALSE(existing.Holds({ids[0], ids[1], ids[2]}));
}

}  // namespace
