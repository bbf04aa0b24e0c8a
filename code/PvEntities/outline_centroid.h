#pragma once
// The centroid of a section's outline, which a bar along an arc or a polyline is measured,
// filed and placed on the grid by: worked out by the kernel on the outline's region once for
// each outline and kept under the outline's own numbers, so that the bars of a section share
// it and a later calculation does not make the region again for every bar.

#include "PvSolids/SolidFactory.h"
#include "acge/point3d.h"

class AcDbPolyline;

namespace pventities {

// The centroid of the region the outline makes in the mode (outline coordinates), as
// AcDbRegion::getCentroid gives it. Kept under every number of the outline the region is
// made from (its plane, its closure, each vertex and bulge) and the mode: an outline drawn
// anew of other numbers (another size, an edited size, another catalogue) is worked out
// anew, one of the same numbers has the same centroid. False, with nothing kept, when the
// outline makes no region or the kernel gives no centroid. Safe to call from several threads.
bool OutlineCentroid(const AcDbPolyline& outline, SolidFactory::Mode mode, AcGePoint3d& centroid);

}  // namespace pventities
