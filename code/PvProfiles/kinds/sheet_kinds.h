#pragma once
// Plates, sheets and panels, sized by a thickness d and measured by area rather
// than by outline: the checkered plates (kinds 32, 33, 34), the profiled sheet
// (35), the sandwich and skylight panels (36, 37) and the grating (38). None draws
// an outline: their weights and areas come from the stored "g", "s" and "a".

#include "kinds/kind_type.h"

namespace pv::profiles {

class SheetShape : public KindType {
public:
    // (d/2, d/2).
    bool CalcSecCenterPt(const PvSteelSec& size, AcGePoint2d& centre) const override;
};

// Kinds 32 and 33: named by the thickness; the extent is d high and as wide as the
// value the size keeps under "g".
class CheckeredPlateShape : public SheetShape {
public:
    bool GenSecSizeName(PvSteelSec& size) const override { return NameFromParams(size, "%s", {"d"}); }
    bool GetSecExtent(const PvSteelSec& size, double& height, double& width) const override;
};

// Kind 32 answers the outline request with success and no list, which every user
// of outlines takes as no outline.
class DiamondPlateType : public CheckeredPlateShape {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecDiamondPlate; }
    bool GetClosedArea(short sizeId, const PvPolylineArray*& outlines, bool whole) const override;
};
using LentilPlateType = DerivedKind<kSecLentilPlate, CheckeredPlateShape>;

// Kind 34: named by the thickness; a d × d extent.
class RoundBeanPlateType : public SheetShape {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecRoundBeanPlate; }
    bool GenSecSizeName(PvSteelSec& size) const override { return NameFromParams(size, "%s", {"d"}); }
    bool GetSecExtent(const PvSteelSec& size, double& height, double& width) const override;
};

// Kinds 35 to 38: named by their prefix; no extent of their own, so the extent
// request succeeds and leaves the caller's values as they were.
class PanelShape : public SheetShape {
public:
    bool GenSecSizeName(PvSteelSec& size) const override { return NameByPrefixOnly(size); }
    bool GetSecExtent(const PvSteelSec& size, double& height, double& width) const override;
};
using ProfiledSheetType = DerivedKind<kSecProfiledSheet, PanelShape>;
using SandwichPanelType = DerivedKind<kSecSandwichPanel, PanelShape>;
using SkylightPanelType = DerivedKind<kSecSkylightPanel, PanelShape>;
using GratingType = DerivedKind<kSecGrating, PanelShape>;

}  // namespace pv::profiles
