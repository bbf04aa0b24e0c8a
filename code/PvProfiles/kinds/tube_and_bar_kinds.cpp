/*
 * Turns the named parameters of a size into closed outlines for hollow sections and solid bars.
 * Each drawing method reads its parameters first and returns false, with the loops untouched, when
 * the reader is not complete or a tube wall does not fit. Otherwise it replaces the whole loop
 * list, outer outline before inner. The size id and the flag for the complete form play no part
 * here.
 */
#include "kinds/tube_and_bar_kinds.h"

namespace pv::profiles {

namespace {

// A wall T fits a side when both walls leave at least 0.001 mm between them.
bool WallFits(double side, double T) { return 2 * T + 0.001 <= side; }

// A circle of radius r about the origin: two half circles, top vertex first.
OutlineLoop Circle(double r) { return {{0.0, r, 1.0}, {0.0, -r, 1.0}}; }

// A rectangle width × height about the origin.
OutlineLoop CentredRectangle(double width, double height) {
    return Rectangle(-width / 2, -height / 2, width / 2, height / 2);
}

// Outer and inner outline of a rectangular tube.
OutlineLoops HollowRectangle(double width, double height, double T) {
    // The wall is taken off at both ends of each side: 100 × 60 with T = 5 leaves a 90 × 50 hole.
    return {CentredRectangle(width, height), CentredRectangle(width - 2 * T, height - 2 * T)};
}

}  // namespace

bool SeamlessTubeType::DrawOutline(short, const PvSteelSec& size, bool, OutlineLoops& loops) const {
    SizeParams p(size);
    const double D = p("D"), T = p("T");
    if (!p.Complete() || !WallFits(D, T)) return false;
    // GetSectArea takes the second outline from the first, so the outer circle has to stay first.
    // D = 100 and T = 4 give radii 50 and 46.
    loops = {Circle(D / 2), Circle(D / 2 - T)};
    return true;
}

bool RoundBarType::DrawOutline(short, const PvSteelSec& size, bool, OutlineLoops& loops) const {
    SizeParams p(size);
    const double D = p("D");
    if (!p.Complete()) return false;
    loops = {Circle(D / 2)};
    return true;
}

bool SquareTubeType::DrawOutline(short, const PvSteelSec& size, bool, OutlineLoops& loops) const {
    SizeParams p(size);
    const double B = p("B"), T = p("T");
    if (!p.Complete() || !WallFits(B, T)) return false;
    loops = HollowRectangle(B, B, T);
    return true;
}

bool RectTubeType::DrawOutline(short, const PvSteelSec& size, bool, OutlineLoops& loops) const {
    SizeParams p(size);
    const double H = p("H"), B = p("B"), T = p("T");
    // Both sides are tested, as the wall narrows each: H = 100, B = 20, T = 10 passes on H but
    // fails on B.
    if (!p.Complete() || !WallFits(B, T) || !WallFits(H, T)) return false;
    loops = HollowRectangle(B, H, T);
    return true;
}

bool SquareBarType::DrawOutline(short, const PvSteelSec& size, bool, OutlineLoops& loops) const {
    SizeParams p(size);
    const double B = p("B");
    if (!p.Complete()) return false;
    loops = {CentredRectangle(B, B)};
    return true;
}

bool FlatBarType::CalcSecCenterPt(const PvSteelSec& size, AcGePoint2d& centre) const {
    SizeParams p(size);
    const double d = p("d"), b = p("b");
    if (!p.Complete()) return false;
    // Measured from the lower left corner of the bounding box, not from the origin of the drawn
    // outline: b = 100 and d = 10 give (50, 5).
    centre.set(b / 2, d / 2);
    return true;
}

bool FlatBarType::GetSecExtent(const PvSteelSec& size, double& height, double& width) const {
    SizeParams p(size);
    const double d = p("d"), b = p("b");
    if (!p.Complete()) return false;
    height = d;
    width = b;
    return true;
}

bool FlatBarType::DrawOutline(short, const PvSteelSec& size, bool, OutlineLoops& loops) const {
    SizeParams p(size);
    const double d = p("d"), b = p("b");
    if (!p.Complete()) return false;
    loops = {CentredRectangle(b, d)};
    return true;
}

}  // namespace pv::profiles
