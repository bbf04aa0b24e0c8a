#pragma once

class AcDbLine;
class PvProfiledBar;

namespace pvhub {

// The line along the middle of a beam's top face: the bar's section centre line
// dropped (or lifted) along +Z onto the plane of the section's highest edge, level
// across the beam. New, the caller's; null when the section has no outline (the command
// line is told when the section does not give them) or the centre line is no line.
AcDbLine* GetTopMidLine(const PvProfiledBar& bar);

}  // namespace pvhub
