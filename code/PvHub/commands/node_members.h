#pragma once
// The members a node's local record names, and the entities a user selects for the
// node commands.

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/SteelNode.h"
#include "PvToolbox/EntSelect.h"
#include "aced/selection.h"
#include "acrx/result_codes.h"

namespace pvhub {

// The node's members, in its record's order; empty for a node without a record.
inline AcDbObjectIdArray NodeMemberIds(const PvSteelNode& node) {
    AcDbObjectIdArray ids;
    const CNodeLocalize* record = node.GetNodeLocalize();
    if (record == nullptr) return ids;
    for (int i = 0; i < record->GetMemberNum(); ++i) {
        if (const CMemberLocalize* member = record->GetMember(i)) ids.append(member->GetRealMemberId());
    }
    return ids;
}

// The entities the user selects (no filter), in the selection's order; false when
// the selection was cancelled.
inline bool SelectEntities(AcDbObjectIdArray& ids) {
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return false;
    SSNameToObjIDArray(set, ids);
    acedSSFree(set);
    return true;
}

}  // namespace pvhub
