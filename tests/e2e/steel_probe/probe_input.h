#pragma once
// Script input and drawing walks shared by the probe commands.

#include <vector>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/object_id.h"
#include "acdb/open_object.h"
#include "aced/editor_input.h"
#include "aced/selection.h"
#include "acrx/result_codes.h"

namespace steelprobe {

// The entity picked at the prompt; null when none was.
inline AcDbObjectId pick(const char* prompt) {
    ads_name picked;
    ads_point point;
    AcDbObjectId id;
    if (acedEntSel(prompt, picked, point) == RTNORM) acdbGetObjectId(id, picked);
    return id;
}

// The entities of the working drawing's model space, in drawing order.
inline std::vector<AcDbObjectId> modelSpaceIds() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) != Acad::eOk) return {};
    std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    return ids;
}

}  // namespace steelprobe
