/*
 * Sets up a project and an empty drawing for each test and offers small helpers to read and add
 * layers and entities. SetUp makes the drawing the working database, and the helpers work on it.
 * Each helper closes the table or record it opened, because an object left open would block later
 * opens for writing.
 */
#include "tools_fixture.h"

#include "PvToolbox/DbTools.h"
#include "ShareFacts/ComData.h"
#include "acdb/block_table.h"
#include "acdb/entity.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acrx/acut.h"

void ToolsTest::SetUp() {
    ProjectTest::SetUp();
    CComData::SetComParSysDir(SystemFolder().c_str());
    NewProject();
    db_ = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    AcCommandLineTranscript::instance().clear();
}

void ToolsTest::TearDown() {
    // The host must let go of the drawing before it is destroyed, or it would keep a dangling
    // pointer.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
}

int ToolsTest::layerColor(const char* name) const {
    AcDbLayerTable* table = nullptr;
    if (db_->getLayerTable(table, AcDb::kForRead) != Acad::eOk) return -1;
    AcDbLayerTableRecord* record = nullptr;
    // Stays -1 when the layer is missing, which hasLayer relies on.
    int color = -1;
    if (table->getAt(name, record, AcDb::kForRead) == Acad::eOk) {
        color = record->color().colorIndex();
        record->close();
    }
    table->close();
    return color;
}

void ToolsTest::addLayer(const char* name, int color) {
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db_->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbLayerTableRecord();
    record->setName(name);
    AcCmColor layerColor;
    layerColor.setColorIndex(static_cast<Adesk::UInt16>(color));
    record->setColor(layerColor);
    EXPECT_EQ(table->add(record), Acad::eOk);
    // The table owns the record once it is added, so it is closed here and not deleted.
    record->close();
    table->close();
}

AcDbObjectId ToolsTest::append(AcDbEntity* entity) {
    AcDbObjectId id;
    EXPECT_EQ(addToModelSpace(id, entity), Acad::eOk);
    return id;
}
