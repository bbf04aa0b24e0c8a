#include "QuantityRun/ContactSolids.h"

#include <functional>

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "PvToolbox/DbTools.h"
#include "PvToolbox/SolidTools.h"
#include "acdb/open_object.h"
#include "solid_modes.h"

namespace {

using namespace quantityrun;

// The picked object's solids in both modes and the modes to try them in.
struct OwnSolids {
    ModeSolid simple;
    ModeSolid precise;
    std::vector<int> modes;

    OwnSolids(ModeSolid simpleSolid, ModeSolid preciseSolid)
        : simple(std::move(simpleSolid)), precise(std::move(preciseSolid)), modes(ModeList(simple, precise)) {}
    bool Any() const { return simple.solid || precise.solid; }
    const ModeSolid& Of(int mode) const { return mode == 2 ? precise : simple; }
};

// Adds the contact with one connected object, whose solid `other` gives per mode.
bool AddContact(const OwnSolids& own, const std::function<ModeSolid(int)>& other) {
    for (size_t i = 0; i < own.modes.size(); ++i) {
        const bool last = i + 1 == own.modes.size();
        const int mode = own.modes[i];
        // The list may name a mode the picked object has no solid in: nothing to meet.
        const AcDb3dSolid* mine = own.Of(mode).solid.get();
        if (mine == nullptr) continue;
        ModeSolid theirs = other(mode);
        if (!theirs.solid || (theirs.errors > 0 && !last)) continue;
        AcDb3dSolid* first = theirs.solid.release();
        int errors = 0;
        Solid common(SolidIntersect(first, mine, errors));
        if (errors > 0 && !last) continue;
        if (!common || addToModelSpace(common.get()) != Acad::eOk) return false;
        common.release();  // the drawing's now
        return true;
    }
    return false;
}

}  // namespace

int AddNodeContactSolids(const PvSteelNode& node) {
    CNodeLocalize* record = node.GetNodeLocalize();
    if (record == nullptr) return 0;
    const OwnSolids own(NodeSolid(node, 0), NodeSolid(node, 2));
    if (!own.Any()) return 0;
    int added = 0;
    for (int i = 0; i < record->GetMemberNum(); ++i) {
        const CMemberLocalize* member = record->GetMember(i);
        const PvProfiledBar* bar = member ? member->GetRealMember() : nullptr;
        if (bar == nullptr) continue;
        if (AddContact(own, [bar](int mode) { return FaceSolid(*bar, mode); })) ++added;
    }
    return added;
}

int AddMemberContactSolids(const PvProfiledBar& bar) {
    const OwnSolids own(FaceSolid(bar, 0), FaceSolid(bar, 2));
    if (!own.Any()) return 0;
    int added = 0;
    for (int i = 0; i < bar.GetLocalizeNum(); ++i) {
        const CNodeLocalize* record = bar.GetNodeLocalize(i);
        if (record == nullptr || bar.GetMemberLocalize(i) == nullptr) continue;
        PvSteelNode* node = nullptr;
        if (acdbOpenObject(node, record->GetRealNodeId(), AcDb::kForRead) != Acad::eOk) continue;
        if (AddContact(own, [node](int mode) { return NodeSolid(*node, mode); })) ++added;
        node->close();
    }
    return added;
}
