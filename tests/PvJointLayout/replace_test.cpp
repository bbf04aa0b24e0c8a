// Nodes placed again when a member moves: through the entity module's drawing
// reactor, which finds the placement module loaded under its file name.
#include <gtest/gtest.h>

#include <filesystem>

#include "../PvEntities/bar_fixture.h"
#include "PvAttribStore/AttData.h"
#include "PvDetailData/EquipmentData.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/SteelNode.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "PvJointLayout/RePlaceNode.h"
#include "acdb/open_object.h"
#include "acge/matrix3d.h"
#include "acrx/dynamic_linker.h"
#include "node_definitions.h"
#include "win32/message_sink.h"

using namespace jointtest;

namespace {

const std::filesystem::path kFixtures = PV_JOINTLAYOUT_FIXTURES;
// The attribute of the splice, and one whose library record has no definition.
constexpr const char* kSplice = "钢结构\\框架节点\\拼接节点\\PJ-1";
constexpr const char* kLost = "钢结构\\框架节点\\拼接节点\\PJ-0";

// Two beams end to end with a plate at the node point; each beam is cut square
// 10 short of the node.
std::unique_ptr<CNodeTypeDesc> Splice() {
    auto node = std::make_unique<CNodeTypeDesc>("拼接", "拼接", static_cast<LinkSmallType>(0));
    for (const auto& [name, cut] : {std::pair{"左", "CL"}, {"右", "CR"}}) {
        auto beam = Role("301", "0", "", name, "24");
        beam->Add(Described<CCutDesc>({{"planes", cut}}).release());
        node->Add(beam.release());
    }
    node->Add(Described<CPointDesc>({{"name", "N"}, {"type", "5"}}).release());
    AddAxisPlanes(*node, "N");
    node->Add(Described<CPlaneDesc>({{"name", "PXR"}, {"type", "5"}, {"relplane", "PX"}}).release());
    node->Add(Described<CPlaneDesc>({{"name", "CL"}, {"type", "4"}, {"relplane", "PXR"}, {"rellen", "10"}}).release());
    node->Add(Described<CPlaneDesc>({{"name", "CR"}, {"type", "4"}, {"relplane", "PX"}, {"rellen", "10"}}).release());
    node->Add(
        Described<CPlateDesc>(
            {{"name", "SP"}, {"planes", "PX,PY,PZ"}, {"lenexp", "20"}, {"widthexp", "300"}, {"thickexp", "_0m_H"}})
            .release());
    return node;
}

class RePlaceTest : public BarFixture {
protected:
    void SetUp() override {
        BarFixture::SetUp();
        const auto store = std::filesystem::path(project_.path()) / "PvAttribStore.xml";
        std::filesystem::copy_file(kFixtures / "PvAttribStore.xml", store);
        ASSERT_TRUE(CIAttDataFile::Open(store.c_str()));
        ASSERT_TRUE(CIEquipmentData::Open((kFixtures / "PvSteelEquipment.equ").c_str()));
        ASSERT_TRUE(CIEquipmentData::ChangeNodeTypeDesc(Splice().release(), "1\\1\\1\\1", false));
        ASSERT_TRUE(acrxDynamicLinker->loadModule(PV_JOINTLAYOUT_MODULE, false));
        left_ = Beam({0, 0, 0}, {3000, 0, 0});
        right_ = Beam({3000, 0, 0}, {6000, 0, 0});
        CommandLine();
    }
    void TearDown() override {
        acrxDynamicLinker->unloadModule("PvJointLayout.arx", false);
        PvSteelNode::SetStatus(PvSteelNode::kReplaceOn);
        BarFixture::TearDown();
    }

    AcDbObjectId Beam(const AcGePoint3d& from, const AcGePoint3d& to) {
        auto bar = NewBar(from, to);
        bar->SetKind(Object::kSteelMainBeam);
        return append(bar.release());
    }

    // The node command: place, link the members with re-placement off, close.
    AcDbObjectId PlaceSplice() {
        const auto placer = CNodeTypePlace::CreateNodeTypePlace(kSplice);
        EXPECT_TRUE(placer);
        PvSteelNode* node = nullptr;
        if (!placer || !placer->PlaceNodeOnMembers(AcArray<AcDbObjectId>{left_, right_}, kSplice, node)) {
            ADD_FAILURE() << CommandLine();
            return AcDbObjectId();
        }
        PvSteelNode::SetStatus(PvSteelNode::kReplaceOff);
        placer->MemberRememberNode(node->objectId());
        PvSteelNode::SetStatus(PvSteelNode::kReplaceOn);
        const AcDbObjectId id = node->objectId();
        node->close();
        return id;
    }

