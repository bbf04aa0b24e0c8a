// A save writes a bar's record kept at the save before again only while nothing the bar
// files changed. Each change below, made where a user's command or a calculation makes
// it, must reach the next file; with PV_SAVE_REUSE_CHECK set (here, and for the whole
// suite) the save also files every bar whose kept record it writes and stops on a
// difference, so a change that is not marked ends the test.

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/PartBodies.h"
#include "PvEntities/SolidBody.h"
#include "PvEntities/SteelNode.h"
#include "acdb/memory_filer.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "bar_fixture.h"
#include "node_record_parts.h"

namespace {

class KeptRecordTest : public BarFixture {
protected:
    void SetUp() override {
        setenv("PV_SAVE_REUSE_CHECK", "1", 1);
        BarFixture::SetUp();
    }

    // Saves the drawing under a new name; the file's bytes.
    std::string Save() {
        const std::string path = dir_.File("save" + std::to_string(++saves_) + ".dwg");
        EXPECT_EQ(db_->saveAs(path.c_str()), Acad::eOk);
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // A bar of the section on layer "A", in the drawing, saved twice (the second save
    // writes its kept record).
    AcDbObjectId SavedBar() {
        addLayer("A");
        auto bar = NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
        bar->setLayer("A");
        const AcDbObjectId id = append(bar.release());
        const std::string first = Save();
        EXPECT_TRUE(Save() == first);
        return id;
    }

    // A node joining a bar, with a member record (cut), a plate, a link bar, a bolt group
    // and a bolt, in the drawing, saved twice. No solid is built: its record is small
    // enough to be kept.
    AcDbObjectId SavedNode() {
        const AcDbObjectId member = append(NewBar(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 3000)).release());
        auto* record = new CNodeLocalize(1, 1, 1, 1, 1);
        PvProfiledBar* bar = nullptr;
        EXPECT_EQ(acdbOpenObject(bar, member, AcDb::kForRead), Acad::eOk);
        record->GetMember(0)->SetRealMember(bar);
        bar->close();
        record->GetMember(0)->AddCut({AcGePlane(AcGePoint3d(0, 0, 2900), AcGeVector3d(0, 0, -1))});
        auto* plate = new PvSteelPlate();
        plate->SetSizes(300, 200, 12);
        record->GetPlate(0)->SetRealPlate(plate);
        record->GetLinkBar(0)->SetRealLinkBar(new PvProfiledBar());
        GiveBoltParts(*record);
        auto* node = new PvSteelNode();
        node->SetNodePoint(AcGePoint3d(0, 0, 3000));
        node->SetNodeLocalize(record);
        const AcDbObjectId id = append(node);
        const std::string first = Save();
        EXPECT_TRUE(Save() == first);
        return id;
    }

    pv::test::TempDir dir_;
    int saves_ = 0;
};

// Runs change on the record of the node opened for read, as the calculation and the
// parts' lookups reach it.
void WithNodeRecord(AcDbObjectId id, const std::function<void(CNodeLocalize&)>& change) {
    PvSteelNode* node = nullptr;
    ASSERT_EQ(acdbOpenObject(node, id, AcDb::kForRead), Acad::eOk);
    ASSERT_NE(node->GetNodeLocalize(), nullptr);
    change(*node->GetNodeLocalize());
    node->close();
}

// Runs change on the bar opened in mode.
void WithBar(AcDbObjectId id, AcDb::OpenMode mode, const std::function<void(PvProfiledBar&)>& change) {
    PvProfiledBar* bar = nullptr;
    ASSERT_EQ(acdbOpenObject(bar, id, mode), Acad::eOk);
    change(*bar);
    bar->close();
}

// The bar's body's solid built under a read open, as drawing it builds it: a change the
// bar marks.
void BuildSolid(AcDbObjectId id) {
    WithBar(id, AcDb::kForRead, [](PvProfiledBar& bar) {
        const auto* body = dynamic_cast<const PvSolidBody*>(bar.GetBody());
        ASSERT_NE(body, nullptr);
        EXPECT_NE(body->CachedSolid(), nullptr);
    });
}

// The bar's placement changed under a read open, which every caller must open the bar
// for write to do: a change past every mark.
void ChangePlacementUnmarked(AcDbObjectId id) {
    WithBar(id, AcDb::kForRead, [](PvProfiledBar& bar) {
        auto* placement = dynamic_cast<ObjXBLIPos*>(const_cast<ObjectPos*>(bar.GetObjectPos()));
        ASSERT_NE(placement, nullptr);
        AcDbLine path(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0));
        EXPECT_TRUE(placement->SetCurve(&path));
    });
}

// What the checked save says when it meets a change no mark told it of.
constexpr const char* kUnmarkedChange =
    "was to be saved with the record kept at an earlier save, but it files other bytes now";

