/*
 * Exercises a node through a drawing held in memory: the bars it joins, the plate and bolt group
 * it owns, and the record that ties them together. The fixture appends the two bars first, fills a
 * record with them and with the parts, hands the record to the node, and last links node and bars
 * to one another by object id. The tests then reach these objects mostly by opening their ids, and
 * close them again so that the next open can succeed. From there they follow cuts from the record
 * to the bars and plates, and check what copying, exploding, undoing, saving and switching display
 * modes leave behind.
 */
#include <memory>
#include <string>
#include <utility>

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/SolidBody.h"
#include "PvEntities/SteelNode.h"
#include "acdb/block_table.h"
#include "acdb/gi_recording_draw.h"
#include "acrx/acut.h"
#include "acdb/id_mapping.h"
#include "acdb/open_object.h"
#include "bar_fixture.h"

namespace {

// A column and a beam joined at (0, 0, 3000) by a node with a plate and a bolt group;
// the node cuts the column at 2900.
class NodeTest : public BarFixture {
protected:
    // The order matters: the bars need ids before the record can be filled from them, and the node
    // needs its own id before the bars can be told of it.
    void SetUp() override {
        BarFixture::SetUp();
        auto column = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 3000));
        column->SetKind(Object::kSteelColumn);
        column_ = append(column.release());
        auto beam = NewBar(AcGePoint3d(0, 0, 3000), AcGePoint3d(6000, 0, 3000));
        beam->SetKind(Object::kSteelMainBeam);
        beam_ = append(beam.release());
        // The counts size the record for two members, one plate and one bolt group, with no link
        // bars or single bolts. The Get calls below must keep to these counts, index 0 being the
        // first of each kind.
        auto* record = new CNodeLocalize(2, 1, 0, 1, 0);
        int index = 0;
        // Index 0 becomes the column and 1 the beam, so the cut given to member 0 below is the
        // column's.
        for (const AcDbObjectId& id : {column_, beam_}) {
            PvProfiledBar* bar = nullptr;
            ASSERT_EQ(acdbOpenObject(bar, id, AcDb::kForRead), Acad::eOk);
            record->GetMember(index)->SetRealMember(bar);
            bar->close();
            ++index;
        }
        // A cut keeps the side its normal points to. With the normal down at z 2900, the column
        // loses its top 100, from 2900 to 3000.
        record->GetMember(0)->AddCut({AcGePlane(AcGePoint3d(0, 0, 2900), AcGeVector3d(0, 0, -1))});
        addLayer("PV_节点板");
        auto* plate = new PvSteelPlate();
        plate->SetSizes(300, 200, 12);
        plate->setColorIndex(kPlateColour);  // as the placer colours its parts
        plate->setLayer("PV_节点板");
        // The three planes meet at (300, 0, 3000), which becomes the plate's centre. Its length of
        // 300 then runs from 150 to 450 along X.
        plate->SetPlane({AcGePlane(AcGePoint3d(300, 0, 3000), AcGeVector3d::kXAxis),
                         AcGePlane(AcGePoint3d(300, 0, 3000), AcGeVector3d::kZAxis),
                         AcGePlane(AcGePoint3d(300, 0, 3000), AcGeVector3d::kYAxis)});
        record->GetPlate(0)->SetRealPlate(plate);
        auto* group = new PvBoltGroup();
        group->SetBolt(20, 7, 4, 1, "Q235", "自动计算");
        // The bolt axis runs from y -20 to y 20, across the plate's 12 of thickness.
        group->AddBoltDef(AcGePoint3d(250, -20, 3000), AcGePoint3d(250, 20, 3000));
        record->GetBoltGroup(0)->SetRealBoltGroup(group);
        auto* node = new PvSteelNode();
        node->SetNodePoint(AcGePoint3d(0, 0, 3000));
        node->SetNodeLocalize(record);
        node_ = append(node);
        // The link is made from both sides: the node lists the bar, and the bar lists the node
        // whose record cuts it. Node and bar are opened in turn, each closed before the other is
        // opened for write.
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

