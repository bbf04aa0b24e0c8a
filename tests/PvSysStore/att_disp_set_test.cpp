// Tip, label and search-type settings: system defaults, the user's file, saving.
#include <gtest/gtest.h>

#include "PvSysStore/AttDispSet.h"
#include "system_folder.h"
#include "temp_dir.h"
#include "test_texts.h"

namespace {

using pv::test::MakeArray;
using pv::test::TextList;
using pv::test::Texts;

constexpr const char* kMainBeam = "钢结构\\梁\\主梁";
constexpr const char* kSecondaryBeam = "钢结构\\梁\\次梁";
constexpr const char* kNodeKind = "钢结构\\框架节点\\梁柱节点";
constexpr const char* kUserFile = "PvSteelAttDispSet.xml";

// Every test starts from the user file as shipped, read afresh.
class DisplaySettings : public pv::test::SystemFolderTest {
protected:
    void SetUp() override {
        pv::test::RestoreSystemFile(kUserFile);
        CIAttDispSet::Close();
    }
    void TearDown() override {
        pv::test::RestoreSystemFile(kUserFile);
        CIAttDispSet::Close();
    }

    static TextList TipStates(const char* kind) {
        CStringArray states;
        states.Add("stale");
        EXPECT_TRUE(CIAttDispSet::GetTipDispState(kind, states)) << kind;
        return Texts(states);
    }
};

TEST_F(DisplaySettings, StatesMissingFromAnItemDefaultToOne) {
    // The user's "浮动" of 主梁 holds two of five states; the system's holds three.
    EXPECT_EQ(TipStates(kMainBeam),
              (TextList{"截面类型", "0", "截面规格", "0", "材质", "1", "涂层厚度", "1", "顶标高", "1"}));

    CStringArray states;
    states.Add("kept");
    EXPECT_TRUE(CIAttDispSet::GetTipDispSysState(kMainBeam, states));
    EXPECT_EQ(Texts(states),
              (TextList{"kept", "截面类型", "0", "截面规格", "1", "材质", "0", "涂层厚度", "1", "顶标高", "1"}));

    // A system kind without the item: every state "1".
    CStringArray nodeStates;
    EXPECT_TRUE(CIAttDispSet::GetTipDispSysState(kNodeKind, nodeStates));
    EXPECT_EQ(Texts(nodeStates), (TextList{"数量", "1"}));
}

TEST_F(DisplaySettings, UserKindsWithoutTheItemGetTheSystemDefaults) {
    CStringArray states;
    EXPECT_TRUE(CIAttDispSet::GetLabelDispState(kMainBeam, states));
    EXPECT_EQ(Texts(states), (TextList{"截面类型", "0", "截面规格", "0", "材质", "0", "涂层厚度", "0", "顶标高", "0"}));

    // Missing from the user file: false, although the system has defaults.
    EXPECT_FALSE(CIAttDispSet::GetTipDispState(kNodeKind, states));
    // Without an attribute description: false, although the user file has the kind.
    EXPECT_FALSE(CIAttDispSet::GetTipDispState(kSecondaryBeam, states));
    EXPECT_FALSE(CIAttDispSet::GetTipDispSysState(kSecondaryBeam, states));
    EXPECT_FALSE(CIAttDispSet::GetTipDispState("钢结构\\梁", states));
}

TEST_F(DisplaySettings, SearchTypesAreTriplesWithTheKey) {
    CStringArray types;
    types.Add("stale");
    EXPECT_TRUE(CIAttDispSet::GetSeachType(kMainBeam, types));
    EXPECT_EQ(Texts(types), (TextList{"截面类型", "2", "AM_SectType", "截面规格", "3", "AM_SectSize", "材质", "1",
                                      "Material", "涂层厚度", "1", "TucengThick", "顶标高", "1", "LE_TyXLevel"}));
    EXPECT_FALSE(CIAttDispSet::GetSeachType(kSecondaryBeam, types));
    EXPECT_TRUE(types.IsEmpty());
}

TEST_F(DisplaySettings, OneStateChangesByIndex) {
    EXPECT_TRUE(CIAttDispSet::SetTipDispState(kMainBeam, 4, "0"));
    EXPECT_EQ(TipStates(kMainBeam),
              (TextList{"截面类型", "0", "截面规格", "0", "材质", "1", "涂层厚度", "1", "顶标高", "0"}));

    // Past the last pair, before the first, or a kind the user file lacks: nothing changes.
    EXPECT_FALSE(CIAttDispSet::SetTipDispState(kMainBeam, 5, "0"));
    EXPECT_FALSE(CIAttDispSet::SetTipDispState(kMainBeam, -1, "0"));
    EXPECT_FALSE(CIAttDispSet::SetTipDispState(kNodeKind, 0, "0"));
    EXPECT_EQ(TipStates(kMainBeam),
              (TextList{"截面类型", "0", "截面规格", "0", "材质", "1", "涂层厚度", "1", "顶标高", "0"}));

    // The label item the user kind lacks is added, starting from the system defaults.
    EXPECT_TRUE(CIAttDispSet::SetLabelDispState(kMainBeam, 0, "1"));
    CStringArray labels;
    EXPECT_TRUE(CIAttDispSet::GetLabelDispState(kMainBeam, labels));
    EXPECT_EQ(Texts(labels), (TextList{"截面类型", "1", "截面规格", "0", "材质", "0", "涂层厚度", "0", "顶标高", "0"}));
}

TEST_F(DisplaySettings, AnEmptyPairListKeepsThePreviousStates) {
    EXPECT_TRUE(CIAttDispSet::SetTipDispState(kMainBeam, CStringArray()));
    EXPECT_EQ(TipStates(kMainBeam),
              (TextList{"截面类型", "0", "截面规格", "0", "材质", "1", "涂层厚度", "1", "顶标高", "1"}));
    EXPECT_FALSE(CIAttDispSet::SetTipDispState(kNodeKind, MakeArray({"数量", "0"})));
}

TEST_F(DisplaySettings, SavedStatesAreReadBackAfterClose) {
    EXPECT_TRUE(CIAttDispSet::SetTipDispState(kMainBeam, MakeArray({"截面类型", "1", "截面规格", "2"})));
    CIAttDispSet::Close();
    EXPECT_EQ(TipStates(kMainBeam)[3], "0");  // not saved: the file's state again

    EXPECT_TRUE(CIAttDispSet::SetTipDispState(kMainBeam, MakeArray({"截面类型", "1", "截面规格", "2"})));
    EXPECT_TRUE(CIAttDispSet::Save());
    CIAttDispSet::Close();
    EXPECT_EQ(TipStates(kMainBeam),
              (TextList{"截面类型", "1", "截面规格", "2", "材质", "1", "涂层厚度", "1", "顶标高", "1"}));
}

TEST_F(DisplaySettings, AnUnreadableUserFileIsNeverOverwritten) {
    const std::string damaged = "<?xml version=\"1.0\"?><显示设置 classtype=\"D_0\"><钢结构";
    const std::string path = pv::test::WriteSystemFile(kUserFile, damaged);
    CIAttDispSet::Close();

    CStringArray states;
    EXPECT_FALSE(CIAttDispSet::GetTipDispState(kMainBeam, states));
    EXPECT_FALSE(CIAttDispSet::Save());
    EXPECT_EQ(pv::test::TempDir::Read(path), damaged);
}

TEST_F(DisplaySettings, SystemStatesChangeInMemoryOnly) {
    const char* column = "钢结构\\柱\\钢柱";
    CStringArray states;
    EXPECT_TRUE(CIAttDispSet::GetLabelDispSysState(column, states));
    EXPECT_EQ(Texts(states), (TextList{"截面类型", "1", "材质", "1"}));

    EXPECT_TRUE(CIAttDispSet::SetLabelDispSysState(column, MakeArray({"截面类型", "0", "材质", "0"})));
    states.RemoveAll();
    EXPECT_TRUE(CIAttDispSet::GetLabelDispSysState(column, states));
    EXPECT_EQ(Texts(states), (TextList{"截面类型", "0", "材质", "0"}));
    EXPECT_FALSE(CIAttDispSet::SetTipDispSysState("钢结构\\柱\\无此构件", MakeArray({"a", "0"})));
    // Back as found, for later tests in this process.
    EXPECT_TRUE(CIAttDispSet::SetLabelDispSysState(column, MakeArray({"截面类型", "1", "材质", "1"})));

    // The system tree is never written.
    EXPECT_EQ(pv::test::TempDir::Read(pv::test::SystemFolder() + "/PvSteelSysAtt.xml"),
              pv::test::TempDir::Read(pv::test::FixturePath("PvSteelSysAtt.xml")));
}

}  // namespace
