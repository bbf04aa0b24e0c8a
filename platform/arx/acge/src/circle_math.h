#pragma once
// Line-circle and circle-circle meeting points in the plane, shared by the 2D and 3D arcs.

#include "acge/point2d.h"

namespace acge_detail {

// Parameters t of the points origin + t * span at distance radius from center, ascending.
// A line within tol of touching the circle gives one parameter, that of the touching point.
int lineCircleParams(const AcGePoint2d& origin, const AcGeVector2d& span, const AcGePoint2d& center, double radius,
                     double tol, double params[2]);

// Meeting points of two circles; -1 for coincident circles. Touching circles (within tol)
// give one point.
int circleCirclePoints(const AcGePoint2d& center1, double radius1, const AcGePoint2d& center2, double radius2,
                       double tol, AcGePoint2d points[2]);

}  // namespace acge_detail
