#pragma once
// Solid helpers of the bodies: sweeping a region along a path, extents of points and
// solids, and the rectangle a cut plane needs around a box.

#include "PvEntities_export.h"
#include "acdb/extents.h"
#include "acge/ge_arrays.h"
#include "acge/plane.h"
#include "acrx/error_status.h"

class AcDb3dSolid;
class AcDbCurve;
class AcDbRegion;

class PVENTITIES_EXPORT CSolidGlobal {
public:
    // Sweeps the region along the path into the solid, in every solid mode alike: the
    // path stays where it is (a free path is never appended to a drawing). Release it
    // with ReleaseExtrudePath. eInvalidInput for a null argument.
    static Acad::ErrorStatus ExtrudeAlongCurve(const AcDbRegion* region, AcDbCurve* path, AcDb3dSolid* solid);
    // Erases a path that is in a drawing, deletes one that is not; always true.
    static bool ReleaseExtrudePath(AcDbCurve* path);
    // The box of the points; eInvalidInput (extents untouched) without points.
    static Acad::ErrorStatus GetExtentsFromPoints(const AcGePoint3dArray& points, AcDbExtents& extents);
    // The lowest and highest z of the solid's vertices; false (1e10, -1e10) without.
    static bool GetSolidHeightExtent(const AcDb3dSolid* solid, double& low, double& high);
    static bool GetSolidsHeightExtent(const AcArray<AcDb3dSolid*>& solids, double& low, double& high);
    // The rectangle in the plane covering the box's projection with 100 to spare,
    // appended as four corners; always true.
    static bool BoxPlaneInter(const AcGePoint3d& min, const AcGePoint3d& max, const AcGePlane& plane,
                              AcGePoint3dArray& corners);
};
