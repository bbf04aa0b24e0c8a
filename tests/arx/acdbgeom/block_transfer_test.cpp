/*
 * Copies drawing contents between databases, with insert turning a whole drawing into a block and
 * wblock turning a block or chosen entities into a new drawing. The fixture fills a source
 * database and leaves the target as created, so a layer or block found there by name must have
 * come along with the copy. The helpers close what they open before returning, which lets the
 * tests pass ids around and reopen the objects in whatever mode they need.
 */
#include <gtest/gtest.h>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acdbgeom/block_reference.h"
#include "acdbgeom/line.h"
#include "acrx/acut.h"
#include "ge_matchers.h"

using arx_test::NearPoint;

namespace {

// Checks here are EXPECT, as in the other helpers that return a value, because gtest's ASSERT
// macros need a void function.
AcDbObjectId AddBlock(AcDbDatabase& db, const char* name) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbBlockTableRecord();
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    table->close();
    record->close();
    return id;
}

// The record takes over the entity, which is closed here and must be reached through the returned
// id from then on.
AcDbObjectId Append(AcDbObjectId owner, AcDbEntity* entity) {
    AcDbBlockTableRecord* record = nullptr;
    EXPECT_EQ(acdbOpenObject(record, owner, AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(record->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    record->close();
    return id;
}

std::vector<AcDbObjectId> Entities(AcDbObjectId owner) {
    AcDbBlockTableRecord* record = nullptr;
    EXPECT_EQ(acdbOpenObject(record, owner, AcDb::kForRead), Acad::eOk);
    std::vector<AcDbObjectId> ids;
    for (const AcDbObjectId& id : record->entityIds()) {
        AcDbEntity* entity = nullptr;
        // An id that does not open, such as that of an erased entity, is skipped. Sizes compared
        // in the tests therefore count live entities, not the ids a record lists.
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        ids.push_back(id);
        entity->close();
    }
    record->close();
    return ids;
}

AcDbObjectId BlockNamed(AcDbDatabase& db, const char* name) {
    AcDbBlockTable* table = nullptr;
    EXPECT_EQ(db.getBlockTable(table, AcDb::kForRead), Acad::eOk);
    AcDbObjectId id;
    // The status is not looked at; callers judge the result by the id, which starts out null.
    table->getAt(name, id);
    table->close();
    return id;
}

AcGePoint3d LineEnd(AcDbObjectId id) {
    AcDbLine* line = nullptr;
    EXPECT_EQ(acdbOpenObject(line, id, AcDb::kForRead), Acad::eOk);
    // If the open fails, the test is already marked as failed and the origin is returned, so the
    // caller carries on without touching a null pointer.
    const AcGePoint3d end = line != nullptr ? line->endPoint() : AcGePoint3d();
    if (line != nullptr) line->close();
    return end;
}

// A source drawing whose model space holds a line on layer "PIPE" and a reference to
// its block "BOLT" (a line); BOLT itself refers to nothing.
class BlockTransferTest : public ::testing::Test {
protected:
    // The layer has to exist before setLayer can name it, and the block before a reference can
    // point at it. The line goes into model space ahead of the reference, and the tests count on
    // that order when they read index 0 as the line and 1 as the reference.
    void SetUp() override {
        AcDbLayerTable* layers = nullptr;
        ASSERT_EQ(source_.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
        auto* layer = new AcDbLayerTableRecord();
        layer->setName("PIPE");
        ASSERT_EQ(layers->add(layer), Acad::eOk);
        layer->close();
        layers->close();

        bolt_ = AddBlock(source_, "BOLT");
        Append(bolt_, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0)));
        line_ = Append(source_.modelSpaceId(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
        AcDbEntity* line = nullptr;
        // Append closed the line, so it is opened again to change its layer.
        ASSERT_EQ(acdbOpenObject(line, line_, AcDb::kForWrite), Acad::eOk);
        ASSERT_EQ(line->setLayer("PIPE"), Acad::eOk);
        line->close();
        reference_ = Append(source_.modelSpaceId(), new AcDbBlockReference(AcGePoint3d(2, 0, 0), bolt_));
    }

    AcDbDatabase source_{true, true};
    AcDbDatabase target_{true, true};
    AcDbObjectId bolt_, line_, reference_;
};

}  // namespace

TEST_F(BlockTransferTest, InsertMakesTheDrawingABlockWithTheBlocksItUses) {
    AcDbObjectId blockId;
    ASSERT_EQ(target_.insert(blockId, "PUMP", &source_), Acad::eOk);
    EXPECT_EQ(blockId, BlockNamed(target_, "PUMP"));
    const std::vector<AcDbObjectId> inside = Entities(blockId);
    ASSERT_EQ(inside.size(), 2u);
    EXPECT_TRUE(NearPoint(LineEnd(inside[0]), {5, 0, 0}));

    AcDbEntity* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, inside[0], AcDb::kForRead), Acad::eOk);
    ACHAR* layer = line->layer();
    EXPECT_STREQ(layer, "PIPE");
    // layer() hands back a string that the caller must free with acutDelString.
    acutDelString(layer);
    line->close();
    AcDbBlockReference* nested = nullptr;
    ASSERT_EQ(acdbOpenObject(nested, inside[1], AcDb::kForRead), Acad::eOk);
    const AcDbObjectId copiedBolt = BlockNamed(target_, "BOLT");
    EXPECT_FALSE(copiedBolt.isNull());
    // The nested reference must point at the target's own BOLT, not keep the id it had in the
    // source.
    EXPECT_EQ(nested->blockTableRecord(), copiedBolt);
    nested->close();
    EXPECT_EQ(Entities(copiedBolt).size(), 1u);
    // The source is left as it was.
    EXPECT_EQ(Entities(source_.modelSpaceId()).size(), 2u);
}

TEST_F(BlockTransferTest, InsertingAgainRedefinesTheBlockInPlace) {
    AcDbObjectId first, second;
    ASSERT_EQ(target_.insert(first, "PUMP", &source_), Acad::eOk);
    // This reference is placed between the two inserts, to show that it survives the redefinition.
    const AcDbObjectId placed = Append(target_.modelSpaceId(), new AcDbBlockReference(AcGePoint3d(), first));
    AcDbDatabase smaller{true, true};
    Append(smaller.modelSpaceId(), new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(9, 9, 0)));
    ASSERT_EQ(target_.insert(second, "PUMP", &smaller), Acad::eOk);
    // The block keeps its id while its contents are replaced: two entities before, the single line
    // to (9, 9) after. That is why the placed reference needs no update.
    EXPECT_EQ(second, first);
    const std::vector<AcDbObjectId> inside = Entities(second);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_TRUE(NearPoint(LineEnd(inside[0]), {9, 9, 0}));
    AcDbBlockReference* reference = nullptr;
    ASSERT_EQ(acdbOpenObject(reference, placed, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(reference->blockTableRecord(), first);
    reference->close();
}

TEST_F(BlockTransferTest, WblockWritesABlockOrEntitiesAsANewDrawing) {
    AcDbDatabase* out = nullptr;
    ASSERT_EQ(source_.wblock(out, bolt_), Acad::eOk);
    // The caller owns the database wblock creates. Taking it over at once leaves out free for the
    // next call.
    std::unique_ptr<AcDbDatabase> block(out);
    ASSERT_EQ(Entities(block->modelSpaceId()).size(), 1u);
    EXPECT_TRUE(NearPoint(LineEnd(Entities(block->modelSpaceId())[0]), {0, 1, 0}));

    AcDbObjectIdArray ids;
    ids.append(line_);
    ids.append(reference_);
    // The base point becomes the origin of the new drawing, so (1, 1) is taken off each position:
    // the line's end (5, 0) goes to (4, -1) and the reference at (2, 0) to (1, -1).
    ASSERT_EQ(source_.wblock(out, ids, AcGePoint3d(1, 1, 0)), Acad::eOk);
    std::unique_ptr<AcDbDatabase> picked(out);
    const std::vector<AcDbObjectId> inside = Entities(picked->modelSpaceId());
    ASSERT_EQ(inside.size(), 2u);
    EXPECT_TRUE(NearPoint(LineEnd(inside[0]), {4, -1, 0}));
    AcDbBlockReference* reference = nullptr;
    ASSERT_EQ(acdbOpenObject(reference, inside[1], AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(NearPoint(reference->position(), {1, -1, 0}));
    // BOLT was not among the ids passed, yet it is copied because the reference uses it.
    EXPECT_EQ(reference->blockTableRecord(), BlockNamed(*picked, "BOLT"));
    reference->close();
    EXPECT_TRUE(NearPoint(LineEnd(line_), {5, 0, 0}));  // the source keeps its place

    // The block belongs to source_, so target_ refuses it. out still pointed at the database that
    // picked owns, and the failed call resets it to null.
    EXPECT_EQ(target_.wblock(out, bolt_), Acad::eWrongDatabase);
    EXPECT_EQ(out, nullptr);
}
