// The node placement commands: the user selects members (a window may hold many) and
// every combination of as many members as the current node type connects is offered
// to the node placer; each combination that fits gets its own node.

#include "node_commands.h"

#include <memory>
#include <vector>

#include "PvEntities/SteelNode.h"
#include "PvHub/DispGlobaFun.h"
#include "PvHub/SetEntType.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "PvToolbox/EntSelect.h"
#include "acdb/open_object.h"
#include "acrx/acut.h"
#include "placement/column_feet.h"
#include "placement/node_combinations.h"
#include "placement/node_placement.h"

namespace pvhub {

namespace {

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

// Places nodes of the type on every fitting combination of the members. False when
// the command ends here (no definition, too many or too few members).
bool PlaceOnSelection(const AcDbObjectIdArray& members, const CString& nodeType) {
    std::unique_ptr<CNodeTypePlace> placer = CNodeTypePlace::CreateNodeTypePlace(nodeType);
    if (!placer) return false;
    const int perNode = placer->GetMemberNum();
    const int count = members.length();
    CString refusal;
    if (!CheckNodeSelection(count, perNode, refusal)) {
        acutPrintf("%s", refusal.GetString());
        return false;
    }
    // Failures are worth a message only when the user picked exactly one combination.
    const bool single = count == perNode;
    if (!single) placer->SetOutErrorMessage(false);

    NodeCombinationPlacer offer(*placer, nodeType, members);
    std::vector<AcDbObjectId> combination(static_cast<size_t>(perNode));
    int placed = 0;
    ForEachCombination(count, perNode, [&](const std::vector<int>& positions) {
        for (size_t i = 0; i < positions.size(); ++i) combination[i] = members[positions[i] - 1];
        if (offer.Offer(combination)) ++placed;
        return true;
    });
    // The combinations were tried quietly; a selection that got no node at all must
    // still say so, or the user cannot tell a miss from success.
    if (!single && placed == 0) acutPrintf("选中构件中没有可布置该节点的构件组合\n");
    return true;
}

// A column base goes where a column stands on its foundation: the columns of the
// selection that stand on another column are left out, and counted.
AcDbObjectIdArray ColumnsOnFoundations(const AcDbObjectIdArray& members) {
    int skipped = 0;
    AcDbObjectIdArray kept = WithoutColumnsOnColumns(members, skipped);
    if (skipped > 0) acutPrintf("有%d根柱立在其它柱上，其柱脚未布置节点\n", skipped);
    return kept;
}

void PlaceNodesOnSelections(const char* command) {
    const bool columnBases = CString(command) == "zjjd";
    CSetEntType guard(command);
    acutPrintf("\n请选择要布置节点的构件：\n");
    EntSelect selector;
    selector.SetTypeFilter("PVPROFILEDBAR");
    if (!selector.doIt()) return;
    do {
        if (selector.isTakeBack()) return;
        AcDbObjectIdArray members = MembersOf(selector.ids());
        if (members.isEmpty()) return;
        // Only columns on columns picked: said so, and the next selection is asked for.
        if (columnBases && (members = ColumnsOnFoundations(members)).isEmpty()) continue;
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
