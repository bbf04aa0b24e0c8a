#pragma once
// The measures of a plate's face that its steel row is written with: of a face made
// by the kernel, or of one worked out as a flat polygon.

#include "QuantityRun_export.h"
#include "acge/ge_arrays.h"

class AcDbRegion;

// Why the outer rectangle of a face could not be had.
enum OuterRectStatus {
    kOuterRectNoRegion = 1,  // no face given
    kOuterRectNoOutline = 2,  // its curves close no outline
    kOuterRectNoRectangle = 3,
};

// The long and the short side of the least-area rectangle around the face's largest
// outline, in the face's own plane, so a plate lying in any plane or turned in it
// measures as it was cut. False, with `status` set and the sizes untouched, on failure.
QUANTITYRUN_EXPORT bool GetOuterRectSize(const AcDbRegion* region, double& length, double& width, int& status);

// The same measures of a flat convex face given by its corners in order (worked out
// rather than made): its area, its perimeter, and its outer rectangle as
// GetOuterRectSize finds it on the face's edges (sizes 0 and `status` set when it
// fails). False, the figures untouched, for a face of no area.
QUANTITYRUN_EXPORT bool MeasurePolygonFace(const AcGePoint3dArray& corners, double& area, double& perimeter,
                                           double& length, double& width, int& status);
// The same measures with the outline always traced by the general outline finder, as a
// face made by the kernel is measured. MeasurePolygonFace gives the same figures bit for
// bit; it finds the outline of a clearly convex face without the finder.
QUANTITYRUN_EXPORT bool MeasurePolygonFaceTraced(const AcGePoint3dArray& corners, double& area, double& perimeter,
                                                 double& length, double& width, int& status);
