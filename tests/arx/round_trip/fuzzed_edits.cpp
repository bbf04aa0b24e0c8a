/*
 * Runs random edits, saves, reopenings and transforms over the registered entities and judges the
 * results by the bytes the entities file, so the checks need to know nothing about a class. One
 * registry feeds all three checks. The drawing check appends its entities to a database and saves
 * twice, while the other two hold theirs outside any database and compare them in memory. A seed
 * fixes the run of values, so a failing seed can be repeated with the same build.
 */
#include "fuzzed_edits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/filed_checks.h"
#include "acdb/memory_filer.h"
#include "acdb/open_object.h"
#include "acrx/acut.h"
#include "acge/matrix3d.h"
#include "acrx/rx_class.h"

// In the mostly ordinary mix one draw in four comes from the table of six, so a number is NaN or
// infinite with chance 1/4 x 3/6 = 1/8, and a 3D point is wholly finite about 67 times in 100.
double FuzzedValues::number() {
    // The first three are what no drawing can hold.
    static const double kOdd[] = {std::numeric_limits<double>::quiet_NaN(),  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::denorm_min(), 0.0};
    // below(3) gives 0 to 2, so this mode relies on the NaN and the infinities staying at the
    // front of the table.
    if (mix_ == Mix::kNonFiniteOnly) return kOdd[below(3)];
    if (below(4) == 0) return kOdd[below(sizeof kOdd / sizeof kOdd[0])];
    return std::uniform_real_distribution<double>(-1000.0, 1000.0)(random_);
}

std::vector<FuzzedEdit>& FuzzedEdits() {
    // Built on the first call, so a RegisterFuzzedEdit at namespace scope in another source finds
    // the list ready, with the host's classes in front, whatever order the statics are initialised
    // in.
    static std::vector<FuzzedEdit> edits = HostClassEdits();
    return edits;
}

namespace {

// Each object's stream as a file carries it, by handle.
std::map<std::string, std::string> FiledObjects(AcDbDatabase& db) {
    std::map<std::string, std::string> objects;
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    for (; !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        it->getEntity(entity, AcDb::kForRead);
        AcDbMemoryFiler filer(AcDb::kFileFiler, &db);
        entity->dwgOut(&filer);
        // The class name is part of the key, so an object that comes back under its old handle as
        // another class counts as a mismatch.
        objects[std::string(entity->isA()->name()) + " " + entity->objectId().handle().asciiText()] = filer.buffer();
        entity->close();
    }
    delete it;
    space->close();
    return objects;
}

// Returns void because ASSERT_EQ leaves only the function it stands in; callers wrap the call in
// ASSERT_NO_FATAL_FAILURE to stop as well.
void SaveAndReopen(AcDbDatabase& db, const std::string& file, AcDbDatabase& reopened) {
    AcCommandLineTranscript::instance().clear();
    // The writer names an object that would not read back.
    ASSERT_EQ(db.saveAs(file.c_str()), Acad::eOk) << AcCommandLineTranscript::instance().take();
    ASSERT_EQ(reopened.readDwgFile(file.c_str()), Acad::eOk) << AcCommandLineTranscript::instance().take();
}

}  // namespace

void ExpectFuzzedDrawingsReopen(const std::string& folder, unsigned seeds) {
    ASSERT_FALSE(FuzzedEdits().empty());
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        FuzzedValues values(seed);
        AcDbDatabase db;
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        for (const FuzzedEdit& edit : FuzzedEdits()) {
            AcDbEntity* entity = edit.make();
            for (int round = 0; round < 8; ++round) edit.edit(*entity, values);
            AcDbObjectId id;
            EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk) << edit.className;
            // Once appended, the entity belongs to the database, so it is closed here and not
            // deleted.
            entity->close();
        }
        space->close();
        AcDbDatabase reopened(false), again(false);
        ASSERT_NO_FATAL_FAILURE(SaveAndReopen(db, folder + "/fuzzed.dwg", reopened));
        ASSERT_NO_FATAL_FAILURE(SaveAndReopen(reopened, folder + "/again.dwg", again));
        // Every object is back; a solid's kernel bytes carry flags its first read sets,
        // so the streams are compared from the first reopened drawing on.
        const std::map<std::string, std::string> saved = FiledObjects(db), read = FiledObjects(reopened);
        // Only the keys are compared here; the four-iterator form also fails when the counts
        // differ.
        EXPECT_TRUE(std::equal(saved.begin(), saved.end(), read.begin(), read.end(),
                               [](const auto& a, const auto& b) { return a.first == b.first; }));
        EXPECT_EQ(FiledObjects(again), read);
    }
}

namespace {

std::string Filed(const AcDbEntity& entity) {
    AcDbMemoryFiler filer;
    entity.dwgOut(&filer);
    return filer.buffer();
}

}  // namespace

void ExpectNonFiniteEditsRefused() {
    ASSERT_FALSE(FuzzedEdits().empty());
    FuzzedValues values(1, FuzzedValues::Mix::kNonFiniteOnly);
    for (const FuzzedEdit& edit : FuzzedEdits()) {
        std::unique_ptr<AcDbEntity> entity(edit.make());
        const std::string before = Filed(*entity);
        for (int round = 0; round < 8; ++round) edit.edit(*entity, values);
        EXPECT_EQ(Filed(*entity), before) << edit.className;
    }
}

void ExpectTransformsKeepWhatReadsBack() {
    ASSERT_FALSE(FuzzedEdits().empty());
    const AcGeMatrix3d far = AcGeMatrix3d::translation(AcGeVector3d(1e308, 0, 0));
    for (const FuzzedEdit& edit : FuzzedEdits()) {
        std::unique_ptr<AcDbEntity> entity(edit.make());
        // The first move reaches the edge of the numbers, the second goes beyond it for
        // every coordinate the class keeps as it is (a solid keeps its moves apart).
        for (int move = 1; move <= 2; ++move) {
            // Taken anew for each move, so a refused second move is held to the state the first
            // one left, not to the starting one.
            const std::string before = Filed(*entity);
            if (acdbTransformChecked(entity.get(), far) == Acad::eOk)
                EXPECT_EQ(acdbReadBack(entity.get()), Acad::eOk) << edit.className << ", move " << move;
            else
                EXPECT_EQ(Filed(*entity), before) << edit.className << ", move " << move;
        }
    }
}
