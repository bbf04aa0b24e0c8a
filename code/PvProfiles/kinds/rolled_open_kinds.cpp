#include "kinds/rolled_open_kinds.h"

namespace pv::profiles {

namespace {

// An angle with legs `upright` (vertical, on the left) and `lying` (along the bottom).
OutlineLoop Angle(double upright, double lying, double T) {
    const double u = upright / 2, l = lying / 2;
    return {{-l, -u}, {-l, u}, {-l + T, u}, {-l + T, -u + T}, {l, -u + T}, {l, -u}};
}

}  // namespace

bool RolledTWideType::DrawOutline(short, const PvSteelSec& size, bool whole, OutlineLoops& loops) const {
    SizeParams p(size);
    const double B = p("B"), H = p("H"), Tf = p("Tf"), Tw = p("Tw");
    if (!p.Complete() || !whole) return false;
    const double b = B / 2, h = H / 2, t = Tw / 2;
    loops = {{{-t, -h}, {-t, h - Tf}, {-b, h - Tf}, {-b, h}, {b, h}, {b, h - Tf}, {t, h - Tf}, {t, -h}}};
    return true;
}

bool RolledChannelType::DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const {
    SizeParams p(size);
    const double B = p("B"), H = p("H"), Tw = p("Tw"), Tf = p("Tf");
    if (!p.Complete()) return false;
    // The centre is settled (and stored into the size) even for a split request.
    AcGePoint2d centre;
    if (!GetSecTypeCenterPt(sizeId, centre) || !whole) return false;
    // The box runs from -cx to B - cx: a centre off the middle moves the outline, it
    // never narrows it.
    const double left = -centre.x, right = B - centre.x;
    const double bottom = -centre.y, top = H - centre.y;
    loops = {{{left, bottom},
              {left, top},
              {right, top},
              {right, top - Tf},
              {left + Tw, top - Tf},
              {left + Tw, bottom + Tf},
              {right, bottom + Tf},
              {right, bottom}}};
    return true;
}

bool EqualAngleType::DrawOutline(short, const PvSteelSec& size, bool whole, OutlineLoops& loops) const {
    SizeParams p(size);
    const double B = p("B"), T = p("T");
    if (!p.Complete() || !whole) return false;
    loops = {Angle(B, B, T)};
    return true;
}

bool UnequalAngleType::CalcSecCenterPt(const PvSteelSec& size, AcGePoint2d& centre) const {
    SizeParams p(size);
    const double b = p("b"), B = p("B");
    if (!p.Complete()) return false;
    centre.set(b / 2, B / 2);
    return true;
}

bool UnequalAngleType::GetSecExtent(const PvSteelSec& size, double& height, double& width) const {
    SizeParams p(size);
    const double B = p("B"), b = p("b");
    if (!p.Complete()) return false;
    height = B;
    width = b;
    return true;
}

bool UnequalAngleType::DrawOutline(short, const PvSteelSec& size, bool whole, OutlineLoops& loops) const {
    SizeParams p(size);
    const double B = p("B"), T = p("T"), b = p("b");
    if (!p.Complete() || !whole) return false;
    loops = {Angle(B, b, T)};
    return true;
}

}  // namespace pv::profiles
