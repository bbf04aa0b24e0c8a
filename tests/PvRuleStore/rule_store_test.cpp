/*
 * Tests CFaceSysRule, which holds one current set of calculation rules behind static calls: the
 * calculation items, and for each component kind the items switched on or off. InitXMLData picks
 * the file, queries and SetCalItemsSet work on the rules in memory, Save writes them out, and
 * Close drops them so that the next query reads the file again. As this state outlives a test, the
 * fixture resets it. The tests also pin down when rules may be written over a file and when the
 * system folder's rules take their place.
 */
#include <gtest/gtest.h>

#include "PvRuleStore/PvRuleStore.h"
#include "ShareFacts/ComData.h"
#include "temp_dir.h"
#include "win32/codepage.h"

namespace {

using pv::test::TempDir;

CStringArray Strings(std::initializer_list<const char*> texts) {
    CStringArray strings;
    for (const char* text : texts) strings.Add(text);
    return strings;
}

// Returns a kind's set as a flat list of name and "1" or "0" in turn. The "x" put into the second
// array beforehand shows that the call empties it rather than leaving old entries.
std::vector<std::string> ItemSet(const char* kindPath) {
    CStringArray pairs, other;
    other.Add("x");
    CFaceSysRule::GetCalItemsSet(kindPath, pairs, other);
    EXPECT_EQ(other.GetSize(), 0);
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < pairs.GetSize(); ++i) texts.emplace_back(pairs[i].GetString());
    return texts;
}

// The bytes matter as well as the content: tests compare the file with this text to prove nothing
// was written, and cut it short to make damaged files.
const std::string kTwoKinds =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<计算规则 版本=\"1\"><计算项目>"
    "<项目 名称=\"重量\" 种类=\"1\" 规则=\"r\" 单位=\"kg\"/><项目 名称=\"外露面积\" 种类=\"3\" 规则=\"\" 单位=\"m2\"/>"
    "</计算项目><构件类型>"
    "<类型 路径=\"钢结构\\梁\\主梁\"><项目 名称=\"重量\" 计算=\"1\"/><项目 名称=\"外露面积\" 计算=\"0\"/></类型>"
    "<类型 路径=\"钢结构\\柱\\钢柱\"><项目 名称=\"重量\" 计算=\"1\"/></类型>"
    "</构件类型></计算规则>\n";

class RuleStoreTest : public ::testing::Test {
protected:
    // Close alone keeps the path, and a later query would load that file again, so the empty path
    // is needed to let go of it. The system folder is cleared too, or the next test would start
    // with this one's.
    void TearDown() override {
        CFaceSysRule::Close();
        CFaceSysRule::InitXMLData("");
        CComData::SetComParSysDir("");
    }
    TempDir folder_;
};

TEST_F(RuleStoreTest, TheShippedRulesCalculateWeightAndAreasOfEverySteelKind) {
    ASSERT_TRUE(CFaceSysRule::InitXMLData(PV_SHIPPED_RULES)) << CFaceSysRule::GetLastError().GetString();
    const std::vector<std::string> allOn{"重量", "1", "外表面积", "1", "外露面积", "1"};
    for (const char* kind : {"钢结构\\梁\\主梁", "钢结构\\柱\\钢柱", "钢结构\\支撑\\支撑", "钢结构\\框架节点\\梁柱节点",
                             "钢结构\\框架节点\\柱脚节点", "钢结构\\螺栓\\锚栓"})
        EXPECT_EQ(ItemSet(kind), allOn) << kind;

    struct Item {
        const char* name;
        int kind;
        const char* unit;
    };
    for (const Item& expected : {Item{"重量", 1, "kg"}, Item{"外表面积", 2, "m2"}, Item{"外露面积", 3, "m2"}}) {
        const RuleCodeStruct* item = CFaceSysRule::AutoGetRuleInfo(expected.name);
        ASSERT_NE(item, nullptr) << expected.name;
        EXPECT_EQ(item->name, expected.name);
        EXPECT_EQ(item->kind, expected.kind);
        EXPECT_EQ(item->unit, expected.unit);
    }
    // A name without a rule gives null and a kind without an entry gives an empty set, so callers
    // must check the pointer before using it.
    EXPECT_EQ(CFaceSysRule::AutoGetRuleInfo("螺栓"), nullptr);
    EXPECT_TRUE(ItemSet("钢结构\\门窗\\门").empty());
}

