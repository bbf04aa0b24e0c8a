#pragma once
// Which picked rafters a roof's bays join, apart from the drawing: neighbours across the
// roof, whatever order the user took them in.

#include <cstddef>
#include <vector>

#include "segment_line.h"

namespace pvhub {

// A bay from one rafter to another, by their places in the list handed in.
struct RafterBay {
    size_t first;
    size_t second;
};

// The bays between rafters given by the chords of their tops (start to end), in pick
// order. Across the roof is square, in plan, to the first rafter that has a length in
// plan; a rafter's place across is that of its chord's middle, and the bays run from the
// side of the rafter picked first toward that of the latest one picked at another place
// (picks already in order keep their order). Each rafter joins the nearest rafters farther across whose
// chords run beside it along the roof, by more than tol (two pieces of one rafter line
// beside one long rafter both join it); when none runs beside it, the nearest one farther
// across. Rafters at one place across (within tol: the two slopes of one frame, pieces of
// one rafter line) lie along each other and make no bay. So no bay passes over a picked
// rafter, and none is laid twice. Without a rafter of any length in plan, the bays join
// the rafters in pick order.
std::vector<RafterBay> BaysAcrossRoof(const std::vector<SegmentLine>& chords, double tol);

}  // namespace pvhub
