#pragma once
// Where the members of the six brace styles lie: in the vertical plane above an axis
// segment, or inside a rectangle of the work plane.
//
// Styles by index: 0 a cross; 1 a cross whose rising diagonal is two members meeting at
// the middle; 2 an inverted V whose tops are d2 apart; 3 a V whose bottoms are d2 apart;
// 4 one falling diagonal; 5 one rising diagonal.

#include <vector>

#include "acge/point3d.h"

namespace pvhub {

struct BraceStyle {
    int index = 0;  // 0 to 5
    double a1 = 0;  // height of the brace
    double a2 = 0;  // height of its bottom above the segment
    double d1 = 0;
    double d2 = 0;
    double d3 = 0;
};

struct BraceMember {
    AcGePoint3d from;
    AcGePoint3d to;
};

// Only the V styles need room: d1 + d2 + d3 along the segment.
bool StyleNeedsLength(int styleIndex);

// The members above the segment from start to end, in the order they are made; none
// when the style needs more length than the segment has (the check is strict: a
// segment exactly d1 + d2 + d3 long takes them).
std::vector<BraceMember> SegmentBraceMembers(const BraceStyle& style, const AcGePoint3d& start, const AcGePoint3d& end);

// The members inside the rectangle with the corners first and second (the plane z = 0
// of the work plane; the first corner's row is the bottom). The distances point from
// the first corner's side towards the second's.
std::vector<BraceMember> RectangleBraceMembers(const BraceStyle& style, const AcGePoint3d& first,
                                               const AcGePoint3d& second);

}  // namespace pvhub
