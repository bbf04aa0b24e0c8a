#pragma once
// The area of what two solids share, worked out from their faces when each is a convex
// polyhedron (a plate, a strip along a flange): no general boolean is needed, since the
// common solid is then the polyhedron bounded by both solids' face planes, and its faces
// are the faces of each clipped by the other's planes.

#include <optional>

class AcDb3dSolid;

namespace acsolid {

// The surface area of the common solid of `a` and `b`, as the intersection's getArea
// would give it, when each is one convex lump bounded by plane faces with straight
// edges; nothing when either is not (the caller then intersects them). 0 when they share
// no volume: apart, or touching within the booleans' tolerance (the kernel's least, or
// the fuzzy distance when that is larger), where a face of one lies on a face of the
// other facing the other way. Faces of the two on one plane facing the same way are one
// face of the common solid.
std::optional<double> convexCommonArea(const AcDb3dSolid& a, const AcDb3dSolid& b);

}  // namespace acsolid
