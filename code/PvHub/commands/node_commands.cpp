// The node placement commands: the user selects members (a window may hold many) and
// every combination of as many members as the current node type connects is offered
// to the node placer; each combination that fits gets its own node.

#include "node_commands.h"

#include <set>
#include <vector>

#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "PvHub/DispGlobaFun.h"
#include "PvHub/SetEntType.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "PvToolbox/EntSelect.h"
#include "acdb/open_object.h"
#include "acrx/acut.h"
#include "node_members.h"
#include "placement/node_combinations.h"

namespace pvhub {

namespace {

// How many members one selection may hold: combinations of two grow with the square
// of the count, larger ones faster.
constexpr int kPairMemberLimit = 300;
constexpr int kGroupMemberLimit = 100;

// The selected steel entities other than nodes, in the selection's order.
AcDbObjectIdArray MembersOf(const AcDbObjectIdArray& selected) {
    AcDbObjectIdArray members;
    for (int i = 0; i < selected.length(); ++i) {
        PvSteelData* steel = nullptr;
        if (acdbOpenObject(steel, selected[i], AcDb::kForRead) != Acad::eOk) continue;
        const bool isNode = PvSteelNode::cast(steel) != nullptr;
        steel->close();
        if (!isNode) members.append(selected[i]);
    }
    return members;
}

// The member sets of the nodes of this type that the members already carry.
ExistingNodeSets NodesOfType(const AcDbObjectIdArray& members, const CString& nodeType) {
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

// A new node's members record it while automatic re-placement is off, so that the
// members' changes do not move the node being linked.
void LinkNewNode(CNodeTypePlace& placer, PvSteelNode* node) {
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOff);
    placer.MemberRememberNode(node->objectId());
    PvSteelNode::SetStatus(PvSteelNode::kReplaceOn);
    node->close();
}

// Places nodes of the type on every fitting combination of the members. False when
// the command ends here (no definition, too many or too few members).
bool PlaceOnSelection(const AcDbObjectIdArray& members, const CString& nodeType) {
    std::unique_ptr<CNodeTypePlace> placer = CNodeTypePlace::CreateNodeTypePlace(nodeType);
    if (!placer) return false;
    const int perNode = placer->GetMemberNum();
    const int count = members.length();
    const int limit = perNode < 3 ? kPairMemberLimit : kGroupMemberLimit;
    if (count > limit) {
        acutPrintf("该类节点框选数目不能多于%d个构件，目前已选中%d个\n", limit, count);
        return false;
    }
    if (perNode == 0) {
        acutPrintf("该类节点的定义中没有构件，无法布置\n");
        return false;
    }
    if (count < perNode) {
        acutPrintf("构件个数至少为%d个\n", perNode);
        return false;
    }
    // Failures are worth a message only when the user picked exactly one combination.
    const bool single = count == perNode;
    if (!single) placer->SetOutErrorMessage(false);

    const ExistingNodeSets existing = NodesOfType(members, nodeType);
    bool first = true;
    std::vector<AcDbObjectId> combination(static_cast<size_t>(perNode));
    AcDbObjectIdArray combinationIds;
    ForEachCombination(count, perNode, [&](const std::vector<int>& positions) {
        for (size_t i = 0; i < positions.size(); ++i) combination[i] = members[positions[i] - 1];
        if (existing.Holds(combination)) {
            if (single) acutPrintf("这些构件上已有该类节点，未重复布置\n");
            return true;
        }
        if (!first) placer->Reset();
        first = false;
        combinationIds.setLogicalLength(0);
        for (const AcDbObjectId& id : combination) combinationIds.append(id);
        PvSteelNode* node = nullptr;
        if (placer->PlaceNodeOnMembers(combinationIds, nodeType, node) && node != nullptr) LinkNewNode(*placer, node);
        return true;
    });
    return true;
}

void PlaceNodesOnSelections(const char* command) {
    CSetEntType guard(command);
    acutPrintf("\n请选择要布置节点的构件：\n");
    EntSelect selector;
    selector.SetTypeFilter("PVPROFILEDBAR");
    if (!selector.doIt()) return;
    do {
        if (selector.isTakeBack()) return;
        const AcDbObjectIdArray members = MembersOf(selector.ids());
        if (members.isEmpty()) return;
        const CString nodeType = CDispGlobaFun::GetCurAttName(true, true);
        if (nodeType.IsEmpty()) return;
        if (!PlaceOnSelection(members, nodeType)) return;
    } while (selector.doIt());
}

}  // namespace

void BeamColumnNodes() { PlaceNodesOnSelections("lzjd"); }
void BeamBeamNodes() { PlaceNodesOnSelections("lljd"); }
void ColumnBaseNodes() { PlaceNodesOnSelections("zjjd"); }
void BraceNodes() { PlaceNodesOnSelections("zcjd"); }
void ColumnSpliceNodes() { PlaceNodesOnSelections("zzdj"); }
void EdgeColumnNodes() { PlaceNodesOnSelections("bzjd"); }
void MiddleColumnNodes() { PlaceNodesOnSelections("zzjd"); }
void RidgeNodes() { PlaceNodesOnSelections("wjjd"); }
void BeamSpliceNodes() { PlaceNodesOnSelections("lldj"); }

}  // namespace pvhub
