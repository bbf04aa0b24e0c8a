#pragma once
// A solid's section by a plane that only touches it: the faces of the solid that lie in
// the plane, found without a boolean.

#include <TopoDS_Shape.hxx>
#include <gp_Pln.hxx>

namespace acsolid_detail {

// When the whole solid lies on one side of the plane and some of its faces lie in it,
// those faces (turned to face along the plane's normal) are its section: true with them
// as one compound in faces. False, with faces untouched, when the plane may cut through
// the solid, touches no face of it, or the solid has a face or edge whose extent along
// the normal its vertices do not bound (then only the general section can tell).
bool sectionOnBoundary(const TopoDS_Shape& solid, const gp_Pln& plane, TopoDS_Shape& faces);

}  // namespace acsolid_detail
