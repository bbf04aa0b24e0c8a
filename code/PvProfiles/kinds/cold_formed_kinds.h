#pragma once
// The cold-formed open sections, bent from one strip of wall thickness T: the
// lipped channel (kind 9), the lipped Z (kind 10) and the Z with 45° lips (kind 19).
// Each has height H, flanges B wide and lips A long, and only a complete outline.

#include "kinds/kind_type.h"

namespace pv::profiles {

class ColdFormedShape : public KindType {
public:
    bool GenSecSizeName(PvSteelSec& size) const override {
        return NameFromParams(size, "%s*%s*%s*%s", {"H", "B", "A", "T"});
    }
};

// Kind 9: web on the left, lips at the flange ends turned towards each other.
class LippedChannelType : public ColdFormedShape {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecLippedChannel; }
    bool CalcSecCenterPt(const PvSteelSec& size, AcGePoint2d& centre) const override;
    bool GetSecExtent(const PvSteelSec& size, double& height, double& width) const override;

protected:
    bool DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const override;
};

// Kind 10: bottom flange to the left with its lip up, top flange to the right with
// its lip down; each flange B long measured over the web.
class LippedZType : public ColdFormedShape {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecLippedZ; }
    bool CalcSecCenterPt(const PvSteelSec& size, AcGePoint2d& centre) const override;
    bool GetSecExtent(const PvSteelSec& size, double& height, double& width) const override;

protected:
    bool DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const override;
};

// Kind 19: as the lipped Z, with the lips running from the flange ends at 45°;
// the outline is symmetric through the origin.
class SlopedLipZType : public ColdFormedShape {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = kSecSlopedLipZ; }
    bool CalcSecCenterPt(const PvSteelSec& size, AcGePoint2d& centre) const override;
    bool GetSecExtent(const PvSteelSec& size, double& height, double& width) const override;

protected:
    bool DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const override;
};

}  // namespace pv::profiles
