/*
 * Makes a database the host's working one for a scope and restores the previous one on exit.
 */
#include "acdb/auto_set_db.h"

#include "acdb/host_services.h"

CAutoSetDb::CAutoSetDb(AcDbDatabase* database) : previous_(acdbHostApplicationServices()->workingDatabase()) {
    acdbHostApplicationServices()->setWorkingDatabase(database);
}

CAutoSetDb::~CAutoSetDb() { acdbHostApplicationServices()->setWorkingDatabase(previous_); }
