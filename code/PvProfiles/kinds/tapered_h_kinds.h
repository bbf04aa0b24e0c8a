#pragma once
// The tapered welded H-sections: heights H1 and H2 at the two ends, flanges B wide
// and T thick, a web Tw thick. The outline is the section at the H1 end; the bar
// itself is built by the member entity from the split outline, so the split form
// holds only the two flanges.

#include "kinds/kind_type.h"

namespace pv::profiles {

// Kind 5, the symmetric taper, named (H1~H2)*B*Tw*T.
class TaperedHSymmetricType : public KindType {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecTaperedHSymmetric; }
    bool GenSecSizeName(PvSteelSec& size) const override {
        return NameFromParams(size, "(%s~%s)*%s*%s*%s", {"H1", "H2", "B", "Tw", "T"});
    }
    bool CalcSecCenterPt(const PvSteelSec& size, AcGePoint2d& centre) const override;
    bool GetSecExtent(const PvSteelSec& size, double& height, double& width) const override;
    void GetWeldPlateAry(std::vector<WeldPlate>& plates) const override;

protected:
    // About the size's centre (stored "X0"/"Y0" first) in height, about the middle
    // of the flanges in width.
    bool DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const override;
};

// Kind 6, the one-sided taper, named (H1-H2)*B*Tw*T.
class TaperedHOneSidedType : public TaperedHSymmetricType {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecTaperedHOneSided; }
    bool GenSecSizeName(PvSteelSec& size) const override {
        return NameFromParams(size, "(%s-%s)*%s*%s*%s", {"H1", "H2", "B", "Tw", "T"});
    }
};

}  // namespace pv::profiles
