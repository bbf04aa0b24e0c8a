#pragma once
// Where the sag rods between consecutive purlins (or girts) go, apart from the drawing:
// straight rods in one or two rows, diagonal rods at the chosen pairs and strut sleeves
// on the straight rods of those pairs.

#include <vector>

#include "purlin_bar_settings.h"
#include "sag_rod_params.h"
#include "segment_line.h"

namespace pvhub {

struct SagRodLines {
    std::vector<SegmentLine> straight;
    std::vector<SegmentLine> diagonal;
    std::vector<SegmentLine> sleeves;  // on the straight rods of pairs with diagonals, round bars only
};

// The pairs of members (by the index of their first member) that get diagonals.
struct DiagonalPairs {
    bool first = false;  // pair 0
    bool last = false;  // pair n-2, which may also be pair 0
};

// The rods between consecutive members. `members` run in the layout direction and reach
// both supports' lines (the set-backs added back). Odd pairs are staggered against even
// ones so that neighbouring rods do not meet one purlin at one point.
SagRodLines LaySagRodLines(const std::vector<SegmentLine>& members, int straightRows, const SagRodParams& params,
                           bool roundBarRods, DiagonalPairs diagonals);

// Roof: diagonals at the first pair (ridge) and, when there are more than one, the last
// pair (eave).
SagRodLines LayRoofSagRods(const std::vector<SegmentLine>& purlins, const PurlinBarSettings& settings,
                           const SagRodParams& params, bool roundBarRods);

// Wall: diagonals at the top pair only, the pair of the last two girts (girts are laid
// bottom-up), also when that is the only pair.
SagRodLines LayWallSagRods(const std::vector<SegmentLine>& girts, const PurlinBarSettings& settings,
                           const SagRodParams& params, bool roundBarRods);

}  // namespace pvhub
