/*
 * Centres and extents of the sheet kinds are read from the stored "d" and "g" by the shared size
 * readers. Two overrides succeed without writing anything, so callers must give their output
 * arguments a value beforehand.
 */
#include "kinds/sheet_kinds.h"

namespace pv::profiles {

bool SheetShape::CalcSecCenterPt(const PvSteelSec& size, AcGePoint2d& centre) const {
    return SquareCentre(size, "d", centre);
}

bool CheckeredPlateShape::GetSecExtent(const PvSteelSec& size, double& height, double& width) const {
    SizeParams p(size);
    const double d = p("d"), g = p("g");
    if (!p.Complete()) return false;
    height = d;
    width = g;
    return true;
}

bool DiamondPlateType::GetClosedArea(short, const PvPolylineArray*&, bool) const { return true; }

bool RoundBeanPlateType::GetSecExtent(const PvSteelSec& size, double& height, double& width) const {
    return SquareExtent(size, "d", height, width);
}

bool PanelShape::GetSecExtent(const PvSteelSec&, double&, double&) const { return true; }

}  // namespace pv::profiles
