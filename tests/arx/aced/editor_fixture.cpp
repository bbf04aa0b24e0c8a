/*
 * Gives each editor test a fresh drawing and clean input, and provides helpers to queue answers,
 * collect output and add lines. Queued lines wait until a test runs the command runner.
 */
#include "editor_fixture.h"

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "aced/command_runner.h"
#include "aced/drawings.h"
#include "aced/editor_input.h"
#include "aced/host_commands.h"
#include "aced/system_variables.h"
#include "acrx/acut.h"

void EditorTest::SetUp() {
    acedRegisterHostCommands();
    aced::resetSystemVariables();
    AcEdInputQueue::instance().clear();
    AcEdInputQueue::instance().clearFault();
    AcEdCommandRunner::instance().resetQuit();
    // An ASSERT that fails in SetUp skips the test body. The transcript is cleared after this
    // step, so nothing printed while the drawing was made reaches a test's expectations.
    ASSERT_EQ(aced::newDrawing(), Acad::eOk);
    AcCommandLineTranscript::instance().clear();
}

void EditorTest::TearDown() {
    aced::closeAllDrawings();
    AcEdInputQueue::instance().clear();
    AcEdInputQueue::instance().clearFault();
}

void EditorTest::answer(std::initializer_list<const char*> lines) {
    for (const char* line : lines) AcEdInputQueue::instance().push(line);
}

std::string EditorTest::takeTranscript() { return AcCommandLineTranscript::instance().take(); }

std::string EditorTest::takeFault() {
    // Copied before clearing, so each fault is reported once and does not leak into the next
    // check.
    const std::string fault = acedInputFault();
    AcEdInputQueue::instance().clearFault();
    return fault;
}

AcDbObjectId EditorTest::addLine(const AcGePoint3d& from, const AcGePoint3d& to, const char* layer) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbLayerTable* layers = nullptr;
    EXPECT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    // The layer is made on first use and reused afterwards, so several lines can share one.
    if (!layers->has(layer)) {
        auto* record = new AcDbLayerTableRecord;
        record->setName(layer);
        EXPECT_EQ(layers->add(record), Acad::eOk);
        record->close();
    }
    layers->close();
    auto* line = new AcDbLine(from, to);
    line->setLayer(layer);
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
    space->close();
    // The drawing owns the line after appending; closing it lets tests reopen it through the
    // returned id.
    line->close();
    return id;
}
