#pragma once
// Which way a polyline bends first after its start: what stands a section in its plane
// where its start gives no up to stand it by (a frame leaving its foot upright). An arc
// stands by its shape (arc_stance.h).

#include <optional>

#include "acdbgeom/curve.h"
#include "acge/vector3d.h"

namespace pventities {

// The unit vector in a polyline's plane square to `tangent` (its direction at its start)
// towards the side of its first bend, whether an arc or a corner. None for a polyline
// that runs straight on all along, or another kind of curve.
std::optional<AcGeVector3d> FirstTurnOf(const AcDbCurve& path, const AcGeVector3d& tangent);

}  // namespace pventities
