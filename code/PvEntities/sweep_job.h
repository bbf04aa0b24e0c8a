#pragma once
// What sweeping a bar's section takes, read from the bar and its drawing beforehand:
// the regions placed in section space, the path lengthened to the end cuts, the matrix
// into the world and the planes of the cuts. Running it touches no drawing, class
// registry or other shared state of the host, so it may run on a worker thread.

#include <memory>
#include <vector>

#include "PvEntities/GeCut.h"
#include "PvSolids/SolidFactory.h"
#include "acdbgeom/curve.h"
#include "acdbgeom/polyline.h"
#include "acge/matrix3d.h"
#include "acsolid/region.h"
#include "outline_copy.h"

class AcDb3dSolid;

namespace pventities {

struct SweepJob {
    std::vector<std::unique_ptr<AcDbRegion>> regions;
    // Outlines (copies) to make more regions of where the job runs, and the transforms
    // that place them as the regions were placed.
    std::vector<OutlineCopy> outlines;
    std::vector<AcGeMatrix3d> place;
    std::unique_ptr<AcDbCurve> path;
    AcGeMatrix3d toWorld;
    std::vector<CGeCut> cuts;
    // Along a curve: the end of the path each cut trims, index for index (0 its start, 1
    // its end, -1 none known); empty when the cuts are not told by end.
    std::vector<int> cutEnds;
    SolidFactory::Mode mode = SolidFactory::kHostSolid;

    // The regions, then those of the outlines: the first that sweeps makes the solid and
    // the later ones' sweeps are taken out of it (hollows); then it is cut (in the
    // sweep's frame) and put in the world. Null when no region sweeps.
    AcDb3dSolid* Run() const;
};

}  // namespace pventities
