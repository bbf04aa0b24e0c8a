/*
 * Pins down when a database's change serial moves. A table of steps runs in order against one
 * beam, and the serial is read before and after each step; the steps build on one another, so the
 * unerase needs the erase before it. A second test compares the serials of two databases, and of
 * one database before and after it reads a file. Serials are compared only for equality, so
 * nothing here depends on how far the number moves.
 */
#include <functional>

#include "acdb/open_object.h"
#include "acdb_fixture.h"
#include "temp_dir.h"

namespace {

using ChangeSerialTest = AcDbFixture;

// A reader that keeps what it derived from the drawing relies on the number moving with
// every change, undo and re-read included, and standing still while it only reads.
TEST_F(ChangeSerialTest, MovesWithEveryChangeAndStandsStillOnReads) {
    const AcDbObjectId beam = addBeam(10);
    // Closes the beam again before returning, so the next step can open it and the serial is read
    // with nothing held open.
    const auto write = [&](auto change) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(entity, beam, AcDb::kForWrite), Acad::eOk);
        change(*entity);
        entity->close();
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        bool moves;
    };
    const Step steps[] = {
        {"a read open",
         [&] {
             AcDbEntity* entity = nullptr;
             ASSERT_EQ(acdbOpenAcDbEntity(entity, beam, AcDb::kForRead), Acad::eOk);
             entity->close();
         },
         false},
        {"an append", [&] { addBeam(5); }, true},
        {"a change", [&] { write([](AcDbEntity& e) { e.setColorIndex(3); }); }, true},
        {"a write open that changes nothing", [&] { write([](AcDbEntity&) {}); }, true},
        {"an erase", [&] { write([](AcDbEntity& e) { e.erase(); }); }, true},
        {"an unerase",
         [&] {
             AcDbEntity* entity = nullptr;
             // The last argument admits an erased object, which the beam is after the step before.
             ASSERT_EQ(acdbOpenAcDbEntity(entity, beam, AcDb::kForWrite, true), Acad::eOk);
             entity->erase(false);
             entity->close();
         },
         true},
        {"a command and its undo",
         [&] {
             db_->beginCommand("EDIT");
             write([](AcDbEntity& e) { e.setColorIndex(5); });
             db_->endCommand();
             // Read once the command has ended, so this comparison covers the undo alone; the
             // loop's own check spans the edit and the undo together.
             const Adesk::UInt64 before = db_->changeSerial();
             ASSERT_EQ(db_->undo(), Acad::eOk);
             EXPECT_NE(db_->changeSerial(), before) << "the undo";
         },
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const Adesk::UInt64 before = db_->changeSerial();
        step.act();
        EXPECT_EQ(db_->changeSerial() != before, step.moves);
    }
}

TEST_F(ChangeSerialTest, TwoDrawingsAndAReReadNeverShareANumber) {
    pv::test::TempDir dir;
    addBeam(10);
    const std::string path = dir.File("serial.dwg");
    ASSERT_EQ(db_->saveAs(path.c_str()), Acad::eOk);
    const Adesk::UInt64 saved = db_->changeSerial();
    AcDbDatabase other;
    EXPECT_NE(other.changeSerial(), saved);
    // A drawing read into a database replaces all it held without a change of its own.
    ASSERT_EQ(db_->readDwgFile(path.c_str()), Acad::eOk);
    EXPECT_NE(db_->changeSerial(), saved);
    EXPECT_NE(db_->changeSerial(), other.changeSerial());
}

}  // namespace
