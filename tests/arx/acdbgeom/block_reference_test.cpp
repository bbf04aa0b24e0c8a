/*
 * Places a small block through references that are turned, scaled or mirrored, and checks the
 * exploded pieces and the extents against values worked out by hand. The fixture builds a fresh
 * database and block for each test. The references live on the stack and are never appended; they
 * reach the block's contents through its id alone.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdbgeom/block_reference.h"
#include "acdbgeom/circle.h"
#include "acdbgeom/line.h"
#include "ge_matchers.h"

using arx_test::NearPoint;
using std::numbers::pi;

namespace {

// A drawing with a block "PART" holding a line from (0,0) to (2,0) and a unit circle at (0,1).
class BlockReferenceTest : public ::testing::Test {
protected:
    // The record stays open after the table is closed, because the parts still have to be appended
    // to it. Line first, circle second is the order in which explode is expected to return the
    // pieces.
    void SetUp() override {
        AcDbBlockTable* table = nullptr;
        ASSERT_EQ(database_.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
        auto* record = new AcDbBlockTableRecord();
        record->setName("PART");
        ASSERT_EQ(table->add(blockId_, record), Acad::eOk);
        table->close();
        AcDbEntity* const parts[] = {new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)),
                                     new AcDbCircle(AcGePoint3d(0, 1, 0), AcGeVector3d::kZAxis, 1.0)};
        for (AcDbEntity* part : parts) {
            ASSERT_EQ(record->appendAcDbEntity(part), Acad::eOk);
            part->close();
        }
        record->close();
    }

    AcDbDatabase database_{true, true};
    AcDbObjectId blockId_;
};

}  // namespace

// Scale comes first, then rotation, then the move. The line's end (2, 0) becomes (4, 0), (0, 4)
// and (10, 4); the circle's centre (0, 1) becomes (0, 2), (-2, 0) and (8, 0).
TEST_F(BlockReferenceTest, ExplodesAndMeasuresThroughItsTransform) {
    AcDbBlockReference reference(AcGePoint3d(10, 0, 0), blockId_);
    reference.setRotation(pi / 2);
    reference.setScaleFactors(AcGeScale3d(2.0));

    AcDbVoidPtrArray pieces;
    ASSERT_EQ(reference.explode(pieces), Acad::eOk);
    ASSERT_EQ(pieces.length(), 2);
    auto* line = AcDbLine::cast(static_cast<AcDbEntity*>(pieces[0]));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(NearPoint(line->endPoint(), {10, 4, 0}));
    auto* circle = AcDbCircle::cast(static_cast<AcDbEntity*>(pieces[1]));
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(NearPoint(circle->center(), {8, 0, 0}));
    EXPECT_DOUBLE_EQ(circle->radius(), 2.0);
    // The pieces are new entities outside the database, so the caller deletes them.
    for (void* piece : pieces) delete static_cast<AcDbEntity*>(piece);

    AcDbExtents extents;
    ASSERT_EQ(reference.geomExtentsBestFit(extents), Acad::eOk);
    // The circle of radius 2 about (8, 0) spans x 6 to 10 and y -2 to 2; the line at x = 10 raises
    // the top to 4.
    EXPECT_TRUE(NearPoint(extents.minPoint(), {6, -2, 0}));
    EXPECT_TRUE(NearPoint(extents.maxPoint(), {10, 4, 0}));
}

TEST_F(BlockReferenceTest, MirroringGivesANegativeScale) {
    AcDbBlockReference reference(AcGePoint3d(10, 0, 0), blockId_);
    ASSERT_EQ(reference.transformBy(AcGeMatrix3d::mirroring(AcGePlane::kYZPlane)), Acad::eOk);
    EXPECT_TRUE(NearPoint(reference.position(), {-10, 0, 0}));
    AcDbExtents extents;
    ASSERT_EQ(reference.getGeomExtents(extents), Acad::eOk);
    // Before mirroring, the line spans x 10 to 12 and the circle 9 to 11. Negating x gives -12 to
    // -9, and y keeps its 0 to 2.
    EXPECT_TRUE(NearPoint(extents.minPoint(), {-12, 0, 0}));
    EXPECT_TRUE(NearPoint(extents.maxPoint(), {-9, 2, 0}));
    EXPECT_LT(reference.blockTransform().det(), 0.0);
    // The matrix starts as identity, so this scales y by 3 and leaves x and z alone; such unequal
    // scaling is refused.
    AcGeMatrix3d stretch;
    stretch.entry[1][1] = 3.0;
    EXPECT_EQ(reference.transformBy(stretch), Acad::eNotApplicable);
}

TEST_F(BlockReferenceTest, AReferenceWithoutABlockReportsIt) {
    AcDbBlockReference orphan(AcGePoint3d::kOrigin, AcDbObjectId::kNull);
    AcDbVoidPtrArray pieces;
    EXPECT_NE(orphan.explode(pieces), Acad::eOk);
    EXPECT_EQ(pieces.length(), 0);
}
