#pragma once
// The stations of a row of purlins or girts: the distances along their supports at which
// the members of the row lie.

#include <vector>

namespace pvhub {

// Keeps the stations that lie on a support reaching from 0 to `reach` (tol beyond either
// end still counts) and that do not repeat a station kept before (within tol), in their
// order; the number of stations left out.
int KeepStationsOnSupport(std::vector<double>& stations, double reach, double tol);

}  // namespace pvhub
