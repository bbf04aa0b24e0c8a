/*
 * Prepares the drawing a test works on, and gives tests helpers to fill it and to read back what
 * its objects file. The load and unload messages bracket the test, and both go out while the
 * drawing exists and is the working database.
 */
#include "entities_fixture.h"

#include "PvToolbox/DbTools.h"
#include "acdb/block_table.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acrx/dynamic_linker.h"

void LoadEntityModule() {
    if (!acrxDynamicLinker->isModuleLoaded(PV_ENTITIES_MODULE)) {
        ASSERT_TRUE(acrxDynamicLinker->loadModule(PV_ENTITIES_MODULE, true));
    }
}

void EntitiesFixture::SetUp() {
    LoadEntityModule();
    db_ = std::make_unique<AcDbDatabase>();
    // Set before the load message, so that a module handling the message finds this drawing as the
    // working database.
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    acrxDynamicLinker->sendMessageToLoadedModules(AcRx::kLoadDwgMsg);
}

void EntitiesFixture::TearDown() {
    // A test may have switched the working database, so it is set again before the unload message.
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    acrxDynamicLinker->sendMessageToLoadedModules(AcRx::kUnloadDwgMsg);
    // Cleared before the reset, or the host services would keep a pointer to a destroyed database.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
}

AcDbObjectId EntitiesFixture::append(AcDbEntity* entity) {
    AcDbObjectId id;
    EXPECT_EQ(addToModelSpace(id, entity), Acad::eOk);
    return id;
}

std::vector<std::string> EntitiesFixture::recorded(AcDbObjectId id, AcDb::FilerType type) const {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
    AcDbMemoryFiler filer(type, id.database());
    object->dwgOutFields(&filer);
    object->close();
    return filer.recordedSequence();
}

void EntitiesFixture::addLayer(const char* name) {
    AcDbLayerTable* layers = nullptr;
    ASSERT_EQ(db_->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(name);
    EXPECT_EQ(layers->add(layer), Acad::eOk);
    layer->close();
    layers->close();
}
