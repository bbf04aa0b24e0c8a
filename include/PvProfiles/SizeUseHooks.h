#pragma once
// Who else keeps sizes of the catalogue. Besides the drawing's components, the rows of
// the component manager's tree name sizes, by section kind and size name; that tree
// lives in a library that links this one, so it registers here when it loads. Nothing
// registered: only the drawing's components are asked.

#include <functional>

#include "PvProfiles_export.h"
#include "mfc/cstring.h"

class PvSteelSec;
class PvSteelSecType;

namespace pv::profiles {

struct SizeUseHooks {
    // The first size of the type (only that one, when given) a row of the project's
    // component tree reads, with the path of the row's component in usedBy; null when no
    // row reads one.
    std::function<const PvSteelSec*(const PvSteelSecType& type, const PvSteelSec* only, CString& usedBy)>
        firstSizeRowsRead;
};

// Replaces the registered hooks (an empty member: not registered).
PVPROFILES_EXPORT void RegisterSizeUseHooks(const SizeUseHooks& hooks);
PVPROFILES_EXPORT const SizeUseHooks& GetSizeUseHooks();

}  // namespace pv::profiles
