// Refreshing nodes: each selected node is placed again on its members by the node
// placer, in place; the other entities of the selection are left alone.

#include "PvEntities/SteelNode.h"
#include "acdb/open_object.h"
#include "acrx/acut.h"
#include "node_commands.h"
#include "node_selection.h"

namespace pvhub {

void RefreshNodes() {
    acutPrintf("\n请选择要刷新布置的节点：\n");
    AcDbObjectIdArray ids;
    if (!SelectEntities(ids) || ids.isEmpty()) return;
    const RePlaceNodeOnNodeIdFn replace = PvSteelNode::GetReplaceNodeOnNodeIdPtr();
    if (replace == nullptr) {
        acutPrintf("获得重布函数失败\n");
        return;
    }
    int failed = 0;
    for (int i = 0; i < ids.length(); ++i) {
        PvSteelNode* node = nullptr;
        if (acdbOpenObject(node, ids[i], AcDb::kForRead) != Acad::eOk) continue;
        node->close();
        // No member changed: every member of the node rebuilds its cuts.
        if (!replace(ids[i], AcDbObjectId::kNull)) ++failed;
    }
    // A node whose members no longer fit is left empty; the user should know.
    if (failed > 0) acutPrintf("%d个节点未能重新布置\n", failed);
}

}  // namespace pvhub
