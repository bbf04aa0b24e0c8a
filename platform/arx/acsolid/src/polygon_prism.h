#pragma once
// The prism of a region bounded by straight edges, made without the kernel's general
// sweep (see polygon_prism.cpp). Only this library's sources include it.

#include <TopoDS_Shape.hxx>
#include <gp_Vec.hxx>

namespace acsolid_detail {

// The region's faces swept along the vector: one solid, or a compound of one solid per face,
// facing outwards. False, and the result untouched, when some edge is not straight or
// the faces are degenerate; the caller then sweeps them in the general way.
bool polygonPrism(const TopoDS_Shape& region, const gp_Vec& along, TopoDS_Shape& result);

}  // namespace acsolid_detail
