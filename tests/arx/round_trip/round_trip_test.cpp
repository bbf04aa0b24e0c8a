// Every drawing the host saves reopens: entities of each host class, changed through
// their setters with fuzzed values (NaN and infinities among them), save and read back
// as they were. The setters refuse what a file cannot hold; the writer refuses the rest.
// The classes and their edits are those of host_class_edits.cpp.

#include <gtest/gtest.h>

#include <limits>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "acrx/acut.h"
#include "fuzzed_edits.h"
#include "temp_dir.h"

TEST(FuzzedDrawing, EveryHostClassSavesAndReopensAfterFuzzedEdits) {
    pv::test::TempDir dir;
    ExpectFuzzedDrawingsReopen(dir.path().string(), 40);
}

TEST(FuzzedDrawing, SettersRefuseNonFiniteValuesAndKeepTheEntity) { ExpectNonFiniteEditsRefused(); }

TEST(FuzzedDrawing, ATransformKeepsOnlyWhatReadsBack) { ExpectTransformsKeepWhatReadsBack(); }

// What the setters cannot stop (a constructor takes any value): the writer reads each
// object back before it writes, names the one that would not read, and leaves the file
// on disk as it was.
TEST(FuzzedDrawing, TheWriterRefusesAnObjectItsReaderWouldRefuse) {
    pv::test::TempDir dir;
    const std::string file = (dir.path() / "kept.dwg").string();
    AcDbDatabase db;
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId good, bad;
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    space->appendAcDbEntity(good, line);
    line->close();
    space->close();
    ASSERT_EQ(db.saveAs(file.c_str()), Acad::eOk);
    const std::string saved = pv::test::TempDir::Read(file);

    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* nowhere = new AcDbLine(AcGePoint3d(std::numeric_limits<double>::quiet_NaN(), 0, 0), AcGePoint3d(1, 1, 0));
    space->appendAcDbEntity(bad, nowhere);
    nowhere->close();
    space->close();
    AcCommandLineTranscript::instance().clear();
    EXPECT_EQ(db.saveAs(file.c_str()), Acad::eDwgObjectImproperlyRead);
    EXPECT_EQ(AcCommandLineTranscript::instance().take(),
              "\nObject " + bad.handle().asciiText() +
                  " (AcDbLine) holds values a drawing file cannot keep (eDwgObjectImproperlyRead); the drawing is "
                  "not saved.\n");
    EXPECT_EQ(pv::test::TempDir::Read(file), saved);
}
