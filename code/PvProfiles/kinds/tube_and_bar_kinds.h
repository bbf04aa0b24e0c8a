#pragma once
// Closed hollow sections and solid bars: the round tubes (kinds 7, 27), the round
// bar (kind 8), the cold-formed square and rectangular tubes (kinds 16, 17), the
// square bar (kind 18) and the flat bar (kind 31). Each is drawn centred on the
// origin, the same in the complete and the split form.

#include "kinds/kind_type.h"

namespace pv::profiles {

// Kind 7: outer diameter D, wall T; two circles, outer first.
class SeamlessTubeType : public SquareShape<kDiameterD> {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecSeamlessTube; }
    bool GenSecSizeName(PvSteelSec& size) const override { return NameFromParams(size, "%s*%s", {"D", "T"}); }

protected:
    bool DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const override;
};
using WeldedThinTubeType = DerivedKind<kSecWeldedThinTube, SeamlessTubeType>;

// Kind 8: diameter D; one circle.
class RoundBarType : public SquareShape<kDiameterD> {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecRoundBar; }
    bool GenSecSizeName(PvSteelSec& size) const override { return NameFromParams(size, "%s", {"D"}); }

protected:
    bool DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const override;
};

// Kind 16: side B, wall T; outer and inner square.
class SquareTubeType : public SquareShape<kSideB> {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecSquareTube; }
    bool GenSecSizeName(PvSteelSec& size) const override { return NameFromParams(size, "%s*%s", {"B", "T"}); }

protected:
    bool DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const override;
};

// Kind 17: height H, width B, wall T; outer and inner rectangle.
class RectTubeType : public BoxShape {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecRectTube; }
    bool GenSecSizeName(PvSteelSec& size) const override { return NameFromParams(size, "%s*%s*%s", {"H", "B", "T"}); }

protected:
    bool DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const override;
};

// Kind 18: side B; one square.
class SquareBarType : public SquareShape<kSideB> {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecSquareBar; }
    bool GenSecSizeName(PvSteelSec& size) const override { return NameFromParams(size, "%s", {"B"}); }

protected:
    bool DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const override;
};

// Kind 31: thickness d, width b, named d*b; one rectangle b wide and d high, so its
// area, weight and surface are those of the real bar.
class FlatBarType : public KindType {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecFlatBar; }
    bool GenSecSizeName(PvSteelSec& size) const override { return NameFromParams(size, "%s*%s", {"d", "b"}); }
    bool CalcSecCenterPt(const PvSteelSec& size, AcGePoint2d& centre) const override;
    bool GetSecExtent(const PvSteelSec& size, double& height, double& width) const override;

protected:
    bool DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const override;
};

}  // namespace pv::profiles
