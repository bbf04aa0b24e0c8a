#include "section_params.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "MemberModel/CalSecSize.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvProfiles/SteelSecType.h"
#include "section_helpers.h"

namespace memberbrowser {

namespace {

void AddPair(CStringArray& pairs, const char* name, double value) {
    pairs.Add(name);
    pairs.Add(SectionValueText(value));
}

const PvSteelSec* CatalogueSize(const CString& kindName, const CString& sizeText) {
    const int code = SectionKindCode(kindName);
    PvSteelSecType* type = nullptr;
    if (code < 0 || !PvSteelSecMgr::GetSecTypeFromEnum(static_cast<secTypeAttdId>(code), type) || type == nullptr)
        return nullptr;
    const PvSteelSec* size = nullptr;
    for (bool more = type->GetFirstSecSize(size); more && size != nullptr; more = type->GetNextSecSize(*size, size)) {
        CString trimmed = size->SizeName();
        trimmed.TrimRight();
        if (size->SizeName() == sizeText || trimmed == sizeText) return size;
    }
    return nullptr;
}

}  // namespace

CString SectionValueText(double value) {
    const double rounded = std::floor(value * 10 + 0.5) / 10;
    char text[64];
    if (rounded == std::floor(rounded) && std::fabs(rounded) < 2e9)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(rounded));
    else
        std::snprintf(text, sizeof text, "%.1f", rounded);
    return text;
}

void SectionParams(const CString& kindName, const CString& sizeText, CStringArray& pairs) {
    pairs.RemoveAll();
    // The size texts' numbers in the order they are written: a plate "B*Tw", a
    // trapezoid plate "H1*(H2~Tw)".
    double first = 0;
    double second = 0;
    double third = 0;
    if (IsPlateKind(kindName) || IsPatternedPlateKind(kindName)) {
        // The size reader hands the first number out as the thickness.
        if (!CalSecSize::GetGBPara(sizeText, second, first)) {
            first = kPlateFallbackWidth;
            second = kPlateFallbackThickness;
        }
        AddPair(pairs, "Tw", second);
        AddPair(pairs, "B", first);
        return;
    }
    if (IsTrapezoidPlateKind(kindName)) {
        if (!CalSecSize::GetTXGBPara(sizeText, second, third, first)) {
            first = kTrapezoidFallbackHeight1;
            second = kTrapezoidFallbackHeight2;
            third = kTrapezoidFallbackThickness;
        }
        AddPair(pairs, "Tw", third);
        AddPair(pairs, "H1", first);
        AddPair(pairs, "H2", second);
        return;
    }
    const PvSteelSec* size = CatalogueSize(kindName, sizeText);
    if (size == nullptr) return;
    CStringArray* all = nullptr;
    size->GetAllKeyValuePair(all);
    const std::unique_ptr<CStringArray> owned(all);
    if (all) pairs.Append(*all);
}

}  // namespace memberbrowser
