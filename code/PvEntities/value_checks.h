#pragma once
// What the steel entities take, from a file or from a caller: the host readers' checks
// (finite numbers, unit normals) and the few the steel records add. A value that fails
// is refused where it enters, so every record written reads back.

#include "acdb/filed_checks.h"
#include "acge/matrix3d.h"
#include "acge/plane.h"

class AcDbCurve;

namespace pventities {

// A length, width, thickness or diameter: finite and above zero.
inline bool IsSize(double value) { return acdbIsFinite(value) && value > 0.0; }

// Takes the value into field when it is finite; false (field unchanged) otherwise.
inline bool SetFinite(double& field, double value) {
    if (!acdbIsFinite(value)) return false;
    field = value;
    return true;
}

inline bool IsFiniteMatrix(const AcGeMatrix3d& matrix) {
    for (const auto& row : matrix.entry) {
        for (double value : row) {
            if (!acdbIsFinite(value)) return false;
        }
    }
    return true;
}

// A plane as the records file it: a finite point and a unit normal (a plane keeps its
// normal unit, so only a non-finite one fails).
inline bool IsSoundPlane(const AcGePlane& plane) {
    return acdbIsFinite(plane.pointOnPlane()) && acdbIsUnitNormal(plane.normal());
}

// True when the curve's own record reads back: the host's reader decides.
bool IsFileableCurve(const AcDbCurve* curve);
// A bar's path: its record reads back and so do the ends a placement files after it,
// which the curve computes (a line whose length overflows has no end to give).
bool IsFileablePath(const AcDbCurve* curve);

}  // namespace pventities
