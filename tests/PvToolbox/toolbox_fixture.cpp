/*
 * Gives each test its own working database and puts entities into it on layers made on demand.
 */
#include "toolbox_fixture.h"

#include "PvToolbox/DbTools.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"

void ToolboxFixture::SetUp() {
    db_ = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
}

void ToolboxFixture::TearDown() {
    // The host lets go of the database before it is destroyed, so it never points at a deleted
    // one.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
}

void ToolboxFixture::addLayer(const char* name, int colorIndex) {
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db_->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    // An existing layer keeps its colour; colorIndex counts only for a new one.
    if (!table->has(name)) {
        auto* record = new AcDbLayerTableRecord();
        record->setName(name);
        AcCmColor color;
        color.setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
        record->setColor(color);
        AcDbObjectId id;
        EXPECT_EQ(table->add(id, record), Acad::eOk);
        record->close();
    }
    table->close();
}

AcDbObjectId ToolboxFixture::add(AcDbEntity* entity, const char* layer) {
    // The layer is made first, so the name set below refers to an existing record.
    addLayer(layer, 7);
    entity->setLayer(layer);
    AcDbObjectId id;
    EXPECT_EQ(addToModelSpace(id, entity), Acad::eOk);
    return id;
}
