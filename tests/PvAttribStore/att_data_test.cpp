// Folders and items through CIAttData: colours, listings, creation, copy, rename.
#include <memory>
#include <string>
#include <vector>

#include "PvJointSchema/VarItemDesc.h"
#include "store_fixture.h"

namespace {

using pv::test::StoreTest;
using pv::test::Texts;

using AttData = StoreTest;

// A result of 7 is ambiguous: it is the last fallback for a folder without any colour, and also
// the answer for an item path and for a path that does not exist.
TEST_F(AttData, DetailColourFallsBackToTheKindsDefaultThen7) {
    EXPECT_EQ(CIAttData::GetDetailColorIndex("钢结构\\梁\\次梁"), 4);  // its own
    EXPECT_EQ(CIAttData::GetDetailColorIndex("钢结构\\梁\\主梁"), 3);  // the kind's default
    EXPECT_EQ(CIAttData::GetDetailColorIndex("钢结构\\柱\\钢柱"), 7);  // no default either
    EXPECT_EQ(CIAttData::GetDetailColorIndex("钢结构\\梁\\主梁\\GL-1"), 7);  // an item
    EXPECT_EQ(CIAttData::GetDetailColorIndex("钢结构\\梁\\悬臂梁"), 7);  // missing
    EXPECT_TRUE(CIAttData::SetDetailColorIndex("钢结构\\梁\\主梁", 5));
    EXPECT_FALSE(CIAttData::SetDetailColorIndex("钢结构\\梁\\主梁\\GL-1", 5));
    // The colour is read again after a reopen, so the 5 has to come from the store and not from
    // the object that was just changed.
    Reopen();
    EXPECT_EQ(CIAttData::GetDetailColorIndex("钢结构\\梁\\主梁"), 5);
}

TEST_F(AttData, ChildNamesSortNaturallyWhenItemsAreAmongThem) {
    CStringArray names;
    ASSERT_TRUE(CIAttData::GetSubNodeNames("钢结构", names));
    EXPECT_EQ(Texts(names), (std::vector<std::string>{"梁", "柱", "框架节点"}));  // folders only: document order

    for (const char* name : {"GL-1x", "GL10", "GL2", "GL-1"}) CIAttData::AddNewItem("钢结构\\梁\\次梁", name);
    ASSERT_TRUE(CIAttData::GetSubNodeNames("钢结构\\梁\\次梁", names));
    // Digit runs compare as numbers, so GL2 precedes GL10, and both come before the hyphenated
    // names. A plain byte comparison would give GL-1, GL-1x, GL10, GL2 instead.
    EXPECT_EQ(Texts(names), (std::vector<std::string>{"GL2", "GL10", "GL-1", "GL-1x"}));

    // The array is given a leftover entry first, because a failed call must also empty it.
    names.Add("stale");
    EXPECT_FALSE(CIAttData::GetSubNodeNames("钢结构\\墙", names));
    EXPECT_TRUE(names.IsEmpty());
}

TEST_F(AttData, AllItemsOfAPath) {
    CStringArray paths;
    ASSERT_TRUE(CIAttData::GetAllItem("钢结构\\梁", paths));
    // The search goes down through nested folders: JY-1 lies in 加腋, a folder inside 主梁. 次梁 is
    // still empty and adds nothing.
    EXPECT_EQ(Texts(paths), (std::vector<std::string>{"钢结构\\梁\\主梁\\GL-1", "钢结构\\梁\\主梁\\加腋\\JY-1"}));
    ASSERT_TRUE(CIAttData::GetAllItem("钢结构\\梁\\主梁\\GL-1", paths));
    EXPECT_EQ(Texts(paths), (std::vector<std::string>{"钢结构\\梁\\主梁\\GL-1"}));
    EXPECT_FALSE(CIAttData::GetAllItem("钢结构\\墙", paths));
    EXPECT_TRUE(paths.IsEmpty());
    EXPECT_FALSE(CIAttData::GetAllItem("钢结构\\梁\\主梁\\GL-1\\属性描述", paths));
}

TEST_F(AttData, NewItemsTakeTheKindsSystemRecordsAndAUniqueName) {
    EXPECT_EQ(CIAttData::AddNewItem("钢结构\\梁\\主梁", ""), "GL");
    // GL-1 is taken, so its trailing number is counted up to GL-2. The caller must use the
    // returned name, since it can differ from the one passed in.
    EXPECT_EQ(CIAttData::AddNewItem("钢结构\\梁\\主梁", "GL-1"), "GL-2");
    EXPECT_EQ(CIAttData::AddNewItem("钢结构\\梁\\次梁", ""), "新构件");
    EXPECT_EQ(CIAttData::AddNewItem("钢结构\\梁\\次梁", ""), "新构件1");
    EXPECT_EQ(CIAttData::AddNewItem("钢结构\\墙", "x"), "");
    // An item named "a\b" could never be found by its path: none is made.
    EXPECT_EQ(CIAttData::AddNewItem("钢结构\\梁\\次梁", "a\\b"), "");
    CStringArray names;
    ASSERT_TRUE(CIAttData::GetSubNodeNames("钢结构\\梁\\次梁", names));
    EXPECT_EQ(Texts(names), (std::vector<std::string>{"新构件", "新构件1"}));
    // The first call above already took GL, the default name of this kind, so the proposal is GL
    // with a 1 appended.
    EXPECT_EQ(CIAttData::GetUniqueName("钢结构\\梁\\主梁", ""), "GL1");
    EXPECT_EQ(CIAttData::GetUniqueName("钢结构\\墙", ""), "");

    CString size;
    ASSERT_TRUE(CInterItem::GetAttVal("钢结构\\梁\\主梁\\GL-2", "AM_SectSize", size));
    EXPECT_EQ(size, "HN300X150");
    double height = 0;
    ASSERT_TRUE(CInterItem::GetSectInfoParam("钢结构\\梁\\主梁\\GL-2", "H", height));
    EXPECT_EQ(height, 300);
    CAttDataItem* item = CInterItem::GetDataItem("钢结构\\梁\\主梁\\GL-2");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetItemName(), "构件");
    EXPECT_NE(item->GetNodeIndex(), "1");
    EXPECT_FALSE(item->GetNodeIndex().IsEmpty());
    // The folders give 2\1\1 and the item adds its own index as the last step. That index is read
    // back from the item, so the test does not depend on which number was chosen.
    EXPECT_EQ(CInterItem::GetIndexPath("钢结构\\梁\\主梁\\GL-2"), "2\\1\\1\\" + item->GetNodeIndex());

