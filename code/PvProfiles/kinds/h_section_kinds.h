#pragma once
// The H- and I-sections: rolled I-beams (kinds 0, 1), the welded H (kind 2) and the
// kinds built on it (11, 13, 22, 23, 24). They share one shape: flanges B wide and
// Tf thick, a web Tw thick, H high overall, drawn without root radii.

#include "kinds/kind_type.h"

namespace pv::profiles {

class HSectionShape : public BoxShape {
protected:
    // Whole: one 12-vertex outline up the left side and on clockwise. Split: bottom
    // flange, web, top flange.
    bool DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const override;
};

// Kinds 0 and 1: named by their prefix (I20a), no weld plates.
class RolledIShape : public HSectionShape {
public:
    bool GenSecSizeName(PvSteelSec& size) const override { return NameByPrefixOnly(size); }
};
using RolledIType = DerivedKind<kSecRolledI, RolledIShape>;
using RolledLightIType = DerivedKind<kSecRolledLightI, RolledIShape>;

// Kind 2: named by the values of its visible parameters; splits into web and flanges.
class WeldedHType : public HSectionShape {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecWeldedH; }
    bool GenSecSizeName(PvSteelSec& size) const override { return NameFromParamTable(size, VisibleTable); }
    void GetWeldPlateAry(std::vector<WeldPlate>& plates) const override;
};

// Kinds 11, 22, 23, 24: named height by width (HN300*150).
template <secTypeAttdId Code>
class HeightByWidthHType : public WeldedHType {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = Code; }
    bool GenSecSizeName(PvSteelSec& size) const override { return NameFromParams(size, "%s*%s", {"H", "B"}); }
};
using WeldedLightHType = HeightByWidthHType<kSecWeldedLightH>;
using RolledHWideType = HeightByWidthHType<kSecRolledHWide>;
using RolledHMediumType = HeightByWidthHType<kSecRolledHMedium>;
using RolledHNarrowType = HeightByWidthHType<kSecRolledHNarrow>;

// Kind 13: named by its prefix.
class HfWeldedLightHType : public WeldedHType {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecHfWeldedLightH; }
    bool GenSecSizeName(PvSteelSec& size) const override { return NameByPrefixOnly(size); }
};

}  // namespace pv::profiles
