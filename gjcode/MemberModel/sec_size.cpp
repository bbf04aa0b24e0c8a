/*
 * Works out the weight in kg and the surface in m² of one steel piece from its kind, size text and
 * length in mm, and writes and parses the plate size texts. The weight and area entry points meet
 * in Compute, which picks a formula by kind. Plain and trapezoid plates are measured from their
 * text alone; other kinds look their size up in the catalogue tree, and patterned plates need it
 * just for weight. The bool result tells whether a value could be worked out, so a 0 returned with
 * true counts as an answer.
 */
#include <cmath>
#include <cstdlib>

#include "MemberModel/CalSecSize.h"
#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvProfiles/SteelSecType.h"
#include "PvProjectStore/Options.h"
#include "mfc/arrays.h"
#include "rows.h"
#include "sec_size_calc.h"

namespace {

constexpr double kDensity = 7.85e-6;  // kg per mm³

// Parts between separators, inner empty parts kept, a trailing empty part dropped.
void SplitText(const CString& text, char separator, CStringArray& out) {
    // Adds to out without emptying it, so callers pass a fresh array. "10*" gives one part, "*10"
    // gives an empty part and "10", and an empty text gives none.
    int start = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] != separator) continue;
        out.Add(text.Mid(start, i - start));
        start = i + 1;
    }
    if (start < text.GetLength()) out.Add(text.Mid(start));
}

// The catalogue name may carry trailing blanks and still match; blanks at the end of sizeText are
// not forgiven.
bool SizeMatches(const PvSteelSec& size, const CString& sizeText) {
    CString name;
    if (!size.GetSizeName(name)) return false;
    if (name == sizeText) return true;
    name.TrimRight();
    return name == sizeText;
}

const PvSteelSec* FindInType(const PvSteelSecType& type, const CString& sizeText) {
    const PvSteelSec* size = nullptr;
    for (bool more = type.GetFirstSecSize(size); more && size; more = type.GetNextSecSize(*size, size)) {
        if (SizeMatches(*size, sizeText)) return size;
    }
    return nullptr;
}

// Depth first: a node's own types come before its children, and the first match wins. A type of
// the right kind that lacks the size does not end the search.
const PvSteelSec* FindInNode(const PvSteelSecMgr::_secTypeNode& node, int kind, const CString& sizeText) {
    if (node.pSecTypes) {
        for (const auto& type : *node.pSecTypes) {
            if (!type) continue;
            secTypeAttdId typeKind{};
            type->GetTypeAttID(typeKind);
            if (static_cast<int>(typeKind) != kind) continue;
            if (const PvSteelSec* size = FindInType(*type, sizeText)) return size;
        }
    }
    if (node.pChildNodes) {
        for (const auto& child : *node.pChildNodes) {
            if (!child) continue;
            if (const PvSteelSec* size = FindInNode(*child, kind, sizeText)) return size;
        }
    }
    return nullptr;
}

// The catalogue size of that kind and name, searched in every type of the kind (a
// user type of a kind holds sizes too).
const PvSteelSec* FindSecSizeByName(const CString& kindName, const CString& sizeText) {
    const int kind = KindCodeFromName(kindName);
    if (kind == kSecKindError) return nullptr;
    PvSteelSecMgr::_secTypeNode* root = nullptr;
    PvSteelSecMgr::GetRootNode(root);
    return root ? FindInNode(*root, kind, sizeText) : nullptr;
}

// Parameters read in order; false as soon as one is missing (required) or below 1
// (atLeastOne).
bool ReadParams(const PvSteelSec& size, std::initializer_list<const char*> names, double* values, bool atLeastOne) {
    // values needs room for as many numbers as there are names, and is partly filled on false.
    // With atLeastOne the found flag is not consulted: value starts at 0, so a parameter left
    // unset fails the same test as one that is too small.
    for (const char* name : names) {
        double value = 0;
        const bool found = size.GetParamValue(name, value);
        if (atLeastOne ? value < 1.0 : !found) return false;
        *values++ = value;
    }
    return true;
}

// given tells a text that is no plate size from a plate whose numbers are 0.
struct PlateSize {
    bool given = false;
    double t = 0;
    double w = 0;
};

PlateSize PlateOf(const CString& sizeText) {
    CStringArray parts;
    SplitText(sizeText, '*', parts);
    if (parts.GetSize() < 2) return {};
    return {true, atof(parts[0]), atof(parts[1])};
}

// All six faces of the plate: 10 by 200 at length 1000 gives 2e-6 * (2000 + 200000 + 10000) =
// 0.424 m².
double PlateArea(const PlateSize& p, double L) { return 2e-6 * (p.t * p.w + p.w * L + p.t * L); }