TEST_F(KeptRecordTest, EachChangeReachesTheNextFile) {
    const AcDbObjectId id = SavedBar();
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"its layer renamed",
         [this] {
             AcDbLayerTable* layers = nullptr;
             ASSERT_EQ(db_->getLayerTable(layers, AcDb::kForRead), Acad::eOk);
             AcDbLayerTableRecord* layer = nullptr;
             ASSERT_EQ(layers->getAt("A", layer, AcDb::kForWrite), Acad::eOk);
             layers->close();
             EXPECT_EQ(layer->setName("B"), Acad::eOk);
             layer->close();
         }},
        {"its body built and measured under a read open",
         [id] {
             WithBar(id, AcDb::kForRead, [](PvProfiledBar& bar) {
                 const auto* body = dynamic_cast<const PvSolidBody*>(bar.GetBody());
                 ASSERT_NE(body, nullptr);
                 EXPECT_NE(body->CachedSolid(), nullptr);
                 double low = 0, high = 0;
                 EXPECT_TRUE(bar.GetHeightExtent(low, high));
             });
         }},
        {"moved under a write open",
         [id] {
             WithBar(id, AcDb::kForWrite, [](PvProfiledBar& bar) {
                 EXPECT_EQ(bar.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 500, 0))), Acad::eOk);
             });
         }},
        {"its body's solid dropped under a read open",
         [id] { WithBar(id, AcDb::kForRead, [](PvProfiledBar& bar) { bar.GetBody()->DestroySolid(); }); }},
    };
    std::string before = Save();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        const std::string after = Save();
        EXPECT_FALSE(after == before);
        // Unchanged since: the kept record again, the same file.
        EXPECT_TRUE(Save() == after);
        before = after;
    }
    AcDbDatabase reopened(false);
    ASSERT_EQ(reopened.readDwgFile(dir_.File("save" + std::to_string(saves_) + ".dwg").c_str()), Acad::eOk);
    AcDbObjectId read;
    ASSERT_EQ(reopened.getAcDbObjectId(read, false, id.handle()), Acad::eOk);
    WithBar(read, AcDb::kForRead, [](PvProfiledBar& bar) { EXPECT_STREQ(bar.layerName(), "B"); });
}

// An undo puts the bar back as it was before the command: the file is the one saved then.
// The bar is drawn first, as the command's end and the undo draw it (with its solid).
TEST_F(KeptRecordTest, UndoneMoveGivesTheEarlierFile) {
    const AcDbObjectId id = SavedBar();
    BuildSolid(id);
    const std::string before = Save();
    db_->beginCommand("MOVE");
    WithBar(id, AcDb::kForWrite, [](PvProfiledBar& bar) {
        EXPECT_EQ(bar.transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 300))), Acad::eOk);
    });
    db_->endCommand();
    EXPECT_FALSE(Save() == before);
    ASSERT_EQ(db_->undo(), Acad::eOk);
    EXPECT_TRUE(Save() == before);
}

// A change past the entity's own paths (its placement changed under a read open, which
// every caller must open for write to do) is not marked: the check stops the save.
TEST_F(KeptRecordTest, UnmarkedChangeStopsTheCheckedSave) {
    const AcDbObjectId id = SavedBar();
    ChangePlacementUnmarked(id);
    EXPECT_DEATH(Save(), kUnmarkedChange);
}

// A bar read from a file is written again from the bytes read while it is unchanged: the
// first save after the read gives the file read, a change the bar marks reaches the next
// file, and a change it does not mark stops the checked save, which writes the bytes read.
TEST_F(KeptRecordTest, ARecordReadIsWrittenAgainWhileTheBarIsUnchanged) {
    const AcDbObjectId id = SavedBar();
    const std::string path = dir_.File("save" + std::to_string(saves_) + ".dwg");
    const std::string again = dir_.File("again.dwg");
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "a marked change" : "an unmarked change");
        AcDbDatabase reopened(false);
        ASSERT_EQ(reopened.readDwgFile(path.c_str()), Acad::eOk);
        const auto save = [&reopened, &again] {
            EXPECT_EQ(reopened.saveAs(again.c_str()), Acad::eOk);
            return pv::test::TempDir::Read(again);
        };
        EXPECT_TRUE(save() == pv::test::TempDir::Read(path));
        AcDbObjectId read;
        ASSERT_EQ(reopened.getAcDbObjectId(read, false, id.handle()), Acad::eOk);
        if (marked) {
            BuildSolid(read);
            EXPECT_FALSE(save() == pv::test::TempDir::Read(path));
        } else {
            ChangePlacementUnmarked(read);
            EXPECT_DEATH(save(), kUnmarkedChange);
        }
    }
}

