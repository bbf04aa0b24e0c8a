#include <memory>

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/SolidBody.h"
#include "PvEntities/SteelNode.h"
#include "acdb/block_table.h"
#include "acdb/id_mapping.h"
#include "acdb/open_object.h"
#include "bar_fixture.h"

namespace {

// A column and a beam joined at (0, 0, 3000) by a node with a plate and a bolt group;
// the node cuts the column at 2900.
class NodeTest : public BarFixture {
protected:
    void SetUp() override {
        BarFixture::SetUp();
        auto column = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 3000));
        column->SetKind(Object::kSteelColumn);
        column_ = append(column.release());
        auto beam = NewBar(AcGePoint3d(0, 0, 3000), AcGePoint3d(6000, 0, 3000));
        beam->SetKind(Object::kSteelMainBeam);
        beam_ = append(beam.release());
        auto* record = new CNodeLocalize(2, 1, 0, 1, 0);
        int index = 0;
        for (const AcDbObjectId& id : {column_, beam_}) {
            PvProfiledBar* bar = nullptr;
            ASSERT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
            record->GetMember(index)->SetRealMember(bar);
            bar->close();
            ++index;
        }
        record->GetMember(0)->AddCut({AcGePlane(AcGePoint3d(0, 0, 2900), AcGeVector3d(0, 0, -1))});
        auto* plate = new PvSteelPlate();
        plate->SetSizes(300, 200, 12);
        plate->SetPlane({AcGePlane(AcGePoint3d(300, 0, 3000), AcGeVector3d::kXAxis),
                         AcGePlane(AcGePoint3d(300, 0, 3000), AcGeVector3d::kZAxis),
                         AcGePlane(AcGePoint3d(300, 0, 3000), AcGeVector3d::kYAxis)});
        record->GetPlate(0)->SetRealPlate(plate);
        auto* group = new PvBoltGroup();
        group->SetBolt(20, 7, 4, 1, "Q235", "自动计算");
        group->AddBoltDef(AcGePoint3d(250, -20, 3000), AcGePoint3d(250, 20, 3000));
        record->GetBoltGroup(0)->SetRealBoltGroup(group);
        auto* node = new PvSteelNode();
        node->SetNodePoint(AcGePoint3d(0, 0, 3000));
        node->SetNodeLocalize(record);
        node_ = append(node);
        for (const AcDbObjectId& id : {column_, beam_}) {
            PvSteelNode* open = nullptr;
            ASSERT_EQ(acdbOpenObject(open, node_, AcDb::kForWrite), Acad::eOk);
            open->AddBarReactor(id);
            open->close();
            PvProfiledBar* bar = nullptr;
            ASSERT_EQ(acdbOpenObject(bar, id, AcDb::kForWrite), Acad::eOk);
            bar->AddMemberLocalize(node_);
            bar->close();
        }
    }

    AcDbExtents ExtentsOf(AcDbObjectId id) const {
        AcDbEntity* entity = nullptr;
        AcDbExtents box;
        EXPECT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
        EXPECT_EQ(entity->getGeomExtents(box), Acad::eOk);
        entity->close();
        return box;
    }

    int LiveNodes() const {
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, db_->modelSpaceId(), AcDb::kForRead), Acad::eOk);
        const std::vector<AcDbObjectId> ids = space->entityIds();
        space->close();
        int count = 0;
        for (const AcDbObjectId& id : ids) {
            PvSteelNode* node = nullptr;
            if (acdbOpenObject(node, id, AcDb::kForRead) != Acad::eOk) continue;
            count += node->isErased() ? 0 : 1;
            node->close();
        }
        return count;
    }

    AcDbObjectId column_, beam_, node_;
};

TEST_F(NodeTest, MembersTakeTheNodesCutsAndTheNodeMeasuresItsParts) {
    EXPECT_NEAR(ExtentsOf(column_).maxPoint().z, 2900, 1e-6);
    // The cube, the plate (150 to 450 along X) and the bolts' prism.
    const AcDbExtents box = ExtentsOf(node_);
    EXPECT_NEAR(box.maxPoint().x, 450, 1e-6);
    EXPECT_NEAR(box.minPoint().x, -20, 1e-6);
    EXPECT_NEAR(box.minPoint().y, -40, 1e-6);  // the bolts stand out 20 past their ends
}

