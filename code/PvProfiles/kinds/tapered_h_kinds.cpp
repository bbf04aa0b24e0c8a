/*
 * Describes a tapered H by the section at its H1 end: centre, extent and outline all use H1 as the
 * height. H2 is not drawn, but CalcSecCenterPt gives no centre without it. DrawOutline asks
 * GetSecTypeCenterPt for the centre instead of halving H1 itself, so it fails when no centre can
 * be had.
 */
#include "kinds/tapered_h_kinds.h"

namespace pv::profiles {

bool TaperedHSymmetricType::CalcSecCenterPt(const PvSteelSec& size, AcGePoint2d& centre) const {
    SizeParams p(size);
    const double B = p("B"), H1 = p("H1");
    p.Require({"H2", "Tw", "T"});  // a size without its other dimensions has no centre either
    if (!p.Complete()) return false;
    centre.set(B / 2, H1 / 2);
    return true;
}

bool TaperedHSymmetricType::GetSecExtent(const PvSteelSec& size, double& height, double& width) const {
    SizeParams p(size);
    const double H1 = p("H1"), B = p("B");
    if (!p.Complete()) return false;
    height = H1;
    width = B;
    return true;
}

void TaperedHSymmetricType::GetWeldPlateAry(std::vector<WeldPlate>& plates) const {
    plates.emplace_back(3, "Tw", "腹板");
    plates.emplace_back(6, "T", "上翼缘");
    plates.emplace_back(12, "T", "下翼缘");
}

bool TaperedHSymmetricType::DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const {
    SizeParams p(size);
    const double B = p("B"), T = p("T"), Tw = p("Tw"), H1 = p("H1");
    if (!p.Complete()) return false;
    AcGePoint2d centre;
    if (!GetSecTypeCenterPt(sizeId, centre)) return false;
    const double b = B / 2, t = Tw / 2;
    // Only the height follows the centre; across the width the outline is always symmetric about
    // zero. With H1 500 and a centre at 250 the section runs from -250 to 250.
    const double bottom = -centre.y, top = H1 - centre.y;
    if (whole) {
        loops = {{{-b, bottom},
                  {-b, bottom + T},
                  {-t, bottom + T},
                  {-t, top - T},
                  {-b, top - T},
                  {-b, top},
                  {b, top},
                  {b, top - T},
                  {t, top - T},
                  {t, bottom + T},
                  {b, bottom + T},
                  {b, bottom}}};
    } else {
        // The split form consists of the two flanges, the lower one first; the web gets no loop.
        loops = {Rectangle(-b, bottom, b, bottom + T), Rectangle(-b, top - T, b, top)};
    }
    return true;
}

}  // namespace pv::profiles
