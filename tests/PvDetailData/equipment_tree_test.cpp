// Browsing the equipment library: child names, path conversions, record lists,
// the tree listing and node states.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PvDetailData/PvDetailData.h"
#include "equipment_fixture.h"

namespace {

using equtest::Texts;
using Strings = std::vector<std::string>;

class EquipmentTree : public ::testing::Test {
protected:
    // Every test starts from the fixture as read from the file. Some tests rename, delete or set
    // states, but just in memory, so opening it again undoes their edits.
    void SetUp() override { ASSERT_TRUE(CIEquipmentData::Open(equtest::FixturePath())); }
};

TEST_F(EquipmentTree, ListsTheNamesOfDirectChildren) {
    CStringArray names;
    // An old entry shows whether the call empties the array first; it must not appear among the
    // names.
    names.Add("left over");
    EXPECT_TRUE(CIEquipmentData::GetSubNodeNames(equtest::kTypePath, names));
    // Children of every sort are listed in file order: a node type, two records and a
    // sub-category.
    EXPECT_EQ(Texts(names), (Strings{"吊车梁节点", "LD5", "附件", "LD10"}));
    // An empty path stands for the root, so this gives the top categories.
    EXPECT_TRUE(CIEquipmentData::GetSubNodeNames("", names));
    EXPECT_EQ(Texts(names), (Strings{"钢结构设备", "平台设备"}));

    names.Add("left over");
    EXPECT_FALSE(CIEquipmentData::GetSubNodeNames("钢结构设备\\塔吊", names));
    // An unknown path also empties the array, so a caller that ignores the result sees no stale
    // names.
    EXPECT_EQ(names.GetSize(), 0);
}

TEST_F(EquipmentTree, ConvertsNamePathsAndIndexPaths) {
    struct Case {
        const char* namePath;
        const char* indexPath;
    };
    // Index paths start below the root, which has no index; name paths given out
    // start with the root's name.
    const Case cases[] = {
        {"设备库\\钢结构设备", "1"},
        {"设备库\\钢结构设备\\吊车\\单梁吊车\\LD5", "1\\1\\1\\2"},
        {"设备库\\钢结构设备\\吊车\\单梁吊车\\LD5\\梁端节点\\端板", "1\\1\\1\\2\\1\\1"},
        {"设备库\\平台设备", "2"},
    };
    // Each pair is converted both ways. In 1\1\1\2\1\1 the numbers lead through 钢结构设备, 吊车, 单梁吊车,
    // LD5 and 梁端节点 to 端板.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.namePath);
        EXPECT_EQ(CIEquipmentData::GetIndexPath(c.namePath), c.indexPath);
        EXPECT_EQ(CIEquipmentData::GetNamePath(c.indexPath), c.namePath);
    }
    // Name paths without the root's name are found as well.
    EXPECT_EQ(CIEquipmentData::GetIndexPath(equtest::kRecordPath), equtest::kRecordIndexPath);

    // An unknown path gives an empty text in both directions, not the part that could be followed.
    EXPECT_EQ(CIEquipmentData::GetIndexPath("钢结构设备\\塔吊"), "");
    EXPECT_EQ(CIEquipmentData::GetNamePath("1\\9"), "");
    EXPECT_TRUE(CIEquipmentData::IsExistDir(equtest::kRecordPath));
    EXPECT_FALSE(CIEquipmentData::IsExistDir("钢结构设备\\塔吊"));
}

TEST_F(EquipmentTree, ListsTheRecordsDirectlyBelowANode) {
    ObjArrayPtr<EQUIPMENT::InfoStruct> records;
    // This entry must be gone after the call, which replaces the list; two records are expected,
    // not three.
    records.Add(new EQUIPMENT::InfoStruct{"stale", "stale", "stale"});
    ASSERT_TRUE(CIEquipmentData::GetAllEquipment(equtest::kTypePath, records));
    ASSERT_EQ(records.GetSize(), 2);  // not the sub-category, not the node type
    const CString folder = "设备库\\钢结构设备\\吊车\\单梁吊车";
    EXPECT_EQ(records[0]->m_strFolderPath, folder);
    EXPECT_EQ(records[0]->m_strNodeName, "LD5");
    // The index is the node's own number below its parent, not its position in the list: LD5 is
    // the first record but has index 2.
    EXPECT_EQ(records[0]->m_strNodeIndex, "2");
    EXPECT_EQ(records[1]->m_strFolderPath, folder);
    EXPECT_EQ(records[1]->m_strNodeName, "LD10");
    EXPECT_EQ(records[1]->m_strNodeIndex, "4");

    EXPECT_FALSE(CIEquipmentData::GetAllEquipment("钢结构设备\\塔吊", records));
    EXPECT_TRUE(records.IsEmpty());
}

TEST_F(EquipmentTree, GivesTheEntryOfARecordOnly) {
    EQUIPMENT::InfoStruct info;
    ASSERT_TRUE(CIEquipmentData::GetEquipmentInfo(equtest::kBareRecordPath, info));
    EXPECT_EQ(info.m_strFolderPath, "设备库\\钢结构设备\\吊车\\单梁吊车");
    EXPECT_EQ(info.m_strNodeName, "LD10");
    EXPECT_EQ(info.m_strNodeIndex, "4");

    // The type exists but is no record, and the other path does not exist. Both calls fail and
    // leave the structure as it was, unlike the list calls, which empty their array.
    EQUIPMENT::InfoStruct untouched{"f", "n", "i"};
    EXPECT_FALSE(CIEquipmentData::GetEquipmentInfo(equtest::kTypePath, untouched));
    EXPECT_FALSE(CIEquipmentData::GetEquipmentInfo("钢结构设备\\塔吊", untouched));
    EXPECT_EQ(untouched.m_strNodeName, "n");
}

