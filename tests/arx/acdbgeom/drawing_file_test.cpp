// Drawing files with curve entities: damaged files found by fuzzing, and
// regeneration of entities that cannot draw themselves.

#include <gtest/gtest.h>

#include <string>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/gi_recording_draw.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acdb/view_table_record.h"
#include "acdb/viewport_table.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/block_reference.h"
#include "acdbgeom/line.h"
#include "acrx/acut.h"
#include "temp_dir.h"

namespace {

std::string Fixture(const char* name) { return std::string(ARX_FIXTURES) + "/fuzz/" + name; }

AcDbObjectId AppendToModelSpace(AcDbDatabase& db, AcDbEntity* entity) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    space->close();
    entity->close();
    return id;
}

bool LayerZeroIsOff(AcDbDatabase& db) {
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(db.getLayerTable(table), Acad::eOk);
    AcDbLayerTableRecord* layer = nullptr;
    EXPECT_EQ(table->getAt("0", layer, AcDb::kForRead), Acad::eOk);
    table->close();
    const bool off = layer->isOff();
    layer->close();
    return off;
}

}  // namespace

// Files the project wrote, each with a few bytes changed. A refused file leaves the
// drawing held before it, which still draws and saves.
TEST(DrawingFile, DamagedFilesAreRefusedBeforeAnythingUsesThem) {
    struct Case {
        const char* file;
        Acad::ErrorStatus expected;
    };
    const Case cases[] = {
        {"inprocess-id-pointer.dwg", Acad::eDwgObjectImproperlyRead},  // an id value where only a handle belongs
        {"inprocess-id-pointer-regen.dwg", Acad::eDwgObjectImproperlyRead},
        {"arc-radius-zero.dwg", Acad::eDwgObjectImproperlyRead},
    };
    pv::test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        AcDbDatabase db;
        const AcDbObjectId line = AppendToModelSpace(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
        AcCommandLineTranscript::instance().clear();
        EXPECT_EQ(db.readDwgFile(Fixture(c.file).c_str()), c.expected);
        EXPECT_NE(AcCommandLineTranscript::instance().take().find("could not be read"), std::string::npos);
        AcDbObjectId kept;
        EXPECT_EQ(db.getAcDbObjectId(kept, false, line.handle()), Acad::eOk);
        EXPECT_EQ(kept, line);
        db.regenerateAll();
        EXPECT_NE(db.lastDrawing(line), nullptr);
        EXPECT_EQ(db.saveAs(dir.File("kept.dwg").c_str()), Acad::eOk);
    }
}

// A boolean stored as the byte 0x71 reads as true, and is written back as 1.
TEST(DrawingFile, ABooleanByteOtherThanZeroReadsAsTrue) {
    pv::test::TempDir dir;
    AcDbDatabase db(false);
    ASSERT_EQ(db.readDwgFile(Fixture("bool-byte-0x71.dwg").c_str()), Acad::eOk);
    EXPECT_TRUE(LayerZeroIsOff(db));
    db.regenerateAll();
    const std::string saved = dir.File("saved.dwg");
    ASSERT_EQ(db.saveAs(saved.c_str()), Acad::eOk);
    AcDbDatabase again(false);
    ASSERT_EQ(again.readDwgFile(saved.c_str()), Acad::eOk);
    EXPECT_TRUE(LayerZeroIsOff(again));
    const std::string resaved = dir.File("resaved.dwg");
    ASSERT_EQ(again.saveAs(resaved.c_str()), Acad::eOk);
    EXPECT_EQ(pv::test::TempDir::Read(resaved), pv::test::TempDir::Read(saved));
}

