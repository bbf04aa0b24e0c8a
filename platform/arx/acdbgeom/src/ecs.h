#pragma once
// The object coordinate system of planar entities (the arbitrary-axis frame of their
// normal) and the parallel projection onto a plane.

#include <optional>

#include "acge/matrix3d.h"
#include "acge/plane.h"

namespace acdbgeom_detail {

// The X axis of the normal's object coordinate system.
AcGeVector3d ecsXAxis(const AcGeVector3d& normal);
// The angle of an in-plane direction from that X axis, counter-clockwise about the normal, in [0, 2pi).
double ecsAngleOf(const AcGeVector3d& normal, const AcGeVector3d& direction);
// The unit direction at an angle in the normal's object coordinate system.
AcGeVector3d ecsDirection(const AcGeVector3d& normal, double angle);

// The map sending every point along direction onto the plane; nothing when the
// direction runs parallel to the plane.
std::optional<AcGeMatrix3d> projectionOnto(const AcGePlane& plane, const AcGeVector3d& direction);

}  // namespace acdbgeom_detail
