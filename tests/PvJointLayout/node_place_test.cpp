// Placing nodes in a drawing: the node entity, its record, its members' links.
#include <gtest/gtest.h>

#include "../PvEntities/bar_fixture.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/SteelNode.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "acdb/block_table.h"
#include "acdb/open_object.h"
#include "node_definitions.h"

using namespace jointtest;

namespace {

// The base plate of a column of the fixture's section, the column cut by the
// plate's top plane.
std::unique_ptr<CNodeTypeDesc> FootPlate(const char* zNormal = "0,0,1") { return FootPlateNode(zNormal, "24", "PZ"); }

class NodePlaceTest : public BarFixture {
protected:
    // A column of the fixture's section from (x, 0, 0) up 3000, in the drawing.
    AcDbObjectId Column(double x = 0) {
        auto bar = NewBar({x, 0, 0}, {x, 0, 3000});
        bar->SetKind(Object::kSteelColumn);
        return append(bar.release());
    }
    std::unique_ptr<CNodeTypePlace> Placer(const CNodeTypeDesc& definition) {
        auto placer = CNodeTypePlace::CreateFromDefinition(&definition, [](const CString&) { return 1; });
        EXPECT_TRUE(placer);
        return placer;
    }
    int ModelSpaceCount() {
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, db_->modelSpaceId(), AcDb::kForRead), Acad::eOk);
        const int count = static_cast<int>(space->entityIds().size());
        space->close();
        return count;
    }
};

TEST_F(NodePlaceTest, ANewNodeOwnsItsRecordAndItsMembersKnowIt) {
    const auto definition = FootPlate();
    const auto placer = Placer(*definition);
    const AcDbObjectId columnId = Column();
    const int before = ModelSpaceCount();

    PvSteelNode* node = nullptr;
    ASSERT_TRUE(placer->PlaceNodeOnMembers(AcArray<AcDbObjectId>{columnId}, "钢结构\\节点\\柱脚\\ZJ-1", node))
        << CommandLine();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(ModelSpaceCount(), before + 1);
    EXPECT_TRUE(node->isWriteEnabled());  // left open for the caller
    EXPECT_EQ(placer->GetCurrentNode(), node);
    EXPECT_EQ(PvSteelNode::GetStatus(), PvSteelNode::kReplaceOn);
    EXPECT_EQ(node->GetAttName(), "钢结构\\节点\\柱脚\\ZJ-1");
    EXPECT_TRUE(node->GetNodePoint().isEqualTo({0, 0, 0}));

    const CNodeLocalize* record = node->GetNodeLocalize();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetRealNodeId(), node->objectId());
    ASSERT_EQ(record->GetMemberNum(), 1);
    EXPECT_EQ(record->GetMember(0)->GetRealMemberId(), columnId);
    EXPECT_EQ(record->GetMember(0)->GetCutNum(), 1);
    EXPECT_EQ(record->GetMember(0)->GetDirectFlag(), 0);  // the column's foot is its start
    const PvSteelPlate* plate = record->GetPlate(0)->GetRealPlate();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetNodeHandle(), node->objectId().handle());
    EXPECT_EQ(plate->GetTempNodeLocalize(), nullptr);  // lent only while the node was built
    EXPECT_EQ(plate->GetLen(), 500);

    // The command links the node and its members with re-placement off.
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOff);
    EXPECT_TRUE(placer->MemberRememberNode(node->objectId()));
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOn);
    EXPECT_EQ(node->GetBarIdArray(), AcDbObjectIdArray{columnId});
    const AcDbObjectId nodeId = node->objectId();
    node->close();

    PvProfiledBar* column = nullptr;
    ASSERT_EQ(acdbOpenObject(column, columnId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(column->GetNodeIdArray(), AcDbObjectIdArray{nodeId});
    EXPECT_EQ(column->GetTempMemLocalize(), nullptr);  // taken back after the parts
    column->close();

    // A second placement on the same placer makes a new record of its own.
    placer->Reset();
    PvSteelNode* second = nullptr;
    ASSERT_TRUE(placer->PlaceNodeOnMembers(AcArray<AcDbObjectId>{Column(5000)}, "钢结构\\节点\\柱脚\\ZJ-1", second));
    EXPECT_NE(second->GetNodeLocalize(), record);
    EXPECT_TRUE(second->GetNodePoint().isEqualTo({5000, 0, 0}));
    second->close();
}

TEST_F(NodePlaceTest, AFailedPlacementLeavesTheDrawingAsItWas) {
    const AcDbObjectId columnId = Column();
    const int before = ModelSpaceCount();
    PvSteelNode* node = nullptr;

    // Three members for a one-member definition: false at once, silently.
    const auto definition = FootPlate();
    const auto placer = Placer(*definition);
    CommandLine();
    EXPECT_FALSE(placer->PlaceNodeOnMembers(AcArray<AcDbObjectId>{columnId, Column(10), Column(20)}, "", node));
    EXPECT_EQ(CommandLine(), "");

    // Plates that cannot be positioned: no node, and no message with messages off.
    const auto skew = FootPlate("1,0,0");
    const auto skewPlacer = Placer(*skew);
    skewPlacer->SetOutErrorMessage(false);
    EXPECT_FALSE(skewPlacer->PlaceNodeOnMembers(AcArray<AcDbObjectId>{columnId}, "", node));
    EXPECT_EQ(CommandLine(), "");

    // Ids that are no members leave nothing to place on.
    PvSteelNode* existing = nullptr;
    const AcDbObjectId nodeId = append(new PvSteelNode());
    EXPECT_FALSE(placer->PlaceNodeOnMembers(AcArray<AcDbObjectId>{nodeId}, "", existing));

    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(placer->GetCurrentNode(), nullptr);
    EXPECT_EQ(ModelSpaceCount(), before + 3);  // the two extra columns and the bare node only
    EXPECT_EQ(PvSteelNode::GetStatus(), PvSteelNode::kReplaceOn);
}

TEST_F(NodePlaceTest, InspectionByIdsMakesNothing) {
    const auto definition = FootPlate();
    const auto placer = Placer(*definition);
    const AcDbObjectId columnId = Column();
    auto beam = NewBar({0, 0, 0}, {3000, 0, 0});
    beam->SetKind(Object::kSteelMainBeam);
    const AcDbObjectId beamId = append(beam.release());
    const AcDbObjectId nodeId = append(new PvSteelNode());
    const int before = ModelSpaceCount();

    ASSERT_TRUE(placer->CalGeComponent(AcArray<AcDbObjectId>{nodeId, columnId}, ""));  // the node is left out
    AcGePoint3d foot;
    ASSERT_TRUE(placer->GetPointByName("O", foot));
    EXPECT_TRUE(foot.isEqualTo({0, 0, 0}));
    EXPECT_EQ(ModelSpaceCount(), before);
    EXPECT_EQ(placer->GetCurrentNode(), nullptr);

    // A beam fits no column role: true, nothing resolved.
    placer->Reset();
    EXPECT_TRUE(placer->CalGeComponent(AcArray<AcDbObjectId>{beamId}, ""));
    EXPECT_FALSE(placer->GetPointByName("O", foot));
    // Nothing to inspect.
    EXPECT_FALSE(placer->CalGeComponent(AcArray<AcDbObjectId>{nodeId}, ""));
}

}  // namespace
