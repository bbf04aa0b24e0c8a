/*
 * Works out bolt positions on rectangles, member faces and angle legs in multiples of the hole
 * diameter `dh`, and turns points into bolt axes. The functions share no state; everything passes
 * through arguments and results. OnRectangle gets its row sizes from RowSizes, while OnMemberFace
 * and OnAngleLeg fill their own patterns, and TeeFace only supplies the size and centre of a face.
 * Axes projects each point onto two planes along one normal, so points and planes must be in the
 * same coordinate system.
 */
#include "PvJointLayout/BoltLayout.h"

#include <algorithm>
#include <cmath>

namespace {
// Bolts sit 2 hole diameters from an edge and 3 apart.
constexpr double kEdge = 2.0;
constexpr double kPitch = 3.0;
constexpr double kTwoLineLeg = 125.0;

// Rounds towards zero, so a slightly negative quotient such as -0.4 gives 0, not -1.
int Truncated(double value) { return static_cast<int>(std::trunc(value)); }

// Evenly from `first` in steps of `step`.
double Spaced(double first, int index, double step) { return first + index * step; }

// Slides the point along `normal` until it meets the plane. With a rate of 0.5 and a signed
// distance of 10 it moves -20 along the normal. Reversing the plane's normal flips both signs and
// changes nothing.
AcGePoint3d AlongNormal(const AcGePoint3d& point, const AcGeVector3d& normal, const AcGePlane& plane) {
    const double rate = normal.dotProduct(plane.normal());
    // A direction lying in the plane never reaches it, and the division below would be by zero.
    if (rate == 0.0) return plane.closestPointTo(point);
    return point + normal * (-plane.signedDistanceTo(point) / rate);
}
}  // namespace

// Searches from the front for `first` and from the back for `second`, so the two are as far apart
// as possible. A lone member or valid plate may be both; a lone link bar may not, and gives 0, -1
// and false. Callers must check the result, as `first` can be set on failure.
bool CBoltLayout::ChooseBoltPlanes(const std::vector<CBoltFather>& fathers, int& first, int& second) {
    const auto usable = [](CBoltFather father) {
        return father == CBoltFather::kMember || father == CBoltFather::kValidPlate || father == CBoltFather::kLinkBar;
    };
    const int count = static_cast<int>(fathers.size());
    first = second = -1;
    for (int i = 0; i < count && first < 0; ++i) {
        if (usable(fathers[i])) first = i;
    }
    for (int i = count - 1; i >= 0 && second < 0; --i) {
        if (usable(fathers[i]) && !(fathers[i] == CBoltFather::kLinkBar && i == first)) second = i;
    }
    return first >= 0 && second >= 0;
}

// Splits the bolts into rows of at most `perRow`, in the order OnRectangle places them: rows 0 and
// 1 on opposite sides, then 2 and 3 further in.
std::vector<int> CBoltLayout::RowSizes(int count, int perRow) {
    std::vector<int> rows;
    if (count <= 0 || perRow <= 0) return rows;
    const int full = count / perRow;
    if (count % perRow == 0) return std::vector<int>(full, perRow);
    if (full == 0) return {count};
    rows.assign(full - 1, perRow);
    const int left = count - (full - 1) * perRow;
    const int rowCount = full + 1;
    // With an even number of rows the last two face each other, so they share what is left: 5
    // bolts at 4 per row give 3 and 2. With an odd number the last row stands alone and takes the
    // remainder: 10 at 4 give 4, 4, 2.
    const int secondToLast = rowCount % 2 == 0 ? (left + 1) / 2 : perRow;
    rows.push_back(secondToLast);
    rows.push_back(left - secondToLast);
    return rows;
}

std::vector<AcGePoint3d> CBoltLayout::OnRectangle(double length, double width, double dh, int count,
                                                  bool rowsAlongWidth, bool& tooSmall) {
    const double a = rowsAlongWidth ? width : length;
    const double b = rowsAlongWidth ? length : width;
    int perRow = Truncated((a - 2 * kEdge * dh) / (kPitch * dh) + 1);
    const int rowsThatFit = Truncated((b - 2 * kEdge * dh) / (kPitch * dh));
    // Only reported: the points are still laid out, so the caller must look at the flag.
    tooSmall = perRow < 1 || rowsThatFit < 1 || perRow * rowsThatFit < count;
    perRow = std::max(perRow, 1);

    std::vector<AcGePoint3d> points;
    const std::vector<int> rows = RowSizes(count, perRow);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        // Rows r and r + 1 of a pair share `r / 2` and so the same inset; each later pair lies one
        // pitch nearer the middle.
        const double inset = b / 2 - kEdge * dh - kPitch * dh * (r / 2);
        const double across = (r % 2 == 0) != rowsAlongWidth ? inset : -inset;
        const int g = rows[r];
        for (int c = 0; c < g; ++c) {
            // Spreads a row over the full width between edge distances; a single bolt goes to the
            // middle, which also avoids dividing by zero. For a = 300, dh = 20 and three bolts
            // this gives 110, 0, -110.
            const double along = g == 1 ? 0.0 : a / 2 - kEdge * dh - c * (a - 2 * kEdge * dh) / (g - 1);
            points.push_back(rowsAlongWidth ? AcGePoint3d(across, along, 0) : AcGePoint3d(along, across, 0));
        }
    }
    return points;
}

