/*
 * Computes the centre, overall extent and outline of three thin-walled sections from the named
 * parameters of a size. Each method reads its parameters first and returns false when the set is
 * incomplete, leaving its outputs untouched. Outlines are drawn around the section's own centre as
 * the origin, so the centre, extent and outline formulas of a shape must be changed together. A
 * request for separate parts instead of the whole outline is refused.
 */
#include "kinds/cold_formed_kinds.h"

#include <cmath>

namespace pv::profiles {

namespace {

// A lip of length A at 45° reaches A / kSqrt2 both sideways and upwards.
const double kSqrt2 = std::sqrt(2.0);

}  // namespace

bool LippedChannelType::CalcSecCenterPt(const PvSteelSec& size, AcGePoint2d& centre) const {
    SizeParams p(size);
    // A and T do not enter the centre; requiring them refuses a centre to a size that lacks them.
    p.Require({"A", "T"});
    const double B = p("B"), H = p("H");
    if (!p.Complete()) return false;
    centre.set(B / 2, H / 2);
    return true;
}

bool LippedChannelType::GetSecExtent(const PvSteelSec& size, double& height, double& width) const {
    return BoxExtent(size, height, width);
}

bool LippedChannelType::DrawOutline(short, const PvSteelSec& size, bool whole, OutlineLoops& loops) const {
    SizeParams p(size);
    const double H = p("H"), B = p("B"), A = p("A"), T = p("T");
    if (!p.Complete() || !whole) return false;
    // The kind's own centre, (B/2, H/2): a stored "X0"/"Y0" does not move the outline.
    const double b = B / 2, h = H / 2;
    // Starts at the bottom left and runs clockwise, with the opening on the right. A is measured
    // from the flange's outer face: with H = 160 and A = 20, the upper lip ends at 80 - 20 = 60.
    loops = {{{-b, -h},
              {-b, h},
              {b, h},
              {b, h - A},
              {b - T, h - A},
              {b - T, h - T},
              {-b + T, h - T},
              {-b + T, -h + T},
              {b - T, -h + T},
              {b - T, -h + A},
              {b, -h + A},
              {b, -h}}};
    return true;
}

bool LippedZType::CalcSecCenterPt(const PvSteelSec& size, AcGePoint2d& centre) const {
    SizeParams p(size);
    const double B = p("B"), T = p("T"), H = p("H");
    if (!p.Complete()) return false;
    // The two flanges overlap by the web's thickness, so the full width is 2B - T and its half is
    // B - T / 2. B = 60 and T = 2 give a width of 118 and a centre at 59.
    centre.set(B - T / 2, H / 2);
    return true;
}

bool LippedZType::GetSecExtent(const PvSteelSec& size, double& height, double& width) const {
    SizeParams p(size);
    const double H = p("H"), B = p("B"), T = p("T");
    if (!p.Complete()) return false;
    height = H;
    width = 2 * B - T;
    return true;
}

bool LippedZType::DrawOutline(short, const PvSteelSec& size, bool whole, OutlineLoops& loops) const {
    SizeParams p(size);
    const double H = p("H"), B = p("B"), A = p("A"), T = p("T");
    if (!p.Complete() || !whole) return false;
    // The kind's own centre: a stored "X0"/"Y0" does not move the outline.
    const double cx = B - T / 2, cy = H / 2;
    // With the same B = 60 and T = 2, the web lies between -1 and 1 and the bottom flange runs
    // from -59 to 1, its full 60 across the web.
    loops = {{{-cx, -cy},
              {-cx, A - cy},
              {T - cx, A - cy},
              {T - cx, T - cy},
              {-T / 2, T - cy},
              {-T / 2, H - cy},
              {cx, H - cy},
              {cx, H - cy - A},
              {cx - T, H - cy - A},
              {cx - T, H - cy - T},
              {T / 2, H - cy - T},
              {T / 2, -cy}}};
    return true;
}

bool SlopedLipZType::CalcSecCenterPt(const PvSteelSec& size, AcGePoint2d& centre) const {
    SizeParams p(size);
    const double H = p("H"), B = p("B"), A = p("A"), T = p("T");
    if (!p.Complete()) return false;
    // The left lip reaches A / kSqrt2 beyond its flange, which shifts the centre by that much
    // compared with the plain lipped Z.
    centre.set(A / kSqrt2 + B - T / 2, H / 2);
    return true;
}

bool SlopedLipZType::GetSecExtent(const PvSteelSec& size, double& height, double& width) const {
    SizeParams p(size);
    const double H = p("H"), B = p("B"), A = p("A"), T = p("T");
    if (!p.Complete()) return false;
    height = H;
    // Both lips add A / kSqrt2, together kSqrt2 * A. With A = 20, B = 60 and T = 2 the width is
    // 118 + 28.28 = 146.28, twice the centre's 73.14.
    width = 2 * B - T + kSqrt2 * A;
    return true;
}

bool SlopedLipZType::DrawOutline(short, const PvSteelSec& size, bool whole, OutlineLoops& loops) const {
    SizeParams p(size);
    const double H = p("H"), B = p("B"), A = p("A"), T = p("T");
    if (!p.Complete() || !whole) return false;
    // kA is the lip's reach along each axis. A step of (kT, kT) is T long and square to the lip,
    // which gives the lip's end edge.
    const double kA = A / kSqrt2, kT = T / kSqrt2;
    // The first six vertices; the other six are their point reflections.
    const OutlineLoop half = {{T / 2 - B - kA, kA - H / 2},
                              {T / 2 - B - kA + kT, kA + kT - H / 2},
                              {T / 2 - B + kT, kT - H / 2},
                              {-T / 2, kT - H / 2},
                              {-T / 2, H / 2},
                              {B - T / 2, H / 2}};
    OutlineLoop outline = half;
    // Reflecting in the same order carries on round the outline: half ends at the top flange's
    // outer corner, and the first reflected point is the tip of the lip that starts there.
    // Reversing the order would make the outline cross itself.
    for (const PvOutlineVertex& v : half) outline.push_back({-v.x, -v.y});
    loops = {outline};
    return true;
}

}  // namespace pv::profiles