TEST_F(RuleStoreTest, CloseDropsWhatWasNotSavedAndSaveKeepsIt) {
    const std::string path = folder_.Write("SysDefRule.xml", kTwoKinds);
    ASSERT_TRUE(CFaceSysRule::InitXMLData(path.c_str()));
    // The given pairs replace the kind's whole set: 重量 is not among them and is gone from the next
    // read, until Close brings back the file's two items.
    ASSERT_TRUE(CFaceSysRule::SetCalItemsSet("钢结构\\梁\\主梁", Strings({"外露面积", "1"})));
    EXPECT_EQ(ItemSet("钢结构\\梁\\主梁"), (std::vector<std::string>{"外露面积", "1"}));
    CFaceSysRule::Close();
    EXPECT_EQ(ItemSet("钢结构\\梁\\主梁"), (std::vector<std::string>{"重量", "1", "外露面积", "0"}));
    EXPECT_EQ(TempDir::Read(path), kTwoKinds);

    // 次梁 has no entry in the file, so setting it adds a kind. After saving and reading again, the
    // other kinds and the items' own data, such as the rule "r", must still be there.
    ASSERT_TRUE(CFaceSysRule::SetCalItemsSet("钢结构\\梁\\次梁", Strings({"重量", "0"})));
    ASSERT_TRUE(CFaceSysRule::Save());
    CFaceSysRule::Close();
    EXPECT_EQ(ItemSet("钢结构\\梁\\次梁"), (std::vector<std::string>{"重量", "0"}));
    EXPECT_EQ(ItemSet("钢结构\\柱\\钢柱"), (std::vector<std::string>{"重量", "1"}));
    ASSERT_NE(CFaceSysRule::AutoGetRuleInfo("外露面积"), nullptr);
    EXPECT_EQ(CFaceSysRule::AutoGetRuleInfo("重量")->rule, "r");
}

TEST_F(RuleStoreTest, BadItemSetsAreRefusedAndChangeNothing) {
    ASSERT_TRUE(CFaceSysRule::InitXMLData(folder_.Write("SysDefRule.xml", kTwoKinds).c_str()));
    // In order: a name without its flag, a flag other than 0 or 1, an empty name, a name given
    // twice, a line break in a name, and an empty kind path. Each is refused whole, so the valid
    // 重量 pair in the first case isn't applied either.
    const std::pair<const char*, CStringArray> refused[] = {
        {"钢结构\\梁\\主梁", Strings({"重量", "1", "外露面积"})},
        {"钢结构\\梁\\主梁", Strings({"重量", "2"})},
        {"钢结构\\梁\\主梁", Strings({"", "1"})},
        {"钢结构\\梁\\主梁", Strings({"重量", "1", "重量", "0"})},
        {"钢结构\\梁\\主梁", Strings({"重\n量", "1"})},
        {"", Strings({"重量", "1"})},
    };
    for (const auto& [kind, pairs] : refused) {
        EXPECT_FALSE(CFaceSysRule::SetCalItemsSet(kind, pairs));
        EXPECT_FALSE(CFaceSysRule::GetLastError().IsEmpty());
    }
    EXPECT_EQ(ItemSet("钢结构\\梁\\主梁"), (std::vector<std::string>{"重量", "1", "外露面积", "0"}));
}

TEST_F(RuleStoreTest, AFileThatIsNotARulesFileLeavesNoRulesAndIsNeverWrittenOver) {
    const std::string twice = "<计算规则><构件类型><类型 路径=\"a\"/><类型 路径=\"a\"/></构件类型></计算规则>";
    // The sample layout of older installations: items under the speciality.
    const std::string older =
        "<计算规则 nodename=\"计算规则\"><钢结构 nodename=\"钢结构\"><重量 单位=\"t\"/></钢结构></计算规则>";
    // After the file cut in half come a wrong root, a kind listed twice, the older layout, an
    // unknown element among the items, an item kind of 4 and a flag that is not a digit.
    for (const std::string& bytes :
         {kTwoKinds.substr(0, kTwoKinds.size() / 2), std::string("<其它/>"), twice, older,
          std::string("<计算规则><计算项目><其它/></计算项目></计算规则>"),
          std::string("<计算规则><计算项目><项目 名称=\"重量\" 种类=\"4\"/></计算项目></计算规则>"),
          std::string(
              "<计算规则><构件类型><类型 路径=\"a\"><项目 名称=\"重量\" 计算=\"是\"/></类型></构件类型></计算规则>")}) {
        SCOPED_TRACE(bytes);
        const std::string path = folder_.Write("SysDefRule.xml", bytes);
        EXPECT_FALSE(CFaceSysRule::InitXMLData(path.c_str()));
        EXPECT_FALSE(CFaceSysRule::GetLastError().IsEmpty());
        EXPECT_EQ(CFaceSysRule::AutoGetRuleInfo("重量"), nullptr);
        // Save has to refuse here: with no rules in memory, writing would replace the user's
        // unreadable file and lose what could still be recovered from it.
        EXPECT_FALSE(CFaceSysRule::Save());
        EXPECT_EQ(TempDir::Read(path), bytes);
    }
    EXPECT_FALSE(CFaceSysRule::InitXMLData(folder_.File("missing.xml").c_str()));
    EXPECT_FALSE(CFaceSysRule::Save());
}

