#pragma once
// The measures of a plate's face that its steel row is written with.

#include "QuantityRun_export.h"

class AcDbRegion;

// Why the outer rectangle of a face could not be had.
enum OuterRectStatus {
    kOuterRectNoRegion = 1,   // no face given
    kOuterRectNoOutline = 2,  // its curves close no outline
    kOuterRectNoRectangle = 3,
};

// The long and the short side of the least-area rectangle around the face's largest
// outline, in the face's own plane, so a plate lying in any plane or turned in it
// measures as it was cut. False, with `status` set and the sizes untouched, on failure.
QUANTITYRUN_EXPORT bool GetOuterRectSize(const AcDbRegion* region, double& length, double& width, int& status);

// The length of every boundary of the face, holes included (mm).
QUANTITYRUN_EXPORT double RegionPerimeter(const AcDbRegion* region);
