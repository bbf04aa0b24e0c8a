/*
 * Opens the model space for reading and passes each entity it can open to a callback.
 */
#include "model_space_walk.h"

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"

namespace pvhub {

bool ForEachModelSpaceEntity(AcDb::OpenMode mode, const std::function<void(AcDbEntity&)>& visit) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTableRecord* space = nullptr;
    if (db == nullptr || acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return false;
    AcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    for (; it != nullptr && !it->done(); it->step()) {
        AcDbEntity* entity = nullptr;
        if (it->getEntity(entity, mode) != Acad::eOk) continue;
        // The reference is valid only during the call, as the entity is closed right after; the
        // visitor must neither keep nor close it.
        visit(*entity);
        entity->close();
    }
    // The caller owns the iterator newIterator creates; deleting null is harmless.
    delete it;
    space->close();
    return true;
}

}  // namespace pvhub
