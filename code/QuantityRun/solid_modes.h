#pragma once
// The solids of a node and of a member's faces in the entity model's solid modes (0
// the simple solid, 2 the precise one), and the order in which the contacts between
// them are tried: the coating areas and the contact solid commands share it.
#include <memory>
#include <vector>

#include "acsolid/solid3d.h"

class PvProfiledBar;
class PvSteelNode;

namespace quantityrun {

using Solid = std::unique_ptr<AcDb3dSolid>;

// The precise mode: the one bars are measured in.
constexpr int kPreciseSolidMode = 2;

// A solid of one mode with the error number it was built with.
struct ModeSolid {
    Solid solid;
    int errors = 0;
};

// The solid modes to try, the simple one first: each whose solid was built without
// errors; the precise one alone when neither was.
std::vector<int> ModeList(const ModeSolid& simple, const ModeSolid& precise);

ModeSolid NodeSolid(const PvSteelNode& node, int mode);
ModeSolid FaceSolid(const PvProfiledBar& bar, int mode);

}  // namespace quantityrun
