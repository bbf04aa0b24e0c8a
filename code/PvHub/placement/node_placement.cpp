/*
 * Puts nodes of one type on combinations of members and links the two. The constructor reads, from
 * the selected members, the member sets of the type's nodes they carry. Offer then turns down a
 * combination equal to one of those sets; otherwise it places the node and has the members record
 * it. The sets are read once and not extended, so nodes made by Offer are not among them.
 */
#include "node_placement.h"

#include <set>

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "acdb/open_object.h"
#include "acrx/acut.h"

namespace pvhub {

namespace {

// The member sets of the nodes of this type that the members already carry.
ExistingNodeSets NodesOfType(const AcDbObjectIdArray& members, const CString& nodeType) {
    // Members joined by one node each list it; the set keeps it once, so it is opened once.
    std::set<AcDbObjectId> nodeIds;
    for (int i = 0; i < members.length(); ++i) {
        PvProfiledBar* bar = nullptr;
        if (acdbOpenObject(bar, members[i], AcDb::kForRead) != Acad::eOk) continue;
        const AcDbObjectIdArray ids = bar->GetNodeIdArray();
        bar->close();
        for (int n = 0; n < ids.length(); ++n) nodeIds.insert(ids[n]);
    }
    ExistingNodeSets existing;
    for (const AcDbObjectId& nodeId : nodeIds) {
        PvSteelNode* node = nullptr;
        if (acdbOpenObject(node, nodeId, AcDb::kForRead) != Acad::eOk) continue;
        if (node->GetAttName() == nodeType) existing.Add(NodeMemberIds(*node));
        node->close();
    }
    return existing;
}

}  // namespace

AcDbObjectIdArray NodeMemberIds(const PvSteelNode& node) {
    AcDbObjectIdArray ids;
    const CNodeLocalize* record = node.GetNodeLocalize();
    if (record == nullptr) return ids;
    for (int i = 0; i < record->GetMemberNum(); ++i) {
        // A slot without a member is passed over, so the result can be shorter than
        // GetMemberNum().
        if (const CMemberLocalize* member = record->GetMember(i)) ids.append(member->GetRealMemberId());
    }
    return ids;
}

NodeCombinationPlacer::NodeCombinationPlacer(CNodeTypePlace& placer, const CString& nodeType,
                                             const AcDbObjectIdArray& members)
    : placer_(placer), nodeType_(nodeType), existing_(NodesOfType(members, nodeType)) {}

bool NodeCombinationPlacer::Offer(const std::vector<AcDbObjectId>& combination) {
    if (existing_.Holds(combination)) {
        if (placer_.GetOutErrorMessage()) acutPrintf("这些构件上已有该类节点，未重复布置\n");
        return false;
    }
    // Reset runs between offers, not before the first, which finds the placer as the caller
    // prepared it.
    if (!first_) placer_.Reset();
    first_ = false;
    ids_.setLogicalLength(0);
    for (const AcDbObjectId& id : combination) ids_.append(id);
    PvSteelNode* node = nullptr;
    if (!placer_.PlaceNodeOnMembers(ids_, nodeType_, node) || node == nullptr) return false;
    // The members record the new node with automatic re-placement off, so that their
    // changes do not move the node being linked.
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOff);
    placer_.MemberRememberNode(node->objectId());
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOn);
    node->close();
    return true;
}

}  // namespace pvhub
