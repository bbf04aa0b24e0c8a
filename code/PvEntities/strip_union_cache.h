#pragma once
// The strips of a skin united in the section's plane, kept for the next bar of the
// same section: the union depends only on the strips (section coordinates, width,
// solid mode), never on where a bar lies, and a building has many bars of few sections.

#include <memory>
#include <vector>

#include "PvSolids/SolidFactory.h"
#include "acge/point3d.h"

class AcDbRegion;

namespace pventities {

// A side of a section outline that carries a strip, in section coordinates.
struct StripEdge {
    AcGePoint3d start, end;
};

// The union of the strips of width on the left of the edges (regions of the mode), null
// when the strips make no region or the plane union fails (then the caller sweeps them
// one by one). Safe to call from several threads.
std::shared_ptr<const AcDbRegion> UnitedStrips(const std::vector<StripEdge>& edges, double width,
                                               SolidFactory::Mode mode);

}  // namespace pventities
