/*
 * Rebuilds a node in place on the members it already joins, under the same attribute name.
 */
#include "PvJointLayout/RePlaceNode.h"

#include <memory>

#include "PvEntities/SteelNode.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "acdb/open_object.h"

bool RePlaceNodeOnNode(PvSteelNode* node, AcDbObjectId changedMemberId) {
    if (node == nullptr || PvSteelNode::GetStatus() == PvSteelNode::kReplaceOff) return false;
    // Read before SetNullNode, since the placement below needs both.
    const AcDbObjectIdArray memberIds = node->GetBarIdArray();
    const CString attName = node->GetAttName();
    node->SetNullNode();
    const std::unique_ptr<CNodeTypePlace> placer = CNodeTypePlace::CreateNodeTypePlace(attName);
    if (!placer) return false;
    // The status is shared by all nodes: while it is off, a nested call returns at once, so
    // updates made during placement cannot start another rebuild.
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOff);
    PvSteelNode* rebuilt = node;
    const bool placed = placer->PlaceNodeOnMembers(memberIds, attName, rebuilt);
    placer->RefreshOtherBar(changedMemberId);
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOn);
    return placed;
}

bool RePlaceNodeOnNodeId(AcDbObjectId nodeId, AcDbObjectId changedMemberId) {
    PvSteelNode* node = nullptr;
    if (acdbOpenObject(node, nodeId, AcDb::kForWrite) != Acad::eOk) return false;
    const bool placed = RePlaceNodeOnNode(node, changedMemberId);
    node->close();
    return placed;
}