TEST_F(EquipmentTree, ListsTheFoldersOfASubtree) {
    CStringArray tree;
    ASSERT_TRUE(CIEquipmentData::GetTreeDir(tree, ""));
    // Fold type, own number, parent number, name; records and descriptors are left out
    // but keep their numbers.
    EXPECT_EQ(Texts(tree), (Strings{"0", "0",  "-1", "设备库",  //
                                    "1", "1",  "0",  "钢结构设备",  //
                                    "2", "2",  "1",  "吊车",  //
                                    "3", "3",  "2",  "单梁吊车",  //
                                    "2", "12", "3",  "附件",  //
                                    "3", "14", "2",  "双梁吊车",  //
                                    "1", "15", "0",  "平台设备"}));

    ASSERT_TRUE(CIEquipmentData::GetTreeDir(tree, "钢结构设备\\吊车"));
    // Counting starts again at the node asked for. 吊车 is 2 in the whole tree and 0 here, so 附件
    // moves from 12 to 10, and the parent numbers shift by 2 as well.
    EXPECT_EQ(Texts(tree), (Strings{"2", "0", "-1", "吊车",  //
                                    "3", "1", "0", "单梁吊车",  //
                                    "2", "10", "1", "附件",  //
                                    "3", "12", "0", "双梁吊车"}));

    EXPECT_FALSE(CIEquipmentData::GetTreeDir(tree, "钢结构设备\\塔吊"));
    EXPECT_EQ(tree.GetSize(), 0);
}

// The listing of CReadEqu keeps the descriptors, whose fold type is -1, and still leaves out
// records. 梁端节点 therefore names 2 as its parent, the number of LD5, which has no row of its own; a
// reader of the list must allow for such gaps.
TEST(ReadEquTree, AlsoListsNodesOfNegativeFoldType) {
    CReadEqu library;
    ASSERT_TRUE(library.Open(equtest::FixturePath()));
    CStringArray tree;
    ASSERT_TRUE(library.GetTreeDir(tree, equtest::kTypePath));
    EXPECT_EQ(Texts(tree), (Strings{"3",  "0", "-1", "单梁吊车",  //
                                    "-1", "1", "0",  "吊车梁节点",  //
                                    "-1", "3", "2",  "梁端节点",  //
                                    "-1", "4", "3",  "端板",  //
                                    "-1", "5", "3",  "加劲板",  //
                                    "-1", "6", "3",  "端板2",  //
                                    "-1", "7", "3",  "M20",  //
                                    "-1", "8", "3",  "M24",  //
                                    "2",  "9", "0",  "附件"}));
}

TEST_F(EquipmentTree, KeepsTheStateOfANode) {
    EXPECT_EQ(CIEquipmentData::GetEquState(equtest::kTypePath), "1");
    // A node without a state gives an empty text, as does an unknown path at the end of this test,
    // so the text alone does not tell the two apart.
    EXPECT_EQ(CIEquipmentData::GetEquState(equtest::kRecordPath), "");

    EXPECT_TRUE(CIEquipmentData::SetEquState(equtest::kRecordPath, "1"));
    EXPECT_EQ(CIEquipmentData::GetEquState(equtest::kRecordPath), "1");
    // The state "0" is kept as a text of its own and does not turn into an empty one.
    EXPECT_TRUE(CIEquipmentData::SetEquState(equtest::kTypePath, "0"));
    EXPECT_EQ(CIEquipmentData::GetEquState(equtest::kTypePath), "0");

    // Setting a state creates no node; an unknown path is refused.
    EXPECT_FALSE(CIEquipmentData::SetEquState("钢结构设备\\塔吊", "1"));
    EXPECT_EQ(CIEquipmentData::GetEquState("钢结构设备\\塔吊"), "");
}

TEST_F(EquipmentTree, EditsNodesByPath) {
    EXPECT_TRUE(CIEquipmentData::ReSetName(equtest::kBareRecordPath, "LD12"));
    EXPECT_TRUE(CIEquipmentData::IsExistDir("钢结构设备\\吊车\\单梁吊车\\LD12"));
    // LD5 is the name of a sibling, and two nodes of one name would make the path ambiguous, so
    // the rename is refused.
    EXPECT_FALSE(CIEquipmentData::ReSetName("钢结构设备\\吊车\\单梁吊车\\LD12", "LD5"));

    // A copy under the same parent is named apart from the original.
    EXPECT_EQ(CIEquipmentData::Copy(equtest::kRecordPath, equtest::kTypePath, ""), "LD51");
    // The copy brings its contents along: the node type of LD5 is found below LD51 too.
    EXPECT_NE(CIEquipmentData::GetLibNodeTypeDesc("钢结构设备\\吊车\\单梁吊车\\LD51", true), nullptr);
    EXPECT_EQ(CIEquipmentData::Copy("钢结构设备\\塔吊", equtest::kTypePath, ""), "");

    EXPECT_TRUE(CIEquipmentData::Delete(equtest::kRecordPath));
    EXPECT_FALSE(CIEquipmentData::IsExistDir(equtest::kRecordPath));
    // The node is already gone, so a second deletion finds nothing and reports failure.
    EXPECT_FALSE(CIEquipmentData::Delete(equtest::kRecordPath));
}

}  // namespace
