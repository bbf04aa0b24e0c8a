#pragma once
// The rolled open sections drawn as one outline without a split form: T-sections
// (kinds 3, 25, 26), channels (kinds 12, 28) and angles (kinds 14, 15).

#include "kinds/kind_type.h"

namespace pv::profiles {

// Kind 3: flange B wide and Tf thick on top of a web Tw thick, H high overall.
class RolledTWideType : public BoxShape {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecRolledTWide; }
    bool GenSecSizeName(PvSteelSec& size) const override { return NameFromParams(size, "%s*%s", {"H", "B"}); }

protected:
    bool DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const override;
};
using RolledTMediumType = DerivedKind<kSecRolledTMedium, RolledTWideType>;
using RolledTNarrowType = DerivedKind<kSecRolledTNarrow, RolledTWideType>;

// Kind 12: web on the left, flanges B wide; named by its prefix ([20a).
class RolledChannelType : public BoxShape {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecRolledChannel; }
    bool GenSecSizeName(PvSteelSec& size) const override { return NameByPrefixOnly(size); }

protected:
    // Drawn about the size's centre, which a size may carry as "X0"/"Y0" (the
    // centroid of a channel lies near its web).
    bool DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const override;
};
using RolledLightChannelType = DerivedKind<kSecRolledLightChannel, RolledChannelType>;

// Kind 14: legs B long and T thick, one upright on the left, one along the bottom.
class EqualAngleType : public SquareShape<kSideB> {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecEqualAngle; }
    bool GenSecSizeName(PvSteelSec& size) const override { return NameFromParams(size, "%s*%s", {"B", "T"}); }

protected:
    bool DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const override;
};

// Kind 15: the long leg B upright on the left, the short leg b along the bottom.
class UnequalAngleType : public KindType {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecUnequalAngle; }
    bool GenSecSizeName(PvSteelSec& size) const override { return NameFromParams(size, "%s*%s*%s", {"B", "b", "T"}); }
    bool CalcSecCenterPt(const PvSteelSec& size, AcGePoint2d& centre) const override;
    bool GetSecExtent(const PvSteelSec& size, double& height, double& width) const override;

protected:
    bool DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const override;
};

}  // namespace pv::profiles
