// The drawing of solids a command appends or changes: each body is meshed once for each
// change, whether the command's graphics are flushed before its end or not, and a body
// changed after a flush is drawn again from its new shape.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/gi_recording_draw.h"
#include "acdb/open_object.h"
#include "acge/matrix3d.h"
#include "acsolid/mesh_count.h"
#include "solid_test_shapes.h"

using namespace solid_test;

namespace {

AcDbObjectId Append(AcDbDatabase& db, std::unique_ptr<AcDb3dSolid> solid) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    AcDb3dSolid* appended = solid.release();
    EXPECT_EQ(space->appendAcDbEntity(id, appended), Acad::eOk);
    space->close();
    appended->close();  // appended open for write, as a command's new entity is
    return id;
}

std::vector<std::string> Drawn(const AcDbDatabase& db, AcDbObjectId id) {
    const AcGiRecordingWorldDraw* drawing = db.lastDrawing(id);
    return drawing != nullptr ? drawing->primitives() : std::vector<std::string>{};
}

// What the solid draws now, drawn anew.
std::vector<std::string> DrawnAnew(AcDbObjectId id) {
    AcDb3dSolid* solid = nullptr;
    EXPECT_EQ(acdbOpenObject(solid, id, AcDb::kForRead), Acad::eOk);
    AcGiRecordingWorldDraw recording;
    solid->worldDraw(&recording);
    solid->close();
    return recording.primitives();
}

std::uint64_t MeshesSince(std::uint64_t before) { return acsolid::meshesRun() - before; }

}  // namespace

// Appended, flushed (twice, as a command with two batches does) and ended: one mesh.
// Without a flush the end draws it, once as well.
TEST(SolidRedraw, ANewSolidIsMeshedOnceWithOrWithoutFlushes) {
    for (const int flushes : {0, 1, 2}) {
        AcDbDatabase db;
        db.beginCommand("BOXES");
        const std::uint64_t before = acsolid::meshesRun();
        const AcDbObjectId id = Append(db, Box(1, 2, 3, {0, 0, 0}));
        for (int i = 0; i < flushes; ++i) db.flushGraphics();
        db.endCommand();
        EXPECT_EQ(MeshesSince(before), 1u) << flushes << " flushes";
        EXPECT_FALSE(Drawn(db, id).empty());
        EXPECT_EQ(Drawn(db, id), DrawnAnew(id));
    }
}

// A solid moved after the flush that drew it, in the same command or the next, is drawn
// from its moved body; the one left alone keeps its drawing and is not meshed again.
TEST(SolidRedraw, ASolidChangedAfterAFlushIsDrawnFromItsNewBody) {
    AcDbDatabase db;
    db.beginCommand("BOXES");
    const AcDbObjectId moved = Append(db, Box(1, 2, 3, {0, 0, 0}));
    const AcDbObjectId kept = Append(db, Box(1, 2, 3, {10, 0, 0}));
    db.flushGraphics();
    const std::vector<std::string> flushed = Drawn(db, moved);
    AcDb3dSolid* solid = nullptr;
    ASSERT_EQ(acdbOpenObject(solid, moved, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(solid->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 50, 0))), Acad::eOk);
    solid->close();
    const std::uint64_t before = acsolid::meshesRun();
    db.endCommand();
    EXPECT_EQ(MeshesSince(before), 1u);
    EXPECT_NE(Drawn(db, moved), flushed);
    EXPECT_EQ(Drawn(db, moved), DrawnAnew(moved));
    EXPECT_EQ(Drawn(db, kept), DrawnAnew(kept));

    // The next command starts afresh: a change there is drawn at its end.
    const std::vector<std::string> unmoved = Drawn(db, kept);
    db.beginCommand("MOVE");
    ASSERT_EQ(acdbOpenObject(solid, kept, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(solid->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 7))), Acad::eOk);
    solid->close();
    db.flushGraphics();
    db.endCommand();
    EXPECT_EQ(Drawn(db, kept), DrawnAnew(kept));
    EXPECT_NE(Drawn(db, kept), unmoved);
}