    // A kind with a description and no section record: the new item takes the description.
    EXPECT_EQ(CIAttData::AddNewItem("钢结构\\柱\\钢柱", ""), "GZ");
    ASSERT_TRUE(CInterItem::GetAttVal("钢结构\\柱\\钢柱\\GZ", "AM_SectSize", size));
    EXPECT_EQ(size, "HW200X200");
    SectInfoStruct section;
    EXPECT_FALSE(CInterItem::GetSectInfo("钢结构\\柱\\钢柱\\GZ", section));
}

TEST_F(AttData, CopyRenameAndDelete) {
    EXPECT_EQ(CIAttData::Copy("钢结构\\梁\\主梁\\GL-1", "钢结构\\梁\\次梁", "CL-1"), "CL-1");
    CString size;
    EXPECT_TRUE(CInterItem::GetAttVal("钢结构\\梁\\次梁\\CL-1", "AM_SectSize", size));
    EXPECT_EQ(CIAttData::Copy("钢结构\\梁\\主梁\\GL-9", "钢结构\\梁\\次梁", ""), "");

    // Names need to be unique only within one folder, so this item can be called GL-1 while 主梁
    // holds a GL-1 too.
    EXPECT_EQ(CIAttData::ReSetName("钢结构\\梁\\次梁\\CL-1", "GL-1"), "GL-1");
    // Renaming an item to its present name is not a no-op. The item itself counts as a holder of
    // JY-1, and here a 1 is appended, giving JY-11, where AddNewItem turned GL-1 into GL-2.
    EXPECT_EQ(CIAttData::ReSetName("钢结构\\梁\\主梁\\加腋\\JY-1", "JY-1"), "JY-11");  // its own name is taken
    EXPECT_EQ(CIAttData::ReSetName("钢结构\\梁\\次梁\\GL-1", "a\\b"), "");  // refused: not renamed
    EXPECT_TRUE(CIAttData::IsExistNode("钢结构\\梁\\次梁\\GL-1"));
    EXPECT_EQ(CIAttData::ReSetName("钢结构\\梁\\次梁\\GL-9", "x"), "");

    EXPECT_TRUE(CIAttData::Delete("钢结构\\梁\\次梁\\GL-1"));
    EXPECT_FALSE(CIAttData::IsExistNode("钢结构\\梁\\次梁\\GL-1"));
    EXPECT_FALSE(CIAttData::Delete("钢结构\\梁\\次梁\\GL-1"));
    Reopen();
    EXPECT_FALSE(CIAttData::IsExistNode("钢结构\\梁\\次梁\\GL-1"));
    EXPECT_TRUE(CIAttData::IsExistNode("钢结构\\梁\\主梁\\加腋\\JY-11"));
}

TEST_F(AttData, ShortenedSubtreePaths) {
    CStringArray paths;
    ASSERT_TRUE(CIAttData::GetComTreePaths(paths, "钢结构\\梁"));
    // There is one entry for each of the six nodes from 梁 down, without the root and cut to two
    // steps. 主梁, GL-1, 加腋 and JY-1 therefore all read 梁\主梁, and the duplicates are kept.
    EXPECT_EQ(Texts(paths),
              (std::vector<std::string>{"梁", "梁\\主梁", "梁\\主梁", "梁\\主梁", "梁\\主梁", "梁\\次梁"}));
    EXPECT_FALSE(CIAttData::GetComTreePaths(paths, "钢结构\\墙"));
}

TEST_F(AttData, UserVariableItemFromTheKindsDefinition) {
    const char* node = "钢结构\\框架节点\\梁柱节点\\JD-1";
    ASSERT_TRUE(CIAttData::AddJDItemDefByUser("plate", node));
    AcArray<CVarItemDesc*> varItems;
    ASSERT_TRUE(CInterItem::GetVarItemDescArray(node, varItems));
    ASSERT_EQ(varItems.length(), 3);
    EXPECT_FALSE(varItems.last()->IsPredefined());
    EXPECT_EQ(varItems.last()->GetStrType(), "plate");
    EXPECT_FALSE(CIAttData::AddJDItemDefByUser("linkbar", node));  // the kind defines none
    EXPECT_FALSE(CIAttData::AddJDItemDefByUser("plate", "钢结构\\框架节点\\梁柱节点\\JD-9"));
    Reopen();
    // The pointers were fetched before the reopen, so they are dropped here. Emptying the array by
    // hand also makes the count of 3 hold whether or not the call clears it.
    varItems.setLogicalLength(0);
    ASSERT_TRUE(CInterItem::GetVarItemDescArray(node, varItems));
    ASSERT_EQ(varItems.length(), 3);
    EXPECT_FALSE(varItems.last()->IsPredefined());
}

}  // namespace
