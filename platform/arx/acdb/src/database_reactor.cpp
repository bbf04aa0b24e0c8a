/*
 * Gives the database reactor class its runtime class entry and an empty body for each
 * notification, so a derived reactor overrides just those it needs.
 */
#include "acdb/database_reactor.h"

#include "acrx/rx_class.h"

ACRX_HOST_NO_CONS_DEFINE_MEMBERS(AcDbDatabaseReactor, AcRxObject, "")

void AcDbDatabaseReactor::objectAppended(const AcDbDatabase*, const AcDbObject*) {}
void AcDbDatabaseReactor::objectOpenedForModify(const AcDbDatabase*, const AcDbObject*) {}
void AcDbDatabaseReactor::objectModified(const AcDbDatabase*, const AcDbObject*) {}
void AcDbDatabaseReactor::objectErased(const AcDbDatabase*, const AcDbObject*, Adesk::Boolean) {}
void AcDbDatabaseReactor::goodbye(const AcDbDatabase*) {}
