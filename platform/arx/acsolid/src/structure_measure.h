#pragma once
// Areas and volumes of a shape whose parts are placed more often than a walk of it may
// visit faces (draw_budget.h's limit): a part placed many times is measured once and
// its figures placed as the whole places it, which rigid placements allow. A shape
// within the limit is measured as the kernel measures it, so its figures stay the same
// to the last digit.

#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>

namespace acsolid_detail {

// Whether a walk of the shape meets more faces than the limit (it stops there).
bool facesPastLimit(const TopoDS_Shape& shape);

// The area of the shape's faces, each part measured once.
double structureArea(const TopoDS_Shape& shape);

// The volume and centre of the shape's solids, each part measured once; false when a
// single solid itself has more faces than the limit (nothing is measured then).
bool structureVolume(const TopoDS_Shape& shape, double& volume, gp_Pnt& centroid);

}  // namespace acsolid_detail
