#pragma once
// Re-placement of an existing node after one of its members changed. Exported
// under these plain names: the entity module finds them among the loaded modules
// by name ("PvJointLayout.arx").

#include "PvJointLayout_export.h"
#include "acdb/object_id.h"

class PvSteelNode;

extern "C" {

// Empties the node (open for write) and places it again on its members, in place:
// it keeps its object id, its links and its members' node lists. False, changing
// nothing, while the node status switch is 0 or without a node; false with the
// node left empty when its attribute gives no definition any more or its members
// no longer fit. The members other than `changedMemberId` rebuild their cuts.
PVJOINTLAYOUT_EXPORT bool RePlaceNodeOnNode(PvSteelNode* node, AcDbObjectId changedMemberId);
// The same for a node given by id; false when the id does not open for write as
// a node.
PVJOINTLAYOUT_EXPORT bool RePlaceNodeOnNodeId(AcDbObjectId nodeId, AcDbObjectId changedMemberId);
}
