#pragma once
// Measures on curves, curve intersections, sorting and the tolerances the steel
// modules share.

#include "acdb/object_id.h"
#include "acge/ge_arrays.h"
#include "acge/interval.h"
#include "acge/point3d.h"
#include "acge/vector3d.h"
#include "acrx/ac_array.h"

class AcDbCurve;
class AcGeCurve3d;

struct MyDef {
    // Point comparisons of the axis queries.
    static constexpr double tolerance2 = 1e-2;
    // Centre and radius comparisons.
    static constexpr double tolerance3 = 1e-3;
};

class CalMethod {
public:
    // The point halfway along the curve; false when the curve has no length.
    static bool GetMidPoint(const AcDbCurve* curve, AcGePoint3d& mid);
    // The unit direction of the curve at the point on it (its start for a null point).
    static bool GetCurveDirect(const AcDbCurve* curve, const AcGePoint3d& at, AcGeVector3d& direction);
    // The curve's length; 0 for a null curve.
    static double getLengthOfCurve(const AcDbCurve* curve);
    // The crossings of the curves among the entities whose plan points lie in both
    // intervals. Each curve is first lengthened by reach at both ends (lines and
    // arcs), so that axes drawn a little short still meet; crossings closer than
    // mergeDistance are one (the first found stands). sortRows orders them by y,
    // then x. counts receives, per crossing, how many curves pass through it. The
    // number of crossings.
    static int GetInterPointsOfEntitys(const AcDbObjectIdArray& ids, const AcGeInterval& xs, const AcGeInterval& ys,
                                       double mergeDistance, double reach, AcGePoint3dArray& points, bool sortRows,
                                       AcGeDoubleArray& counts);
};

// Appends the points where the two segments or arcs meet (within tol); none when they
// do not.
bool GetTwoGeSegInterPoints_Basic(const AcGeCurve3d* first, const AcGeCurve3d* second, AcGePoint3dArray& points,
                                  double tol = 1e-6);

class CQSort {
public:
    // The indexes of the values in ascending order of value; equal values keep their order.
    static AcArray<int> Sort(const AcArray<double>& values);
};
