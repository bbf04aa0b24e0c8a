#pragma once
// The short names users know the steel kinds by.

#include "PvAttribStore_export.h"
#include "mfc/cstring.h"

namespace Object {

// "柱", "梁", "螺栓群" ... for a steel kind code; empty for any other code.
PVATTRIBSTORE_EXPORT CString KindName(int kind);

}  // namespace Object
