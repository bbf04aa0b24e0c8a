#pragma once
// Whether components use sizes of the catalogue. Components keep a size by its stored
// name, a user size's leading blank included, so every check asks with that name.

#include "PvProfiles/SteelSecMgr.h"

namespace pv::profiles {

// Whether a component uses the size of the type: one of the drawing's, or a row of the
// component manager's tree (SizeUseHooks.h).
bool IsSizeUsed(const PvSteelSecType& type, const PvSteelSec& size, CString& usedBy);
// The first size of the type, or of every type of the node an id names, that a
// component uses: one of the drawing's, or a row of the component manager's tree
// (SizeUseHooks.h); null when none is.
const PvSteelSec* FirstUsedSize(const PvSteelSecType& type, CString& usedBy);
const PvSteelSec* FirstUsedSizeOf(const PvSecTypeID& id, CString& usedBy);
// '<name>截面已被"<path>"使用，不能删除' (or "不能修改" when not deleting).
void ShowSizeInUse(const CString& sizeName, const CString& usedBy, bool deleting);

}  // namespace pv::profiles
