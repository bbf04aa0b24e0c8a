/*
 * Follows a node definition through its placer: creation, matching members to roles, resolving
 * planes and sizes, and making the record that holds the real plates and bolts. Creation refuses
 * faulty definitions with message boxes, while resolving reports on the command line, so the tests
 * watch both. Resolving has to succeed before a record is made, and Reset clears the matched
 * members and variables between placements. The callback given at creation says how many parts a
 * variable item may have.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "PvJointSchema/BoltDesc.h"
#include "PvJointSchema/BoltGroupDesc.h"
#include "PvJointSchema/BoltPlaneDesc.h"
#include "PvJointSchema/CutDesc.h"
#include "PvJointSchema/NodeTypeDesc.h"
#include "PvJointSchema/PlaneDesc.h"
#include "PvJointSchema/PlateDesc.h"
#include "PvJointSchema/PointDesc.h"
#include "PvJointSchema/VecDesc.h"
#include "match_fixture.h"
#include "node_definitions.h"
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
    // Both plates carry the same name and item on purpose: the count is shared by the item, and a
    // search by name has two candidates.
    node->Add(Described<CPlateDesc>({{"name", "BP"}, {"planes", secondPlatePlanes}, {"varitem", "DB"}}).release());
    // The bolts name no variable item; theirs is MS, taken from the length expression _MS_Len.
    for (const char* name : {"A1", "A2"})
        node->Add(
            Described<CBoltDesc>({{"name", name}, {"len", "_MS_Len"}, {"point", "P"}, {"plane", "PZ"}}).release());
    return node;
}

TEST(NodeTypePlace, PartsBeyondTheAllowedCount) {
    for (int allowed : {0, 1, 2}) {
        const auto node = BasePlateNode();
        // An item other than DB or MS gets 0, so a part counted under a wrong item name would show
        // up as missing.
        const auto placer = CNodeTypePlace::CreateFromDefinition(
            node.get(), [&](const CString& item) { return item == "DB" || item == "MS" ? allowed : 0; });
        ASSERT_TRUE(placer) << allowed;
        ASSERT_EQ(placer->GetPlateNum(), 2);
        // An invalid plate is still there; a bolt beyond the count is not.
        EXPECT_EQ(placer->GetPlate(0)->IsValid(), allowed >= 1);
        EXPECT_EQ(placer->GetPlate(1)->IsValid(), allowed >= 2);
        EXPECT_EQ(placer->GetBoltNum(), allowed);
        // A plain search returns the first plate of the name even when the count made it invalid;
        // the search for a valid one then finds nothing. With 0 allowed the two calls therefore
        // differ.
        EXPECT_EQ(placer->FindPlateByName("BP"), placer->GetPlate(0));
        EXPECT_EQ(placer->FindValidPlateByName("BP") != nullptr, allowed >= 1);
        ASSERT_EQ(placer->GetMemberNum(), 1);
        ASSERT_EQ(placer->GetMember(0)->GetCutNum(), 1);
        // The cut refers to the placer's own plane object, not to a copy, hence the comparison of
        // pointers.
        EXPECT_EQ(placer->GetMember(0)->GetCut(0)->GetPlanePlace(0), placer->FindPlaneByName("PZ"));
        EXPECT_EQ(placer->FindMemberByName("柱"), placer->GetMember(0));
    }
}

TEST(NodeTypePlace, DefinitionFaultsRefuseThePlacer) {
    // In order: two planes where a plate needs three, a plane name the node does not define, and a
    // cut without a plane.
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
        // The scope must stand before the placer is created, because the boxes are raised during
        // creation.
        pv::ui::ScopedMessageSink scope(boxes);
        const auto node = BasePlateNode(c.platePlanes, c.cutPlane);
        EXPECT_FALSE(CNodeTypePlace::CreateFromDefinition(node.get(), [](const CString&) { return 1; }));
        // Comparing the whole list also proves that one fault raises one box and not a chain of
        // them.
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.box});
    }
}

TEST(NodeTypePlace, ResetLeavesNothingOfTheLastPlacement) {
    const auto node = BasePlateNode();
    const auto placer = CNodeTypePlace::CreateFromDefinition(node.get(), [](const CString&) { return 1; });
    ASSERT_TRUE(placer);
    FakeMember column(kColumn, {0, 0, 0}, {0, 0, 3000});
    // Matching alone already publishes the section variables of role 0, such as _0m_H; nothing has
    // to be resolved for this.
    ASSERT_TRUE(placer->Matcher().MatchMembers({&column}));
    CString value;
    ASSERT_TRUE(placer->GetVararableValue("_0m_H", value));
    placer->Reset();
    EXPECT_FALSE(placer->GetVararableValue("_0m_H", value));
    // A role keeps a bare pointer to the caller's member, so one left behind after Reset could
    // outlive the member.
    EXPECT_EQ(placer->Matcher().GetRole(0).member, nullptr);
}

TEST(NodeTypePlace, ResolvesOnMembersBeforeMakingAnything) {
    const auto node = FootPlateNode();
    const auto placer = CNodeTypePlace::CreateFromDefinition(node.get(), [](const CString&) { return 1; });
    ASSERT_TRUE(placer);
    FakeMember column(kColumn, {0, 0, 3000}, {0, 0, 0});  // drawn downward
    // Discards text left by earlier steps, so that the comparisons below see what this test
    // caused.
    CommandLine();
    ASSERT_TRUE(placer->ResolveOnMembers({&column}, {}));
    EXPECT_TRUE(placer->IsResolved());
    CString value;
    ASSERT_TRUE(placer->GetVararableValue("_BP_Len", value));
    EXPECT_EQ(value, "400");
    // The direction found by matching must survive this call, since the record made below is
    // expected to carry the same flag.
    placer->AfterPlace();
    EXPECT_EQ(placer->Matcher().GetRole(0).directFlag, 1);  // its lower end is its end point

    const std::unique_ptr<CNodeLocalize> record = placer->MakeRecord({});
    ASSERT_EQ(record->GetMemberNum(), 1);
    EXPECT_EQ(record->GetMember(0)->GetDirectFlag(), 1);
    EXPECT_EQ(record->GetMember(0)->GetRealConnectSide(), 1);
    ASSERT_EQ(record->GetPlateNum(), 1);
    // The plate is read through the record, which therefore stays in scope for the checks.
    const PvSteelPlate* plate = record->GetPlate(0)->GetRealPlate();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetLen(), 400);
    EXPECT_EQ(plate->GetThick(), 20);
    EXPECT_EQ(plate->colorIndex(), 5);
    // The plate sits at the column's lower end, the origin, although the column is drawn from 3000
    // down to it.
    EXPECT_TRUE(plate->GetCenterPoint().isEqualTo({0, 0, 0}));

    // Planes that are not square to each other refuse the plate, with its name.
    const auto skew = FootPlateNode("1,0,0");
    const auto skewPlacer = CNodeTypePlace::CreateFromDefinition(skew.get(), [](const CString&) { return 1; });
    EXPECT_FALSE(skewPlacer->ResolveOnMembers({&column}, {}));
    EXPECT_EQ(CommandLine(), "\n板BP的三个定位面不垂直\n");

    // A count that does not match fails silently; geometry that does not resolve says so.
    EXPECT_FALSE(placer->ResolveOnMembers({&column, &column}, {}));
    EXPECT_EQ(CommandLine(), "");
    // The letter q is no known variable, so the plane's direction cannot be evaluated.
    const auto unknown = FootPlateNode("0,0,q");
    const auto unknownPlacer = CNodeTypePlace::CreateFromDefinition(unknown.get(), [](const CString&) { return 1; });
    EXPECT_FALSE(unknownPlacer->ResolveOnMembers({&column}, {}));
    // Searched for rather than compared whole, so other text around the message does not matter.
    EXPECT_NE(CommandLine().find("计算变量和ge对象出错\n"), std::string::npos);
}

TEST(NodeTypePlace, InspectionKeepsTheGeometryOfTheOrderingThatFits) {
    auto node = std::make_unique<CNodeTypeDesc>("拼接", "拼接", static_cast<LinkSmallType>(0));
    node->Add(Role("301", "0", "", "左").release());
    node->Add(Role("301", "0", "", "右").release());
    // S is the start of the left member, which tells the orderings apart: with a on the left it is
    // at 0, with b it would be at 3000.
    node->Add(Described<CPointDesc>({{"name", "S"}, {"type", "0"}, {"memname", "左"}}).release());
    const auto placer = CNodeTypePlace::CreateFromDefinition(node.get(), [](const CString&) { return 1; });
    ASSERT_TRUE(placer);
    // Both orderings fit; the first one is the one inspected.
    FakeMember a(kMainBeam, {0, 0, 0}, {3000, 0, 0}), b(kMainBeam, {3000, 0, 0}, {6000, 0, 0});
    EXPECT_EQ(placer->GetReverseMatch(), 0);
    ASSERT_TRUE(placer->CalGeComponent({&a, &b}, {}));
    // The value goes from 0 to 1 with the inspection, and role 0 holding a shows that trying the
    // second ordering did not overwrite the first.
    EXPECT_EQ(placer->GetReverseMatch(), 1);
    EXPECT_EQ(placer->Matcher().GetRole(0).member, &a);
    AcGePoint3d start;
    ASSERT_TRUE(placer->GetPointByName("S", start));
    EXPECT_TRUE(start.isEqualTo({0, 0, 0}));

    // Members that fit no ordering: true, nothing resolved.
    FakeMember column(kColumn, {0, 0, 0}, {0, 0, 3000});
    // Without the reset, S could still be found from the earlier inspection and the last check
    // would prove nothing.
    placer->Reset();
    // The result does not tell whether an ordering fitted; a caller has to look for the geometry
    // itself.
    EXPECT_TRUE(placer->CalGeComponent({&a, &column}, {}));
    EXPECT_FALSE(placer->GetPointByName("S", start));
}

TEST(NodeTypePlace, BoltsOfABasePlate) {
    const auto node = FootPlateNode();
    // Top is PZ moved up by 20, the plate's thickness. The group's two bolt planes are PZ and Top,
    // so its bolts run from z 0 to z 20.
    node->Add(Described<CPlaneDesc>({{"name", "Top"}, {"type", "4"}, {"relplane", "PZ"}, {"rellen", "20"}}).release());
    auto group = Described<CBoltGroupDesc>({{"name", "BG"}, {"fathername", "BP"}, {"diam", "20"}, {"num", "4"}});
    group->Add(Described<CBoltPlaneDesc>({{"father", "柱"}, {"plane", "PZ"}}).release());
    group->Add(Described<CBoltPlaneDesc>({{"father", "BP"}, {"plane", "Top"}}).release());
    node->Add(group.release());
    node->Add(Described<CBoltDesc>(
                  {{"name", "M"}, {"len", "500"}, {"diam", "24"}, {"dlen", "100"}, {"point", "O"}, {"plane", "PZ"}})
                  .release());
    const auto placer = CNodeTypePlace::CreateFromDefinition(node.get(), [](const CString&) { return 1; });
    ASSERT_TRUE(placer);
    FakeMember column(kColumn, {0, 0, 0}, {0, 0, 3000});
    CommandLine();
    ASSERT_TRUE(placer->ResolveOnMembers({&column}, {}));
    // The diameters are published for the parts' sizes.
    CString value;
    // The published name is the part's own name between an underscore and _D.
    for (const auto& [name, text] : {std::pair{"_BG_D", "20"}, {"_M_D", "24"}}) {
        ASSERT_TRUE(placer->GetVararableValue(name, value)) << name;
        EXPECT_EQ(value, text) << name;
    }
    const std::unique_ptr<CNodeLocalize> record = placer->MakeRecord({});
    const PvBoltGroup* bolts = record->GetBoltGroup(0)->GetRealBoltGroup();
    ASSERT_NE(bolts, nullptr);
    // 400 x 400, hole 22: five fit in a row, so four make one row 44 from the edge.
    ASSERT_EQ(bolts->GetBoltNum(), 4);
    // The plate reaches 200 to each side of the origin; less the edge distance of 44 that leaves
    // 156. The 312 between the outer bolts is split into three gaps of 104, giving 156, 52, -52
    // and -156.
    const double xs[] = {156, 52, -52, -156};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(bolts->GetBoltDef(i).start.isEqualTo({xs[i], 156, 0})) << i;
        EXPECT_TRUE(bolts->GetBoltDef(i).end.isEqualTo({xs[i], 156, 20})) << i;
    }
    EXPECT_EQ(CommandLine(), "");

    const PvBolt* anchor = record->GetBolt(0)->GetRealBolt();
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->GetDiam(), 24);
    EXPECT_EQ(anchor->GetLen(), 500);
    EXPECT_TRUE(anchor->GetPoint().isEqualTo({0, 0, 0}));
    EXPECT_DOUBLE_EQ(anchor->GetFields().washerAngle, M_PI / 2);  // no section placement
}

TEST(NodeTypePlace, AttributeWithoutALibraryDefinition) {
    pv::ui::RecordingMessageSink boxes;
    pv::ui::ScopedMessageSink scope(boxes);
    EXPECT_FALSE(CNodeTypePlace::CreateNodeTypePlace("钢结构\\节点\\没有这个节点"));
    // Two boxes in this order: first the section information fails, then the node is reported as
    // not existing.
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"获取节点断面信息出错", "指定节点不存在"}));
}

}  // namespace
