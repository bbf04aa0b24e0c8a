// VIEW: the drawing's named views, kept in its view table and filed with it. Save keeps
// the current view under a name (replacing the one of that name), Restore makes a named
// view current, Delete removes one, and ? lists them.
#include <string>

#include "acdb/database.h"
#include "acdb/view_table_record.h"
#include "aced/command_runner.h"
#include "aced/editor_input.h"
#include "aced/view_settings.h"
#include "acrx/acut.h"
#include "command_list.h"
#include "command_support.h"

namespace aced::commands {

namespace {

void fail(const char* format, const std::string& name) {
    acutPrintf(format, name.c_str());
    AcEdCommandRunner::instance().reportFailure();
}

// The record of that name, open in the mode; null when the drawing has none.
AcDbViewTableRecord* openView(AcDbDatabase* db, const std::string& name, AcDb::OpenMode mode) {
    AcDbViewTable* table = nullptr;
    if (db->getViewTable(table, AcDb::kForRead) != Acad::eOk) return nullptr;
    AcDbViewTableRecord* record = nullptr;
    if (table->getAt(name.c_str(), record, mode) != Acad::eOk) record = nullptr;
    table->close();
    return record;
}

// Adds a record of the name, or replaces the values of the one there.
void saveView(AcDbDatabase* db, const std::string& name) {
    AcDbViewTableRecord* record = openView(db, name, AcDb::kForWrite);
    if (record == nullptr) {
        AcDbViewTable* table = nullptr;
        if (db->getViewTable(table, AcDb::kForWrite) != Acad::eOk) return fail("Cannot save view \"%s\".\n", name);
        record = new AcDbViewTableRecord;
        if (record->setName(name.c_str()) != Acad::eOk || table->add(record) != Acad::eOk) {
            delete record;
            record = nullptr;
        }
        table->close();
        if (record == nullptr) return fail("Invalid view name \"%s\".\n", name);
    }
    acedGetCurrentView(*record);
    record->close();
}

void restoreView(AcDbDatabase* db, const std::string& name) {
    AcDbViewTableRecord* record = openView(db, name, AcDb::kForRead);
    if (record == nullptr) return fail("Cannot find view \"%s\".\n", name);
    const Acad::ErrorStatus shown = acedSetCurrentView(record, nullptr);
    record->close();
    if (shown != Acad::eOk) fail("View \"%s\" cannot be shown.\n", name);
}

void deleteView(AcDbDatabase* db, const std::string& name) {
    AcDbViewTableRecord* record = openView(db, name, AcDb::kForWrite);
    if (record == nullptr) return fail("Cannot find view \"%s\".\n", name);
    record->erase();
    record->close();
}

void listViews(AcDbDatabase* db) {
    AcDbViewTable* table = nullptr;
    AcDbViewTableIterator* it = nullptr;
    if (db->getViewTable(table, AcDb::kForRead) == Acad::eOk) table->newIterator(it);
    if (it == nullptr || it->done()) {
        acutPrintf("No saved views.\n");
    } else {
        acutPrintf("Saved views:\n");
        for (; !it->done(); it->step()) {
            AcDbViewTableRecord* record = nullptr;
            if (it->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
            acutPrintf("  %s\n", record->name().c_str());
            record->close();
        }
    }
    delete it;
    if (table != nullptr) table->close();
}

}  // namespace

void viewCommand() {
    AcDbDatabase* db = workingDb();
    if (db == nullptr) return;
    acedInitGet(0, "? Delete Restore Save");
    ACHAR option[133] = "";
    if (acedGetKword("Enter an option [?/Delete/Restore/Save]: ", option) != RTNORM) return;
    const std::string chosen = option;
    std::string name;
    if (chosen == "?") {
        listViews(db);
    } else if (chosen == "Save") {
        if (askName("Enter view name to save: ", name)) saveView(db, name);
    } else if (chosen == "Restore") {
        if (askName("Enter view name to restore: ", name)) restoreView(db, name);
    } else if (askName("Enter view name to delete: ", name)) {
        deleteView(db, name);
    }
}

}  // namespace aced::commands
