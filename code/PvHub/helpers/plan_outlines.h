#pragma once
// Closed outlines in plan, such as a column's section where it stands: whether two of
// them meet.

#include <vector>

#include "acge/point2d.h"

namespace pvhub {

// Whether the closed outlines (vertices in order, the last joined to the first) touch
// or overlap: an edge of one comes within tol of an edge of the other, or one lies
// inside the other. An outline of fewer than three vertices meets nothing.
bool OutlinesMeet(const std::vector<AcGePoint2d>& a, const std::vector<AcGePoint2d>& b, double tol);

}  // namespace pvhub
