/*
 * Adds to model space the solids in which a picked node or member meets the objects connected to
 * it, and returns how many were added. Both entry points walk the localize records and leave each
 * pair to AddContact, which intersects the two solids mode by mode. The picked object's solids are
 * held in one ModeSolids shared by all its contacts.
 */
#include "QuantityRun/ContactSolids.h"

#include <functional>

#include "PvEntities/BodyBatch.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "PvToolbox/DbTools.h"
#include "PvToolbox/SolidTools.h"
#include "acdb/open_object.h"
#include "solid_modes.h"

namespace {

using namespace quantityrun;

// Adds the contact of the picked object (its solids `own`) with one connected object,
// whose solid `other` gives per mode.
bool AddContact(ModeSolids& own, const std::function<ModeSolid(SolidMode)>& other) {
    bool added = false;
    own.TryModes([&](SolidMode mode, const std::function<bool()>& last) {
        // The precise mode is tried when neither is usable: nothing to meet without a solid.
        const AcDb3dSolid* mine = own.Of(mode).solid.get();
        // Checked before the other side's solid is asked for, so none is built when there is
        // nothing to meet.
        if (mine == nullptr) return false;
        ModeSolid theirs = other(mode);
        // A solid with errors is refused while another mode remains, but accepted on the last try;
        // the intersection's errors below are treated likewise.
        if (!theirs.solid || (theirs.errors > 0 && !last())) return false;
        // Ownership of this solid is given up for the intersection, while `mine` stays with `own`
        // for the next contact.
        AcDb3dSolid* first = theirs.solid.release();
        int errors = 0;
        pventities::WaitForJobsInFlight();  // the solids may share shapes the pool's jobs read
        Solid common(SolidIntersect(first, mine, errors));
        if (errors > 0 && !last()) return false;
        if (common && addToModelSpace(common.get()) == Acad::eOk) {
            common.release();  // the drawing's now
            added = true;
        }
        // An intersection that gave no solid also ends the tries, but leaves `added` false, so the
        // contact isn't counted.
        return true;
    });
    return added;
}

}  // namespace

int AddNodeContactSolids(const PvSteelNode& node) {
    CNodeLocalize* record = node.GetNodeLocalize();
    if (record == nullptr) return 0;
    ModeSolids own([&node](SolidMode mode) { return NodeSolid(node, mode); });
    if (!own.Any()) return 0;
    int added = 0;
    for (int i = 0; i < record->GetMemberNum(); ++i) {
        const CMemberLocalize* member = record->GetMember(i);
        const PvProfiledBar* bar = member ? member->GetRealMember() : nullptr;
        if (bar == nullptr) continue;
        if (AddContact(own, [bar](SolidMode mode) { return FaceSolid(*bar, mode); })) ++added;
    }
    return added;
}

int AddMemberContactSolids(const PvProfiledBar& bar) {
    ModeSolids own([&bar](SolidMode mode) { return FaceSolid(bar, mode); });
    if (!own.Any()) return 0;
    int added = 0;
    for (int i = 0; i < bar.GetLocalizeNum(); ++i) {
        const CNodeLocalize* record = bar.GetNodeLocalize(i);
        if (record == nullptr || bar.GetMemberLocalize(i) == nullptr) continue;
        PvSteelNode* node = nullptr;
        if (acdbOpenObject(node, record->GetRealNodeId(), AcDb::kForRead) != Acad::eOk) continue;
        if (AddContact(own, [node](SolidMode mode) { return NodeSolid(*node, mode); })) ++added;
        // Closed only now because the lambda reads the node while AddContact runs.
        node->close();
    }
    return added;
}
