#pragma once
// The stations of a row of members laid across two supports (purlins, girts, secondary
// beams): the distances along the first support at which the members of the row lie,
// which of them the supports carry, and what the command line says of the others.

#include <vector>

#include "acge/point3d.h"

namespace pvhub {

// Keeps the stations that lie on a support reaching from 0 to `reach` (tol beyond either
// end still counts) and that do not repeat a station kept before (within tol), in their
// order; the number of stations left out.
int KeepStationsOnSupport(std::vector<double>& stations, double reach, double tol);

// Whether a point of the carrier of the segment from start to end lies on the segment:
// no farther than tol beyond either end.
bool LiesOnSegment(const AcGePoint3d& point, const AcGePoint3d& start, const AcGePoint3d& end, double tol);

// Tells the command line how many members of a batch were not laid because their station
// lay beyond a support's end or repeated one before ("有2根檩条超出梁端或与已布檩条重合，
// 未布置", with the member's name and the support's end named). Nothing when none was.
void TellStationsLeftOut(int leftOut, const char* member, const char* supportEnd);

}  // namespace pvhub
