#include "contact_commands.h"

#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "QuantityRun/ContactSolids.h"
#include "acdb/open_object.h"
#include "aced/selection.h"
#include "acrx/acut.h"
#include "acrx/result_codes.h"

namespace quantityrun {

namespace {

// Opens the picked entity for read as a T; null after the user's cancel (silently) or,
// with `wrongKind` printed, for an entity of another class.
template <class T>
T* PickAndOpen(const char* prompt, const char* wrongKind) {
    ads_name picked;
    ads_point point;
    if (acedEntSel(prompt, picked, point) != RTNORM) return nullptr;
    AcDbObjectId id;
    T* object = nullptr;
    if (acdbGetObjectId(id, picked) != Acad::eOk || acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) {
        acutPrintf("%s", wrongKind);
        return nullptr;
    }
    return object;
}

}  // namespace

void ShowNodeContacts() {
    PvSteelNode* node = PickAndOpen<PvSteelNode>("\n选择节点:\n", "请选择节点\n");
    if (node == nullptr) return;
    AddNodeContactSolids(*node);
    node->close();
}

void ShowMemberContacts() {
    PvProfiledBar* bar = PickAndOpen<PvProfiledBar>("\n选择构件:\n", "请选择构件\n");
    if (bar == nullptr) return;
    AddMemberContactSolids(*bar);
    bar->close();
}

}  // namespace quantityrun