    void Move(const AcDbObjectId& id, const AcGeVector3d& by) {
        PvProfiledBar* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, id, AcDb::kForWrite), Acad::eOk);
        bar->transformBy(AcGeMatrix3d::translation(by));
        bar->close();
    }

    // What follows the node: its point, its plate's centre, the x of each
    // member's cut.
    struct Placed {
        bool hasRecord = false;
        AcGePoint3d point, plate;
        double cutX[2] = {};
    };
    Placed Read(const AcDbObjectId& nodeId) {
        Placed placed;
        PvSteelNode* node = nullptr;
        EXPECT_EQ(acdbOpenObject(node, nodeId, AcDb::kForRead), Acad::eOk);
        placed.point = node->GetNodePoint();
        if (const CNodeLocalize* record = node->GetNodeLocalize()) {
            placed.hasRecord = true;
            if (const PvSteelPlate* plate = record->GetPlate(0)->GetRealPlate()) placed.plate = plate->GetCenterPoint();
            for (int i = 0; i < 2; ++i) {
                CGeCut* cut = nullptr;
                if (record->GetMember(i)->GetCut(0, cut)) placed.cutX[i] = cut->GetPlanes()[0].pointOnPlane().x;
            }
        }
        node->close();
        return placed;
    }

    // How far the beam's solid reaches along X.
    std::pair<double, double> Reach(const AcDbObjectId& id) {
        PvProfiledBar* bar = nullptr;
        EXPECT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
        AcDbExtents box;
        EXPECT_EQ(bar->getGeomExtents(box), Acad::eOk);
        bar->close();
        return {box.minPoint().x, box.maxPoint().x};
    }

    AcDbObjectId left_, right_;
};

