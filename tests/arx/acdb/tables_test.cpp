/*
 * Checks the named containers of a drawing: layer, block and viewport tables, extension
 * dictionaries and materials. The tests add records, look them up, walk them with iterators and
 * erase some, and one saves the drawing and reads it into a second database. Ownership runs
 * through all of them: a container that accepts a record takes it over and the caller only closes
 * it, while a refused record is still the caller's to delete. Iterators, result buffer chains and
 * the string from layer() are released by the caller.
 */
#include <cmath>
#include <limits>
#include <memory>

#include "acdb/dictionary.h"
#include "acdb/layer_table.h"
#include "acdb/material.h"
#include "acdb/open_object.h"
#include "acdb/viewport_table.h"
#include "acdb/xrecord.h"
#include "acdb_fixture.h"
#include "acrx/acut.h"
#include "temp_dir.h"

namespace {

using TablesTest = AcDbFixture;

// Returns the first status that is not eOk, from the name check or from the table. The table is
// closed on either path, so calls can follow one another without finding it still open for write.
Acad::ErrorStatus addLayer(AcDbDatabase* db, const char* name) {
    AcDbLayerTable* table = nullptr;
    // EXPECT is used because ASSERT returns without a value, which a function returning a status
    // cannot do.
    EXPECT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLayerTableRecord();
    Acad::ErrorStatus es = record->setName(name);
    if (es == Acad::eOk) es = table->add(record);
    // Once added, the record belongs to the table and is only closed. If the name or the table
    // refused it, nothing else holds it and it is deleted.
    if (es == Acad::eOk)
        record->close();
    else
        delete record;
    table->close();
    return es;
}

TEST_F(TablesTest, LayerNamesAreCheckedAndIteratedInCreationOrder) {
    struct Case {
        const char* name;
        Acad::ErrorStatus expected;
    };
    // The order matters: "axis" is a duplicate only because "Axis" was added before it, names
    // being compared without regard to case. The rest are refused for the name itself: a forbidden
    // character, no characters, or a leading space.
    const Case cases[] = {
        {"PV_钢柱", Acad::eOk},
        {"Axis", Acad::eOk},
        {"PV_主梁", Acad::eOk},
        {"axis", Acad::eDuplicateRecordName},
        {"a<b", Acad::eInvalidSymbolTableName},
        {"", Acad::eInvalidSymbolTableName},
        {" lead", Acad::eInvalidSymbolTableName},
    };
    for (const Case& c : cases) EXPECT_EQ(addLayer(db_.get(), c.name), c.expected) << c.name;

    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db_->getLayerTable(table), Acad::eOk);
    AcDbLayerTableIterator* it = nullptr;
    table->newIterator(it);
    std::string names;
    for (; !it->done(); it->step()) {
        AcDbLayerTableRecord* record = nullptr;
        ASSERT_EQ(it->getRecord(record), Acad::eOk);
        names += record->name() + ";";
        record->close();
    }
    delete it;
    // Layer "0" comes first because the database already has it. The order is that of creation
    // rather than of the alphabet, and no refused name shows up.
    EXPECT_EQ(names, "0;PV_钢柱;Axis;PV_主梁;");
    EXPECT_TRUE(table->has("AXIS"));
    table->close();
}

TEST_F(TablesTest, ErasedLayersAreSkippedAndEntitiesRequireAnExistingLayer) {
    ASSERT_EQ(addLayer(db_.get(), "Temp_Axis01"), Acad::eOk);
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db_->getLayerTable(table), Acad::eOk);
    AcDbLayerTableRecord* record = nullptr;
    ASSERT_EQ(table->getAt("Temp_Axis01", record, AcDb::kForWrite), Acad::eOk);
    record->erase();
    record->close();
    // Erasing the record is enough to hide its name, even from the table pointer that was open all
    // along.
    EXPECT_FALSE(table->has("Temp_Axis01"));
    table->close();

    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, addBeam(1), AcDb::kForWrite), Acad::eOk);
    // The refused call leaves the entity on the layer it had, as the "0" read next shows.
    EXPECT_EQ(entity->setLayer("Temp_Axis01"), Acad::eKeyNotFound);
    ACHAR* layer = entity->layer();
    EXPECT_STREQ(layer, "0");
    // layer() hands out a string the caller must free.
    acutDelString(layer);
    entity->close();
    EXPECT_EQ(addLayer(db_.get(), "Temp_Axis01"), Acad::eOk);  // the name is free again
}

