// The records a bar reaches through its nodes: the node's record, the bar's member
// record in it, and for a link bar the record of the node that owns it.
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "PvToolbox/DbTools.h"
#include "acdb/open_object.h"
#include "node_record_lookup.h"

namespace {

// The record of the node; null when the node does not open for read. The node stays
// resident after it is closed, and its record with it.
CNodeLocalize* RecordOfNode(const AcDbObjectId& nodeId) {
    PvSteelNode* node = nullptr;
    if (nodeId.isNull() || acdbOpenObject(node, nodeId, AcDb::kForRead) != Acad::eOk) return nullptr;
    CNodeLocalize* record = node->GetNodeLocalize();
    node->close();
    return record;
}

}  // namespace

void PvProfiledBar::RemoveMemberLocalize(int index) {
    assertWriteEnabled();
    const AcDbObjectIdArray nodes = GetNodeIdArray();
    if (index >= 0 && index < nodes.length()) removePersistentReactor(nodes[index]);
    SetCutChangeFlag(false);
}

int PvProfiledBar::GetLocalizeNum() const { return GetNodeIdArray().length(); }

CNodeLocalize* PvProfiledBar::GetNodeLocalize(int index) const {
    const AcDbObjectIdArray nodes = GetNodeIdArray();
    return index >= 0 && index < nodes.length() ? RecordOfNode(nodes[index]) : nullptr;
}

CNodeLocalize* PvProfiledBar::GetNodeLocalize(const AcDbObjectId& nodeId) const { return RecordOfNode(nodeId); }

CMemberLocalize* PvProfiledBar::GetMemberLocalize(int index) const {
    const CNodeLocalize* record = GetNodeLocalize(index);
    return record != nullptr ? record->GetMember(objectId()) : nullptr;
}

CMemberLocalize* PvProfiledBar::GetMemberLocalize(const AcDbObjectId& nodeId) const {
    const CNodeLocalize* record = GetNodeLocalize(nodeId);
    return record != nullptr ? record->GetMember(objectId()) : nullptr;
}

bool PvProfiledBar::SetNodeId(const AcDbObjectId& nodeId) {
    SetNodeHandle(pventities::NodeHandleOf(nodeId));
    return !GetNodeHandle().isNull();
}