TEST_F(RePlaceTest, MovingAMemberPlacesTheNodeAgainAndUndoBringsItBack) {
    const AcDbObjectId nodeId = PlaceSplice();
    ASSERT_FALSE(nodeId.isNull());
    Placed placed = Read(nodeId);
    ASSERT_TRUE(placed.hasRecord);
    EXPECT_TRUE(placed.point.isEqualTo({3000, 0, 0}));
    EXPECT_TRUE(placed.plate.isEqualTo({3000, 0, 0}));
    EXPECT_NEAR(Reach(left_).second, 2990, 1e-6);
    EXPECT_NEAR(Reach(right_).first, 3010, 1e-6);

    db_->beginCommand("MOVE");
    Move(left_, {-200, 0, 0});
    db_->endCommand();
    placed = Read(nodeId);
    ASSERT_TRUE(placed.hasRecord) << CommandLine();
    EXPECT_TRUE(placed.point.isEqualTo({2800, 0, 0}));
    EXPECT_TRUE(placed.plate.isEqualTo({2800, 0, 0}));
    EXPECT_DOUBLE_EQ(placed.cutX[0], 2790);
    EXPECT_DOUBLE_EQ(placed.cutX[1], 2810);
    // Both beams end where the node now is: the one that stayed reaches its new
    // end cut.
    EXPECT_NEAR(Reach(left_).second, 2790, 1e-6);
    EXPECT_NEAR(Reach(right_).first, 2810, 1e-6);
    EXPECT_EQ(PvSteelNode::GetStatus(), PvSteelNode::kReplaceOn);
    // Still the same node on the same members.
    for (const AcDbObjectId& beam : {left_, right_}) {
        PvProfiledBar* bar = nullptr;
        ASSERT_EQ(acdbOpenObject(bar, beam, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(bar->GetNodeIdArray(), AcDbObjectIdArray{nodeId});
        bar->close();
    }

    ASSERT_EQ(db_->undo(), Acad::eOk);
    placed = Read(nodeId);
    ASSERT_TRUE(placed.hasRecord);
    EXPECT_TRUE(placed.point.isEqualTo({3000, 0, 0}));
    EXPECT_TRUE(placed.plate.isEqualTo({3000, 0, 0}));
    EXPECT_DOUBLE_EQ(placed.cutX[0], 2990);
    EXPECT_NEAR(Reach(left_).second, 2990, 1e-6);
    EXPECT_NEAR(Reach(right_).first, 3010, 1e-6);
}

// Erasing a member takes its node along, and the other member lets go of it; one
// undo brings back the member, the node with its record and the links both ways.
TEST_F(RePlaceTest, ErasingAMemberThenUndoBringsTheNodeAndItsLinksBack) {
    const AcDbObjectId nodeId = PlaceSplice();
    ASSERT_FALSE(nodeId.isNull());
    const auto linksOf = [&](const AcDbObjectId& beam) {
        PvProfiledBar* bar = nullptr;
        EXPECT_EQ(acdbOpenObject(bar, beam, AcDb::kForRead, true), Acad::eOk);
        const AcDbObjectIdArray nodes = bar != nullptr ? bar->GetNodeIdArray() : AcDbObjectIdArray();
        if (bar != nullptr) bar->close();
        return nodes;
    };

    db_->beginCommand("ERASE");
    AcDbObject* erased = nullptr;
    ASSERT_EQ(acdbOpenObject(erased, right_, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(erased->erase(), Acad::eOk);
    erased->close();
    db_->endCommand();
    AcDbObject* gone = nullptr;
    EXPECT_EQ(acdbOpenObject(gone, nodeId, AcDb::kForRead), Acad::eWasErased);
    EXPECT_TRUE(linksOf(left_).isEmpty());

    ASSERT_EQ(db_->undo(), Acad::eOk) << CommandLine();
    const Placed placed = Read(nodeId);
    ASSERT_TRUE(placed.hasRecord);
    EXPECT_TRUE(placed.point.isEqualTo({3000, 0, 0}));
    EXPECT_DOUBLE_EQ(placed.cutX[0], 2990);
    EXPECT_DOUBLE_EQ(placed.cutX[1], 3010);
    EXPECT_EQ(linksOf(left_), AcDbObjectIdArray{nodeId});
    EXPECT_EQ(linksOf(right_), AcDbObjectIdArray{nodeId});
    PvSteelNode* node = nullptr;
    ASSERT_EQ(acdbOpenObject(node, nodeId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(node->GetBarIdArray(), (AcDbObjectIdArray{left_, right_}));
    node->close();
    EXPECT_NEAR(Reach(left_).second, 2990, 1e-6);
    EXPECT_NEAR(Reach(right_).first, 3010, 1e-6);
    EXPECT_EQ(CommandLine(), "");
}

TEST_F(RePlaceTest, MembersThatNoLongerFitLeaveTheNodeEmptyWhereItWas) {
    const AcDbObjectId nodeId = PlaceSplice();
    EXPECT_NEAR(Reach(right_).first, 3010, 1e-6);
    Move(left_, {0, 3000, 0});  // far off the other beam's end
    const Placed placed = Read(nodeId);
    EXPECT_FALSE(placed.hasRecord);
    EXPECT_TRUE(placed.point.isEqualTo({3000, 0, 0}));
    // The other beam is no longer cut by the emptied node.
    EXPECT_NEAR(Reach(right_).first, 3000, 1e-6);
    // Each ordering says why it failed.
    EXPECT_EQ(CommandLine(), "计算节点位置出错\n计算节点位置出错\n");
    EXPECT_EQ(PvSteelNode::GetStatus(), PvSteelNode::kReplaceOn);
}

TEST_F(RePlaceTest, WhatIsRefused) {
    const AcDbObjectId nodeId = PlaceSplice();
    // An id that is no node.
    EXPECT_FALSE(RePlaceNodeOnNodeId(left_, left_));
    EXPECT_FALSE(RePlaceNodeOnNode(nullptr, left_));

    // While another placement runs: nothing changes.
    PvSteelNode* node = nullptr;
    ASSERT_EQ(acdbOpenObject(node, nodeId, AcDb::kForWrite), Acad::eOk);
    const CNodeLocalize* record = node->GetNodeLocalize();
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOff);
    EXPECT_FALSE(RePlaceNodeOnNode(node, left_));
    EXPECT_EQ(node->GetNodeLocalize(), record);
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOn);

    // An attribute whose library record lost its definition: the node is left empty.
    pv::ui::RecordingMessageSink boxes;
    pv::ui::ScopedMessageSink scope(boxes);
    node->SetAttName(kLost);
    EXPECT_FALSE(RePlaceNodeOnNode(node, left_));
    EXPECT_EQ(node->GetNodeLocalize(), nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"指定节点不存在"});
    node->close();
}

}  // namespace
