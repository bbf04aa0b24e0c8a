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

#include "PvEntities/SolidBody.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "bar_fixture.h"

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

    pv::test::TempDir dir_;
    int saves_ = 0;
};

// Runs change on the bar opened in mode.
void WithBar(AcDbObjectId id, AcDb::OpenMode mode, const std::function<void(PvProfiledBar&)>& change) {
    PvProfiledBar* bar = nullptr;
    ASSERT_EQ(acdbOpenObject(bar, id, mode), Acad::eOk);
    change(*bar);
    bar->close();
}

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
         [id] {
             WithBar(id, AcDb::kForRead, [](PvProfiledBar& bar) { bar.GetBody()->DestroySolid(); });
         }},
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
    WithBar(id, AcDb::kForRead, [](PvProfiledBar& bar) {
        const auto* body = dynamic_cast<const PvSolidBody*>(bar.GetBody());
        ASSERT_NE(body, nullptr);
        EXPECT_NE(body->CachedSolid(), nullptr);
    });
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
    WithBar(id, AcDb::kForRead, [](PvProfiledBar& bar) {
        auto* placement = dynamic_cast<ObjXBLIPos*>(const_cast<ObjectPos*>(bar.GetObjectPos()));
        ASSERT_NE(placement, nullptr);
        AcDbLine path(AcGePoint3d(0, 0, 0), AcGePoint3d(4000, 0, 0));
        EXPECT_TRUE(placement->SetCurve(&path));
    });
    EXPECT_DEATH(Save(), "was to be saved with the record kept at an earlier save, but it files other bytes now");
}

}  // namespace
