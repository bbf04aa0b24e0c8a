#pragma once
// The lines of a portal frame, apart from the drawing: the span outlines one after
// another in the vertical plane from P1 toward P2, the mezzanine posts and beams, and
// coincident verticals merged into one.

#include <vector>

#include "acge/point3d.h"
#include "mezzanine_check.h"
#include "mfc/cstring.h"

namespace pvhub {

// A span as the frame store keeps it.
struct FrameSpan {
    CString name;
    CString points;  // "x1", TAB, "y1", TAB, ...: picture units, y pointing down
    bool hasMezzanine = false;
    Mezzanine mezzanine;
};

struct FrameLine {
    AcGePoint3d start;
    AcGePoint3d end;
};

// The point pairs of a point list; an unpaired last text is ignored.
std::vector<AcGePoint2d> OutlinePoints(const CString& points);

// The span's length, from its outline's first point to its last across the frame; 0
// without points.
double SpanLength(const std::vector<AcGePoint2d>& outline);

// The frame's lines: each span shifted by the widths of the spans before it, the first
// point of every span at height 0, standing on world Z in the plane through p1 toward p2
// (their heights ignored). Verticals that coincide in plan become one line from the
// lowest to the highest of their ends, however many there are.
std::vector<FrameLine> BuildFrameLines(const std::vector<FrameSpan>& spans, const AcGePoint3d& p1,
                                       const AcGePoint3d& p2);

// Merges the verticals (ends less than 1.0 apart in plan) whose starts lie less than
// 1.0 apart in plan; a merged line takes the place of the first and is merged again.
void MergeCoincidentVerticals(std::vector<FrameLine>& lines);

}  // namespace pvhub
