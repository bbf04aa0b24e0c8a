#pragma once
// Transient reactors on a whole database. objectModified arrives after the modified
// object is closed, so a reactor may open it and other objects.

#include "acrx/rx_object.h"

class AcDbDatabase;
class AcDbObject;

class AcDbDatabaseReactor : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbDatabaseReactor);

    // After an appended object is closed for the first time.
    virtual void objectAppended(const AcDbDatabase* db, const AcDbObject* dbObj);
    // When an object is opened for write, before it changes.
    virtual void objectOpenedForModify(const AcDbDatabase* db, const AcDbObject* dbObj);
    // After a modified object is closed.
    virtual void objectModified(const AcDbDatabase* db, const AcDbObject* dbObj);
    // When an object is erased or unerased.
    virtual void objectErased(const AcDbDatabase* db, const AcDbObject* dbObj, Adesk::Boolean erased = true);
    // The database is being deleted.
    virtual void goodbye(const AcDbDatabase* db);
};
