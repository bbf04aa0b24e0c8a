#pragma once
// The solids of a node and of a member's faces in the entity model's solid modes (the
// simple and the precise one), and the order in which the contacts between
// them are tried: the coating areas and the contact solid commands share it.
#include <functional>
#include <memory>
#include <optional>

#include "PvSolids/SolidFactory.h"
#include "acsolid/solid3d.h"

class PvProfiledBar;
class PvSteelNode;

namespace quantityrun {

using Solid = std::unique_ptr<AcDb3dSolid>;

using SolidMode = SolidFactory::Mode;

// The simple mode, in which most contacts are settled, and the precise one, in which bars
// are measured.
constexpr SolidMode kSimpleSolidMode = SolidFactory::kHostSolid;
constexpr SolidMode kPreciseSolidMode = SolidFactory::kLightBody;

// A solid of one mode with the error number it was built with.
struct ModeSolid {
    Solid solid;
    int errors = 0;
};

// The solid's area; 0 without a solid or when the kernel cannot measure it.
double SolidArea(const AcDb3dSolid* solid);
// The area (m²) of the faces a thin skin stands for: half its own area (mm²). So is the
// area a contact covers, as the intersection of a skin with what touches it is a thin
// slab too.
double SkinFacesArea(const AcDb3dSolid* common);
// The same of a solid's area (mm²).
double SkinFacesArea(double solidArea);

// The node's solid (a member's face solid) of the mode: made ahead, a copy that shares its
// shape, which the pool's jobs may be reading, so that within work done meanwhile the
// kernel reads it only after WaitForJobsInFlight; else built here, after that wait.
ModeSolid NodeSolid(const PvSteelNode& node, SolidMode mode);
ModeSolid FaceSolid(const PvProfiledBar& bar, SolidMode mode);

// One object's solids in the simple and the precise mode, each built when it is first
// asked for: most contacts are settled in the simple mode, and an object without
// contacts needs neither.
class ModeSolids {
public:
    explicit ModeSolids(std::function<ModeSolid(SolidMode)> build) : build_(std::move(build)) {}

    // The solid of the simple or the precise mode (any other mode is taken as the precise one).
    const ModeSolid& Of(SolidMode mode);
    // Built without errors.
    bool Usable(SolidMode mode);
    // A solid in either mode, whatever its errors.
    bool Any();
    // The mode's solid when it has been built; null otherwise.
    const ModeSolid* Built(SolidMode mode) const;

    // Tries the modes in their order until `attempt(mode, last)` says it is done: the
    // simple mode first when it is usable, then the precise one when it is usable or
    // the simple one is not. `last()` tells whether the mode tried is the last one; it
    // builds the precise solid when asked during the simple mode's attempt. False when
    // no attempt said it was done.
    bool TryModes(const std::function<bool(SolidMode mode, const std::function<bool()>& last)>& attempt);

private:
    std::function<ModeSolid(SolidMode)> build_;
    std::optional<ModeSolid> simple_;
    std::optional<ModeSolid> precise_;
};

}  // namespace quantityrun
