#include "solid_modes.h"

#include "PvEntities/BodyBatch.h"
#include "PvEntities/ProfiledBar.h"
#include "PvEntities/SteelNode.h"
#include "solids_ahead.h"

namespace quantityrun {

double SolidArea(const AcDb3dSolid* solid) {
    double area = 0;
    if (solid == nullptr || solid->getArea(area) != Acad::eOk) return 0;
    return area;
}

double SkinFacesArea(double solidArea) { return solidArea * 5e-7; }

double SkinFacesArea(const AcDb3dSolid* common) { return SkinFacesArea(SolidArea(common)); }

ModeSolid NodeSolid(const PvSteelNode& node, SolidMode mode) {
    // Made ahead, the node's solid is a copy that shares its shape, which the pool's jobs
    // may be reading: what reads it waits for them (WaitForJobsInFlight). Built here, it is
    // made of its parts' solids, which they may be reading too.
    if (std::optional<ModeSolid> ahead = NodeSolidAhead(node.objectId(), mode)) return std::move(*ahead);
    pventities::WaitForJobsInFlight();
    ModeSolid made;
    AcDb3dSolid* solid = nullptr;
    if (node.GetAllUniteSolid(solid, mode, &made.errors))
        made.solid.reset(solid);
    else
        delete solid;
    return made;
}

ModeSolid FaceSolid(const PvProfiledBar& bar, SolidMode mode) {
    if (std::optional<ModeSolid> ahead = FaceSolidAhead(bar.objectId(), mode)) return std::move(*ahead);
    pventities::WaitForJobsInFlight();
    ModeSolid made;
    made.solid.reset(bar.GetFaceSolidUnite(mode, &made.errors));
    return made;
}

const ModeSolid& ModeSolids::Of(SolidMode mode) {
    std::optional<ModeSolid>& held = mode == kSimpleSolidMode ? simple_ : precise_;
    if (!held) held = build_(mode == kSimpleSolidMode ? kSimpleSolidMode : kPreciseSolidMode);
    return *held;
}

bool ModeSolids::Usable(SolidMode mode) {
    const ModeSolid& made = Of(mode);
    return made.solid && made.errors <= 0;
}

const ModeSolid* ModeSolids::Built(SolidMode mode) const {
    const std::optional<ModeSolid>& held = mode == kSimpleSolidMode ? simple_ : precise_;
    return held ? &*held : nullptr;
}

bool ModeSolids::Any() { return Of(kSimpleSolidMode).solid || Of(kPreciseSolidMode).solid; }

bool ModeSolids::TryModes(const std::function<bool(SolidMode, const std::function<bool()>&)>& attempt) {
    const bool simple = Usable(kSimpleSolidMode);
    if (simple && attempt(kSimpleSolidMode, [this] { return !Usable(kPreciseSolidMode); })) return true;
    // Neither usable: the precise mode alone is tried.
    if (simple && !Usable(kPreciseSolidMode)) return false;
    return attempt(kPreciseSolidMode, [] { return true; });
}

}  // namespace quantityrun