// A drawing of the first format (before line types and UCSs were filed) opens: its
// entities are "ByLayer", it gets the tables when asked for them, and it is saved in
// the current format, which reads back the same.
TEST(DrawingFile, ADrawingOfTheFirstFormatOpensAndSavesInTheCurrentOne) {
    const std::string old = std::string(ARX_FIXTURES) + "/format1/polylines.dwg";
    const std::string bytes = pv::test::TempDir::Read(old);
    const std::size_t magic = bytes.find("PVDRAWING");
    ASSERT_NE(magic, std::string::npos);
    // The fixture is a format-1 file: the version follows the magic and its type tag.
    ASSERT_EQ(bytes.substr(magic + 10, 4), std::string("\x01\x00\x00\x00", 4));
    AcDbDatabase db(false);
    ASSERT_EQ(db.readDwgFile(old.c_str()), Acad::eOk);
    const AcDbHandle seed = db.handseed();
    int entities = 0;
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    for (const AcDbObjectId& id : space->entityIds()) {
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
        ACHAR* linetype = entity->linetype();
        EXPECT_STREQ(linetype, "ByLayer");
        acutDelString(linetype);
        entity->close();
        ++entities;
    }
    space->close();
    EXPECT_GT(entities, 0);
    EXPECT_EQ(db.handseed().value(), seed.value());  // reading made no table
    EXPECT_FALSE(db.linetypeTableId().isNull());
    EXPECT_FALSE(db.UCSTableId().isNull());
    // A drawing from before named views were filed has none (and gets no table by asking).
    AcDbViewTable* views = nullptr;
    EXPECT_EQ(db.getViewTable(views), Acad::eNullObjectId);
    // Viewport records filed before tiles were: each is the whole window.
    AcDbViewportTable* viewports = nullptr;
    ASSERT_EQ(db.getViewportTable(viewports, AcDb::kForRead), Acad::eOk);
    AcDbViewportTableRecord* active = nullptr;
    ASSERT_EQ(viewports->getAt("*Active", active, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(active->lowerLeftCorner(), AcGePoint2d(0, 0));
    EXPECT_EQ(active->upperRightCorner(), AcGePoint2d(1, 1));
    active->close();
    viewports->close();

    pv::test::TempDir dir;
    const std::string saved = dir.File("saved.dwg");
    ASSERT_EQ(db.saveAs(saved.c_str()), Acad::eOk);
    AcDbDatabase again(false);
    ASSERT_EQ(again.readDwgFile(saved.c_str()), Acad::eOk);
    const std::string resaved = dir.File("resaved.dwg");
    ASSERT_EQ(again.saveAs(resaved.c_str()), Acad::eOk);
    EXPECT_EQ(pv::test::TempDir::Read(resaved), pv::test::TempDir::Read(saved));
}

// An arc made through the API with radius 0 cannot be drawn: the command that made
// it ends, the arc is reported on the command line, and everything else is drawn.
TEST(DrawingFile, AnEntityThatCannotDrawItselfIsReportedAndSkipped) {
    AcDbDatabase db;
    AcCommandLineTranscript::instance().clear();
    db.beginCommand("ARC");
    const AcDbObjectId arc = AppendToModelSpace(db, new AcDbArc(AcGePoint3d(0, 0, 0), 0.0, 0.0, 1.0));
    const AcDbObjectId line = AppendToModelSpace(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    db.endCommand();
    const std::string expected = "\nAcDbArc " + arc.handle().asciiText() + " could not be drawn: ";
    EXPECT_EQ(AcCommandLineTranscript::instance().take().rfind(expected, 0), 0u);
    EXPECT_EQ(db.lastDrawing(arc), nullptr);
    EXPECT_NE(db.lastDrawing(line), nullptr);

    db.regenerateAll();
    EXPECT_EQ(AcCommandLineTranscript::instance().take().rfind(expected, 0), 0u);
    EXPECT_EQ(db.lastDrawing(arc), nullptr);
    EXPECT_NE(db.lastDrawing(line), nullptr);
}

// A block that holds a reference to itself is walked once, not for ever.
TEST(DrawingFile, ABlockInsertedIntoItselfIsDrawnOnce) {
    AcDbDatabase db;
    AppendToModelSpace(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    const AcDbObjectId reference =
        AppendToModelSpace(db, new AcDbBlockReference(AcGePoint3d(5, 0, 0), db.modelSpaceId()));
    db.regenerateAll();
    ASSERT_NE(db.lastDrawing(reference), nullptr);
    EXPECT_EQ(db.lastDrawing(reference)->primitives(), std::vector<std::string>{"polyline (5,0,0) (6,0,0) color=256"});
}