bool TaperedH(double& result, int kind, const PvSteelSec* size, double L, bool trapezoidWeb, bool weight) {
    double v[5];
    if (!size || !ReadParams(*size, {"H2", "H1", "T", "B", "Tw"}, v, false)) return false;
    const double H2 = v[0], H1 = v[1], T = v[2], B = v[3], Tw = v[4];
    const double rise = H2 - H1;
    // S is the length of a sloping flange. In the symmetric kind both flanges slope and share the
    // rise; in the other kind one flange takes all of it and the other stays L long. With a rise
    // of 200 over 1000, S is about 1005 or 1020.
    const double S =
        kind == kSecTaperedHSymmetric ? std::sqrt(L * L + rise * rise * 0.25) : std::sqrt(L * L + rise * rise);
    if (weight) {
        const double flanges = kind == kSecTaperedHSymmetric ? 2 * B * T * S : B * T * (L + S);
        // The trapezoid web takes the mean of the two clear depths, the other choice the H2 depth
        // over the whole length: for H2 600, H1 400 and T 10 that is 480 against 580.
        const double web = trapezoidWeb ? ((H2 - 2 * T) + (H1 - 2 * T)) * Tw * L * 0.5 : (H2 - 2 * T) * Tw * L;
        result = kDensity * (flanges + web);
    } else if (kind == kSecTaperedHSymmetric) {
        // Full surfaces of three separate plates, with nothing taken off where web and flanges
        // meet. The web faces count as trapezoids here whatever trapezoidWeb says.
        result =
            1e-6 * (4 * ((B + T) * S + B * T) + Tw * (2 * S + (H1 - 2 * T) + (H2 - 2 * T)) + (H1 + H2 - 4 * T) * L);
    } else {
        result = 1e-6 * (2 * (B * T + B * L + T * L) + 2 * ((B + T) * S + B * T) +
                         Tw * (S + L + (H1 - 2 * T) + (H2 - 2 * T)) + (H1 + H2 - 4 * T) * L);
    }
    return true;
}

bool Grating(double& result, const PvSteelSec* size, double L, bool weight) {
    double v[6];
    if (!size || !ReadParams(*size, {"w", "s", "d2", "d1", "d", "b"}, v, true)) return false;
    const double w = v[0], s = v[1], d2 = v[2], d1 = v[3], d = v[4], b = v[5];
    // Bars stand at both ends, so there is one more than the gaps. Taking off 0.1 keeps an exact
    // multiple from gaining a bar: L 1000 at d2 100 gives 11.999, cut to 11, while L 1050 gives
    // 12. ReadParams has already refused spacings below 1, so neither division meets 0.
    const double p = std::trunc((L - 0.1) / d2 + 2);
    const double q = std::trunc((w - 0.1) / d1 + 2);
    result =
        weight ? kDensity * (p * s * s * w + q * b * d * L) : 1e-6 * (2 * q * ((d + L) * b + d * L) + 4 * p * s * w);
    return true;
}

bool Compute(double& result, const CString& kindName, const CString& sizeText, double L, bool trapezoidWeb,
             bool weight) {
    result = 0;
    // A length of 0 or less succeeds with 0 before the kind is even looked at.
    if (L <= 0) return true;
    const int kind = KindCodeFromName(kindName);
    if (kind == kSecKindError) return false;
    switch (kind) {
        case kSecTaperedHSymmetric:
        case kSecTaperedHOneSided:
            return TaperedH(result, kind, FindSecSizeByName(kindName, sizeText), L, trapezoidWeb, weight);
        case kSecPlate: {
            const PlateSize p = PlateOf(sizeText);
            // A mistyped minus sign gives no plate: it cannot be weighed, never a negative weight.
            if (p.t < 0 || p.w < 0) return false;
            // A text without two parts leaves 0 and still succeeds.
            if (p.given) result = weight ? kDensity * p.t * p.w * L : PlateArea(p, L);
            return true;
        }
        case kSecTrapezoidPlate: {
            double w1 = 0, w2 = 0, t = 0;
            if (!CalSecSize::GetTXGBPara(sizeText, w1, w2, t)) return true;
            if (w1 < 0 || w2 < 0 || t < 0) return false;
            // The weight uses the mean width: "10*(200~300)" at length 1000 weighs 500 * 10 *
            // 7.85e-6 * 1000 * 0.5 = 19.625 kg. In the area each sloping side spans half the width
            // difference.
            result =
                weight
                    ? (w1 + w2) * t * kDensity * L * 0.5
                    : 1e-6 * (2 * t * std::sqrt(L * L + (w1 - w2) * (w1 - w2) * 0.25) + (w1 + w2) * L + (w1 + w2) * t);
            return true;
        }
        case kSecFlatBar: {
            const PvSteelSec* size = FindSecSizeByName(kindName, sizeText);
            double v[2];
            if (!size || !ReadParams(*size, {"d", "b"}, v, false)) return false;
            result = weight ? kDensity * v[1] * v[0] * L : 2e-6 * ((v[0] + L) * v[1] + v[0] * L);
            return true;
        }
        case kSecDiamondPlate:
        case kSecLentilPlate:
        case kSecRoundBeanPlate: {
            CStringArray parts;
            SplitText(sizeText, '*', parts);
            if (parts.GetSize() < 2) return true;
            if (atof(parts[0]) < 0 || atof(parts[1]) < 0) return false;
            if (!weight) {
                result = PlateArea(PlateOf(sizeText), L);
                return true;
            }
            // The catalogue lists these by thickness alone, so "6*1200" is sought as "δ6", with
            // the thickness spelled as typed. g is a weight per m², hence the 1e-6 on width times
            // length.
            const PvSteelSec* size = FindSecSizeByName(kindName, "δ" + parts[0]);
            double g = 0;
            if (!size) return false;
            size->GetParamValue("g", g);
            if (g < 1.0) return false;
            result = g * atof(parts[1]) * L * 1e-6;
            return true;
        }
        case kSecProfiledSheet:
        case kSecSandwichPanel:
        case kSecSkylightPanel: {
            // These kinds succeed with weight 0, whether or not the catalogue has the size; their
            // area is one face, width times length.
            if (weight) return true;
            const PvSteelSec* size = FindSecSizeByName(kindName, sizeText);
            double w = 0;
            if (!size || !ReadParams(*size, {kind == kSecProfiledSheet ? "w1" : "w"}, &w, true)) return false;
            result = w * L * 1e-6;
            return true;
        }
        case kSecGrating: return Grating(result, FindSecSizeByName(kindName, sizeText), L, weight);
        default: {
            const PvSteelSec* size = FindSecSizeByName(kindName, sizeText);
            double perMetre = 0;
            if (!size || !(weight ? size->GetWeightPerMeter(perMetre) : size->GetAreaPerMeter(perMetre))) return false;
            result = L * perMetre * 0.001;
            // A negative weight is refused, but result already holds it, so callers must go by the
            // return value.
            return result >= 0 || !weight;
        }
    }
}

}  // namespace

