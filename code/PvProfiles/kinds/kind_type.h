#pragma once
// What the classes of the section kinds share: the outline request built on a
// kind's own drawing of a size, the size-name rules, and reading the dimensions a
// rule needs from a size.

#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSecType.h"
#include "acdbgeom/polyline.h"

namespace pv::profiles {

// Reads dimensions from a size and remembers whether any was missing, so a rule
// reads all it needs first and then gives up once:
//   SizeParams p(size);
//   const double B = p("B"), H = p("H");
//   if (!p.Complete()) return false;
class SizeParams {
public:
    explicit SizeParams(const PvSteelSec& size) : size_(size) {}

    // The value, or 0 when the size lacks it.
    double operator()(const char* name);
    // Marks the read as incomplete unless the size has every one of the names.
    void Require(std::initializer_list<const char*> names);
    bool Complete() const { return complete_; }

private:
    const PvSteelSec& size_;
    bool complete_ = true;
};

// One closed polyline of an outline, and the polylines of one outline in cache order.
using OutlineLoop = std::vector<PvOutlineVertex>;
using OutlineLoops = std::vector<OutlineLoop>;

// The rectangle [x0, x1] × [y0, y1], from the lower-left corner up and on clockwise.
OutlineLoop Rectangle(double x0, double y0, double x1, double y1);

// The centre (B/2, H/2) and the extent (H, B) of a section that fills its B × H box.
bool BoxCentre(const PvSteelSec& size, AcGePoint2d& centre);
bool BoxExtent(const PvSteelSec& size, double& height, double& width);
// The centre (s/2, s/2) and the extent (s, s) of a section that fills a square box
// whose side is the parameter named side.
bool SquareCentre(const PvSteelSec& size, const char* side, AcGePoint2d& centre);
bool SquareExtent(const PvSteelSec& size, const char* side, double& height, double& width);

class KindType : public PvSteelSecType {
public:
    // Draws the size with DrawOutline and hands out the polylines of its loops, kept
    // for that size and form (complete or split) until the size draws other loops (an
    // edited size): a calculation asks for the same few sizes thousands of times, and
    // filling the polylines vertex by vertex costs many times the drawing. Nothing is
    // handed out, and what was kept stays, when the kind cannot draw the size.
    bool GetClosedArea(short sizeId, const PvPolylineArray*& outlines, bool whole) const override;

protected:
    KindType() = default;

    // The kind's outline of a size, its loops in cache order. False when the size
    // lacks a dimension, fails the kind's validity test, or the kind has no outline
    // of that form. The default has no outline.
    virtual bool DrawOutline(short sizeId, const PvSteelSec& size, bool whole, OutlineLoops& loops) const;

    // Size-name rules. Each stores the type's prefix followed by what the rule adds.
    // The prefix and the value texts of the named parameters, substituted for the
    // "%s" of the format in order; false, name unchanged, when one is missing.
    bool NameFromParams(PvSteelSec& size, const char* format, std::initializer_list<const char*> names) const;
    // The values of the parameters that the table selector counts (VisibleTable, or
    // AllShown: the hidden ones follow while the type shows them), in the order of
    // GetParamName, joined by "*"; a missing value leaves its field empty.
    bool NameFromParamTable(PvSteelSec& size, ParamTableLen which) const;
    // For kinds whose dimensions say nothing of the size's identity (an I20a and an
    // I20b share the prefix "I"): a size that already carries a name keeps it, and
    // only a size still unnamed takes the prefix alone.
    bool NameByPrefixOnly(PvSteelSec& size) const;

    CString Prefix() const;

private:
    // The loops a size was last drawn with in one form, and their polylines; the size's
    // revision once drawn (a drawing may store the centre into it).
    struct KeptOutline {
        unsigned long long revision = 0;
        OutlineLoops loops;
        PvPolylineArray polylines;
        std::vector<std::unique_ptr<AcDbPolyline>> owned;
    };
    mutable std::map<std::pair<short, bool>, KeptOutline> kept_;
};

// A kind that fills its B × H box: centre (B/2, H/2), extent (H, B).
class BoxShape : public KindType {
public:
    bool CalcSecCenterPt(const PvSteelSec& size, AcGePoint2d& centre) const override { return BoxCentre(size, centre); }
    bool GetSecExtent(const PvSteelSec& size, double& height, double& width) const override {
        return BoxExtent(size, height, width);
    }
};

// A kind that fills a square box whose side is the parameter Side: centre
// (Side/2, Side/2), extent (Side, Side).
template <const char* Side>
class SquareShape : public KindType {
public:
    bool CalcSecCenterPt(const PvSteelSec& size, AcGePoint2d& centre) const override {
        return SquareCentre(size, Side, centre);
    }
    bool GetSecExtent(const PvSteelSec& size, double& height, double& width) const override {
        return SquareExtent(size, Side, height, width);
    }
};
inline constexpr char kSideB[] = "B";
inline constexpr char kDiameterD[] = "D";

// A class that differs from its base only by the kind code it answers.
template <secTypeAttdId Code, class Base>
class DerivedKind : public Base {
public:
    void GetTypeAttID(secTypeAttdId& kind) const override { kind = Code; }
};

}  // namespace pv::profiles