// Each change of a node's record or of one of its parts made under a read open of the
// node reaches the next file, and a save after it writes the same file again. The
// solids come last: a bolt's built parts make the record too big to keep.
TEST_F(KeptRecordTest, EachChangeOfANodesRecordReachesTheNextFile) {
    const AcDbObjectId id = SavedNode();
    struct Change {
        const char* what;
        std::function<void(CNodeLocalize&)> make;
    };
    const Change changes[] = {
        {"a member's connect side", [](CNodeLocalize& r) { r.GetMember(0)->SetRealConnectSide(2); }},
        {"a member's direction", [](CNodeLocalize& r) { r.GetMember(0)->SetDirectFlag(1); }},
        {"a member's cut removed", [](CNodeLocalize& r) { EXPECT_TRUE(r.GetMember(0)->RemoveCut(0)); }},
        {"a plate's record made invalid", [](CNodeLocalize& r) { r.GetPlate(0)->SetIsValid(false); }},
        {"a plate's cut added",
         [](CNodeLocalize& r) {
             EXPECT_TRUE(r.GetPlate(0)->AddCut({AcGePlane(AcGePoint3d(0, 0, 5), AcGeVector3d::kZAxis)}));
         }},
        {"a plate resized",
         [](CNodeLocalize& r) { EXPECT_EQ(r.GetPlate(0)->GetRealPlate()->SetSizes(400, 200, 16), Acad::eOk); }},
        {"a plate's colour",
         [](CNodeLocalize& r) { EXPECT_EQ(r.GetPlate(0)->GetRealPlate()->setColorIndex(3), Acad::eOk); }},
        {"a plate's node handle",
         [](CNodeLocalize& r) { r.GetPlate(0)->GetRealPlate()->SetNodeHandle(AcDbHandle(7)); }},
        {"a plate's cut on the part itself",
         [](CNodeLocalize& r) {
             EXPECT_TRUE(
                 r.GetPlate(0)->GetRealPlate()->AddCut({AcGePlane(AcGePoint3d(0, 0, 1), AcGeVector3d::kZAxis)}));
         }},
        {"a link bar's material",
         [](CNodeLocalize& r) { r.GetLinkBar(0)->GetRealLinkBar()->SetLinkBarMaterial(3, "Q345"); }},
        {"a bolt group's bolt added",
         [](CNodeLocalize& r) {
             EXPECT_EQ(r.GetBoltGroup(0)->GetRealBoltGroup()->AddBoltDef(AcGePoint3d(0, 80, 0), AcGePoint3d(0, 80, 30)),
                       Acad::eOk);
         }},
        {"a bolt group replaced", [](CNodeLocalize& r) { r.GetBoltGroup(0)->SetRealBoltGroup(new PvBoltGroup()); }},
        {"a bolt's grade", [](CNodeLocalize& r) { r.GetBolt(0)->GetRealBolt()->SetBoltGrade(SteelSystem::Grade8_8); }},
        {"the record read anew from another",
         [](CNodeLocalize& r) {
             CNodeLocalize other(2, 0, 0, 0, 0);
             AcDbMemoryFiler filer(AcDb::kCopyFiler);
             other.dwgOutFields(&filer);
             filer.rewind();
             EXPECT_EQ(r.dwgInFields(&filer), Acad::eOk);
         }},
        {"the node's body built and measured",
         [id](CNodeLocalize&) {
             PvSteelNode* node = nullptr;
             ASSERT_EQ(acdbOpenObject(node, id, AcDb::kForRead), Acad::eOk);
             double low = 0, high = 0;
             node->GetHeightExtent(low, high);
             node->close();
         }},
    };
    std::string before = Save();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        WithNodeRecord(id, change.make);
        const std::string after = Save();
        EXPECT_FALSE(after == before);
        EXPECT_TRUE(Save() == after);
        before = after;
    }
}

// A bolt's parts built under a read open (as drawing it does) reach the next file.
TEST_F(KeptRecordTest, ABoltsBuiltPartsReachTheNextFile) {
    const AcDbObjectId id = SavedNode();
    const std::string before = Save();
    WithNodeRecord(id, [](CNodeLocalize& r) {
        const auto* body = dynamic_cast<const PvBoltBody*>(r.GetBolt(0)->GetRealBolt()->GetBody());
        ASSERT_NE(body, nullptr);
        EXPECT_NE(body->GetPart(PvBoltBody::kShank), nullptr);
    });
    const std::string after = Save();
    EXPECT_FALSE(after == before);
    EXPECT_TRUE(Save() == after);
}

// A node's kept record is written again: a change past every mark (a cut's planes read
// anew in place, which nothing but reading does) is caught by the check.
TEST_F(KeptRecordTest, UnmarkedChangeOfANodeStopsTheCheckedSave) {
    const AcDbObjectId id = SavedNode();
    WithNodeRecord(id, [](CNodeLocalize& r) {
        CGeCut* cut = nullptr;
        ASSERT_TRUE(r.GetMember(0)->GetCut(0, cut));
        const CGeCut other({AcGePlane(AcGePoint3d(0, 0, 100), AcGeVector3d::kZAxis)});
        AcDbMemoryFiler filer(AcDb::kCopyFiler);
        other.dwgOutFields(&filer);
        filer.rewind();
        EXPECT_EQ(cut->dwgInFields(&filer), Acad::eOk);
    });
    EXPECT_DEATH(Save(), kUnmarkedChange);
}

}  // namespace
