// The stations of a row of members across two supports, and the refusal of those that
// the supports do not carry.

#include "row_stations.h"

#include <algorithm>
#include <cmath>

#include "acrx/acut.h"

namespace pvhub {

int KeepStationsOnSupport(std::vector<double>& stations, double reach, double tol) {
    std::vector<double> kept;
    for (double station : stations) {
        // Both ends include tol: with reach 6000 and tol 1, stations -1 and 6001 stay and 6001.5
        // goes.
        const bool onSupport = station >= -tol && station <= reach + tol;
        // Compares only with stations already kept: with tol 1, the row 0, 0.8, 1.6 loses 0.8 but
        // keeps 1.6.
        const bool repeats =
            std::any_of(kept.begin(), kept.end(), [&](double before) { return std::abs(before - station) <= tol; });
        if (onSupport && !repeats) kept.push_back(station);
    }
    // Counted before the move below, which empties kept.
    const int leftOut = static_cast<int>(stations.size() - kept.size());
    stations = std::move(kept);
    return leftOut;
}

bool LiesOnSegment(const AcGePoint3d& point, const AcGePoint3d& start, const AcGePoint3d& end, double tol) {
    const AcGeVector3d along = end - start;
    // A zero-length segment would make the division below 0 by 0.
    if (along.isZeroLength()) return point.distanceTo(start) <= tol;
    // 0 at start, 1 at end; between them sideways distance is not measured, so the caller must
    // pass a point of the carrier.
    const double t = (point - start).dotProduct(along) / along.dotProduct(along);
    if (t < 0) return point.distanceTo(start) <= tol;
    if (t > 1) return point.distanceTo(end) <= tol;
    return true;
}

void TellStationsLeftOut(int leftOut, const char* member, const char* supportEnd) {
    if (leftOut > 0) acutPrintf("有%d根%s超出%s或与已布%s重合，未布置\n", leftOut, member, supportEnd, member);
}

}  // namespace pvhub
