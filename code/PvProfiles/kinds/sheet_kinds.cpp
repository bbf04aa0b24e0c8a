#include "kinds/sheet_kinds.h"

namespace pv::profiles {

bool SheetShape::CalcSecCenterPt(const PvSteelSec& size, AcGePoint2d& centre) const {
    SizeParams p(size);
    const double d = p("d");
    if (!p.Complete()) return false;
    centre.set(d / 2, d / 2);
    return true;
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
    SizeParams p(size);
    const double d = p("d");
    if (!p.Complete()) return false;
    height = width = d;
    return true;
}

bool PanelShape::GetSecExtent(const PvSteelSec&, double&, double&) const { return true; }

}  // namespace pv::profiles