TEST_F(NodeTest, CopiesNeverMakeASecondNode) {
    AcDbIdMapping map;
    ASSERT_EQ(db_->deepCloneObjects({column_}, db_->modelSpaceId(), map), Acad::eOk);
    PvProfiledBar* copy = nullptr;
    ASSERT_EQ(acdbOpenObject(copy, map.pairs()[0].value(), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(copy->GetNodeIdArray().length(), 0);  // the clone came open for write and let go
    copy->close();

    AcDbIdMapping nodeMap;
    ASSERT_EQ(db_->deepCloneObjects({node_}, db_->modelSpaceId(), nodeMap), Acad::eOk);
    EXPECT_EQ(LiveNodes(), 1);
    PvProfiledBar* column = nullptr;
    ASSERT_EQ(acdbOpenObject(column, column_, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(column->GetNodeIdArray().length(), 1);
    column->close();
}

TEST_F(NodeTest, UndoingAnExplodeBringsTheNodeBackAsItWas) {
    ExtentsOf(node_);  // the node and its parts file their solids from now on
    const std::vector<std::string> before = recorded(node_);
    db_->beginCommand("EXPLODE");
    AcDbVoidPtrArray pieces;
    PvSteelNode* node = nullptr;
    ASSERT_EQ(acdbOpenObject(node, node_, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(node->explode(pieces), Acad::eOk);
    node->erase();
    node->close();
    ASSERT_EQ(pieces.length(), 2);
    auto* plate = static_cast<PvSteelData*>(pieces[0]);
    EXPECT_EQ(plate->colorIndex(), 4);
    for (int i = 0; i < pieces.length(); ++i) append(static_cast<AcDbEntity*>(pieces[i]));
    db_->endCommand();

    PvProfiledBar* column = nullptr;
    ASSERT_EQ(acdbOpenObject(column, column_, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(column->GetCutNum(), 1);  // the column keeps the node's cut itself
    EXPECT_EQ(column->GetNodeIdArray().length(), 0);
    column->close();
    EXPECT_NEAR(ExtentsOf(column_).maxPoint().z, 2900, 1e-6);

    ASSERT_EQ(db_->undo(), Acad::eOk);
    EXPECT_EQ(LiveNodes(), 1);
    ASSERT_EQ(acdbOpenObject(column, column_, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(column->GetCutNum(), 0);
    EXPECT_EQ(column->GetNodeIdArray().length(), 1);
    column->close();
    EXPECT_EQ(DataOf(recorded(node_)), DataOf(before));
}

TEST_F(NodeTest, FatherHandleNamesTheFirstMemberOfTheKind) {
    PvSteelNode* node = nullptr;
    ASSERT_EQ(acdbOpenObject(node, node_, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(node->GetFatherHandle(Object::kSteelMainBeam), beam_.handle().asciiText().c_str());
    EXPECT_EQ(node->GetFatherHandle(Object::kSteelColumn), column_.handle().asciiText().c_str());
    EXPECT_EQ(node->GetFatherHandle(Object::kSteelBrace), "");
    node->close();
    EXPECT_EQ(PvSteelNode().GetFatherHandle(Object::kSteelColumn), "");
}

// The parts' steel as one solid: the plate of a valid record; bolt groups add nothing.
TEST_F(NodeTest, TheUnitedSolidHoldsTheValidPlatesSteel) {
    PvSteelNode* node = nullptr;
    ASSERT_EQ(acdbOpenObject(node, node_, AcDb::kForRead), Acad::eOk);
    AcDb3dSolid* united = nullptr;
    int status = 0;
    EXPECT_TRUE(node->GetAllUniteSolid(united, 2, &status));
    ASSERT_NE(united, nullptr);
    EXPECT_EQ(PvSolidBody::ClassifyMode(united), 2);
    EXPECT_NEAR(AreaOf(united), 2 * (300.0 * 200 + 300 * 12 + 200 * 12), 1e-6);
    EXPECT_EQ(status, 0);
    delete united;

    node->GetNodeLocalize()->GetPlate(0)->SetIsValid(false);
    united = nullptr;
    EXPECT_TRUE(node->GetAllUniteSolid(united, 2, nullptr));
    EXPECT_EQ(united, nullptr);
    node->close();
}

}  // namespace
