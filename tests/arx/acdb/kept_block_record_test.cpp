// A save writes the record it kept of a block (model space: its entities' handles) again
// while the block is not opened for write. Each change of the entities a user's command
// makes must still reach the next file; with PV_SAVE_REUSE_CHECK set (here, and for the
// whole suite) the save also files the block whose kept record it writes and stops on a
// difference, so a change of its list that is not marked ends the test.

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "acdb/open_object.h"
#include "acdb_fixture.h"
#include "temp_dir.h"

namespace {

class KeptBlockRecordTest : public AcDbFixture {
protected:
    void SetUp() override {
        setenv("PV_SAVE_REUSE_CHECK", "1", 1);
        AcDbFixture::SetUp();
    }

    // Saves the drawing under a new name; the file's bytes.
    std::string Save() {
        last_ = dir_.File("save" + std::to_string(++saves_) + ".dwg");
        EXPECT_EQ(db_->saveAs(last_.c_str()), Acad::eOk);
        std::ifstream in(last_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // How many entities model space of the last saved file holds, read back.
    std::size_t EntitiesInLastFile() {
        AcDbDatabase reopened(false);
        EXPECT_EQ(reopened.readDwgFile(last_.c_str()), Acad::eOk);
        AcDbBlockTable* blocks = nullptr;
        EXPECT_EQ(reopened.getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
        AcDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead), Acad::eOk);
        blocks->close();
        const std::size_t count = space->entityIds().size();
        space->close();
        return count;
    }

    pv::test::TempDir dir_;
    std::string last_;
    int saves_ = 0;
};

void EraseEntity(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(entity->erase(), Acad::eOk);
    entity->close();
}

TEST_F(KeptBlockRecordTest, EachChangeOfModelSpaceReachesTheNextFile) {
    const AcDbObjectId kept = addBeam(10);
    const AcDbObjectId erased = addBeam(20);
    struct Change {
        const char* what;
        std::function<void()> make;
        std::size_t entities;  // in model space of the file saved after the change
        bool sameFile;  // the change leaves the drawing as it was
    };
    const Change changes[] = {
        {"an entity appended", [this] { addBeam(30); }, 3, false},
        {"an entity erased", [erased] { EraseEntity(erased); }, 2, false},
        // The file still differs: the handle the entity took is not given again.
        {"a command appending an entity, undone",
         [this] {
             db_->beginCommand("LINE");
             addBeam(40);
             db_->endCommand();
             ASSERT_EQ(db_->undo(), Acad::eOk);
         },
         2, false},
        {"an erase undone",
         [this, kept] {
             db_->beginCommand("ERASE");
             EraseEntity(kept);
             db_->endCommand();
             ASSERT_EQ(db_->undo(), Acad::eOk);
         },
         2, true},
        {"model space opened for write and closed unchanged",
         [this] {
             AcDbBlockTableRecord* space = nullptr;
             ASSERT_EQ(acdbOpenObject(space, db_->currentSpaceId(), AcDb::kForWrite), Acad::eOk);
             space->close();
         },
         2, true},
    };
    Save();
    std::string before = Save();  // written from the kept records
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.make();
        const std::string after = Save();
        EXPECT_EQ(after == before, change.sameFile);
        EXPECT_EQ(EntitiesInLastFile(), change.entities);
        // Unchanged since: the kept records again, the same file.
        EXPECT_TRUE(Save() == after);
        before = after;
    }
}

}  // namespace
