/*
 * Writes block attributes and attribute definitions to a drawing file, reads them into a second
 * database and checks their texts, flags, placement and strokes. One helper builds the reference
 * that two of the tests share: one sends it through a file, the other moves it in memory with no
 * database at all. In the file tests the entity and its space are closed before saving, and the
 * writing database is gone before the reading one is built.
 */
#include <gtest/gtest.h>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/open_object.h"
#include "acdbgeom/attribute.h"
#include "acdbgeom/block_reference.h"
#include "acdbgeom/line.h"
#include "acgs/stroke_collector.h"
#include "temp_dir.h"

namespace {

// The three attributes differ in what drawing should make of them: one visible with a text, one
// invisible, one with an empty text. Their order is what attributeAt(0) and attributeAt(1) rely
// on. The caller owns the returned reference until it is appended to a database.
AcDbBlockReference* ReferenceWithAttributes() {
    auto* reference = new AcDbBlockReference(AcGePoint3d(1, 2, 0), AcDbObjectId());
    auto* shown = new AcDbAttribute(AcGePoint3d(1, 3, 0), "P-101", "TAG", AcDbObjectId::kNull, 2.5);
    shown->setRotation(0.5);
    auto* hidden = new AcDbAttribute(AcGePoint3d(1, 4, 0), "secret", "NOTE");
    hidden->setInvisible(true);
    reference->appendAttribute(shown);
    reference->appendAttribute(hidden);
    reference->appendAttribute(new AcDbAttribute(AcGePoint3d(1, 5, 0), "", "EMPTY"));
    return reference;
}

}  // namespace

TEST(Attributes, TravelWithTheReferenceThroughADrawingFile) {
    pv::test::TempDir dir;
    const std::string path = dir.File("tagged.dwg");
    {
        AcDbDatabase db(true, true);
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        AcDbBlockReference* reference = ReferenceWithAttributes();
        ASSERT_EQ(space->appendAcDbEntity(reference), Acad::eOk);
        reference->close();
        space->close();
        ASSERT_EQ(db.saveAs(path.c_str()), Acad::eOk);
    }
    // False asks for a database without the default contents, since readDwgFile is to supply them.
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.readDwgFile(path.c_str()), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, read.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(space->entityIds().size(), 1u);
    AcDbBlockReference* reference = nullptr;
    ASSERT_EQ(acdbOpenObject(reference, space->entityIds()[0], AcDb::kForRead), Acad::eOk);
    space->close();
    ASSERT_EQ(reference->attributeCount(), 3);
    const AcDbAttribute* shown = reference->attributeAt(0);
    EXPECT_STREQ(shown->tagConst(), "TAG");
    EXPECT_STREQ(shown->textStringConst(), "P-101");
    EXPECT_EQ(shown->position(), AcGePoint3d(1, 3, 0));
    EXPECT_DOUBLE_EQ(shown->height(), 2.5);
    EXPECT_DOUBLE_EQ(shown->rotation(), 0.5);
    EXPECT_FALSE(shown->isInvisible());
    EXPECT_TRUE(reference->attributeAt(1)->isInvisible());
    // Three attributes take indices 0 to 2, so 3 is the first one past the end and gives null, not
    // a failure.
    EXPECT_EQ(reference->attributeAt(3), nullptr);

    // Only the visible attribute with a text is drawn.
    acgs::StrokeCollector collector;
    // The reference was built with a null block id, so the labels can come only from its
    // attributes.
    reference->worldDraw(&collector);
    ASSERT_EQ(collector.labels().size(), 1u);
    EXPECT_EQ(collector.labels()[0].text, "P-101");
    reference->close();
}

TEST(Attributes, MoveWithTheReference) {
    std::unique_ptr<AcDbBlockReference> reference(ReferenceWithAttributes());
    // The attribute holds its own position, so the move has to reach it too: x goes from 1 to 11
    // while y stays 3.
    ASSERT_EQ(reference->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0))), Acad::eOk);
    EXPECT_EQ(reference->attributeAt(0)->position(), AcGePoint3d(11, 3, 0));
    EXPECT_EQ(reference->appendAttribute(nullptr), Acad::eInvalidInput);
}

TEST(Attributes, DefinitionsAreFiledAndDrawNothing) {
    pv::test::TempDir dir;
    const std::string path = dir.File("template.dwg");
    {
        AcDbDatabase db(true, true);
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        auto* definition = new AcDbAttributeDefinition(AcGePoint3d(0, 0, 0), "default", "TAG", "Tag?");
        definition->setInvisible(true);
        ASSERT_EQ(space->appendAcDbEntity(definition), Acad::eOk);
        definition->close();
        space->close();
        ASSERT_EQ(db.saveAs(path.c_str()), Acad::eOk);
    }
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.readDwgFile(path.c_str()), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, read.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    AcDbAttributeDefinition* definition = nullptr;
    // The definition is the only entity appended to this model space, hence index 0.
    ASSERT_EQ(acdbOpenObject(definition, space->entityIds()[0], AcDb::kForRead), Acad::eOk);
    space->close();
    EXPECT_STREQ(definition->tagConst(), "TAG");
    EXPECT_STREQ(definition->promptConst(), "Tag?");
    EXPECT_STREQ(definition->textStringConst(), "default");
    EXPECT_TRUE(definition->isInvisible());
    acgs::StrokeCollector collector;
    definition->worldDraw(&collector);
    EXPECT_TRUE(collector.labels().empty());
    definition->close();
}
