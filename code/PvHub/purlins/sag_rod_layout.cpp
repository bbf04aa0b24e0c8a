/*
 * Works out the centre lines of sag rods between neighbouring members of a row, without touching
 * the drawing. The roof and wall functions choose which pairs get diagonals, and LaySagRodLines
 * then takes the members two by two in the order given. Rods start on the first member of a pair
 * and end where a plane square to it meets the next one's line.
 */
#include "sag_rod_layout.h"

#include <optional>

#include "acge/linear_ent3d.h"
#include "acge/plane.h"

namespace pvhub {

namespace {

// Where the plane through `at` square to `along` meets the unbounded line.
std::optional<AcGePoint3d> CrossingSquareTo(const AcGePoint3d& at, const AcGeVector3d& along, const SegmentLine& line) {
    if ((line.end - line.start).isZeroLength()) return std::nullopt;
    AcGePoint3d crossing;
    if (!AcGePlane(at, along).intersectWith(AcGeLine3d(line.start, line.end), crossing)) return std::nullopt;
    return crossing;
}

// Moves both ends outward along the rod; a negative amount would shorten it.
SegmentLine Lengthened(const AcGePoint3d& a, const AcGePoint3d& b, double atStart, double atEnd) {
    const AcGeVector3d w = (b - a).normal();
    return {a - w * atStart, b + w * atEnd};
}

}  // namespace

SagRodLines LaySagRodLines(const std::vector<SegmentLine>& members, int straightRows, const SagRodParams& params,
                           bool roundBarRods, DiagonalPairs pairs) {
    SagRodLines rods;
    const auto rows = static_cast<SagRodRows>(straightRows);
    // Any other row number, None included, gives no rods.
    if (rows != SagRodRows::One && rows != SagRodRows::Two) return rods;
    const size_t n = members.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const SegmentLine& line = members[i];
        const SegmentLine& next = members[i + 1];
        if ((line.end - line.start).isZeroLength()) continue;
        const AcGeVector3d d = (line.end - line.start).normal();
        const AcGePoint3d mid = line.start + (line.end - line.start) / 2;
        // Every other pair is shifted so that rods do not meet end to end on the member two pairs
        // share. For one row with oneRowD2 = 60, they stand 30 before the middle in even pairs and
        // 30 past it in odd ones.
        const bool odd = i % 2 == 1;
        // With two members the single pair is both first and last, and still gets its diagonals
        // once.
        const bool diagonals = (i == 0 && pairs.first) || (i == n - 2 && pairs.last);
        const auto straightRod = [&](const AcGePoint3d& p, const AcGePoint3d& q) {
            rods.straight.push_back(Lengthened(p, q, params.straightD1, params.straightD2));
        };
        // The struts sleeve the straight rods of a pair with diagonals; the rods of that
        // pair are the last one or two laid.
        const auto diagonalRods = [&](const AcGePoint3d& a1, const AcGePoint3d& b1, const AcGePoint3d& a2,
                                      const AcGePoint3d& b2, size_t straightOfPair) {
            rods.diagonal.push_back(Lengthened(a1, b1, params.diagonalD1, params.diagonalD2));
            rods.diagonal.push_back(Lengthened(a2, b2, params.diagonalD1, params.diagonalD2));
            if (!roundBarRods) return;
            // Counts back from the end of the list, so the pair's straight rods must be laid
            // before its diagonals.
            for (size_t r = rods.straight.size() - straightOfPair; r < rods.straight.size(); ++r)
                rods.sleeves.push_back(rods.straight[r]);
        };
        if (rows == SagRodRows::One) {
            const AcGePoint3d p = mid + d * (odd ? params.oneRowD2 / 2 : -params.oneRowD2 / 2);
            const auto q = CrossingSquareTo(p, d, next);
            if (!q) continue;
            straightRod(p, *q);
            if (diagonals)
                diagonalRods(line.start + d * params.oneRowD1, *q - d * params.oneRowD2, line.end - d * params.oneRowD1,
                             *q + d * (2 * params.oneRowD2), 1);
            continue;
        }
        // With twoRowD3 = 1000 and twoRowD2 = 50, the two rods stand 500 either side of the middle
        // in even pairs and 550 in odd ones.
        const double h = params.twoRowD3 / 2 + (odd ? params.twoRowD2 : 0);
        const AcGePoint3d p1 = mid - d * h;
        const auto q1 = CrossingSquareTo(p1, d, next);
        if (!q1) continue;
        straightRod(p1, *q1);
        const AcGePoint3d p2 = mid + d * h;
        const auto q2 = CrossingSquareTo(p2, d, next);
        if (!q2) continue;
        straightRod(p2, *q2);
        if (diagonals)
            diagonalRods(line.start + d * params.twoRowD1, *q1 - d * (2 * params.twoRowD2),
                         line.end - d * params.twoRowD1, *q2 + d * (2 * params.twoRowD2), 2);
    }
    return rods;
}

SagRodLines LayRoofSagRods(const std::vector<SegmentLine>& purlins, const PurlinBarSettings& settings,
                           const SagRodParams& params, bool roundBarRods) {
    // Two purlins make a single pair, which follows the top setting alone.
    const DiagonalPairs pairs{settings.diagonalAtTop, settings.diagonalAtBottom && purlins.size() > 2};
    return LaySagRodLines(purlins, settings.straightRows, params, roundBarRods, pairs);
}

SagRodLines LayWallSagRods(const std::vector<SegmentLine>& girts, const PurlinBarSettings& settings,
                           const SagRodParams& params, bool roundBarRods) {
    // On a wall the top setting governs the last pair in the order given, and the first gets no
    // diagonals unless it is also the last.
    return LaySagRodLines(girts, settings.straightRows, params, roundBarRods, {false, settings.diagonalAtTop});
}

}  // namespace pvhub
