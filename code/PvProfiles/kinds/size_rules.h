#pragma once
// The sizes a section kind cannot have: plates that would overlap or leave a web, a wall
// or a hole of no size (an H whose flanges together are as thick as it is high, a box
// whose webs fill its width). The section library refuses them.

#include <optional>

#include "PvProfiles/SteelSecType.h"
#include "PvProfiles_export.h"

namespace pv::profiles {

// Why the size cannot exist, naming its dimensions by the type's shown names (the
// first rule of the kind it breaks); none when it can, or when it lacks a dimension
// a rule reads.
PVPROFILES_EXPORT std::optional<CString> ImpossibleSizeReason(const PvSteelSecType& type, const PvSteelSec& size);

}  // namespace pv::profiles
