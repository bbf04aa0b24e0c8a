#pragma once
// Growable arrays of geometry values, as the drawing API passes them.

#include "acge/point2d.h"
#include "acge/point3d.h"
#include "acrx/ac_array.h"

using AcGePoint2dArray = AcArray<AcGePoint2d>;
using AcGePoint3dArray = AcArray<AcGePoint3d>;
using AcGeVector2dArray = AcArray<AcGeVector2d>;
using AcGeVector3dArray = AcArray<AcGeVector3d>;
using AcGeDoubleArray = AcArray<double>;
