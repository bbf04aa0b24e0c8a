#pragma once
// The object ids of an object's persistent reactors, in the host's order: how nodes
// and members name each other.

#include "acdb/db_object.h"

namespace pventities {

inline AcDbObjectIdArray ReactorIds(const AcDbObject* object) {
    AcDbObjectIdArray ids;
    if (const AcDbVoidPtrArray* reactors = object->reactors()) {
        for (int i = 0; i < reactors->length(); ++i) {
            const AcDbObjectId id = acdbPersistentReactorObjectId((*reactors)[i]);
            if (!id.isNull()) ids.append(id);
        }
    }
    return ids;
}

}  // namespace pventities