TEST_F(TablesTest, ModelSpaceIteratesInAppendOrderSkippingErased) {
    const AcDbObjectId a = addBeam(1), b = addBeam(2), c = addNode();
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, b, AcDb::kForWrite), Acad::eOk);
    entity->erase();
    entity->close();
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(db_->getBlockTable(blocks), Acad::eOk);
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(blocks->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead), Acad::eOk);
    // The table is needed only to find model space; the record has its own open and stays usable
    // after this close.
    blocks->close();
    AcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    AcDbObjectIdArray ids;
    for (; !it->done(); it->step()) {
        AcDbObjectId id;
        it->getEntityId(id);
        ids.append(id);
    }
    delete it;
    space->close();
    // Beam b is still in model space but erased, so the walk goes from a straight to c.
    EXPECT_EQ(ids, (AcDbObjectIdArray{a, c}));
}

TEST_F(TablesTest, ExtensionDictionaryHoldsAnXrecord) {
    const AcDbObjectId beam = addBeam(1);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(entity, beam, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(entity->createExtensionDictionary(), Acad::eOk);
    // The second call makes no new dictionary; it reports that one is already there.
    EXPECT_EQ(entity->createExtensionDictionary(), Acad::eAlreadyInDb);
    const AcDbObjectId dictionaryId = entity->extensionDictionary();
    entity->close();

    AcDbDictionary* dictionary = nullptr;
    ASSERT_EQ(acdbOpenObject(dictionary, dictionaryId, AcDb::kForWrite), Acad::eOk);
    auto* xrecord = new AcDbXrecord();
    // The list is made of type and value pairs and ended by the 0, so this builds a single buffer
    // of type 1.
    resbuf* chain = acutBuildList(1, "A轴", 0);
    ASSERT_EQ(xrecord->setFromRbChain(*chain), Acad::eOk);
    // Released before the xrecord is even filed, yet the text is read back below: the xrecord does
    // not depend on this chain.
    acutRelRb(chain);
    AcDbObjectId xrecordId;
    ASSERT_EQ(dictionary->setAt("OBJ_ATTRIBUTE", xrecord, xrecordId), Acad::eOk);
    xrecord->close();
    // A refused entry stays the caller's.
    auto* duplicate = new AcDbXrecord();
    // Keys are compared without regard to case, so this one clashes with "OBJ_ATTRIBUTE".
    EXPECT_EQ(dictionary->setAt("obj_attribute", duplicate, xrecordId), Acad::eDuplicateKey);
    delete duplicate;
    dictionary->close();

    // The write open ended above, so the entry is looked up through a fresh read open.
    ASSERT_EQ(acdbOpenObject(dictionary, dictionaryId, AcDb::kForRead), Acad::eOk);
    AcDbXrecord* found = nullptr;
    AcDbObject* object = nullptr;
    ASSERT_EQ(dictionary->getAt("OBJ_ATTRIBUTE", object, AcDb::kForRead), Acad::eOk);
    found = AcDbXrecord::cast(object);
    ASSERT_NE(found, nullptr);
    resbuf* read = nullptr;
    ASSERT_EQ(found->rbChain(&read), Acad::eOk);
    EXPECT_EQ(read->restype, 1);
    EXPECT_STREQ(read->resval.rstring, "A轴");
    // rbChain() builds a chain for the caller, which has to be released like one made by
    // acutBuildList().
    acutRelRb(read);
    found->close();
    dictionary->close();
}

TEST_F(TablesTest, MaterialsAreFoundOrCreatedByName) {
    const AcCmEntityColor red(127, 0, 0);
    const AcDbObjectId first = acdbGetOrCreateMaterial(db_.get(), "Mat12700", red, 0.5);
    ASSERT_FALSE(first.isNull());
    // The name alone decides. The different colour and factor are ignored for a material that
    // exists, and the checks below find the first values unchanged.
    EXPECT_EQ(acdbGetOrCreateMaterial(db_.get(), "Mat12700", AcCmEntityColor(1, 2, 3), 0.9), first);
    AcDbMaterial* material = nullptr;
    ASSERT_EQ(acdbOpenObject(material, first, AcDb::kForRead), Acad::eOk);
    EXPECT_STREQ(material->name(), "Mat12700");
    EXPECT_EQ(material->diffuseColor(), red);
    EXPECT_EQ(material->diffuseFactor(), 0.5);
    material->close();
}

// Nothing is added here: the "*Active" record has to be in the fixture's database from the start,
// looking along z.
TEST_F(TablesTest, ActiveViewportRecordExists) {
    AcDbViewportTable* table = nullptr;
    ASSERT_EQ(db_->getViewportTable(table), Acad::eOk);
    AcDbViewportTableRecord* active = nullptr;
    ASSERT_EQ(table->getAt("*Active", active, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(active->viewDirection().z, 1.0);
    active->close();
    table->close();
}

// A configuration is the records of one name, one per tile; only the viewport table
// lets names repeat. The tiles' corners are filed with the drawing.
TEST_F(TablesTest, ViewportTilesShareANameAndKeepTheirCornersInTheFile) {
    AcDbViewportTable* table = nullptr;
    ASSERT_EQ(db_->getViewportTable(table, AcDb::kForWrite), Acad::eOk);
    // Gives two tiles stacked in y: a split of 0.0 covers 0 to 0.75, and a split of 0.75 covers
    // 0.75 to 1. Both are added under the name "gzs".
    for (double split : {0.0, 0.75}) {
        auto* record = new AcDbViewportTableRecord();
        record->setName("gzs");
        record->setLowerLeftCorner(AcGePoint2d(0, split));
        record->setUpperRightCorner(AcGePoint2d(1, split == 0.0 ? 0.75 : 1.0));
        ASSERT_EQ(table->add(record), Acad::eOk);
        record->close();
    }
    table->close();
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db_->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord();
    layer->setName("0");
    // The counterpart to the tiles: the layer table refuses a repeated name that the viewport
    // table accepts.
    EXPECT_EQ(layers->add(layer), Acad::eDuplicateRecordName);
    delete layer;
    layers->close();

    pv::test::TempDir dir;
    const std::string path = dir.File("tiles.dwg");
    ASSERT_EQ(db_->saveAs(path.c_str()), Acad::eOk);
    // Passing false builds no default drawing, which leaves the database empty for readDwgFile()
    // to fill.
    AcDbDatabase again(false);
    ASSERT_EQ(again.readDwgFile(path.c_str()), Acad::eOk);
    ASSERT_EQ(again.getViewportTable(table, AcDb::kForRead), Acad::eOk);
    std::vector<std::pair<double, double>> tiles;
    AcDbViewportTableIterator* it = nullptr;
    table->newIterator(it);
    for (; !it->done(); it->step()) {
        AcDbViewportTableRecord* record = nullptr;
        ASSERT_EQ(it->getRecord(record, AcDb::kForRead), Acad::eOk);
        // Records of other names, such as "*Active", share the table and are passed over.
        if (record->name() == "gzs") tiles.emplace_back(record->lowerLeftCorner().y, record->upperRightCorner().y);
        record->close();
    }
    delete it;
    table->close();
    // Compared exactly: 0, 0.75 and 1 have exact binary forms, so filing them loses nothing. The
    // order of adding survives as well.
    EXPECT_EQ(tiles, (std::vector<std::pair<double, double>>{{0.0, 0.75}, {0.75, 1.0}}));
}

// The view's setters return nothing, so they refuse a value the file could not read back
// by keeping the one they have.
TEST_F(TablesTest, ViewportRecordKeepsItsViewAgainstNonFiniteValues) {
    // A local that is never put in a database, so it is writable without being opened and needs no
    // close.
    AcDbViewportTableRecord record;
    record.setHeight(10);
    record.setCenterPoint(AcGePoint2d(1, 2));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    record.setHeight(inf);
    record.setWidth(nan);
    record.setCenterPoint(AcGePoint2d(nan, 0));
    record.setTarget(AcGePoint3d(0, inf, 0));
    record.setViewDirection(AcGeVector3d(0, 0, nan));
    record.setViewTwist(-inf);
    EXPECT_EQ(record.height(), 10);
    EXPECT_TRUE(std::isfinite(record.width()));
    // One bad coordinate refuses the whole point: (nan, 0) does not bring y to 0 but leaves (1, 2)
    // as it was.
    EXPECT_EQ(record.centerPoint(), AcGePoint2d(1, 2));
    EXPECT_TRUE(std::isfinite(record.target().y));
    EXPECT_EQ(record.viewDirection().z, 1.0);
    // Width, target and twist were given no value beforehand, so the test asks only that what they
    // hold is finite.
    EXPECT_TRUE(std::isfinite(record.viewTwist()));
}

}  // namespace
