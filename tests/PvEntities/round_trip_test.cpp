// A drawing with every kind of steel record goes through save and reopen, copy,
// wblock and undo with every field intact.

#include <map>

#include "PvEntities/Markers.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/SteelNode.h"
#include "acdb/host_services.h"
#include "acdb/id_mapping.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "entities_fixture.h"
#include "node_record_parts.h"
#include "temp_dir.h"

namespace {

// A brace record less its trailing sub-brace count and handles.
std::vector<std::string> WithoutSubBraces(std::vector<std::string> stream) {
    while (!stream.empty() && stream.back().rfind("Handle", 0) == 0) stream.pop_back();
    // The handles come last in the stream and their count just before them, so the count is on top
    // once the loop has taken the handles. With one sub-brace, one handle and then the count are
    // dropped. An empty stream stays empty.
    if (!stream.empty()) stream.pop_back();
    return stream;
}

using Seq = std::vector<std::string>;

// A cut is a list of planes, so even a single level plane is wrapped in an array. The normal
// points up, toward the side that stays.
AcArray<AcGePlane> onePlane(double z) {
    AcArray<AcGePlane> planes;
    planes.append(AcGePlane(AcGePoint3d(0, 0, z), AcGeVector3d::kZAxis));
    return planes;
}

// Builds one drawing with eight named entities and lets each test compare their filed streams
// before and after an operation. The order in SetUp matters: the node's record and the brace refer
// to entities that must already be in the drawing.
class RoundTripTest : public EntitiesFixture {
protected:
    void SetUp() override {
        // The base fixture goes first because the layer and the entities below are added to the
        // drawing it sets up.
        EntitiesFixture::SetUp();
        // The layer must exist before the marker is put on it, since setLayer fails for a name the
        // drawing does not have.
        addLayer("PV_坐标");

        // A column, a beam on an arc, a beam on a line, a bare-curve entity.
        auto* column = new PvProfiledBar();
        column->SetAttName("钢结构\\柱\\钢柱\\GZ1");
        column->SetKind(Object::kSteelColumn);
        column->setPntNamePos(AcGePoint3d(5, 6, 7));
        auto* columnPos = new ObjDJBZPos();
        columnPos->SetPoint(AcGePoint2d(10, 20));
        columnPos->SetTop(3000);
        column->SetObjectPos(columnPos);
        columnPos->Update();
        columnPos->SetInsPtInfo(4, 1, 2, -45);
        column->AddCut(onePlane(100));
        ids_["column"] = append(column);

        auto* curved = new PvProfiledBar();
        curved->SetKind(Object::kSteelMainBeam);
        auto* arcPos = new ObjXBLIPos();
        AcDbArc arc(AcGePoint3d(0, 0, 0), 500, 0, 1);
        // The arc is a local passed by address, so the placement must not take ownership of it.
        // The line below is even shared by two placements.
        arcPos->SetCurve(&arc);
        arcPos->SetProfilePosStatus(kXMirror);
        curved->SetObjectPos(arcPos);
        ids_["curved"] = append(curved);

        auto* beam = new PvSteelData();
        // The vertices are the host's polyline data, filed beside the steel record, so this entity
        // covers both in one stream.
        beam->addVertexAt(0, AcGePoint2d(0, 0));
        beam->addVertexAt(1, AcGePoint2d(6000, 0));
        auto* linePos = new ObjXBGJPos();
        AcDbLine line(AcGePoint3d(0, 0, 3000), AcGePoint3d(6000, 0, 3000));
        linePos->SetCurve(&line);
        beam->SetObjectPos(linePos);
        beam->SetIsLocked(true);
        ids_["beam"] = append(beam);

        auto* bare = new PvSteelData();
        auto* barePos = new ObjZDZCPos();
        barePos->SetCurve(&line);
        bare->SetObjectPos(barePos);
        ids_["bare"] = append(bare);

        // A node with member records, parts and cuts.
        auto* node = new PvSteelNode();
        node->SetNodePoint(AcGePoint3d(10, 20, 3000));
        // The arguments are counts of slots by kind. Index 0 is used below for a member, a plate
        // and a link bar, so none of those counts may drop to zero.
        auto* record = new CNodeLocalize(1, 1, 1, 1, 1);
        PvProfiledBar* member = nullptr;
        ASSERT_EQ(acdbOpenObject(member, ids_["column"], AcDb::kForRead), Acad::eOk);
        // The record links to the column already in the drawing instead of owning it; the reopen
        // test looks for that link by the column's id.
        record->GetMember(0)->SetRealMember(member);
        // The column has to be closed again here, or the undo test could not open it for write.
        member->close();
        record->GetMember(0)->AddCut(onePlane(2900));
        auto* plate = new PvSteelPlate();
        plate->SetSizes(300, 200, 12);
        plate->SetMaterial(3, "Q345");
        // The plate is handed to the record, which owns it from here on. It is not appended to the
        // drawing and has no entry in ids_.
        record->GetPlate(0)->SetRealPlate(plate);
        record->GetPlate(0)->AddCut(onePlane(1));
        record->GetLinkBar(0)->SetRealLinkBar(new PvProfiledBar());
        GiveBoltParts(*record);
        node->SetNodeLocalize(record);
        ids_["node"] = append(node);

        auto* marker = new PvCoordinate();
        marker->setLayer("PV_坐标");
        marker->setColorIndex(3);
        ids_["marker"] = append(marker);

        auto* plane = new PvTransparentPlane();
        plane->SetPlane(AcGePlane(AcGePoint3d(0, 0, 3000), AcGeVector3d::kZAxis));
        ids_["plane"] = append(plane);

        auto* brace = new PvCompositeBrace();
        AcArray<AcDbHandle> subs;
        // A handle is given out when an entity enters a drawing, so the beam has to be appended
        // before the brace can name it.
        subs.append(ids_["beam"].handle());
        brace->SetSubBraces(subs);
        ids_["brace"] = append(brace);
    }

