#pragma once
// The slabs that decide which members a floor display shows: one per ticked floor, and
// one for the view depth around the work plane.

#include "PvEntities/SteelData.h"
#include "PvProjectStore/FloorData.h"
#include "PvProjectStore/Records.h"

namespace pvhub {

// A floor reaches from its level to its level plus its storey height; the lowest one
// also everything below, the highest everything above. A member that only touches a
// floor's bound from outside, within the rounding the floor of a member is looked up
// with, belongs to the neighbouring floor, so the strips are drawn in by as much (mm).
constexpr double kFloorBoundInset = CIFloorData::kLevelTolerance;

// The strips of the ticked floors (show flag 1), in table order.
AcArray<PlaneStrip> FloorStrips(const FloorInfoArray& floors);
// The slab from `after` behind the plane through the origin to `before` in front of it.
PlaneStrip DepthStrip(const AcGePoint3d& origin, const AcGeVector3d& normal, double before, double after);

}  // namespace pvhub
