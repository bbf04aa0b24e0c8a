/*
 * Draws welded sections about the origin, either as the complete outline or as one loop per plate,
 * and lists their plates for welding. A plate entry pairs a side number with the name of the
 * parameter that holds the plate's thickness, plus a label. Since side numbers follow the vertex
 * order of the complete outline, a change to that order also changes which faces they mean.
 * Drawing fails with the loops untouched when the parameters are not complete.
 */
#include "kinds/welded_plate_kinds.h"

#include <algorithm>

namespace pv::profiles {

namespace {

// The cruciform section fills a square box as wide as its larger dimension.
bool CruciformSpan(const PvSteelSec& size, double& span) {
    SizeParams p(size);
    const double B = p("B"), H = p("H");
    if (!p.Complete()) return false;
    // The crossed section is H by B one way and B by H the other, so the larger value bounds both
    // directions: H = 400 and B = 300 give 400.
    span = std::max(B, H);
    return true;
}

}  // namespace

void WeldedLType::GetWeldPlateAry(std::vector<WeldPlate>& plates) const {
    plates.emplace_back(1, "T2", "竖板");
    plates.emplace_back(4, "T1", "横板");
}

bool WeldedLType::DrawOutline(short, const PvSteelSec& size, bool whole, OutlineLoops& loops) const {
    SizeParams p(size);
    const double B = p("B"), H = p("H"), T1 = p("T1"), T2 = p("T2");
    if (!p.Complete()) return false;
    const double b = B / 2, h = H / 2;
    if (whole) {
        // Clockwise from the lower left corner. With B = 100, H = 80, T1 = 10 and T2 = 8 the inner
        // corner falls at (-42, -30).
        loops = {{{-b, -h}, {-b, h}, {-b + T2, h}, {-b + T2, -h + T1}, {b, -h + T1}, {b, -h}}};
    } else {
        // The horizontal plate starts at the vertical plate's inner face: no overlap.
        loops = {Rectangle(-b, -h, -b + T2, h), {{-b + T2, -h + T1}, {b, -h + T1}, {b, -h}, {-b + T2, -h}}};
    }
    return true;
}

void WeldedBoxType::GetWeldPlateAry(std::vector<WeldPlate>& plates) const {
    // Counted from one, side 3 runs from the third vertex to the fourth, up the outer face of the
    // left web; side 12 closes the outline along the bottom.
    plates.emplace_back(3, "T2", "左腹板");
    plates.emplace_back(9, "T2", "右腹板");
    plates.emplace_back(6, "T1", "上翼缘");
    plates.emplace_back(12, "T1", "下翼缘");
}

bool WeldedBoxType::DrawOutline(short, const PvSteelSec& size, bool whole, OutlineLoops& loops) const {
    SizeParams p(size);
    const double B = p("B"), H = p("H"), T1 = p("T1"), T2 = p("T2");
    if (!p.Complete()) return false;
    const double b = B / 2, h = H / 2;
    const double e = 0.1 * B;  // flange overhang beyond each web
    if (whole) {
        // Half width and half height of the hole. B = 200, H = 300, T1 = 10 and T2 = 8 give e =
        // 20, a = 72 and c = 140.
        const double a = b - e - T2, c = h - T1;
        loops = {{{-b, -h},
                  {-b, -h + T1},
                  {-b + e, -h + T1},
                  {-b + e, h - T1},
                  {-b, h - T1},
                  {-b, h},
                  {b, h},
                  {b, h - T1},
                  {b - e, h - T1},
                  {b - e, -h + T1},
                  {b, -h + T1},
                  {b, -h}},
                 Rectangle(-a, -c, a, c)};
    } else {
        // The webs stop at the inner faces of the flanges, so the plate areas can be added without
        // counting any steel twice.
        loops = {Rectangle(-b + e, -h + T1, -b + e + T2, h - T1), Rectangle(b - e - T2, -h + T1, b - e, h - T1),
                 Rectangle(-b, h - T1, b, h), Rectangle(-b, -h, b, -h + T1)};
    }
    return true;
}

bool CruciformType::CalcSecCenterPt(const PvSteelSec& size, AcGePoint2d& centre) const {
    double span = 0.0;
    if (!CruciformSpan(size, span)) return false;
    centre.set(span / 2, span / 2);
    return true;
}

bool CruciformType::GetSecExtent(const PvSteelSec& size, double& height, double& width) const {
    double span = 0.0;
    if (!CruciformSpan(size, span)) return false;
    height = width = span;
    return true;
}

void CruciformType::GetWeldPlateAry(std::vector<WeldPlate>& plates) const {
    plates.emplace_back(14, "Tf", "上翼缘");
    plates.emplace_back(28, "Tf", "下翼缘");
    plates.emplace_back(7, "Tf", "左翼缘");
    plates.emplace_back(21, "Tf", "右翼缘");
    // Side 29 is the first inner face that the size's edges give this kind beyond
    // its 28 sides: the left face of the vertical plate.
    plates.emplace_back(29, "Tw", "竖板");
    // Sides 4 and 24 are the lower faces of the two horizontal plates.
    plates.emplace_back(4, "Tw", "左横板");
    plates.emplace_back(24, "Tw", "右横板");
}

bool CruciformType::DrawOutline(short, const PvSteelSec& size, bool whole, OutlineLoops& loops) const {
    SizeParams p(size);
    const double B = p("B"), H = p("H"), Tw = p("Tw"), Tf = p("Tf");
    if (!p.Complete()) return false;
    const double h = H / 2, w = B / 2, t = Tw / 2;
    if (whole) {
        // GetSecEdge picks vertices 2, 11, 16 and 25 of this list, counted from zero, as the ends
        // of the vertical plate's faces. Moving the start point or the order breaks that lookup.
        loops = {{{-w, -h}, {-w, -h + Tf}, {-t, -h + Tf}, {-t, -t}, {-h + Tf, -t}, {-h + Tf, -w}, {-h, -w},
                  {-h, w},  {-h + Tf, w},  {-h + Tf, t},  {-t, t},  {-t, h - Tf},  {-w, h - Tf},  {-w, h},
                  {w, h},   {w, h - Tf},   {t, h - Tf},   {t, t},   {h - Tf, t},   {h - Tf, w},   {h, w},
                  {h, -w},  {h - Tf, -w},  {h - Tf, -t},  {t, -t},  {t, -h + Tf},  {w, -h + Tf},  {w, -h}}};
    } else {
        // The horizontal plate is cut in two at the vertical one, so the crossing counts once.
        // With H = 400, Tw = 10 and Tf = 16 each half runs from 5 to 184 off the middle.
        loops = {Rectangle(-w, h - Tf, w, h), Rectangle(-w, -h, w, -h + Tf),     Rectangle(-h, -w, -h + Tf, w),
                 Rectangle(h - Tf, -w, h, w), Rectangle(-t, -h + Tf, t, h - Tf), Rectangle(-h + Tf, -t, -t, t),
                 Rectangle(t, -t, h - Tf, t)};
    }
    return true;
}

}  // namespace pv::profiles