    // Every entity's stream, by name.
    std::map<std::string, Seq> streams(AcDbDatabase* db) const {
        std::map<std::string, Seq> result;
        for (const auto& [name, id] : ids_) {
            AcDbObjectId inDb;
            // Object ids belong to one open database, but handles are saved with the drawing.
            // Looking up by handle lets the same ids_ serve both the source drawing and the
            // reopened one.
            EXPECT_EQ(db->getAcDbObjectId(inDb, false, id.handle()), Acad::eOk) << name;
            AcDbObject* object = nullptr;
            EXPECT_EQ(acdbOpenObject(object, inDb, AcDb::kForRead), Acad::eOk) << name;
            // A failed open is reported and leaves the name out of the map, so the remaining
            // entities are still read.
            if (object == nullptr) continue;
            AcDbMemoryFiler filer(AcDb::kFileFiler, db);
            // The filer is of the file kind, so the object writes what it would write to a saved
            // drawing, but into memory where it can be compared.
            object->dwgOutFields(&filer);
            object->close();
            result[name] = DataOf(filer.recordedSequence());
        }
        return result;
    }

    // Name to id in the fixture's own drawing; for another database go through the handle.
    std::map<std::string, AcDbObjectId> ids_;
};

TEST_F(RoundTripTest, SaveAndReopenKeepEveryField) {
    const auto before = streams(db_.get());
    pv::test::TempDir dir;
    const std::string path = dir.File("steel.dwg");
    ASSERT_EQ(db_->saveAs(path.c_str()), Acad::eOk);

    // False leaves the database without default contents, which readDwgFile requires.
    AcDbDatabase reopened(false);
    ASSERT_EQ(reopened.readDwgFile(path.c_str()), Acad::eOk);
    EXPECT_EQ(streams(&reopened), before);

    // The host's own data of the marker and the name position of the column.
    AcDbObjectId markerId, columnId;
    reopened.getAcDbObjectId(markerId, false, ids_["marker"].handle());
    reopened.getAcDbObjectId(columnId, false, ids_["column"].handle());
    AcDbEntity* marker = nullptr;
    ASSERT_EQ(acdbOpenObject(marker, markerId, AcDb::kForRead), Acad::eOk);
    // layer() returns a newly allocated string that the caller has to free, hence acutDelString
    // after the check.
    ACHAR* layer = marker->layer();
    EXPECT_STREQ(layer, "PV_坐标");
    acutDelString(layer);
    EXPECT_EQ(marker->colorIndex(), 3);
    marker->close();
    PvSteelData* column = nullptr;
    ASSERT_EQ(acdbOpenObject(column, columnId, AcDb::kForRead), Acad::eOk);
    AcGePoint3d namePos;
    column->pntNamePos(namePos);
    EXPECT_EQ(namePos, AcGePoint3d(5, 6, 7));
    column->close();

    // The node's member record finds its member again in the reopened drawing.
    acdbHostApplicationServices()->setWorkingDatabase(&reopened);
    AcDbObjectId nodeId;
    reopened.getAcDbObjectId(nodeId, false, ids_["node"].handle());
    PvSteelNode* node = nullptr;
    ASSERT_EQ(acdbOpenObject(node, nodeId, AcDb::kForRead), Acad::eOk);
    ASSERT_NE(node->GetNodeLocalize(), nullptr);
    // Both expected ids come from the reopened database. Ids from ids_ would not match even if the
    // links were read back correctly.
    EXPECT_EQ(node->GetNodeLocalize()->GetMember(0)->GetRealMemberId(), columnId);
    EXPECT_EQ(node->GetNodeLocalize()->GetRealNodeId(), nodeId);
    node->close();
    // The working database must be switched back before the reopened one is destroyed at the end
    // of this scope.
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
}

TEST_F(RoundTripTest, CopiesAndWblockClonesCarryEveryField) {
    const auto before = streams(db_.get());
    AcDbObjectIdArray all;
    for (const auto& [name, id] : ids_) all.append(id);

    AcDbIdMapping copies;
    ASSERT_EQ(db_->deepCloneObjects(all, db_->modelSpaceId(), copies), Acad::eOk);
    AcDbDatabase target;
    AcDbIdMapping blocks;
    // The target is a separate drawing, so this takes the clones across databases, while the deep
    // clone above stays within one.
    ASSERT_EQ(db_->wblockCloneObjects(all, target.modelSpaceId(), blocks, AcDb::kDrcIgnore), Acad::eOk);
    for (AcDbIdMapping* map : {&copies, &blocks}) {
        for (const AcDbIdPair& pair : map->pairs()) {
            // The mapping can also hold pairs for objects cloned along the way, which have no name
            // here and are passed over.
            const auto named = std::find_if(ids_.begin(), ids_.end(), [&](auto& e) { return e.second == pair.key(); });
            if (named == ids_.end()) continue;
            SCOPED_TRACE(named->first);
            AcDbObject* clone = nullptr;
            ASSERT_EQ(acdbOpenObject(clone, pair.value(), AcDb::kForRead), Acad::eOk);
            AcDbMemoryFiler filer(AcDb::kFileFiler, pair.value().database());
            clone->dwgOutFields(&filer);
            clone->close();
            if (named->first == "brace") {
                // A cloned brace never shares its source's members: its sub-brace list is its
                // own (tested with the brace); the rest of the record is the source's.
                EXPECT_EQ(WithoutSubBraces(DataOf(filer.recordedSequence())), WithoutSubBraces(before.at("brace")));
                continue;
            }
            EXPECT_EQ(DataOf(filer.recordedSequence()), before.at(named->first));
        }
    }
}

TEST_F(RoundTripTest, UndoBringsBackEveryField) {
    // Solids are built on regeneration and filed with their entities: compare drawn states.
    db_->regenerateAll();
    const auto before = streams(db_.get());
    // The begin and end calls bracket the four edits into one step, so a single undo must take
    // back the whole loop.
    db_->beginCommand("EDIT");
    for (const char* name : {"column", "beam", "node", "plane"}) {
        // The four names chosen can all be opened as steel data, which has the setters used below.
        PvSteelData* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, ids_[name], AcDb::kForWrite), Acad::eOk);
        entity->SetAttName("CHANGED");
        entity->setPntNamePos(AcGePoint3d(0, 0, 0));
        entity->AddCut(onePlane(-1));
        // The new placement has no curve, so undo has to restore the whole former placement and
        // not just a changed value in it.
        entity->SetObjectPos(new ObjXBLIPos());
        entity->close();
    }
    db_->endCommand();
    // Without this check the test would pass even if the edits had changed nothing.
    EXPECT_NE(streams(db_.get()), before);
    ASSERT_EQ(db_->undo(), Acad::eOk);
    EXPECT_EQ(streams(db_.get()), before);
}

}  // namespace
