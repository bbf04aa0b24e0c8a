/*
 * Checks the helpers that read and change the drawing database: lookup by handle, extension
 * records, erasing, materials, layers and adding to model space. The fixture supplies the database
 * and the means to fill it; a test then calls a helper and reads the outcome back through ids or
 * reopened objects. Objects are closed again before a helper has to open them. Tests that set the
 * working database to null do so once they no longer need it.
 */
#include "PvToolbox/DbTools.h"
#include "PvToolbox/LayerView.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/dictionary.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"
#include "acdb/material.h"
#include "acdb/open_object.h"
#include "acdb/xrecord.h"
#include "acdbgeom/line.h"
#include "acrx/resbuf.h"
#include "toolbox_fixture.h"

namespace {

using DatabaseToolTest = ToolboxFixture;

TEST_F(DatabaseToolTest, FindsObjectsByHandleAndTheirRecordText) {
    const AcDbObjectId axis = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    EXPECT_EQ(Relation::GetObjectFromHandle(axis.handle()), axis);
    EXPECT_TRUE(Relation::GetObjectFromHandle(AcDbHandle(0xFFFFF)).isNull());
    // The line has no extension dictionary yet, and the lookup must answer that with a null id.
    EXPECT_TRUE(Relation::GetObjectXrecordID(axis, "OBJ_ATTRIBUTE").isNull());

    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, axis, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(object->createExtensionDictionary(), Acad::eOk);
    const AcDbObjectId dictionaryId = object->extensionDictionary();
    object->close();
    AcDbDictionary* dictionary = nullptr;
    ASSERT_EQ(acdbOpenObject(dictionary, dictionaryId, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbXrecord();
    AcDbObjectId recordId;
    // From here the dictionary's database owns the record, so it is closed below and not deleted.
    ASSERT_EQ(dictionary->setAt("OBJ_ATTRIBUTE", record, recordId), Acad::eOk);
    // The 1 is the group code of the text, and the final 0 ends the list. The chain is freed right
    // after use, yet the text is still read back below.
    resbuf* chain = acutBuildList(1, "1\\A", 0);
    record->setFromRbChain(*chain);
    acutRelRb(chain);
    record->close();
    dictionary->close();

    EXPECT_EQ(Relation::GetObjectXrecordID(axis, "OBJ_ATTRIBUTE"), recordId);
    CString name;
    EXPECT_TRUE(Relation::GetValueFromXrecord(recordId, 1, name));
    EXPECT_EQ(name, "1\\A");
    // The value is looked up by group code, and the record has nothing under 2.
    EXPECT_FALSE(Relation::GetValueFromXrecord(recordId, 2, name));

    EXPECT_TRUE(PVToolKit::EraseObject(axis));
    EXPECT_TRUE(axis.isErased());
}

TEST_F(DatabaseToolTest, EraseObjectsErasesWhatItCanAndSaysWhenOneFailed) {
    AcDbObjectIdArray ids;
    for (double y : {0.0, 1.0, 2.0}) ids.append(add(new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(10, y, 0))));
    ASSERT_TRUE(PVToolKit::EraseObject(ids[1]));
    // One failure must not stop the loop: the third line comes after the failed one and still has
    // to be erased. An empty list counts as success.
    EXPECT_FALSE(PVToolKit::EraseObjects(ids));  // the second was gone already
    EXPECT_TRUE(ids[0].isErased());
    EXPECT_TRUE(ids[2].isErased());
    EXPECT_TRUE(PVToolKit::EraseObjects(AcDbObjectIdArray()));
}

TEST_F(DatabaseToolTest, MaterialsAreFoundOrMade) {
    const AcCmEntityColor red(127, 0, 0);
    const AcDbObjectId made = PVToolKit::CreateMaterial("Mat12700", red, 0.5);
    ASSERT_FALSE(made.isNull());
    // The name alone decides: an existing material is returned with its colour and factor
    // unchanged, so red is still 127 below.
    EXPECT_EQ(PVToolKit::CreateMaterial("Mat12700", AcCmEntityColor(1, 2, 3), 0.9), made);
    AcDbMaterial* material = nullptr;
    ASSERT_EQ(acdbOpenObject(material, made, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(material->diffuseColor().red(), 127);
    EXPECT_DOUBLE_EQ(material->diffuseFactor(), 0.5);
    material->close();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_TRUE(PVToolKit::CreateMaterial("Mat1", red, 0.5).isNull());
}

TEST_F(DatabaseToolTest, LayerColoursAndSwitches) {
    addLayer("PV_柱", 3);
    EXPECT_EQ(CLayerFun::GetLayerColorIndex("PV_柱"), 3);
    // A missing layer reports colour 7, the same number a real layer may have, so the colour can't
    // tell whether a layer exists.
    EXPECT_EQ(CLayerFun::GetLayerColorIndex("PV_无"), 7);
    EXPECT_FALSE(CLayerFun::turnOnOffOneLayer("PV_无", false));
    ASSERT_TRUE(CLayerFun::turnOnOffOneLayer("PV_柱", false));

    auto isOff = [&](const char* name) {
        AcDbLayerTable* table = nullptr;
        db_->getLayerTable(table, AcDb::kForRead);
        AcDbLayerTableRecord* record = nullptr;
        table->getAt(name, record, AcDb::kForRead);
        table->close();
        const bool off = record->isOff();
        record->close();
        return off;
    };
    {
        // The object must have a name: an unnamed temporary would be destroyed at once and switch
        // the layers back before the check.
        const COpenAllLayer allOn;
        EXPECT_FALSE(isOff("PV_柱"));
    }
    EXPECT_TRUE(isOff("PV_柱"));
    EXPECT_FALSE(isOff("0"));
    // With every layer on it changes nothing: the drawing's change serial stays, so what
    // is derived from the whole drawing (the grid axes) is not derived again.
    ASSERT_TRUE(CLayerFun::turnOnOffOneLayer("PV_柱", true));
    const Adesk::UInt64 serial = db_->changeSerial();
    { const COpenAllLayer allOn; }
    EXPECT_EQ(db_->changeSerial(), serial);
    EXPECT_FALSE(isOff("PV_柱"));

    CStringArray names;
    ASSERT_TRUE(CPVLayer::GetLayer(names));
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_EQ(names[0], "0");
    EXPECT_EQ(names[1], "PV_柱");
}

TEST_F(DatabaseToolTest, AddToModelSpaceNeedsAWorkingDatabase) {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // A stack object works here because the call fails; once added, the database would own the
    // line and delete it itself.
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    EXPECT_EQ(addToModelSpace(&line), Acad::eNoDatabase);
}

}  // namespace
