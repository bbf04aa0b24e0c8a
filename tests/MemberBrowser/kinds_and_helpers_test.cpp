/*
 * Pins the fixed answers of the node kinds and of the small helpers that turn codes into names,
 * fill option lists, read parameters and find the help file. Each kind's answers are turned into
 * one row of characters, so a whole kind is compared with a single string. The rest calls the
 * helpers directly, without a window or an open project, which is why the fallbacks can be tested
 * as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "help_pages.h"
#include "section_helpers.h"
#include "tree_nodes.h"

namespace memberbrowser {
namespace {

// The sixteen answers of each kind, as a row of Y and dots in slot order.
std::string Capabilities(int kind) {
    const CTreeNode::CNode& node = GetNodeKind(kind);
    // The order of this array fixes the meaning of each column in the table below, so a new or
    // moved entry shifts the expected rows. Kind 4, for example, has Y in slots 1, 4, 13 and 14:
    // new component, new folder, group node and copy.
    const bool answers[] = {
        node.CanNewComponent(), node.CanDragMove(),     node.CanDelete(),      node.CanNewFolder(),
        node.CanRename(),       node.IsCountEditable(), node.ShowsCount(),     node.ShowsArea(),
        node.ShowsWeight(),     node.CanCopyInPlace(),  node.CanAddMaterial(), node.IsComponentNode(),
        node.IsGroupNode(),     node.CanCopy(),         node.CanCut(),         node.CanMoveUpDown()};
    std::string row;
    for (bool answer : answers) row += answer ? 'Y' : '.';
    return row;
}

TEST(MemberBrowserKinds, EachKindAnswersItsSixteenCapabilities) {
    const struct {
        int kind;
        const char* row;
    } table[] = {
        {0, "................"}, {1, "................"},  {2, ".YY.YYYYYYYY.YYY"},  {3, "................"},
        {4, "Y..Y........YY.."}, {5, "..Y...YYY.YY...Y"},  {6, "............Y..."},  {7, "YYYYYYY..Y..YYY."},
        {8, "......YYY......."}, {63, "................"}, {-1, "................"}, {9, "................"},
    };
    for (const auto& row : table) EXPECT_EQ(Capabilities(row.kind), row.row) << "kind " << row.kind;
    // Kinds without an entry of their own, such as 3 and 9, get the empty kind's object, so
    // callers always have something to ask.
    EXPECT_EQ(GetNodeKind(3).m_nKind, CTreeNode::CEMPTY);
    EXPECT_EQ(GetNodeKind(9).m_nKind, CTreeNode::CEMPTY);
    EXPECT_EQ(GetNodeKind(5).m_nKind, 5);
    // The free functions ask the same objects; kinds come from images.
    EXPECT_TRUE(CanCopy(KindOfImage(9)));
    // Copy without cut is the pair of answers in the row of kind 4.
    EXPECT_FALSE(CanCut(KindOfImage(9)));
}

TEST(MemberBrowserHelpers, CodesAndNamesGoBothWays) {
    // The project setting's text has code 6, but code 6 reads back as "OtherMat", so this pair
    // does not return the same text.
    EXPECT_EQ(SteelGradeCode("随工程设置"), 6);
    EXPECT_EQ(SteelGradeCode("Q345"), 3);
    EXPECT_EQ(SteelGradeName(6), "OtherMat");
    // A code out of range gives the name for "other", while an unknown section name gives -1.
    EXPECT_EQ(SteelGradeName(-2), "OtherMat");
    EXPECT_EQ(BoltKindName(9), "其它类型");
    EXPECT_EQ(BoltKindCode("锚栓"), 5);
    EXPECT_EQ(BoltGradeName(12), "其它等级");
    EXPECT_EQ(BoltGradeCode("8.8级"), 5);
    EXPECT_EQ(BoltGradeNameOfText("7"), "10.9级");
    EXPECT_EQ(SectionKindName(29), "钢板");
    EXPECT_EQ(SectionKindName(99), "错误型钢");
    EXPECT_EQ(SectionKindCode("梯形钢板"), 30);
    EXPECT_EQ(SectionKindCode("no such kind"), -1);
    EXPECT_TRUE(IsPatternedPlateKind("扁豆形花纹钢板"));
    EXPECT_FALSE(IsPatternedPlateKind("钢板"));
    EXPECT_TRUE(IsAnchorKind("锚栓"));
}

TEST(MemberBrowserHelpers, OptionListsPutTheProjectSettingInPlaceOfOther) {
    CStringArray list;
    SteelGradeOptions(list);
    ASSERT_EQ(list.GetSize(), 7);
    EXPECT_EQ(list[6], "随工程设置");
    // The same array is used throughout: its size falls from 7 to 6 here, so each call replaces
    // the old content.
    BoltKindOptions(list, false);
    ASSERT_EQ(list.GetSize(), 6);
    EXPECT_EQ(list[4], "扭剪型高强度螺栓");
    EXPECT_EQ(list[5], "随工程设置");
    // With true the list is for anchors: one kind, no grades and a longer range of diameters, up
    // to 100.0.
    BoltKindOptions(list, true);
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list[0], "锚栓");
    BoltGradeOptions(list, true);
    EXPECT_EQ(list.GetSize(), 0);
    DiameterOptions(list, false);
    ASSERT_EQ(list.GetSize(), 21);
    EXPECT_EQ(list[0], "8.0");
    DiameterOptions(list, true);
    ASSERT_EQ(list.GetSize(), 24);
    EXPECT_EQ(list[23], "100.0");
}

TEST(MemberBrowserHelpers, DefaultsWithoutCatalogueOrProject) {
    EXPECT_FALSE(UseTrapezoid()) << "no project: CAL_Option3 is missing";
    EXPECT_EQ(DefaultSize("no such kind"), "");
    CStringArray pairs;
    // Names and values alternate, so the last "B" has no value. The lookup ignores case and takes
    // the first match: "WizType" finds CUSTOM, not the later LIBDEFINE.
    for (const char* text : {"WIZTYPE", "CUSTOM", "wiztype", "LIBDEFINE", "B"}) pairs.Add(text);
    EXPECT_EQ(ParamValue("WizType", pairs, "none"), "CUSTOM");
    EXPECT_EQ(ParamValue("B", pairs, "none"), "none") << "a name without its value";
}

// The help file lies beside the system folder: ASCII letters lowered, "sysdata" made "help".
TEST(HelpPages, HelpFileBesideTheSystemFolder) {
    // In the second row both "sysdata" parts are replaced and the Chinese folder name is
    // untouched. The third has none, so the lowered folder is kept and the file name joined with a
    // backslash.
    const struct {
        const char* folder;
        const char* file;
    } cases[] = {{"D:\\PV\\SysData", "d:\\pv\\help\\砚川算量2009（钢构版）帮助手册.chm"},
                 {"C:\\钢构\\SYSDATA\\sysdata", "c:\\钢构\\help\\help\\砚川算量2009（钢构版）帮助手册.chm"},
                 {"/opt/pv/Data", "/opt/pv/data\\砚川算量2009（钢构版）帮助手册.chm"}};
    for (const auto& c : cases) EXPECT_EQ(HelpFilePath(c.folder), c.file) << c.folder;
}

}  // namespace
}  // namespace memberbrowser
