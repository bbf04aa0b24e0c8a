/*
 * Adds, finds and erases objects of the working database and reads strings from their extension
 * records. To read one, GetObjectXrecordID leads from an object through its extension dictionary
 * to a record id, which GetValueFromXrecord then opens. Objects opened here are closed before the
 * function returns, and failures come back as a status, a null id or false.
 */
#include "PvToolbox/DbTools.h"
#include "PvToolbox/PVToolKit.h"
#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/dictionary.h"
#include "acdb/entity.h"
#include "acdb/host_services.h"
#include "acdb/material.h"
#include "acdb/open_object.h"
#include "acdb/xrecord.h"
#include "acrx/resbuf.h"

namespace {

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

}  // namespace

// On success the entity is closed and belongs to the database, so the caller goes on with the id.
// On failure it is neither closed nor deleted and stays the caller's. A null entity gives the same
// status as a missing database.
Acad::ErrorStatus addToModelSpace(AcDbObjectId& id, AcDbEntity* entity) {
    AcDbDatabase* db = working();
    if (db == nullptr || entity == nullptr) return Acad::eNoDatabase;
    AcDbBlockTableRecord* space = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    es = space->appendAcDbEntity(id, entity);
    space->close();
    if (es == Acad::eOk) entity->close();
    return es;
}

Acad::ErrorStatus addToModelSpace(AcDbEntity* entity) {
    AcDbObjectId id;
    return addToModelSpace(id, entity);
}

AcDbObjectId Relation::GetObjectFromHandle(const AcDbHandle& handle) {
    AcDbObjectId id;
    AcDbDatabase* db = working();
    // The false asks only for an object that exists, so an unknown handle creates no new id.
    if (db == nullptr || handle.isNull() || db->getAcDbObjectId(id, false, handle) != Acad::eOk) {
        return AcDbObjectId::kNull;
    }
    return id;
}

AcDbObjectId Relation::GetObjectXrecordID(const AcDbObjectId& objectId, const CString& recordName) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, objectId, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
    const AcDbObjectId dictionaryId = object->extensionDictionary();
    // Only the dictionary's id is needed from here on, so the object is closed before the
    // dictionary is opened.
    object->close();
    AcDbDictionary* dictionary = nullptr;
    if (dictionaryId.isNull() || acdbOpenObject(dictionary, dictionaryId, AcDb::kForRead) != Acad::eOk) {
        return AcDbObjectId::kNull;
    }
    AcDbObjectId recordId;
    const bool found = dictionary->getAt(recordName, recordId) == Acad::eOk;
    dictionary->close();
    return found ? recordId : AcDbObjectId::kNull;
}

// Takes the first entry with the group code, provided the code is one that holds strings; a
// numeric code finds nothing. value is left unchanged when the result is false, and a null string
// is read as empty.
bool Relation::GetValueFromXrecord(const AcDbObjectId& recordId, int groupCode, CString& value) {
    AcDbXrecord* record = nullptr;
    if (acdbOpenObject(record, recordId, AcDb::kForRead) != Acad::eOk) return false;
    resbuf* chain = nullptr;
    record->rbChain(&chain);
    record->close();
    bool found = false;
    for (resbuf* rb = chain; rb != nullptr && !found; rb = rb->rbnext) {
        if (rb->restype == groupCode && acutResbufValueKind(rb->restype) == ResbufValueKind::kString) {
            value = rb->resval.rstring != nullptr ? rb->resval.rstring : "";
            found = true;
        }
    }
    // The chain is the caller's own copy, which is why it can be read after the record is closed
    // and must be released here, once the text has been taken.
    acutRelRb(chain);
    return found;
}

bool PVToolKit::EraseObject(const AcDbObjectId& id) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk) return false;
    const Acad::ErrorStatus es = object->erase();
    object->close();
    return es == Acad::eOk;
}

bool PVToolKit::EraseObjects(const AcDbObjectIdArray& ids) {
    bool all = true;
    // The erase stands before the && so that it still runs after an earlier failure; with the
    // operands swapped, the first failure would spare all later objects.
    for (int i = 0; i < ids.length(); ++i) all = EraseObject(ids[i]) && all;
    return all;
}

AcDbObjectId PVToolKit::CreateMaterial(const CString& name, const AcCmEntityColor& color, double factor) {
    AcDbDatabase* db = working();
    if (db == nullptr) return AcDbObjectId::kNull;
    return acdbGetOrCreateMaterial(db, name, color, factor);
}
