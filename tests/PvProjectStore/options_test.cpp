#include "PvProjectStore/PvProjectStore.h"
#include "project_fixture.h"

namespace pv::test {
namespace {

using OptionsTest = ProjectTest;

TEST_F(OptionsTest, ListsValuesAndVariablesOfTheTemplate) {
    NewProject();
    EXPECT_EQ(CIOptions::GetVarVal("CAL_Option3", 0), "按梯形");
    EXPECT_EQ(CIOptions::GetVarVal("CAL_Option4", 2), "否");  // any list but 0 is the rate list
    EXPECT_EQ(CIOptions::GetVarVal("BoltNum", 2), "");
    CString value;
    ASSERT_TRUE(CIOptions::GetOptionValue("构件捕捉设置", "AM_JDXB", value));
    EXPECT_EQ(value, "1");
    ASSERT_TRUE(CIOptions::GetNodeCalRule("AM_ZJJD", value));
    EXPECT_EQ(value, "钢柱$300");

    CStringArray list;
    ASSERT_TRUE(CIOptions::GetQdCalInfoList(list));
    list[2] = "0";
    ASSERT_TRUE(CIOptions::SetQdCalInfoList(list));
    ASSERT_TRUE(CIOptions::GetQdCalInfoList(list));
    EXPECT_EQ(list[2], "0");
    ASSERT_TRUE(CIOptions::QdToDefault());
    ASSERT_TRUE(CIOptions::GetQdCalInfoList(list));
    EXPECT_EQ(list[2], "1");

    CStringArray folders;
    ASSERT_TRUE(CIOptions::GetSubNodeNames("", folders));
    EXPECT_EQ(folders.GetSize(), 5);
}

// A node rule read once is read again after its list changed (groups of four: kind,
// second field, value, key), and a key the list lacks stays unfound.
TEST_F(OptionsTest, NodeRulesFollowTheirList) {
    NewProject();
    CString value;
    ASSERT_TRUE(CIOptions::GetNodeCalRule("AM_ZJJD", value));
    ASSERT_EQ(value, "钢柱$300");
    CStringArray list;
    ASSERT_TRUE(CIOptions::GetNodeCalInfoList(list));
    INT_PTR at = 0;
    while (at + 3 < list.GetSize() && list[at + 3] != "AM_ZJJD") at += 4;
    ASSERT_LT(at + 3, list.GetSize());
    list[at + 2] = "主梁$100";
    ASSERT_TRUE(CIOptions::SetNodeCalInfoList(list));
    ASSERT_TRUE(CIOptions::GetNodeCalRule("AM_ZJJD", value));
    EXPECT_EQ(value, "主梁$100");
    ASSERT_TRUE(CIOptions::NodeToDefault());
    ASSERT_TRUE(CIOptions::GetNodeCalRule("AM_ZJJD", value));
    EXPECT_EQ(value, "钢柱$300");
    value = "kept";
    EXPECT_FALSE(CIOptions::GetNodeCalRule("AM_NONE", value));
    EXPECT_EQ(value, "kept");
}

TEST_F(OptionsTest, AProjectWithoutOptionsGainsAnEmptyRoot) {
    NewProject();
    const std::string bare = WriteProject(
        "bare", "<?xml version=\"1.0\"?><工程数据 classtype=\"1_0\" nodename=\"工程数据\" Version=\"16\"/>");
    ASSERT_TRUE(CIProject::Open(bare.c_str()));
    CStringArray list;
    EXPECT_FALSE(CIOptions::GetQdCalInfoList(list));
    EXPECT_EQ(CIOptions::GetVarVal("CAL_Option3", 0), "");
    CStringArray children;
    ASSERT_TRUE(CIProject::GetSubNodeNames("", children));
    EXPECT_EQ(children.GetSize(), 1);
}

}  // namespace
}  // namespace pv::test
