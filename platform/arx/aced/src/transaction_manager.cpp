/*
 * Counts graphics flushes and display updates, and passes a flush on to the working database.
 */
#include "aced/transaction_manager.h"

#include "acdb/database.h"
#include "acdb/host_services.h"

AcTransactionManager& AcTransactionManager::instance() {
    static AcTransactionManager manager;
    return manager;
}

Acad::ErrorStatus AcTransactionManager::flushGraphics() {
    // Counted before the database is checked, so a flush ending in eNoDatabase counts too.
    ++flushes_;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr) return Acad::eNoDatabase;
    db->flushGraphics();
    return Acad::eOk;
}

namespace {

int& displayUpdates() {
    static int count = 0;
    return count;
}

}  // namespace

void acedUpdateDisplay() { ++displayUpdates(); }

int acedUpdateDisplayCount() { return displayUpdates(); }
