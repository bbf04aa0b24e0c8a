/*
 * Draws the H shape centred on the origin, either as one outline or as three separate plates, and
 * lists the plates of the welded kinds. Missing parameters give false and no loops.
 */
#include "kinds/h_section_kinds.h"

namespace pv::profiles {

bool HSectionShape::DrawOutline(short, const PvSteelSec& size, bool whole, OutlineLoops& loops) const {
    SizeParams p(size);
    const double B = p("B"), H = p("H"), Tf = p("Tf"), Tw = p("Tw");
    if (!p.Complete()) return false;
    const double b = B / 2, h = H / 2, t = Tw / 2;
    if (whole) {
        loops = {{{-b, -h},
                  {-b, -h + Tf},
                  {-t, -h + Tf},
                  {-t, h - Tf},
                  {-b, h - Tf},
                  {-b, h},
                  {b, h},
                  {b, h - Tf},
                  {t, h - Tf},
                  {t, -h + Tf},
                  {b, -h + Tf},
                  {b, -h}}};
    } else {
        // The rectangles meet without overlapping: with H = 300 and Tf = 10, the web runs from
        // -140 to 140, between the flanges' inner faces.
        loops = {Rectangle(-b, -h, b, -h + Tf), Rectangle(-t, -h + Tf, t, h - Tf), Rectangle(-b, h - Tf, b, h)};
    }
    return true;
}

// Appends to plates without clearing it. Both flanges name the same parameter, "Tf", so they share
// one thickness.
void WeldedHType::GetWeldPlateAry(std::vector<WeldPlate>& plates) const {
    plates.emplace_back(3, "Tw", "腹板");
    plates.emplace_back(6, "Tf", "上翼缘");
    plates.emplace_back(12, "Tf", "下翼缘");
}

}  // namespace pv::profiles
