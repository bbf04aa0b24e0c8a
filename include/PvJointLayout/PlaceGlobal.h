#pragma once
// Module-wide settings of node placement.

#include "PvJointLayout_export.h"
#include "acge/tolerance.h"

class PVJOINTLAYOUT_EXPORT CPlaceGlobal {
public:
    // The tolerance of curve intersections in a placement: points equal within
    // 1.0, vectors within 0.0001. The values are stored again on every call.
    static AcGeTol& GetGeTol();
};
