/*
 * Turns each ticked floor, or a view depth, into a plane with its lowest and highest offset along
 * the normal, the floor's place in the table deciding which ends stay open.
 */
#include "floor_strips.h"

#include <algorithm>
#include <cmath>

namespace pvhub {

namespace {

// Opens the lowest and highest floors to the bottom and the top.
constexpr double kOpenHalf = 1e10;

PlaneStrip Strip(double z, double along, double against) {
    return PlaneStrip{AcGePlane(AcGePoint3d(0, 0, z), AcGeVector3d::kZAxis), -against, along};
}

}  // namespace

AcArray<PlaneStrip> FloorStrips(const FloorInfoArray& floors) {
    AcArray<PlaneStrip> strips;
    const int n = static_cast<int>(floors.GetSize());
    for (int i = 0; i < n; ++i) {
        const FloorItemInfo& floor = *floors[i];
        if (floor.m_nChecked != 1) continue;
        const double level = floor.m_dLevel, height = floor.m_dFloorHeight;
        // Capped at a quarter of the height, so a low floor keeps a strip: at height 40, at least
        // 20.
        const double inset = std::min(kFloorBoundInset, height / 4);
        if (n == 1) {
            strips.append(Strip(level, kOpenHalf, kOpenHalf));
        } else if (i == n - 1) {
            const double half = (height + kOpenHalf) / 2;
            // Runs from level + inset to level + height + 1e10.
            strips.append(Strip(level + half, half, half - inset));
        } else if (i == 0) {
            const double half = (height + kOpenHalf) / 2;
            strips.append(Strip(level + height - half, half - inset, half));
        } else {
            strips.append(Strip(level + height / 2, height / 2 - inset, height / 2 - inset));
        }
    }
    return strips;
}

PlaneStrip DepthStrip(const AcGePoint3d& origin, const AcGeVector3d& normal, double before, double after) {
    // Before 300 and after 100 put the plane 100 ahead with 200 either way, covering -100 to 300.
    const double half = std::fabs(before + after) / 2;
    return PlaneStrip{AcGePlane(origin + normal * ((before - after) / 2), normal), -half, half};
}

}  // namespace pvhub
