#pragma once
// Cutting lines and arcs where other curves cross them or end on them.

#include <vector>

#include "acge/point3d.h"

class AcDbCurve;

namespace pvtoolbox {

// Lines and arcs (axis lines and arcs among them) can be cut.
bool isCuttable(const AcDbCurve* curve);
// The points of the curve's crossings with the others and of the others' ends that
// lie on it (within tol), appended.
void meetingPoints(const AcDbCurve* curve, const std::vector<const AcDbCurve*>& others, double tol,
                   std::vector<AcGePoint3d>& points);
// The curve's parameters at its start, at its end and at the points, ascending, with
// points closer than tol along the curve taken once.
std::vector<double> cutParams(const AcDbCurve* curve, const std::vector<AcGePoint3d>& points, double tol);
// A new plain line or arc: the part of the curve between the two parameters, with
// the curve's properties.
AcDbCurve* pieceBetween(const AcDbCurve* curve, double from, double to);

}  // namespace pvtoolbox
