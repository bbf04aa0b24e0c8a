#include <gtest/gtest.h>

#include "PvJointLayout/NodeTypePlace.h"
#include "PvJointSchema/BoltDesc.h"
#include "PvJointSchema/CutDesc.h"
#include "PvJointSchema/NodeTypeDesc.h"
#include "PvJointSchema/PlaneDesc.h"
#include "PvJointSchema/PlateDesc.h"
#include "match_fixture.h"
#include "win32/message_sink.h"

using namespace jointtest;

namespace {

// Two plates and two anchor bolts of one variable item, three planes, and a
// column cut by one of them.
std::unique_ptr<CNodeTypeDesc> BasePlateNode(const char* secondPlatePlanes = "PX,PY,PZ", const char* cutPlane = "PZ") {
    auto node = std::make_unique<CNodeTypeDesc>("柱脚", "柱脚", static_cast<LinkSmallType>(0));
    auto column = Role("300", "0", "", "柱");
    column->Add(Described<CCutDesc>({{"planes", cutPlane}}).release());
    node->Add(column.release());
    for (const char* name : {"PX", "PY", "PZ"})
        node->Add(Described<CPlaneDesc>({{"name", name}, {"type", "2"}}).release());
    node->Add(Described<CPlateDesc>({{"name", "BP"}, {"planes", "PX,PY,PZ"}, {"varitem", "DB"}}).release());
    node->Add(Described<CPlateDesc>({{"name", "BP"}, {"planes", secondPlatePlanes}, {"varitem", "DB"}}).release());
    for (const char* name : {"A1", "A2"})
        node->Add(Described<CBoltDesc>({{"name", name}, {"len", "_MS_Len"}, {"point", "P"}, {"plane", "PZ"}}).release());
    return node;
}

TEST(NodeTypePlace, PartsBeyondTheAllowedCount) {
    for (int allowed : {0, 1, 2}) {
        const auto node = BasePlateNode();
        const auto placer = CNodeTypePlace::CreateFromDefinition(node.get(), [&](const CString& item) {
            return item == "DB" || item == "MS" ? allowed : 0;
        });
        ASSERT_TRUE(placer) << allowed;
        ASSERT_EQ(placer->GetPlates().size(), 2u);
        // An invalid plate is still there; a bolt beyond the count is not.
        EXPECT_EQ(placer->GetPlates()[0].valid, allowed >= 1);
        EXPECT_EQ(placer->GetPlates()[1].valid, allowed >= 2);
        EXPECT_EQ(placer->GetBolts().size(), static_cast<size_t>(allowed));
        EXPECT_EQ(placer->FindValidPlateByName("BP") != nullptr, allowed >= 1);
        ASSERT_EQ(placer->GetMemberCuts().size(), 1u);
        ASSERT_EQ(placer->GetMemberCuts()[0].size(), 1u);
        EXPECT_EQ(placer->GetMemberCuts()[0][0].planes[0], placer->Geometry().FindPlaneByName("PZ"));
    }
}

TEST(NodeTypePlace, DefinitionFaultsRefuseThePlacer) {
    const struct {
        const char* platePlanes;
        const char* cutPlane;
        const char* box;
    } cases[] = {
        {"PX,PY", "PZ", "板的定位平面数应等于3"},
        {"PX,PY,PQ", "PZ", "面不存在 PQ"},
        {"PX,PY,PZ", "", "切割平面个数应大于等于1"},
    };
    for (const auto& c : cases) {
        pv::ui::RecordingMessageSink boxes;
        pv::ui::ScopedMessageSink scope(boxes);
        const auto node = BasePlateNode(c.platePlanes, c.cutPlane);
        EXPECT_FALSE(CNodeTypePlace::CreateFromDefinition(node.get(), [](const CString&) { return 1; }));
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.box});
    }
}

TEST(NodeTypePlace, ResetLeavesNothingOfTheLastPlacement) {
    const auto node = BasePlateNode();
    const auto placer = CNodeTypePlace::CreateFromDefinition(node.get(), [](const CString&) { return 1; });
    ASSERT_TRUE(placer);
    FakeMember column(kColumn, {0, 0, 0}, {0, 0, 3000});
    ASSERT_TRUE(placer->Matcher().MatchMembers({&column}));
    CString value;
    ASSERT_TRUE(placer->Variables().GetVararableValue("_0m_H", value));
    placer->Reset();
    EXPECT_FALSE(placer->Variables().GetVararableValue("_0m_H", value));
    EXPECT_EQ(placer->Matcher().GetRole(0).member, nullptr);
}

}  // namespace
