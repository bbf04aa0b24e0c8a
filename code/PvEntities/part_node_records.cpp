// A node's plates and link bars reach their node's record through the node handle they
// keep, or through the record they were lent while that node is being built.
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/NodeParts.h"
#include "PvEntities/ProfiledBar.h"
#include "node_record_lookup.h"

CNodeLocalize* PvSteelPlate::GetNodeLocalize() const {
    return pventities::NodeRecordOf(GetNodeHandle(), GetTempNodeLocalize());
}

bool PvSteelPlate::SetNodeId(const AcDbObjectId& nodeId) {
    SetNodeHandle(pventities::NodeHandleOf(nodeId));
    return !GetNodeHandle().isNull();
}

CPlateLocalize* PvSteelPlate::GetPlateLocalize() const {
    const CNodeLocalize* record = GetNodeLocalize();
    return record != nullptr ? record->GetPlate(this) : nullptr;
}

CNodeLocalize* PvProfiledBar::GetNodeLocalize() const {
    return pventities::NodeRecordOf(GetNodeHandle(), GetTempNodeLocalize());
}

CLinkBarLocalize* PvProfiledBar::GetLinkBarLocalize() const {
    const CNodeLocalize* record = GetNodeLocalize();
    return record != nullptr ? record->GetLinkBar(this) : nullptr;
}
