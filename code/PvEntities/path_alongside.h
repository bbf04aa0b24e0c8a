#pragma once
// The curve a point of a section follows when the section is swept along an arc or a
// polyline: the path offset to the point's side and lifted to its height, so that it
// keeps the same distance from the path all along (concentric with an arc), where a
// copy of the path moved to the point would leave it.

#include <memory>

#include "acdbgeom/curve.h"
#include "acge/point3d.h"

namespace pventities {

// The curve through `point` alongside `path`, in the path's coordinates: `point` lies in
// the plane square to the path at its start, its offset across the path and its height
// over the path's plane kept all along. A line gives a copy (a point off it follows a
// line as well); null when the path cannot be offset so far (the point beyond an arc's
// centre) or is neither a line, an arc nor a polyline.
std::unique_ptr<AcDbCurve> PathAlongsideThrough(const AcDbCurve& path, const AcGePoint3d& point);

}  // namespace pventities
