#pragma once

class AcDbCurve;
class AcDbLine;
class PvProfiledBar;

namespace pvhub {

// The line along the middle of a beam's top face: the bar's section centre line
// dropped (or lifted) along +Z onto the plane of the section's highest edge, level
// across the beam. New, the caller's; null when the section has no outline (the command
// line is told when the section does not give them) or the bar does not run straight.
AcDbLine* GetTopMidLine(const PvProfiledBar& bar);

// The same along any bar: GetTopMidLine's line for a straight bar; along an arc or a
// polyline, the curve the middle of the section's top face follows (the face highest
// across the bar half way along it, the point of it over the section's centre). New,
// the caller's; null when the section has no outline or the curve cannot be had.
AcDbCurve* GetTopMidCurve(const PvProfiledBar& bar);

}  // namespace pvhub
