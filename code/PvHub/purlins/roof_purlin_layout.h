#pragma once
// The geometry of roof purlins, apart from the drawing: where the purlins of one bay
// between two rafters lie.

#include <vector>

#include "acge/point3d.h"
#include "acge/tolerance.h"
#include "purlin_bar_settings.h"
#include "rafter_path.h"
#include "segment_line.h"

namespace pvhub {

struct BayPurlin {
    SegmentLine path;
    double rotationDegrees = 0;  // the section turned to the roof slope
    bool reversed = false;  // laid from the second rafter to the first
};

struct BayPurlins {
    std::vector<BayPurlin> purlins;
    int leftOut = 0;  // stations beyond a rafter's end or repeating one before
};

// The purlins of the bay between two coplanar rafter top lines on a roof plane of that
// normal: the first one `firstDistance` along the first line from its higher end (its
// end when both ends are level), the others down the slope at the plan distances of the
// spacing list, each set back at both rafters. A station beyond either end of the first
// rafter, one that repeats a station before, and one whose purlin meets the second rafter
// beyond its ends (all within the tolerance's point) are left out and counted; one that
// meets the roof or the second rafter's line nowhere is left out without a count.
BayPurlins LayBayPurlins(const SegmentLine& first, const SegmentLine& second, const AcGeVector3d& roofNormal,
                         const PurlinBarSettings& settings, const AcGeTol& tol);

// The purlins of the bay between two rafter tops of which one at least is curved (an
// arched roof): the first one `firstDistance` along the first rafter from its higher end
// (its end when both ends are level), the others at the spacings of the list measured
// along it. Each stands square to the first rafter where it meets it and runs to the
// nearest point where that square plane meets the second rafter; it is set back at both
// rafters and turned to stand square to the roof there, the face across the two rafters'
// directions. A station beyond either end of the first rafter, one that repeats a station
// before, and one whose plane meets the second rafter nowhere (within the tolerance's
// point) are left out and counted.
BayPurlins LayCurvedBayPurlins(const RafterPath& first, const RafterPath& second, const PurlinBarSettings& settings,
                               const AcGeTol& tol);

}  // namespace pvhub
