#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "MemberModel/FaceUser.h"
#include "PvAttribStore/InterItem.h"
#include "PvProjectStore/FileDigests.h"
#include "QuantityRun/NodeRules.h"
#include "QuantityRun/NumberText.h"
#include "QuantityRun/RunFacts.h"
#include "win32/message_sink.h"
#include "quantity_project_fixture.h"
#include "rule_list_dlg.h"
#include "mfc/dialog_driver.h"
#include "PvProjectStore/Options.h"
#include "acrx/acut.h"

namespace {

using NodeRulesTest = QuantityProjectTest;

constexpr const char* kBraceNode = "钢结构\\框架节点\\支撑节点\\ZCJD-1";

TEST_F(NodeRulesTest, EachNodeFolderHasItsKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"钢结构\\框架节点\\梁柱节点\\LZ-1", "AM_LZJD"},
        {"钢结构\\框架节点\\梁梁节点\\x", "AM_LLJD"},
        {"钢结构\\框架节点\\柱脚节点\\x", "AM_ZJJD"},
        {"钢结构\\框架节点\\柱柱对接\\x", "AM_ZZDJ"},
        {"钢结构\\门刚节点\\边柱节点\\x", "AM_BZJD"},
        {"钢结构\\门刚节点\\中柱节点\\x", "AM_ZZJD"},
        {"钢结构\\门刚节点\\屋脊节点\\x", "AM_WJJD"},
        {"钢结构\\门刚节点\\梁梁对接\\x", "AM_LLDJ"},
        {kBraceNode, "AM_ZCLZ"},  // no section information
        {"钢结构\\框架节点\\梁柱节点", ""},  // the folder itself is not a node of it
        {"钢结构\\梁\\主梁\\GL-1", ""},
        {"梁柱节点", ""},
        {"", ""},
    };
    for (const auto& [attName, key] : cases) EXPECT_EQ(GetNodeRuleKey(attName), key) << attName;
}

TEST_F(NodeRulesTest, BraceNodesAreToldApartByTheFirstJoinSearchedFor) {
    // Give the template's brace node a section record, then read the project again.
    const std::string store = (std::filesystem::path(folder_) / "PvAttribStore.xml").string();
    CIProject::Close();
    std::string xml = pv::test::ReadFile(store);
    const std::string item = "nodename=\"ZCJD-1\" nodeindex=\"1\" itemname=\"构件\">";
    ASSERT_NE(xml.find(item), std::string::npos);
    xml.insert(xml.find(item) + item.size(),
               "<截面 classtype=\"3_1_6\" nodename=\"截面\" nodeindex=\"9\" itemname=\"\" itemtype=\"5\" code=\"X\" "
               "value=\"\" secttype=\"x\"/>");
    std::ofstream(store, std::ios::binary | std::ios::trunc) << xml;
    // Edited by hand, as by another program: no digest was taken of it.
    ForgetFileDigest(store.c_str());
    ASSERT_TRUE(CIProject::Open((std::filesystem::path(folder_) / "p1.pvs").c_str()));

    const std::pair<const char*, const char*> cases[] = {
        {"2$2$5$4", "AM_ZCL"},  {"1,2$2$5$5", "AM_ZCZ"},
        {"2$2$5$6", "AM_ZCZC"}, {"2$2$5$5,2$2$5$4", "AM_ZCL"},  // the search order decides, not the position
        {"2$2$5$7", "AM_ZCLZ"},
    };
    for (const auto& [value, key] : cases) {
        SectInfoStruct info;
        info.itemtype = 5;
        info.value = value;
        ASSERT_TRUE(CInterItem::SetSectInfo(kBraceNode, info));
        EXPECT_EQ(GetNodeRuleKey(kBraceNode), key) << value;
    }
}

TEST_F(NodeRulesTest, TheRuleNamesTheMemberThatReceivesTheNode) {
    const AcDbObjectId column = AddMember(kColumn, Object::kSteelColumn, {0, 0, 0}, {0, 0, 3000});
    const AcDbObjectId beam = AddMember(kBeam, Object::kSteelMainBeam, {0, 0, 3000}, {6000, 0, 3000});
    const AcDbObjectId base = AddNode("钢结构\\框架节点\\柱脚节点\\ZJ-1", {0, 0, 0}, {beam, column});
    const CString columnHandle = HandleToText(column), beamHandle = HandleToText(beam);

    const std::pair<const char*, CString> cases[] = {
        {"钢柱$300", columnHandle},
        {"主梁$301", beamHandle},
        {"300$", columnHandle},  // "$" last: read whole
        {"x$0", ""},
        {"钢柱300", ""},
        {"$300", ""},
        {"次梁$302", ""},
        {"钢柱$abc", ""},
    };
    for (const auto& [value, handle] : cases) {
        SetNodeRule("AM_ZJJD", value);
        EXPECT_EQ(GetNodeFatherHandle(base), handle) << value;
    }
    EXPECT_EQ(GetNodeFatherHandle(column), "");  // not a node
    const AcDbObjectId other = AddNode("钢结构\\其它节点\\x", {0, 0, 3000}, {column});
    EXPECT_EQ(GetNodeFatherHandle(other), "");
}