std::vector<AcGePoint3d> CBoltLayout::OnMemberFace(const AcGePoint3d& edgeStart, const AcGePoint3d& edgeEnd,
                                                   const AcGeVector3d& intoMember, double dh, int count) {
    const AcGeVector3d u = (edgeEnd - edgeStart).normal();
    const double l = edgeStart.distanceTo(edgeEnd);
    // Keeps 3 dh free at both ends of the edge: l = 500 and dh = 20 give 6 pitches and 7 bolts,
    // from 60 to 420. A short edge still gets one bolt per row.
    const int perRow = std::max(Truncated((l - 6 * dh) / (kPitch * dh)) + 1, 1);
    std::vector<AcGePoint3d> points;
    for (int i = 0; i < count; ++i) {
        // `intoMember` is not normalised here, so the row depths of 2, 5, 8 dh hold only for a
        // unit vector.
        points.push_back(edgeStart + u * ((kPitch * (i % perRow) + kPitch) * dh) +
                         intoMember * ((kPitch * (i / perRow) + kEdge) * dh));
    }
    return points;
}

std::vector<AcGePoint3d> CBoltLayout::OnAngleLeg(double leg, double barLength, double dh, int count, bool alongY) {
    std::vector<AcGePoint3d> points;
    const double span = barLength - 2 * kEdge * dh;
    const double first = kEdge * dh;
    if (leg < kTwoLineLeg) {
        const double step = count > 1 ? span / (count - 1) : 0.0;
        for (int i = 0; i < count; ++i) points.emplace_back(0, 0, Spaced(first, i, step));
        return points;
    }
    const double line1 = 2.5 * dh - leg / 2;
    const double line2 = 4.5 * dh - leg / 2;
    // On a wide leg an even count puts two bolts at each z, while an odd count zigzags between the
    // lines with one bolt per z. Over a span of 220 with dh = 20, four bolts stand at z 40, 40,
    // 260, 260 and five at 40, 95, 150, 205, 260.
    const bool paired = count % 2 == 0;
    double step = 0.0;
    if (!paired && count > 1)
        step = span / (count - 1);
    else if (paired && count > 2)
        step = span / (count / 2 - 1);
    for (int i = 0; i < count; ++i) {
        const double z = Spaced(first, paired ? i / 2 : i, step);
        const double offset = i % 2 == 0 ? line1 : line2;
        points.push_back(alongY ? AcGePoint3d(0, offset, z) : AcGePoint3d(offset, 0, z));
    }
    return points;
}

// Centres are relative to the middle of the section's b by h box, with the flange at the +y side;
// for b = 200 and tw = 10, side 2 is 95 wide and centred at x = -52.5. An unlisted side returns
// false and leaves `face` untouched.
bool CBoltLayout::TeeFace(int side, double b, double h, double tf, double tw, double barLength, CTeeFace& face) {
    const double mid = barLength / 2;
    const double flangeOutstand = (b - tw) / 2;
    switch (side) {
        case 1: face = {barLength, h - tf, AcGePoint3d(0, -tf / 2, mid)}; return true;
        case 2: face = {barLength, flangeOutstand, AcGePoint3d((b - tw) / 4 - b / 2, (h - tf) / 2, mid)}; return true;
        case 6: face = {barLength, flangeOutstand, AcGePoint3d(b / 2 - (b - tw) / 4, (h - tf) / 2, mid)}; return true;
        case 4: face = {barLength, b, AcGePoint3d(0, (h - tf) / 2, mid)}; return true;
        default: return false;
    }
}

std::vector<CBoltAxis> CBoltLayout::Axes(const std::vector<AcGePoint3d>& points, const AcGePlane& first,
                                         const AcGePlane& second) {
    std::vector<CBoltAxis> axes;
    const AcGeVector3d normal = first.normal();
    for (const AcGePoint3d& point : points)
        axes.push_back({AlongNormal(point, normal, first), AlongNormal(point, normal, second)});
    return axes;
}
