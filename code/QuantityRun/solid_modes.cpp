#include "solid_modes.h"

#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"

namespace quantityrun {

std::vector<int> ModeList(const ModeSolid& simple, const ModeSolid& precise) {
    std::vector<int> modes;
    if (simple.solid && simple.errors <= 0) modes.push_back(0);
    if (precise.solid && precise.errors <= 0) modes.push_back(2);
    if (modes.empty()) modes.push_back(2);
    return modes;
}

ModeSolid NodeSolid(const PvSteelNode& node, int mode) {
    ModeSolid made;
    AcDb3dSolid* solid = nullptr;
    if (node.GetAllUniteSolid(solid, mode, &made.errors)) made.solid.reset(solid);
    else delete solid;
    return made;
}

ModeSolid FaceSolid(const PvProfiledBar& bar, int mode) {
    ModeSolid made;
    made.solid.reset(bar.GetFaceSolidUnite(mode, &made.errors));
    return made;
}

}  // namespace quantityrun
