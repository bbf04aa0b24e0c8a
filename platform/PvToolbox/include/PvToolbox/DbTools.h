#pragma once
// Appending to model space and finding objects by handle and by their extension
// record.

#include "acdb/handle.h"
#include "acdb/object_id.h"
#include "acrx/error_status.h"
#include "mfc/cstring.h"

class AcDbEntity;

// Appends the entity to the model space of the working database and closes it. On
// failure the entity stays the caller's (not closed).
Acad::ErrorStatus addToModelSpace(AcDbEntity* entity);
Acad::ErrorStatus addToModelSpace(AcDbObjectId& id, AcDbEntity* entity);

class Relation {
public:
    // The id of the handle in the working database; the null id when it has none.
    static AcDbObjectId GetObjectFromHandle(const AcDbHandle& handle);
    // The id of the object's extension record of that name ("OBJ_ATTRIBUTE");
    // the null id when there is none.
    static AcDbObjectId GetObjectXrecordID(const AcDbObjectId& objectId, const CString& recordName);
    // The first text of the group code in the record; false when there is none.
    static bool GetValueFromXrecord(const AcDbObjectId& recordId, int groupCode, CString& value);
};
