// The system attribute tree: path conversions, listings and the defaults of kinds.
#include <gtest/gtest.h>

#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "PvSysStore/SysAtt.h"
#include "system_folder.h"
#include "test_texts.h"

namespace {

using pv::test::TextList;
using pv::test::Texts;

using SysAttTree = pv::test::SystemFolderTest;

// The numbers are the nodes' own indexes, not their positions: 框架节点 is the third child listed
// under 钢结构, yet its part of the path is 6.
TEST_F(SysAttTree, NamePathsAndIndexPathsConvertBothWays) {
    const struct {
        const char* namePath;
        const char* indexPath;
    } cases[] = {
        {"钢结构", "2"},
        {"钢结构\\梁", "2\\1"},
        {"钢结构\\梁\\主梁", "2\\1\\1"},
        {"钢结构\\柱\\钢柱", "2\\2\\1"},
        {"钢结构\\框架节点\\梁柱节点", "2\\6\\2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CISysAtt::getIndexPath(c.namePath), c.indexPath) << c.namePath;
        // Name paths start with the root's name; both forms find the node.
        const CString full = CString("系统属性\\") + c.namePath;
        EXPECT_EQ(CISysAtt::getNamePath(c.indexPath), full) << c.indexPath;
        EXPECT_EQ(CISysAtt::getIndexPath(full), c.indexPath) << full.GetString();
    }
}

// A conversion walks down part by part and stops at the first part it cannot follow, giving the
// path of the last node reached. For "2\1\9\4" it follows 2 to 钢结构 and 1 to 梁, finds no 9, and
// returns the path of 梁 without using the 4. A kind is the deepest node a path can name, so parts
// leading into its variables are dropped. When the first part already fails, the result is empty.
TEST_F(SysAttTree, PathsThatLeadNowhereOrIntoVariablesAreCutBack) {
    const struct {
        const char* from;
        bool byIndex;
        const char* to;
    } cases[] = {
        {"2\\6\\2\\2\\1", true, "系统属性\\钢结构\\框架节点\\梁柱节点"},  // a variable of a kind
        {"2\\6\\2\\3", true, "系统属性\\钢结构\\框架节点\\梁柱节点"},  // a variable item
        {"2\\6\\2\\1", true, "系统属性\\钢结构\\框架节点\\梁柱节点"},  // an attribute item's number
        {"2\\1\\9\\4", true, "系统属性\\钢结构\\梁"},
        {"9", true, ""},
        {"钢结构\\框架节点\\梁柱节点\\连接板\\厚度", false, "2\\6\\2"},
        {"钢结构\\梁\\无此构件", false, "2\\1"},
        {"无此专业", false, ""},
    };
    for (const auto& c : cases) {
        const CString converted = c.byIndex ? CISysAtt::getNamePath(c.from) : CISysAtt::getIndexPath(c.from);
        EXPECT_EQ(converted, c.to) << c.from;
    }
}

// Renames and renumbers a live node and expects both conversions to answer from the tree as it is
// now. A cache added to the conversions would have to be dropped by SetNodeName and SetNodeIndex
// for this to pass.
TEST_F(SysAttTree, ConversionsFollowAChangeOfTheTree) {
    // Both ways asked once before the change, so that an answer kept from then would show.
    const CString kind = "系统属性\\钢结构\\框架节点\\梁柱节点";
    ASSERT_EQ(CISysAtt::getNamePath("2\\6\\2"), kind);
    ASSERT_EQ(CISysAtt::getIndexPath("钢结构\\框架节点\\梁柱节点"), "2\\6\\2");
    // The description item is a child of the kind's node, so its parent is the node to change.
    CItemAttDesc* description = CISysDetail::GetSysDescItem(kind);
    ASSERT_NE(description, nullptr);
    CXMLBase* node = description->GetParent();
    // Stops the test before the change if the parent is not the expected node, so no other part of
    // the shared tree gets renamed.
    ASSERT_EQ(node->GetDir(), kind);

    node->SetNodeName("梁柱连接");
    EXPECT_EQ(CISysAtt::getNamePath("2\\6\\2"), "系统属性\\钢结构\\框架节点\\梁柱连接");
    EXPECT_EQ(CISysAtt::getIndexPath("钢结构\\框架节点\\梁柱节点"), "2\\6");  // cut back to the folder
    // The name path now uses the new name and must yield the new index, so both changes have to be
    // seen together.
    node->SetNodeIndex("9");
    EXPECT_EQ(CISysAtt::getIndexPath("钢结构\\框架节点\\梁柱连接"), "2\\6\\9");

    // The tree is read once per process, so later tests would see the changed node if it were not
    // put back. The checks since the rename are EXPECTs, which do not leave the test, so a failure
    // there still reaches these lines.
    node->SetNodeName("梁柱节点");
    node->SetNodeIndex("2");
    EXPECT_EQ(CISysAtt::getNamePath("2\\6\\2"), kind);
    EXPECT_EQ(CISysAtt::getIndexPath("钢结构\\框架节点\\梁柱节点"), "2\\6\\2");
}

// A row of GetComTreeDir is four texts: "0" in these cases, the parent's number, the node's own
// number and its name. The last two arguments are the number given to the start node and the one
// reported as its parent.
TEST_F(SysAttTree, ListsChildNamesAndNumberedComposites) {
    CStringArray names;
    names.Add("stale");
    EXPECT_TRUE(CISysAtt::GetSubNodeNames("钢结构", names));
    EXPECT_EQ(Texts(names), (TextList{"梁", "柱", "框架节点"}));
    // A path that is not found returns false and still empties the array, so no names of the
    // previous call remain.
    EXPECT_FALSE(CISysAtt::GetSubNodeNames("钢结构\\板", names));
    EXPECT_TRUE(names.IsEmpty());

    // Subtree of 梁 in pre-order: 梁 0, 主梁 1, its five leaves 2..6, 次梁 7.
    CStringArray rows;
    // Leaves get no row but use up numbers. Counting from 10, 主梁 is 10 + 1 = 11, its five leaves
    // take 12 to 16, and 次梁 becomes 10 + 7 = 17.
    EXPECT_TRUE(CISysAtt::GetComTreeDir(rows, "钢结构\\梁", 10, -5));
    EXPECT_EQ(Texts(rows), (TextList{"0", "-5", "10", "梁", "0", "10", "11", "主梁", "0", "10", "17", "次梁"}));

    // Variable descriptors are composites too.
    EXPECT_TRUE(CISysAtt::GetComTreeDir(rows, "钢结构\\框架节点\\梁柱节点", 0, 0));
    // Number 1 is missing because it belongs to a node without a row. 厚度 and 长度 name 2 as their
    // parent, which is 连接板, and 直径 names 5, which is 螺栓.
    EXPECT_EQ(Texts(rows), (TextList{"0", "0", "0", "梁柱节点", "0", "0", "2", "连接板", "0", "2", "3", "厚度",
                                     "0", "2", "4", "长度",     "0", "0", "5", "螺栓",   "0", "5", "6", "直径"}));
    EXPECT_FALSE(CISysAtt::GetComTreeDir(rows, "钢结构\\板", 0, 0));
}

// The list begins with the start node itself and gives full paths including the root's name. It
// ends at the kind 梁柱节点, while GetComTreeDir goes on into its descriptors.
TEST_F(SysAttTree, ComTreePathsLeaveOutVariableDescriptors) {
    CStringArray paths;
    EXPECT_TRUE(CISysAtt::GetComTreePaths(paths, "钢结构\\框架节点"));
    EXPECT_EQ(Texts(paths), (TextList{"系统属性\\钢结构\\框架节点", "系统属性\\钢结构\\框架节点\\梁柱节点"}));
    EXPECT_FALSE(CISysAtt::GetComTreePaths(paths, "钢结构\\板"));
    EXPECT_TRUE(paths.IsEmpty());
}

// Being a kind decides the return values, but the outputs are defined either way: a folder or an
// unknown path gives 0 for pipe and main colour, while the default colour falls back to 7 even
// there.
TEST_F(SysAttTree, KindDefaults) {
    const struct {
        const char* path;
        bool isKind;
        int mainPipe, mainColor, heightFlag, attType, defColor;
        const char* defName;
    } cases[] = {
        {"钢结构\\梁\\主梁", true, 1, 7, 1, 3, 7, "GL"},  // colours of 0 read as 7
        {"钢结构\\梁\\次梁", true, 0, 3, 0, 1, 5, "CL"},
        {"钢结构\\柱\\钢柱", true, 0, 7, 0, 0, 7, "GZ"},  // attributes missing
        {"钢结构\\框架节点\\梁柱节点", true, 0, 7, 0, 0, 7, ""},  // "DefColor" not a number
        {"钢结构\\梁", false, 0, 0, 0, 0, 7, ""},  // a folder is no kind
        {"钢结构\\梁\\无此构件", false, 0, 0, 0, 0, 7, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(CISysDetail::IsDetail(c.path), c.isKind);
        // Starting from -1, which no case expects, shows that the calls write their output even
        // when they return false.
        int mainPipe = -1;
        int mainColor = -1;
        EXPECT_EQ(CISysDetail::GetMainPipe(c.path, mainPipe), c.isKind);
        EXPECT_EQ(CISysDetail::GetMainColor(c.path, mainColor), c.isKind);
        EXPECT_EQ(mainPipe, c.mainPipe);
        EXPECT_EQ(mainColor, c.mainColor);
        EXPECT_EQ(CISysDetail::GetSysHeiFlag(c.path), c.heightFlag);
        EXPECT_EQ(CISysDetail::GetAttType(c.path), c.attType);
        EXPECT_EQ(CISysDetail::GetDefColor(c.path), c.defColor);
        EXPECT_EQ(CISysDetail::GetDefName(c.path), c.defName);
        SysCalItemInfo calItems;
        // The record put in beforehand must be gone after the call, whether or not the path names
        // a kind.
        calItems.push_back(std::make_unique<SysCalItemRecord>());
        EXPECT_EQ(CISysDetail::GetAllSysCalItem(c.path, calItems), c.isKind);
        EXPECT_TRUE(calItems.empty());
    }
}

TEST_F(SysAttTree, KindsGiveTheirDescriptionSectionAndVariables) {
    const CItemAttDesc* description = CISysDetail::GetSysDescItem("钢结构\\梁\\主梁");
    ASSERT_NE(description, nullptr);
    CStringArray groups;
    description->GetAttList(groups);
    // Readers address the list by position, as the checks of 8 and 11 do, so the count of 20 and
    // the order belong to the contract.
    EXPECT_EQ(groups.GetSize(), 20);
    EXPECT_EQ(groups[8], "2");  // the "Oth0" entry
    EXPECT_EQ(groups[11], "Material");

    const CItemAttSect* section = CISysDetail::GetSysSectItem("钢结构\\梁\\主梁");
    ASSERT_NE(section, nullptr);
    SectInfoStruct info;
    section->GetSectInfo(info);
    EXPECT_EQ(info.itemtype, 5);
    EXPECT_EQ(info.secttype, "H型钢");
    // 次梁 is a kind without a section, so null here does not mean that the path is wrong.
    EXPECT_EQ(CISysDetail::GetSysSectItem("钢结构\\梁\\次梁"), nullptr);
    EXPECT_EQ(CISysDetail::GetSysDescItem("钢结构\\梁"), nullptr);

    const CString node = "钢结构\\框架节点\\梁柱节点";
    const CVarItemDesc* plate = CISysDetail::GetSysVarItemDesc(node, "plate");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetName(), "连接板");
    // Variable item names are matched with their case: "plate" is found and "Plate" is not.
    EXPECT_EQ(CISysDetail::GetSysVarItemDesc(node, "Plate"), nullptr);
    EXPECT_EQ(CISysDetail::GetSysVarItemDesc(node, "linkbar"), nullptr);

    const CVarDesc* thickness = CISysDetail::GetSysVarDesc(node, "plate", "Thick");
    ASSERT_NE(thickness, nullptr);
    EXPECT_EQ(thickness->GetRealValue(), "10");
    EXPECT_EQ(thickness->GetFormatType(), 'd');
    ASSERT_NE(CISysDetail::GetSysVarDesc(node, "bolt", "BoltDiam"), nullptr);
    // The search stays inside the named variable item: BoltDiam exists, but under "bolt".
    EXPECT_EQ(CISysDetail::GetSysVarDesc(node, "plate", "BoltDiam"), nullptr);
    EXPECT_EQ(CISysDetail::GetSysVarDesc("钢结构\\梁\\主梁", "plate", "Thick"), nullptr);
}

}  // namespace