    // Counts the nodes in model space that are not erased, so a copy that was made and then erased
    // does not count.
    int LiveNodes() const {
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(acdbOpenObject(space, db_->modelSpaceId(), AcDb::kForRead), Acad::eOk);
        // The ids are taken as a list first, so the space can be closed before its entities are
        // opened.
        const std::vector<AcDbObjectId> ids = space->entityIds();
        space->close();
        int count = 0;
        for (const AcDbObjectId& id : ids) {
            PvSteelNode* node = nullptr;
            // The typed open fails for an entity of another class, such as the bars, and those are
            // passed over.
            if (acdbOpenObject(node, id, AcDb::kForRead) != Acad::eOk) continue;
            count += node->isErased() ? 0 : 1;
            node->close();
        }
        return count;
    }

    // The colour and layer of the node's plate, in the node's drawing.
    static std::pair<int, std::string> PlateLookOf(const AcDbObjectId& nodeId) {
        PvSteelNode* node = nullptr;
        EXPECT_EQ(acdbOpenObject(node, nodeId, AcDb::kForRead), Acad::eOk);
        // An empty look, colour 0 and no layer name, makes the caller's comparison fail instead of
        // the test reading through a null node.
        if (node == nullptr) return {};
        const PvSteelPlate* plate = node->GetNodeLocalize()->GetPlate(0)->GetRealPlate();
        ACHAR* layer = plate->layer();
        const std::pair<int, std::string> look{plate->colorIndex(), layer};
        // The layer name is a string the caller must free. The pair above already holds its own
        // copy, so freeing it here leaves the look intact.
        acutDelString(layer);
        node->close();
        return look;
    }

    // Differs from the 4 an exploded plate carries, so a plate brought back by undo can be told
    // from the loose piece.
    static constexpr int kPlateColour = 5;
    AcDbObjectId column_, beam_, node_;
};

// The column's extent comes from the node's record, as SetUp adds no cut to the bar itself. The
// node's own box takes in its parts as well as the cube.
TEST_F(NodeTest, MembersTakeTheNodesCutsAndTheNodeMeasuresItsParts) {
    EXPECT_NEAR(ExtentsOf(column_).maxPoint().z, 2900, 1e-6);
    // The cube, the plate (150 to 450 along X) and the bolts' prism.
    const AcDbExtents box = ExtentsOf(node_);
    EXPECT_NEAR(box.maxPoint().x, 450, 1e-6);
    // The cube reaches 20 to each side of the node's point at x 0. Plate and bolts begin further
    // along X, so the cube sets this end.
    EXPECT_NEAR(box.minPoint().x, -20, 1e-6);
    EXPECT_NEAR(box.minPoint().y, -40, 1e-6);  // the bolts stand out 20 past their ends
}