// A run keeps each node's father for its own span only: the next run (here after a rule
// change, which no run makes) works it out again, and a nested span's end keeps the
// outer span's answers.
TEST_F(NodeRulesTest, FathersAreKeptWhileARunLastsOnly) {
    const AcDbObjectId column = AddMember(kColumn, Object::kSteelColumn, {0, 0, 0}, {0, 0, 3000});
    const AcDbObjectId beam = AddMember(kBeam, Object::kSteelMainBeam, {0, 0, 3000}, {6000, 0, 3000});
    const AcDbObjectId base = AddNode("钢结构\\框架节点\\柱脚节点\\ZJ-1", {0, 0, 0}, {beam, column});
    SetNodeRule("AM_ZJJD", "钢柱$300");
    {
        const RunFactsKept run;
        EXPECT_EQ(GetNodeFatherHandle(base), HandleToText(column));
        { const RunFactsKept nested; }
        SetNodeRule("AM_ZJJD", "主梁$301");
        EXPECT_EQ(GetNodeFatherHandle(base), HandleToText(column));
    }
    EXPECT_EQ(GetNodeFatherHandle(base), HandleToText(beam));
    const RunFactsKept next;
    EXPECT_EQ(GetNodeFatherHandle(base), HandleToText(beam));
    EXPECT_EQ(GetNodeFatherHandle(column), "");  // not a node, kept as such
}

// A column and its base stored in the component tree, each a component of its own,
// and no result file yet.
class StoredBaseTest : public NodeRulesTest {
protected:
    void SetUp() override {
        NodeRulesTest::SetUp();
        column_ = AddMember(kColumn, Object::kSteelColumn, {0, 0, 0}, {0, 0, 3000});
        base_ = AddNode("钢结构\\框架节点\\柱脚节点\\ZJ-1", {0, 0, 0}, {column_});
        const CString prjDir = CComData::GetComParPrjDir();
        ASSERT_TRUE(CFaceUser2::LoadFile(prjDir, true));
        CStringArray pairs, steel;
        for (const char* text : {"SECTYPE", "", "SECSIZE", ""}) pairs.Add(text);
        for (const char* text : {"29", "10*200", "1", "1000.000", "1000", "15.7", "0.424", "1", "15.7", "0.424", "板",
                                 "MATNAME", "板", "BAK", ""})
            steel.Add(text);
        ASSERT_GE(CFaceUser::CreatePicComponent("1", kColumn, HandleToText(column_), "", "", &pairs, nullptr, nullptr,
                                                &steel, nullptr, nullptr),
                  1);
        ASSERT_GE(CFaceUser::CreatePicComponent("1", "钢结构\\框架节点\\柱脚节点\\ZJ-1", HandleToText(base_), "", "",
                                                &pairs, nullptr, nullptr, &steel, nullptr, nullptr),
                  1);
        resultFile_ = std::filesystem::path(prjDir.GetString()) / "result.gr";
        std::filesystem::remove(resultFile_);
    }

    // Whether the base's component is filed under a member: a move back to its own
    // folder then succeeds. The move is undone by the next adjustment.
    bool BaseIsFiledUnderAMember() const { return CFaceUser::MovePicComponent(HandleToText(base_), ""); }

    AcDbObjectId column_, base_;
    std::filesystem::path resultFile_;
};

TEST_F(StoredBaseTest, AdjustingRefilesTheStoredNodesAndWritesTheResultFile) {
    const AcDbObjectId base = base_;
    const std::filesystem::path& resultFile = resultFile_;

    SetNodeRule("AM_ZJJD", "钢柱$300");
    ASSERT_TRUE(AdjustNodeQuantities());
    EXPECT_TRUE(std::filesystem::exists(resultFile));
    // Filed under the column, the node is no graphic component of its own any more: a
    // move back to its kind folder succeeds.
    EXPECT_TRUE(CFaceUser::MovePicComponent(HandleToText(base), ""));
    EXPECT_FALSE(CFaceUser::MovePicComponent(HandleToText(base), ""));

    SetNodeRule("AM_ZJJD", "钢柱$300");
    ASSERT_TRUE(AdjustNodeQuantities());
    SetNodeRule("AM_ZJJD", "单独统计$0");
    ASSERT_TRUE(AdjustNodeQuantities());
    EXPECT_FALSE(CFaceUser::MovePicComponent(HandleToText(base), ""));
}

