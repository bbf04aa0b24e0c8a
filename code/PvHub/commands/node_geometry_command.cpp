// The node test: the geometry a node's type resolves on the node's members, shown by
// name, one item at a time, as markers in the drawing with its values printed.

#include <memory>

#include "PvJointLayout/NodeTypePlace.h"
#include "PvEntities/SteelNode.h"
#include "PvJointLayout/PlaceGlobal.h"
#include "acdb/open_object.h"
#include "aced/editor_input.h"
#include "acrx/acut.h"
#include "node_commands.h"
#include "node_selection.h"
#include "placement/node_placement.h"

namespace pvhub {

void ShowNodeGeometry() {
    acutPrintf("\n请选择要可视化的节点：\n");
    AcDbObjectIdArray ids;
    if (!SelectEntities(ids)) return;
    if (ids.length() != 1) {
        // The message ends its line, so that the next prompt starts on its own.
        acutPrintf("只能选择一个节点\n");
        return;
    }
    // What the test needs is copied from the node's record while the node is open:
    // the record belongs to the node and is not to be read once it is closed.
    PvSteelNode* node = nullptr;
    if (acdbOpenObject(node, ids[0], AcDb::kForRead) != Acad::eOk) return;
    const bool hasRecord = node->GetNodeLocalize() != nullptr;
    const AcDbObjectIdArray memberIds = NodeMemberIds(*node);
    const CString nodeType = node->GetAttName();
    node->close();
    if (!hasRecord || nodeType.IsEmpty()) return;

    std::unique_ptr<CNodeTypePlace> placer = CNodeTypePlace::CreateNodeTypePlace(nodeType);
    if (!placer) return;
    placer->CalGeComponent(memberIds, nodeType);
    // A name is looked for among several kinds of item; only a name found nowhere is
    // worth a message.
    placer->SetOutErrorMessage(false);
    for (;;) {
        char answer[256] = {};
        if (acedGetString(1, "请输入要可视化的几何对象的名字：\n", answer, sizeof answer) != RTNORM) break;
        // An empty answer ends the test as Esc does, so that Enter leaves it.
        if (answer[0] == '\0') break;
        if (!CPlaceGlobal::VisualizeByName(*placer, answer)) acutPrintf("\n输入的名字未找到\n");
    }
}

}  // namespace pvhub
