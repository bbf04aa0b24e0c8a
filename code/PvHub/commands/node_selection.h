#pragma once
// The entities a user selects for the node refresh and the node test.

#include "PvToolbox/EntSelect.h"
#include "aced/selection.h"
#include "acrx/result_codes.h"

namespace pvhub {

// The entities the user selects (no filter), in the selection's order; false when
// the selection was cancelled.
inline bool SelectEntities(AcDbObjectIdArray& ids) {
    ads_name set;
    if (acedSSGet(nullptr, nullptr, nullptr, nullptr, set) != RTNORM) return false;
    SSNameToObjIDArray(set, ids);
    acedSSFree(set);
    return true;
}

}  // namespace pvhub
