#pragma once
// Sections welded from flat plates: the welded L (kind 4), the welded box (kind 20)
// and the cruciform section (kind 21). Their split outlines are the plates, and
// their weld plates name the side of the complete outline on which each plate's
// outer face lies.

#include "kinds/kind_type.h"

namespace pv::profiles {

// Kind 4: a vertical leg T2 thick over the full height H on the left, a horizontal
// leg T1 thick over the full width B along the bottom.
class WeldedLType : public BoxShape {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecWeldedL; }
    bool GenSecSizeName(PvSteelSec& size) const override { return NameFromParamTable(size, AllShown); }
    void GetWeldPlateAry(std::vector<WeldPlate>& plates) const override;

protected:
    bool DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const override;
};

// Kind 20: flanges B wide and T1 thick; webs T2 thick standing in from the flange
// edges by a tenth of B.
class WeldedBoxType : public BoxShape {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecWeldedBox; }
    bool GenSecSizeName(PvSteelSec& size) const override {
        return NameFromParams(size, "%s*%s*%s*%s", {"B", "H", "T1", "T2"});
    }
    void GetWeldPlateAry(std::vector<WeldPlate>& plates) const override;

protected:
    // Whole: the outer outline and the inner hole. Split: left web, right web, top
    // flange, bottom flange.
    bool DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const override;
};

// Kind 21: an H-section (flanges B × Tf, web Tw, height H) crossed by the same
// section turned a quarter turn, the two webs sharing the middle.
class CruciformType : public KindType {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecCruciform; }
    bool GenSecSizeName(PvSteelSec& size) const override {
        return NameFromParams(size, "%s*%s*%s*%s", {"H", "B", "Tw", "Tf"});
    }
    bool CalcSecCenterPt(const PvSteelSec& size, AcGePoint2d& centre) const override;
    bool GetSecExtent(const PvSteelSec& size, double& height, double& width) const override;
    void GetWeldPlateAry(std::vector<WeldPlate>& plates) const override;

protected:
    // Whole: one 28-vertex outline. Split: top, bottom, left and right flanges, the
    // vertical plate, the left and the right horizontal plate.
    bool DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const override;
};

}  // namespace pv::profiles