TEST_F(NodeRulesTest, ATreeThatCannotBeLoadedIsSaidAndNothingIsWritten) {
    CComData::SetComParPrjDir("");
    pv::ui::RecordingMessageSink sink;
    pv::ui::ScopedMessageSink scope(sink);
    EXPECT_FALSE(AdjustNodeQuantities());
    ASSERT_EQ(sink.Texts().size(), 1u);
    EXPECT_EQ(sink.Texts()[0], "没有打开的工程，节点工程量无法调整!");
}

// Runs a rule dialog once, played by `user`.
template <class Dialog>
void RunRuleDialog(std::function<void(pv::ui::DialogDriver&)> user) {
    pv::ui::QueuedDialogBackend backend;
    pv::ui::ScopedDialogBackend scope(backend);
    backend.Queue(std::move(user));
    Dialog dialog;
    dialog.DoModal();
}

CString NodeRule(const char* key) {
    CString value;
    CIOptions::GetNodeCalRule(key, value);
    return value;
}

// OK stores the rules and re-files the stored base at once; restoring the defaults
// re-files too, and Cancel does not take them back.
TEST_F(StoredBaseTest, TheNodeRuleDialogRefilesTheStoredNodesAtOnce) {
    RunRuleDialog<CDlgNodeRule>([](pv::ui::DialogDriver& user) { user.Ok(); });
    EXPECT_TRUE(std::filesystem::exists(resultFile_));
    EXPECT_TRUE(BaseIsFiledUnderAMember());

    RunRuleDialog<CDlgNodeRule>([](pv::ui::DialogDriver& user) {
        user.Select("0", "柱脚节点");
        user.SetText("0", "钢柱$0");
        user.Ok();
    });
    EXPECT_EQ(NodeRule("AM_ZJJD"), "钢柱$0");
    EXPECT_FALSE(BaseIsFiledUnderAMember());

    RunRuleDialog<CDlgNodeRule>([](pv::ui::DialogDriver& user) {
        user.Click("210");
        user.Cancel();
    });
    EXPECT_EQ(NodeRule("AM_ZJJD"), "钢柱$300");
    EXPECT_TRUE(BaseIsFiledUnderAMember());
}

// Only a changed tapered-web option touches the result file, and the user is told that
// calculated members follow it at their next calculation; restoring the defaults that
// change it counts even when the dialog is cancelled.
TEST_F(StoredBaseTest, TheBillItemDialogRecalculatesForTheTaperedWebOptionOnly) {
    const char* notice = "变截面腹板的计算方式已改变";
    const auto setOption = [](const char* caption, const char* value) {
        return [=](pv::ui::DialogDriver& user) {
            user.Select("0", caption);
            user.SetText("0", value);
            user.Ok();
        };
    };
    AcCommandLineTranscript::instance().clear();
    RunRuleDialog<CDlgCalRule>(setOption("扣减螺栓孔", "是"));
    EXPECT_EQ(CIOptions::GetVarVal("CAL_Option4", 0), "是");
    EXPECT_FALSE(std::filesystem::exists(resultFile_));
    EXPECT_EQ(AcCommandLineTranscript::instance().take().find(notice), std::string::npos);

    RunRuleDialog<CDlgCalRule>(setOption("变截面腹板计算", "按矩形"));
    EXPECT_EQ(CIOptions::GetVarVal("CAL_Option3", 0), "按矩形");
    EXPECT_TRUE(std::filesystem::exists(resultFile_));
    EXPECT_NE(AcCommandLineTranscript::instance().take().find(notice), std::string::npos);

    std::filesystem::remove(resultFile_);
    RunRuleDialog<CDlgCalRule>([](pv::ui::DialogDriver& user) {
        user.Click("210");
        user.Cancel();
    });
    EXPECT_EQ(CIOptions::GetVarVal("CAL_Option3", 0), "按梯形");
    EXPECT_TRUE(std::filesystem::exists(resultFile_));
    EXPECT_NE(AcCommandLineTranscript::instance().take().find(notice), std::string::npos);
}

}  // namespace