TEST_F(RuleStoreTest, AFileInCodePage936Reads) {
    std::string gbk = kTwoKinds;
    // The declaration has to name the encoding the bytes are then converted to; left at UTF-8, it
    // would contradict them.
    gbk.replace(gbk.find("UTF-8"), 5, "GBK");
    ASSERT_TRUE(CFaceSysRule::InitXMLData(folder_.Write("SysDefRule.xml", pv::codepage::Utf8ToGbk(gbk)).c_str()));
    EXPECT_EQ(ItemSet("钢结构\\柱\\钢柱"), (std::vector<std::string>{"重量", "1"}));
}

TEST_F(RuleStoreTest, SystemDefaultsReplaceEveryKindsSet) {
    TempDir system;
    std::filesystem::create_directory(system.path() / "rule");
    system.Write("rule/SysDefRule.xml",
                 "<计算规则><计算项目><项目 名称=\"外表面积\" 种类=\"2\" 单位=\"m2\"/></计算项目><构件类型>"
                 "<类型 路径=\"钢结构\\梁\\主梁\"><项目 名称=\"外表面积\" 计算=\"1\"/></类型></构件类型></计算规则>");
    ASSERT_TRUE(CFaceSysRule::InitXMLData(folder_.Write("SysDefRule.xml", kTwoKinds).c_str()));
    EXPECT_FALSE(CFaceSysRule::SetCalItemsBySys());  // no system folder
    EXPECT_EQ(ItemSet("钢结构\\柱\\钢柱"), (std::vector<std::string>{"重量", "1"}));

    CComData::SetComParSysDir(system.path().c_str());
    ASSERT_TRUE(CFaceSysRule::SetCalItemsBySys());
    EXPECT_EQ(ItemSet("钢结构\\梁\\主梁"), (std::vector<std::string>{"外表面积", "1"}));
    // The sets are replaced as a whole: 钢柱 is missing from the system file and so ends up with
    // none. The item definitions are merged instead, which is why 重量, known just to the first
    // file, is still found below.
    EXPECT_TRUE(ItemSet("钢结构\\柱\\钢柱").empty());
    ASSERT_NE(CFaceSysRule::AutoGetRuleInfo("外表面积"), nullptr);
    EXPECT_NE(CFaceSysRule::AutoGetRuleInfo("重量"), nullptr);
}

// Rules that could not be read (damaged, missing) are the one case where the system's
// replace nothing that was read: they are then held whole and saved over the file.
TEST_F(RuleStoreTest, SystemDefaultsReplaceRulesThatCouldNotBeRead) {
    TempDir system;
    std::filesystem::create_directory(system.path() / "rule");
    system.Write("rule/SysDefRule.xml", kTwoKinds);
    CComData::SetComParSysDir(system.path().c_str());
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing);
        // The first 40 bytes are the 38 of the XML declaration, a line break and a single '<', so
        // no rule at all can be read from them.
        const std::string path =
            missing ? folder_.File("missing.xml") : folder_.Write("SysDefRule.xml", kTwoKinds.substr(0, 40));
        ASSERT_FALSE(CFaceSysRule::InitXMLData(path.c_str()));
        ASSERT_TRUE(CFaceSysRule::SetCalItemsBySys());
        EXPECT_TRUE(CFaceSysRule::IsReadWhole());
        EXPECT_TRUE(CFaceSysRule::GetLastError().IsEmpty());
        // Save refuses after a failed read, but taking the system's rules makes the held rules
        // whole and lifts that. Loading the path again then proves they reached the file, also
        // where none existed before.
        ASSERT_TRUE(CFaceSysRule::Save());
        ASSERT_TRUE(CFaceSysRule::InitXMLData(path.c_str()));
        EXPECT_EQ(ItemSet("钢结构\\柱\\钢柱"), (std::vector<std::string>{"重量", "1"}));
        std::filesystem::remove(path);
    }
    // Dropped unsaved, the damaged file is read again as it is.
    const std::string damaged = folder_.Write("SysDefRule.xml", kTwoKinds.substr(0, 40));
    ASSERT_FALSE(CFaceSysRule::InitXMLData(damaged.c_str()));
    ASSERT_TRUE(CFaceSysRule::SetCalItemsBySys());
    // Taking the system's rules changes memory alone. Closing before a save returns to the damaged
    // file, which is again not read whole and keeps its bytes.
    CFaceSysRule::Close();
    EXPECT_FALSE(CFaceSysRule::IsReadWhole());
    EXPECT_EQ(TempDir::Read(damaged), kTwoKinds.substr(0, 40));
}

}  // namespace
