#pragma once
// The database reactor of the entity module: re-places the nodes of a bar whose
// geometry, section or insertion changed, and lets erased steel entities drop their
// relations. One reactor per drawing.

#include "acdb/database.h"
#include "acdb/database_reactor.h"

class EntityDatabaseReactor : public AcDbDatabaseReactor {
public:
    void objectAppended(const AcDbDatabase* db, const AcDbObject* dbObj) override;
    void objectModified(const AcDbDatabase* db, const AcDbObject* dbObj) override;
    void objectErased(const AcDbDatabase* db, const AcDbObject* dbObj, Adesk::Boolean erased) override;
    void goodbye(const AcDbDatabase* db) override;
};

namespace pventities {

// Attaches a reactor to the database unless it has one of ours already.
void AttachReactor(AcDbDatabase* db);
// Detaches and deletes the database's reactor; other drawings keep theirs.
void DetachReactor(AcDbDatabase* db);
// Detaches and deletes every reactor (the module unloads).
void DetachAllReactors();
// The reactor attached to the database; null when it has none.

}  // namespace pventities
