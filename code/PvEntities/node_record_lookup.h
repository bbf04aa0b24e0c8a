#pragma once
// A node's part finds its node by the handle it keeps: the node's record holds the
// part's record and its cuts.

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/SteelNode.h"
#include "acdb/database.h"
#include "acdb/handle.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"

namespace pventities {

// The record of the node with that handle in the working drawing; null when there is
// none; the part's temporary record when the node cannot be opened (it is open for write
// while it is being built). The record stays the node's, which stays resident.
inline CNodeLocalize* NodeRecordOf(const AcDbHandle& nodeHandle, CNodeLocalize* temporary) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbObjectId nodeId;
    PvSteelNode* node = nullptr;
    if (db == nullptr || nodeHandle.isNull() || db->getAcDbObjectId(nodeId, false, nodeHandle) != Acad::eOk) {
        return nullptr;
    }
    if (acdbOpenObject(node, nodeId, AcDb::kForRead) != Acad::eOk) return temporary;
    CNodeLocalize* record = node->GetNodeLocalize();
    node->close();
    return record;
}

// The handle a part keeps for its node: the id's handle, or the null handle for a null
// or invalid id.
inline AcDbHandle NodeHandleOf(const AcDbObjectId& nodeId) { return nodeId.isValid() ? nodeId.handle() : AcDbHandle(); }

}  // namespace pventities
