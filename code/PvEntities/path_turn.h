#pragma once
// Which way a curve lying in a plane bends first after its start: what stands a section
// in the curve's plane where its start gives no up to stand it by (an arch leaving its
// foot upright).

#include <optional>

#include "acdbgeom/curve.h"
#include "acge/vector3d.h"

namespace pventities {

// The unit vector in the curve's plane square to `tangent` (its direction at its start)
// towards the side it first bends to: towards an arc's centre; for a polyline, the side
// of its first bend, whether an arc or a corner. None for a line, a polyline that runs
// straight on all along, or another kind of curve.
std::optional<AcGeVector3d> FirstTurnOf(const AcDbCurve& path, const AcGeVector3d& tangent);

}  // namespace pventities
