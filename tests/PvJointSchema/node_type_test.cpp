/*
 * Covers CNodeTypeDesc: the numeric type code, what copying carries over, how the code is stored,
 * and how child descriptors are listed and looked up. The whole and big types are derived from the
 * code on request. Children are added in a mixed order by the fixture, and lookups and lists
 * choose among them by class while keeping that order. List getters append to the caller's array,
 * so a reused array gathers duplicates.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PvJointSchema/PvJointSchema.h"
#include "desc_fixture.h"

namespace {

using jointtest::Loaded;

// The cast lets a test use codes that need not be named in LinkSmallType, such as 0 or negative
// ones.
CNodeTypeDesc MakeNodeType(int code) { return CNodeTypeDesc("GJ", "刚接", static_cast<LinkSmallType>(code)); }

// The whole type is the code divided by 10000 if that lies within 1 to 4: 49999 gives 4. Otherwise
// it falls back to 1: 50000 gives 5, 9999 gives 0 and -20000 gives -2, all out of range.
TEST(NodeTypeDesc, WholeTypeIsTenThousandsWhenOneToFourElseOne) {
    const struct {
        int code;
        int wholeType;
    } cases[] = {
        {10101, 1}, {25010, 2}, {30000, 3}, {49999, 4}, {50000, 1}, {9999, 1}, {0, 1}, {-20000, 1}, {-10101, 1},
    };
    for (const auto& c : cases) {
        const CNodeTypeDesc nodeType = MakeNodeType(c.code);
        EXPECT_EQ(nodeType.GetNodeType(), c.code);
        EXPECT_EQ(nodeType.GetLinkWholeType(), c.wholeType) << c.code;
        // The big type stays 101 for each code in the table, even where the whole type changes.
        EXPECT_EQ(nodeType.GetLinkBigType(), 101) << c.code;
    }
}

TEST(NodeTypeDesc, CopiesCarryTheCodeOnly) {
    CNodeTypeDesc source = MakeNodeType(25010);
    source.Add(new CPlateDesc);

    const CNodeTypeDesc copy(source);
    EXPECT_EQ(copy.GetNodeType(), 25010);
    EXPECT_EQ(copy.GetName(), "");
    EXPECT_EQ(copy.GetShowName(), "");
    EXPECT_EQ(copy.GetChildCount(), 0);

    CNodeTypeDesc target("BJ", "铰接", static_cast<LinkSmallType>(10101));
    // The target has a child of its own, so the count of 1 afterwards shows that assignment
    // neither clears the target's children nor adds the plate of the source.
    target.Add(new CCutDesc);
    target = source;
    EXPECT_EQ(target.GetNodeType(), 25010);
    EXPECT_EQ(target.GetName(), "BJ");
    EXPECT_EQ(target.GetChildCount(), 1);
}

TEST(NodeTypeDesc, NodeTypeCodeIsWrittenAndReadAsDecimal) {
    CNodeTypeDesc nodeType = MakeNodeType(-20000);
    // The name GJ is set on the object but does not appear among the attributes compared here; the
    // code is the only one.
    EXPECT_EQ(jointtest::WrittenAttributes(nodeType), (jointtest::Attributes{{"nodetype", "-20000"}}));

    const std::unique_ptr<CNodeTypeDesc> read(Loaded<CNodeTypeDesc>({{"name", "GJ"}, {"nodetype", ""}}));
    // An empty code text is not an error and reads as 0.
    EXPECT_EQ(read->GetNodeType(), 0);
    EXPECT_EQ(read->GetName(), "GJ");
}

// Six children of three classes, interleaved. Two members share the name M1 and a third differs
// only in case, so lookups must show which one they take.
class NodeTypeChildren : public ::testing::Test {
protected:
    void SetUp() override {
        nodeType.Add(Loaded<CNodeMemberDesc>({{"name", "M1"}}));
        nodeType.Add(Loaded<CPlateDesc>({{"name", "PL1"}}));
        nodeType.Add(Loaded<CNodeMemberDesc>({{"name", "m1"}}));
        nodeType.Add(Loaded<CLinkBarDesc>({{"name", "LB"}}));
        nodeType.Add(Loaded<CNodeMemberDesc>({{"name", "M1"}, {"linkplanes", "0"}}));
        nodeType.Add(Loaded<CPlateDesc>({{"name", "PL2"}}));
    }
    CNodeTypeDesc nodeType = MakeNodeType(10101);
};

// Lookups return the node's own child, not a copy, which is why pointers can be compared. The
// duplicate M1 further back is reachable only through the list.
TEST_F(NodeTypeChildren, LookupsTakeTheFirstExactName) {
    AcArray<CNodeMemberDesc*> members;
    ASSERT_TRUE(nodeType.GetMemberDescArray(members));
    ASSERT_EQ(members.length(), 3);

    EXPECT_EQ(nodeType.FindMemberByName("M1"), members[0]);
    EXPECT_EQ(nodeType.FindMemberByName("m1"), members[1]);
    EXPECT_EQ(nodeType.FindMemberByName("M2"), nullptr);
    EXPECT_EQ(nodeType.FindMemberByName("PL1"), nullptr);  // a plate is no member
    ASSERT_NE(nodeType.FindPlateByName("PL2"), nullptr);
    EXPECT_EQ(nodeType.FindPlateByName("PL2")->GetName(), "PL2");
    EXPECT_EQ(nodeType.FindPlateByName("pl2"), nullptr);
    // Index 3 is the link bar, the fourth child added in SetUp, counted over all classes.
    EXPECT_EQ(nodeType.FindLinkBarByName("LB"), nodeType.GetChildAt(3));
    EXPECT_EQ(nodeType.FindLinkBarByName(""), nullptr);
}

TEST_F(NodeTypeChildren, ListsAppendWithoutEmptyingFirst) {
    AcArray<CPlateDesc*> plates;
    EXPECT_TRUE(nodeType.GetPlateDescArray(plates));
    // The second call adds the same two plates again, so four entries point to two objects and the
    // third equals the first.
    EXPECT_TRUE(nodeType.GetPlateDescArray(plates));
    ASSERT_EQ(plates.length(), 4);
    EXPECT_EQ(plates[0]->GetName(), "PL1");
    EXPECT_EQ(plates[1]->GetName(), "PL2");
    EXPECT_EQ(plates[2], plates[0]);

    // No bolts exist, yet the answer is true: at this level an empty list meets the minimum. The
    // null entry put in beforehand stays untouched.
    AcArray<CBoltDesc*> bolts{nullptr};
    EXPECT_TRUE(nodeType.GetBoltDescArray(bolts));
    EXPECT_EQ(bolts.length(), 1);

    AcArray<CVarItemDesc*> untouched{nullptr};
    EXPECT_TRUE(CNodeTypeDesc().GetVarItemDescArray(untouched));
    EXPECT_EQ(untouched.length(), 1);
}

}  // namespace
