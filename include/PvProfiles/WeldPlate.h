#pragma once
// One plate of a welded section: the side of the complete outline on which it lies
// (side k is the edge from vertex k - 1 to vertex k, counted from 1), the size
// parameter that holds its thickness, and the name shown in quantities.

#include <utility>

#include "mfc/cstring.h"

struct WeldPlate {
    WeldPlate(int side, CString thicknessParam, CString plateName)
        : side(side), thicknessParam(std::move(thicknessParam)), plateName(std::move(plateName)) {}

    bool operator==(const WeldPlate& other) const = default;

    int side;
    CString thicknessParam;  // such as "Tw", "Tf", "T1"
    CString plateName;  // such as "腹板", "上翼缘"
};
