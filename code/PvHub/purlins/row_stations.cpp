/*
 * Thins out a list of stations in place: 0, 5, 5, 12 with a reach of 10 become 0, 5, and 2 is
 * returned.
 */
#include "row_stations.h"

#include <algorithm>
#include <cmath>

namespace pvhub {

int KeepStationsOnSupport(std::vector<double>& stations, double reach, double tol) {
    std::vector<double> kept;
    for (double station : stations) {
        const bool onSupport = station >= -tol && station <= reach + tol;
        const bool repeats =
            std::any_of(kept.begin(), kept.end(), [&](double before) { return std::abs(before - station) <= tol; });
        if (onSupport && !repeats) kept.push_back(station);
    }
    // Counted before the move, which replaces the list handed in.
    const int leftOut = static_cast<int>(stations.size() - kept.size());
    stations = std::move(kept);
    return leftOut;
}

}  // namespace pvhub