// Cloning a bar must not tie the clone to the original's node, and cloning the node must neither
// leave a second live one nor add to the column's list.
TEST_F(NodeTest, CopiesNeverMakeASecondNode) {
    AcDbIdMapping map;
    ASSERT_EQ(db_->deepCloneObjects({column_}, db_->modelSpaceId(), map), Acad::eOk);
    PvProfiledBar* copy = nullptr;
    // One id was cloned, so the first pair of the map holds the clone.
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

// Exploding hands the node's cut over to the column itself. Undo must take that back along with
// the pieces and restore the node's record, down to the look of its plate.
TEST_F(NodeTest, UndoingAnExplodeBringsTheNodeBackAsItWas) {
    {
        // Drawn, the node and its parts hold their solids and file them from now on.
        PvSteelNode* node = nullptr;
        ASSERT_EQ(acdbOpenObject(node, node_, AcDb::kForRead), Acad::eOk);
        AcGiRecordingWorldDraw draw;
        node->worldDraw(&draw);
        node->close();
    }
    const std::vector<std::string> before = recorded(node_);
    // Everything up to endCommand is undone by the single undo below: the explode, the erasing of
    // the node and the appending of its pieces.
    db_->beginCommand("EXPLODE");
    AcDbVoidPtrArray pieces;
    PvSteelNode* node = nullptr;
    ASSERT_EQ(acdbOpenObject(node, node_, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(node->explode(pieces), Acad::eOk);
    // The test erases the node itself after explode has handed out the pieces, as a caller of
    // explode must do when the pieces are to replace the entity.
    node->erase();
    node->close();
    // One piece for the plate and one for the bolt group; the cube yields none.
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
    // The cut is the node's again: the column has none of its own and lists the node as before.
    EXPECT_EQ(column->GetCutNum(), 0);
    EXPECT_EQ(column->GetNodeIdArray().length(), 1);
    column->close();
    EXPECT_EQ(DataOf(recorded(node_)), DataOf(before));
    EXPECT_EQ(PlateLookOf(node_), std::make_pair(kPlateColour, std::string("PV_节点板")));
}

// Colour and layer must survive a save and a read into another database, though the plate is held
// by the node and is not appended to the drawing itself.
TEST_F(NodeTest, APartKeepsItsColourAndLayerInTheFile) {
    const std::string path = (project_.path() / "node.dwg").string();
    ASSERT_EQ(db_->saveAs(path.c_str()), Acad::eOk);
    // Made without a default drawing, as a database must be before a file is read into it.
    AcDbDatabase reopened(false);
    ASSERT_EQ(reopened.readDwgFile(path.c_str()), Acad::eOk);
    AcDbObjectId nodeId;
    // Object ids hold for one database in one session, so the node is found again by its handle,
    // which the file keeps.
    ASSERT_EQ(reopened.getAcDbObjectId(nodeId, false, node_.handle()), Acad::eOk);
    EXPECT_EQ(PlateLookOf(nodeId), std::make_pair(kPlateColour, std::string("PV_节点板")));
}

// The lookup goes by the kind set on the bar. A kind that no member has gives an empty string, and
// so does a node with no record.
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
    EXPECT_TRUE(node->GetAllUniteSolid(united, SolidFactory::kLightBody, &status));
    ASSERT_NE(united, nullptr);
    EXPECT_EQ(PvSolidBody::ClassifyMode(united), SolidFactory::kLightBody);
    // A box of 300 by 200 by 12 has an area of 2 * (60000 + 3600 + 2400) = 132000. Steel from the
    // bolt group would change this figure.
    EXPECT_NEAR(AreaOf(united), 2 * (300.0 * 200 + 300 * 12 + 200 * 12), 1e-6);
    EXPECT_EQ(status, 0);
    // The united solid belongs to the caller. It is set to null before the next call, so that the
    // check there cannot meet the old address.
    delete united;

    node->GetNodeLocalize()->GetPlate(0)->SetIsValid(false);
    united = nullptr;
    EXPECT_TRUE(node->GetAllUniteSolid(united, SolidFactory::kLightBody, nullptr));
    // With its one plate marked invalid the node has nothing to unite. That still counts as
    // success, so a caller must test the pointer as well as the result.
    EXPECT_EQ(united, nullptr);
    node->close();
}

// Each opening of a member for write starts its change record afresh, so that the
// database reactor sees only what that opening changed.
TEST_F(NodeTest, OpeningAMemberClearsItsLastChanges) {
    PvProfiledBar* bar = nullptr;
    ASSERT_EQ(acdbOpenObject(bar, beam_, AcDb::kForWrite), Acad::eOk);
    bar->AddCut({AcGePlane(AcGePoint3d(5000, 0, 0), AcGeVector3d(-1, 0, 0))});
    EXPECT_TRUE(bar->IsLastChangeAffectNode());
    bar->close();
    ASSERT_EQ(acdbOpenObject(bar, beam_, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(bar->IsLastChangeAffectNode());  // reading keeps the record
    bar->close();
    ASSERT_EQ(acdbOpenObject(bar, beam_, AcDb::kForWrite), Acad::eOk);
    EXPECT_FALSE(bar->IsLastChangeAffectNode());
    bar->close();
}

// Settings made on the node are passed to the plate and the bolt group it holds. The pointers from
// GetAllSubs are those very parts, so a later switch on the node shows through them.
TEST_F(NodeTest, FrameDisplayAndSolidModeReachTheParts) {
    PvSteelNode* node = nullptr;
    ASSERT_EQ(acdbOpenObject(node, node_, AcDb::kForWrite), Acad::eOk);
    node->SetIsFrame(true);
    node->SetSolidMode(SolidFactory::kLightBody);
    AcArray<PvSteelData*> parts;
    node->GetAllSubs(parts);
    ASSERT_EQ(parts.length(), 2);
    for (int i = 0; i < parts.length(); ++i) {
        EXPECT_TRUE(parts[i]->IsFrame()) << i;
        EXPECT_EQ(parts[i]->GetSolidMode(), SolidFactory::kLightBody) << i;
    }
    // In frame display the node draws its box alone.
    AcGiRecordingWorldDraw draw;
    node->worldDraw(&draw);
    int solids = 0;
    // rfind with position 0 tests whether the text begins with the word. One shell in all means
    // that neither the plate nor the bolt group drew a solid.
    for (const std::string& primitive : draw.primitives()) solids += primitive.rfind("shell", 0) == 0 ? 1 : 0;
    EXPECT_EQ(solids, 1);
    node->SetIsFrame(false);
    EXPECT_FALSE(parts[0]->IsFrame());

    AcArray<PvSteelData*> plates, groups, none;
    node->GetPlates(plates);
    node->GetBoltGroups(groups);
    node->GetLinkbars(none);
    node->GetBolts(none);
    EXPECT_EQ(plates.length(), 1);
    EXPECT_EQ(groups.length(), 1);
    EXPECT_EQ(none.length(), 0);
    node->close();
}

// A view strip far from the node's cube is still near when it meets a part.
TEST_F(NodeTest, APlaneNearAPartIsNearTheNode) {
    PvSteelNode* node = nullptr;
    ASSERT_EQ(acdbOpenObject(node, node_, AcDb::kForWrite), Acad::eOk);
    // The strip covers x 399 to 401, inside the plate's 150 to 450 but well outside the cube's -20
    // to 20. The one at 1000 misses both.
    const PlaneStrip atPlate{AcGePlane(AcGePoint3d(400, 0, 0), AcGeVector3d::kXAxis), -1, 1};
    const PlaneStrip beyond{AcGePlane(AcGePoint3d(1000, 0, 0), AcGeVector3d::kXAxis), -1, 1};
    // Asked through a const reference to the base type, the call weighs the cube alone. The answer
    // therefore depends on the type a caller holds, as the next two lines show.
    const PvSteelData& alone = *node;
    EXPECT_FALSE(alone.IsPlaneNearby(AcArray<PlaneStrip>{atPlate}));
    EXPECT_TRUE(node->IsPlaneNearby(AcArray<PlaneStrip>{atPlate}));
    EXPECT_FALSE(node->IsPlaneNearby(AcArray<PlaneStrip>{beyond}));
    node->RemoveAllReactors();
    EXPECT_TRUE(node->GetBarIdArray().isEmpty());
    node->close();
}

// The node's base points stand 20 off its point along each axis, both ways.
class BasePointsProbe : public PvSteelNode {
public:
    using PvSteelNode::GetBasePoints;
};

TEST_F(NodeTest, TheNodeListsAndPlacesItself) {
    BasePointsProbe probe;
    probe.SetNodePoint(AcGePoint3d(100, 0, 0));
    AcGePoint3dArray points;
    probe.GetBasePoints(points);
    const AcGePoint3d expected[] = {{120, 0, 0}, {80, 0, 0}, {100, 20, 0}, {100, -20, 0}, {100, 0, 20}, {100, 0, -20}};
    ASSERT_EQ(points.length(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(points[i].isEqualTo(expected[i])) << i;

    // Emptied first, so the text looked for can come only from the list call below.
    AcCommandLineTranscript::instance().clear();
    probe.list();
    EXPECT_NE(AcCommandLineTranscript::instance().take().find("\n节点位置:100.0,0.0,0.0"), std::string::npos);

    // With no axes in the drawing only the height range is told: the cube's and the parts'.
    PvSteelNode* node = nullptr;
    ASSERT_EQ(acdbOpenObject(node, node_, AcDb::kForRead), Acad::eOk);
    double low = 0, high = 0;
    ASSERT_TRUE(node->GetHeightExtent(low, high));
    CString text;
    EXPECT_TRUE(node->GetAxisPos(text));
    node->close();
    CString range;
    // Formatted to whole numbers and compared with the end of the text alone, since what comes
    // before the range is not checked here.
    range.Format("_%.0f~%.0f", low, high);
    EXPECT_EQ(text.Right(range.GetLength()), range);
    // The cube alone reaches down to 2980, 20 below the node's point at 3000, so the low end must
    // lie under this bound.
    EXPECT_LT(low, 2980.5);
}

// A link bar takes the cuts its node's record keeps for it; the node is found by the
// handle the bar keeps.
TEST_F(NodeTest, ALinkBarTakesItsRecordsCuts) {
    auto* record = new CNodeLocalize(0, 0, 1, 0, 0);
    auto link = NewBar(AcGePoint3d(0, 0, 3000), AcGePoint3d(1000, 0, 3000));
    link->SetLinkBar(true);
    PvProfiledBar* bar = link.release();
    record->GetLinkBar(0)->SetRealLinkBar(bar);
    record->GetLinkBar(0)->AddCut({AcGePlane(AcGePoint3d(600, 0, 0), AcGeVector3d(-1, 0, 0))});
    PvSteelNode* node = nullptr;
    ASSERT_EQ(acdbOpenObject(node, node_, AcDb::kForWrite), Acad::eOk);
    // Replaces the record from SetUp, so the node now has the link bar as its one part.
    node->SetNodeLocalize(record);
    // The node must be closed before the bar is measured, because the bar opens it through the
    // handle to find its cuts.
    node->close();
    bar->SetNodeHandle(node_.handle());
    AcDbExtents box;
    ASSERT_EQ(bar->getGeomExtents(box), Acad::eOk);
    // The bar runs to 1000; the cut at 600 with its normal towards -X leaves the part below 600.
    EXPECT_NEAR(box.maxPoint().x, 600, 1e-6);
}

// While the node is open for write its plates cannot open it: it lends them its record
// when it switches them, so they keep their record's cuts.
TEST_F(NodeTest, PartsSwitchedByAnOpenNodeKeepTheirRecordsCuts) {
    PvSteelNode* node = nullptr;
    ASSERT_EQ(acdbOpenObject(node, node_, AcDb::kForWrite), Acad::eOk);
    CPlateLocalize* record = node->GetNodeLocalize()->GetPlate(0);
    PvSteelPlate* plate = record->GetRealPlate();
    plate->SetNodeHandle(node_.handle());
    record->AddCut({AcGePlane(AcGePoint3d(300, 0, 0), AcGeVector3d(-1, 0, 0))});
    EXPECT_EQ(plate->GetNodeLocalize(), nullptr);  // the node is open for write
    // Takes the entry after the current mode, wrapping from the last of the three to the first, so
    // the index stays within 0 to 2.
    node->SetSolidMode(SolidFactory::kAllModes[(*node->GetSolidMode() + 1) % 3]);
    EXPECT_EQ(plate->GetTempNodeLocalize(), nullptr);  // lent for the switch only
    AcDbExtents box;
    ASSERT_EQ(plate->getGeomExtents(box), Acad::eOk);
    // Without the cut the plate would reach 450. The node is still open for write here, so the cut
    // can only have come with the record lent during the switch.
    EXPECT_NEAR(box.maxPoint().x, 300, 1e-6);
    node->close();
    // Once the node is closed the plate reaches its record through the handle, and it is the same
    // object, not a copy.
    EXPECT_EQ(plate->GetPlateLocalize(), record);
}

}  // namespace
