/*
 * Turns a style index and its dimensions into the end points of brace members. The segment version
 * steps along the axis with a unit vector and rises along z; the rectangle version draws the same
 * six patterns flat, with the rows y1 and y2 as bottom and top. A change to a style's shape
 * therefore has to be made in both switches.
 */
#include "brace_layouts.h"

#include "acge/vector3d.h"

namespace pvhub {

namespace {
// The order is the stored style index, so new styles can only go at the end.
enum Style { kCross, kSplitCross, kInvertedV, kV, kFalling, kRising };

AcGePoint3d Up(const AcGePoint3d& point, double height) { return {point.x, point.y, point.z + height}; }
}  // namespace

bool StyleNeedsLength(int styleIndex) { return styleIndex == kInvertedV || styleIndex == kV; }

std::vector<BraceMember> SegmentBraceMembers(const BraceStyle& style, const AcGePoint3d& start,
                                             const AcGePoint3d& end) {
    const AcGeVector3d along = end - start;
    const double length = along.length();
    // With d1 = 500, d2 = 200, d3 = 500 a segment of 1199 gets nothing; one of 1200 passes, and
    // both members stand upright at 500 and 700.
    if (StyleNeedsLength(style.index) && length < style.d1 + style.d2 + style.d3) return {};
    // A segment of no length gets a zero vector instead of a division by zero.
    const AcGeVector3d unit = length > 0 ? along / length : AcGeVector3d();
    const AcGePoint3d middle = start + along / 2;
    // With a2 = 100 and a1 = 3000 the bottom is at 100, the top at 3100 and half at 1600.
    const double top = style.a2 + style.a1;
    const double bottom = style.a2;
    const double half = style.a2 + style.a1 / 2;
    const AcGePoint3d first = start + unit * style.d1;
    switch (style.index) {
        case kCross: return {{Up(start, bottom), Up(end, top)}, {Up(start, top), Up(end, bottom)}};
        case kSplitCross:
            return {{Up(start, bottom), Up(middle, half)},
                    {Up(middle, half), Up(end, top)},
                    {Up(start, top), Up(end, bottom)}};
        case kInvertedV:
            return {{Up(first, bottom), Up(middle - unit * (style.d2 / 2), top)},
                    {Up(middle + unit * (style.d2 / 2), top), Up(end - unit * style.d3, bottom)}};
        case kV:
            return {{Up(first, top), Up(middle - unit * (style.d2 / 2), bottom)},
                    {Up(middle + unit * (style.d2 / 2), bottom), Up(end - unit * style.d3, top)}};
        // In the single diagonals d2 is the distance from the end; d3 is not used.
        case kFalling: return {{Up(first, top), Up(end - unit * style.d2, bottom)}};
        case kRising: return {{Up(first, bottom), Up(end - unit * style.d2, top)}};
        default: return {};
    }
}

std::vector<BraceMember> RectangleBraceMembers(const BraceStyle& style, const AcGePoint3d& first,
                                               const AcGePoint3d& second) {
    const double x1 = first.x, y1 = first.y, x2 = second.x, y2 = second.y;
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    // Reversed corners turn the distances round.
    const double sign = x1 > x2 ? -1 : 1;
    // From x1 = 10 to x2 = 0 with d1 = 2, e1 is -2 and the member starts at x = 8, still inside.
    // Only x needs this, as no distance is applied along y.
    const double e1 = sign * style.d1, e2 = sign * style.d2, e3 = sign * style.d3;
    const auto at = [](double x, double y) { return AcGePoint3d(x, y, 0); };
    switch (style.index) {
        case kCross: return {{at(x1, y1), at(x2, y2)}, {at(x1, y2), at(x2, y1)}};
        case kSplitCross: return {{at(x1, y1), at(mx, my)}, {at(mx, my), at(x2, y2)}, {at(x1, y2), at(x2, y1)}};
        case kInvertedV: return {{at(x1 + e1, y1), at(mx - e2 / 2, y2)}, {at(mx + e2 / 2, y2), at(x2 - e3, y1)}};
        case kV: return {{at(x1 + e1, y2), at(mx - e2 / 2, y1)}, {at(mx + e2 / 2, y1), at(x2 - e3, y2)}};
        case kFalling: return {{at(x1 + e1, y2), at(x2 - e2, y1)}};
        case kRising: return {{at(x1 + e1, y1), at(x2 - e2, y2)}};
        default: return {};
    }
}

}  // namespace pvhub