// Finds the same entry the calculation would use, or null where the size text says everything. The
// pointer leads into the catalogue; no copy is made.
const PvSteelSec* CatalogueSizeOfRow(int kind, const CString& sizeText) {
    switch (kind) {
        case kSecPlate:
        case kSecTrapezoidPlate: return nullptr;
        case kSecDiamondPlate:
        case kSecLentilPlate:
        case kSecRoundBeanPlate: {
            CStringArray parts;
            SplitText(sizeText, '*', parts);
            return parts.GetSize() < 2 ? nullptr : FindSecSizeByName(KindNameFromCode(kind), "δ" + parts[0]);
        }
        default: return FindSecSizeByName(KindNameFromCode(kind), sizeText);
    }
}

// The thickness goes first in the text although it is the second argument: width "200" and
// thickness "10" give "10*200".
CString CalSecSize::GetGBString(const CString& width, const CString& thickness) {
    CString text;
    text.Format("%s*%s", thickness, width);
    return text;
}

CString CalSecSize::GetTXGBString(const CString& width1, const CString& width2, const CString& thickness) {
    CString text;
    text.Format("%s*(%s~%s)", thickness, width1, width2);
    return text;
}

bool CalSecSize::GetGBPara(const CString& text, double& width, double& thickness) {
    CStringArray parts;
    SplitText(text, '*', parts);
    if (parts.GetSize() < 2) return false;
    thickness = atof(parts[0]);
    width = atof(parts[1]);
    return true;
}

bool CalSecSize::GetTXGBPara(const CString& text, double& width1, double& width2, double& thickness) {
    CStringArray parts;
    SplitText(text, '*', parts);
    // Five characters is the shortest bracketed pair, as in "(1~2)". The first and last are cut
    // off without checking that they are brackets.
    if (parts.GetSize() < 2 || parts[1].GetLength() < 5) return false;
    thickness = atof(parts[0]);
    const CString inner = parts[1].Mid(1, parts[1].GetLength() - 2);
    CStringArray widths;
    SplitText(inner, '~', widths);
    // By now thickness is already written, so a false return does not mean the outputs are
    // untouched.
    if (widths.GetSize() < 2) return false;
    width1 = atof(widths[0]);
    width2 = atof(widths[1]);
    return true;
}

bool CalSecSize::GetSingleWeight(double& weight, const CString& kindName, const CString& sizeText, double length,
                                 bool trapezoidWeb) {
    return Compute(weight, kindName, sizeText, length, trapezoidWeb, true);
}

// The web choice is ignored, since it affects weights alone.
bool CalSecSize::GetSingleArea(double& area, const CString& kindName, const CString& sizeText, double length, bool) {
    return Compute(area, kindName, sizeText, length, false, false);
}

bool IsTrapezoidWeb() { return CIOptions::GetVarVal("CAL_Option3", 0) == "按梯形"; }

// A length text that does not start with a number reads as 0 and so gives weight 0 with success.
bool CalcSingleWeight(double& weight, const CString& kindName, const CString& sizeText, const CString& lengthText) {
    return CalSecSize::GetSingleWeight(weight, kindName, sizeText, atof(lengthText), IsTrapezoidWeb());
}

bool CalcSingleArea(double& area, const CString& kindName, const CString& sizeText, const CString& lengthText) {
    return CalSecSize::GetSingleArea(area, kindName, sizeText, atof(lengthText), IsTrapezoidWeb());
}
