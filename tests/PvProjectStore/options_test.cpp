/*
 * Checks the options of the open project: single values, node rules, whole lists and the storing
 * of values. The CIOptions calls name no project, so a test first opens one through CIProject,
 * from the template or from project XML written by hand. Most reads return whether they found
 * something and fill an argument, while GetVarVal returns the text itself. Lists are read whole,
 * changed in the test's copy and written back whole, and the value is then read again to show what
 * was stored.
 */
#include "PvProjectStore/PvProjectStore.h"
#include "project_fixture.h"

namespace pv::test {
namespace {

using OptionsTest = ProjectTest;

TEST_F(OptionsTest, ListsValuesAndVariablesOfTheTemplate) {
    NewProject();
    EXPECT_EQ(CIOptions::GetVarVal("CAL_Option3", 0), "按梯形");
    EXPECT_EQ(CIOptions::GetVarVal("CAL_Option4", 2), "否");  // any list but 0 is the rate list
    // GetVarVal has no success flag: what it can't give comes back as empty text.
    EXPECT_EQ(CIOptions::GetVarVal("BoltNum", 2), "");
    CString value;
    ASSERT_TRUE(CIOptions::GetOptionValue("构件捕捉设置", "AM_JDXB", value));
    EXPECT_EQ(value, "1");
    ASSERT_TRUE(CIOptions::GetNodeCalRule("AM_ZJJD", value));
    EXPECT_EQ(value, "钢柱$300");

    CStringArray list;
    ASSERT_TRUE(CIOptions::GetQdCalInfoList(list));
    // The template holds "1" here, so "0" is a real change that QdToDefault has to undo below.
    list[2] = "0";
    ASSERT_TRUE(CIOptions::SetQdCalInfoList(list));
    ASSERT_TRUE(CIOptions::GetQdCalInfoList(list));
    EXPECT_EQ(list[2], "0");
    ASSERT_TRUE(CIOptions::QdToDefault());
    ASSERT_TRUE(CIOptions::GetQdCalInfoList(list));
    EXPECT_EQ(list[2], "1");

    CStringArray folders;
    // An empty path stands for the options root, so this counts the folders directly below it.
    ASSERT_TRUE(CIOptions::GetSubNodeNames("", folders));
    EXPECT_EQ(folders.GetSize(), 5);
}

// A node rule read once is read again after its list changed (groups of four: kind,
// second field, value, key), and a key the list lacks stays unfound.
TEST_F(OptionsTest, NodeRulesFollowTheirList) {
    NewProject();
    CString value;
    // Read once before the list changes, so that a rule remembered from this call would show up as
    // a wrong value further down.
    ASSERT_TRUE(CIOptions::GetNodeCalRule("AM_ZJJD", value));
    ASSERT_EQ(value, "钢柱$300");
    CStringArray list;
    ASSERT_TRUE(CIOptions::GetNodeCalInfoList(list));
    INT_PTR at = 0;
    while (at + 3 < list.GetSize() && list[at + 3] != "AM_ZJJD") at += 4;
    // Without this stop, a key that was not found would let the write below go to an index outside
    // the list.
    ASSERT_LT(at + 3, list.GetSize());
    list[at + 2] = "主梁$100";
    ASSERT_TRUE(CIOptions::SetNodeCalInfoList(list));
    ASSERT_TRUE(CIOptions::GetNodeCalRule("AM_ZJJD", value));
    EXPECT_EQ(value, "主梁$100");
    ASSERT_TRUE(CIOptions::NodeToDefault());
    ASSERT_TRUE(CIOptions::GetNodeCalRule("AM_ZJJD", value));
    EXPECT_EQ(value, "钢柱$300");
    // Preset, so that the check after the failed lookup shows the argument was left alone.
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
    // The project was written with no child nodes, so the one counted here has been added since.
    EXPECT_EQ(children.GetSize(), 1);
}

// A project written without a key (and one without a whole folder) gains them with the
// values stored; a folder's place held by a node of another kind refuses every value,
// and so does having no project.
TEST_F(OptionsTest, OptionValuesAreStoredAllOrNone) {
    // The three entries meet three states of the file below: a key that is there (150 becomes
    // 0100, leading zero kept), a folder lacking the key, and a folder that does not exist.
    const std::vector<OptionValueInfo> values{{"显示选项", "AM_TextHeight", "文字高度", "0100"},
                                              {"构件捕捉设置", "AM_JDXB", "节点捕捉", "0"},
                                              {"新选项", "AM_NEW", "新的", "1"}};
    CString problem;
    // A test run before this one may have left its project open.
    CIProject::Close();
    EXPECT_FALSE(CIOptions::SetOptionValues(values, problem));
    EXPECT_EQ(problem, "没有打开的工程");

    const std::string path =
        WriteProject("lacking",
                     "<?xml version=\"1.0\"?><工程数据 classtype=\"1_0\" nodename=\"工程数据\" Version=\"16\">"
                     "<选项 classtype=\"1_11\" nodename=\"选项\" nodeindex=\"6\" itemname=\"\">"
                     "<显示选项 classtype=\"1_12\" nodename=\"显示选项\" nodeindex=\"4\" itemname=\"\">"
                     "<属性 classtype=\"O_2\" nodename=\"属性\" nodeindex=\"1\" itemname=\"\" "
                     "Att0=\"AM_TextHeight@文字高度@150\"/></显示选项>"
                     "<构件捕捉设置 classtype=\"1_12\" nodename=\"构件捕捉设置\" nodeindex=\"5\" itemname=\"\">"
                     "<属性 classtype=\"O_2\" nodename=\"属性\" nodeindex=\"1\" itemname=\"\" "
                     "Att0=\"AM_XGXB@型钢线捕捉@1\"/></构件捕捉设置>"
                     "<错位 classtype=\"O_2\" nodename=\"错位\" nodeindex=\"7\" itemname=\"\"/>"
                     "</选项></工程数据>");
    ASSERT_TRUE(CIProject::Open(path.c_str()));
    std::vector<OptionValueInfo> refused = values;
    // The bad entry comes last: storing entries one by one would have changed the three before it
    // by the time it is refused. The reads below still find 150 and no AM_JDXB.
    refused.push_back({"错位", "AM_ANY", "任意", "1"});
    EXPECT_FALSE(CIOptions::SetOptionValues(refused, problem));
    EXPECT_EQ(problem, "工程选项中的“错位”不是选项文件夹");
    CString value;
    ASSERT_TRUE(CIOptions::GetOptionValue("显示选项", "AM_TextHeight", value));
    EXPECT_EQ(value, "150");
    EXPECT_FALSE(CIOptions::GetOptionValue("构件捕捉设置", "AM_JDXB", value));

    ASSERT_TRUE(CIOptions::SetOptionValues(values, problem));
    // The text still held the last refusal, so success has to clear it.
    EXPECT_EQ(problem, "");
    // Closed and opened again, so the values compared below come from the file and not from
    // memory.
    CIProject::Close();
    ASSERT_TRUE(CIProject::Open(path.c_str()));
    for (const OptionValueInfo& stored : values) {
        SCOPED_TRACE(stored.key.GetString());
        ASSERT_TRUE(CIOptions::GetOptionValue(stored.folder, stored.key, value));
        EXPECT_EQ(value, stored.value);
    }
    const std::string saved = ReadFile(path);
    // The folder already had Att0, so the added key becomes Att1, written as key, name and value
    // joined by @.
    EXPECT_NE(saved.find("Att1=\"AM_JDXB@节点捕捉@0\""), std::string::npos) << saved;
}

}  // namespace
}  // namespace pv::test
