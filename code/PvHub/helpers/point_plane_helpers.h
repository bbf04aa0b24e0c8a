#pragma once
// Point, view and plane helpers of the modelling commands: transforms between the
// current user coordinate system and world coordinates, the view direction, the
// common plane of two curves, and spacing lists such as "1000,1000" or "1400*8".

#include <vector>

#include "acge/plane.h"
#include "acge/point3d.h"
#include "acge/tolerance.h"
#include "acge/vector3d.h"
#include "mfc/cstring.h"

class AcDbCurve;

namespace pvhub {

AcGePoint3d UcsToWcs(const AcGePoint3d& point);
AcGePoint3d WcsToUcs(const AcGePoint3d& point);
// The system variable "VIEWDIR".
AcGeVector3d GetViewDir();
// The view looks along the z axis, from above or below.
bool IsPlanView();

// Whether the two curves (lines, or a line and an arc, or two arcs) lie in one plane
// within tol.equalPoint(); the plane is written when wanted and found. Two lines on
// one straight line span no single plane.
bool GetLinesPlane(const AcDbCurve* a, const AcDbCurve* b, const AcGeTol& tol, AcGePlane* plane = nullptr);

// The most copies one "value*count" item may ask for.
constexpr int kMaxSpacingCount = 1000;

// Appends the spacings of a list: items separated by blanks or commas (empty items
// are passed over), "value*count" standing for count copies of value. A text that
// starts with a separator, an item that starts with "*" and a count above
// kMaxSpacingCount (which the command line is told) end the reading with false.
// Otherwise true when the list holds at least one value afterwards.
bool ParseSpacingList(const CString& text, std::vector<double>& spacings);

}  // namespace pvhub
