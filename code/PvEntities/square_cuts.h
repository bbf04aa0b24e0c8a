#pragma once
// One-plane cuts square to a straight sweep, taken into the sweep itself: slicing a
// prism square to its axis leaves the prism of a shorter sweep, which the kernel builds
// without a boolean. Most of a bar's cuts are of that kind (a beam cut back to the face
// of its column, a plane already on an end), and each slice of a thin skin cost more
// than sweeping it.

#include <memory>
#include <vector>

#include "PvEntities/GeCut.h"
#include "acdbgeom/curve.h"
#include "acdbgeom/line.h"
#include "acge/point3d.h"
#include "acge/vector3d.h"
#include "acsolid/region.h"

namespace pventities {

// Where a straight sweep lies along its unit axis, measured from a point of the axis:
// the regions' plane at `from`, the far end at `to` (from < to).
struct SweepSpan {
    double from = 0.0;
    double to = 0.0;
};

// Narrows the span to what each one-plane cut square to the axis keeps (the side its
// normal points to) and takes that cut out of the list; cuts that would keep nothing
// of the span, or less than a sliver, stay for the kernel to slice. The other cuts
// stay in their order. `start` is the axis point the span is measured from.
void TakeSquareCuts(const AcGePoint3d& start, const AcGeVector3d& axis, SweepSpan& span, std::vector<CGeCut>& cuts);

// A sweep whose path has been shortened to its square cuts, with its regions moved to
// the new start.
struct ShortenedSweep {
    std::unique_ptr<AcDbLine> path;
    std::vector<std::unique_ptr<AcDbRegion>> regions;
};

// For a straight path and regions all lying square to it in one plane: the sweep
// shortened to the square cuts of `cuts`, which leave the list. Null (and the list
// unchanged) when the path is no line, a region is not square to it, or no cut is
// square to it.
std::unique_ptr<ShortenedSweep> ShortenToSquareCuts(const std::vector<const AcDbRegion*>& regions,
                                                    const AcDbCurve* path, std::vector<CGeCut>& cuts);

}  // namespace pventities
