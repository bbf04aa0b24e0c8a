#include "section_helpers.h"

#include <cstdio>
#include <cstdlib>

#include "MemberModel/CalSecSize.h"
#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvProfiles/SteelSecType.h"
#include "PvProjectStore/Options.h"
#include "SteelSystem.h"

namespace memberbrowser {

namespace {

constexpr int kFirstPatternedPlate = kSecDiamondPlate;
constexpr int kLastPatternedPlate = kSecRoundBeanPlate;

constexpr double kBoltDiameters[] = {8, 10, 12, 14, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 42, 45, 48, 52, 56, 60, 64};
constexpr double kAnchorDiameters[] = {16, 18, 20, 24, 27, 30, 33, 36, 39, 42, 45, 48,
                                       52, 56, 60, 64, 68, 72, 76, 80, 85, 90, 95, 100};

int CodeOfText(const CString& text) { return std::atoi(text.GetString()); }

}  // namespace

int SectionKindCode(const CString& name) {
    for (const SecKindEntry& entry : GetSecKindTable())
        if (name.view() == entry.name) return static_cast<int>(entry.code);
    return -1;
}

CString SectionKindName(int code) { return GetSecTypeAttName(static_cast<secTypeAttdId>(code)); }

int SteelGradeCode(const CString& name) { return SteelSystem::CodeOf(SteelSystem::kMaterials, name.view()); }
CString SteelGradeName(int code) { return SteelSystem::TextOf(SteelSystem::kMaterials, code); }
int BoltGradeCode(const CString& name) { return SteelSystem::CodeOf(SteelSystem::kBoltGrades, name.view()); }
CString BoltGradeName(int code) { return SteelSystem::TextOf(SteelSystem::kBoltGrades, code); }
int BoltKindCode(const CString& name) { return SteelSystem::CodeOf(SteelSystem::kBoltTypes, name.view()); }
CString BoltKindName(int code) { return SteelSystem::TextOf(SteelSystem::kBoltTypes, code); }

CString SteelGradeNameOfText(const CString& codeText) { return SteelGradeName(CodeOfText(codeText)); }
CString BoltGradeNameOfText(const CString& codeText) { return BoltGradeName(CodeOfText(codeText)); }
CString BoltKindNameOfText(const CString& codeText) { return BoltKindName(CodeOfText(codeText)); }
CString SectionKindNameOfText(const CString& codeText) { return SectionKindName(CodeOfText(codeText)); }

bool IsPlateKind(const CString& kindName) { return SectionKindCode(kindName) == kSecPlate; }
bool IsTrapezoidPlateKind(const CString& kindName) { return SectionKindCode(kindName) == kSecTrapezoidPlate; }
bool IsPatternedPlateKind(const CString& kindName) {
    const int code = SectionKindCode(kindName);
    return code >= kFirstPatternedPlate && code <= kLastPatternedPlate;
}
bool IsAnchorKind(const CString& boltKindName) { return BoltKindCode(boltKindName) == SteelSystem::AnchorBolt; }

void SteelGradeOptions(CStringArray& out) {
    out.RemoveAll();
    for (const auto& entry : SteelSystem::kMaterials)
        out.Add(entry.code == SteelSystem::OtherMat ? kProjectSetting : entry.text);
}

void BoltKindOptions(CStringArray& out, bool anchor) {
    out.RemoveAll();
    if (anchor) {
        out.Add(BoltKindName(SteelSystem::AnchorBolt));
        return;
    }
    for (const auto& entry : SteelSystem::kBoltTypes) {
        if (entry.code == SteelSystem::AnchorBolt) continue;
        out.Add(entry.code == SteelSystem::OtherType ? kProjectSetting : entry.text);
    }
}

void BoltGradeOptions(CStringArray& out, bool anchor) {
    out.RemoveAll();
    if (anchor) return;
    for (const auto& entry : SteelSystem::kBoltGrades)
        out.Add(entry.code == SteelSystem::OtherGrade ? kProjectSetting : entry.text);
}

void DiameterOptions(CStringArray& out, bool anchor) {
    out.RemoveAll();
    auto add = [&out](const auto& list) {
        for (const double diameter : list) {
            char text[32];
            std::snprintf(text, sizeof text, "%.1f", diameter);
            out.Add(text);
        }
    };
    if (anchor)
        add(kAnchorDiameters);
    else
        add(kBoltDiameters);
}

CString DefaultSize(const CString& kindName) {
    const int code = SectionKindCode(kindName);
    if (code < 0) return CString();
    PvSteelSecType* type = nullptr;
    const PvSteelSec* first = nullptr;
    CString name;
    if (!PvSteelSecMgr::GetSecTypeFromEnum(static_cast<secTypeAttdId>(code), type) || type == nullptr ||
        !type->GetFirstSecSize(first) || first == nullptr || !first->GetSizeName(name))
        return CString();
    if (IsPatternedPlateKind(kindName)) {
        name.Replace("δ", "");
        name += "*100";
    }
    return name;
}

bool UseTrapezoid() { return CIOptions::GetVarVal("CAL_Option3", 0) == "按梯形"; }

bool RowSingleWeight(double& value, const CString& kindName, const CString& sizeText, const CString& lengthText) {
    return CalSecSize::GetSingleWeight(value, kindName, sizeText, std::atof(lengthText.GetString()), UseTrapezoid());
}

bool RowSingleArea(double& value, const CString& kindName, const CString& sizeText, const CString& lengthText) {
    return CalSecSize::GetSingleArea(value, kindName, sizeText, std::atof(lengthText.GetString()), UseTrapezoid());
}

CString PlateSizeText(const CString& width, const CString& thickness) {
    return CalSecSize::GetGBString(width, thickness);
}

CString TrapezoidSizeText(const CString& height1, const CString& height2, const CString& thickness) {
    return CalSecSize::GetTXGBString(height1, height2, thickness);
}

CString FigureText(double value) {
    CString text;
    text.Format("%.3f", value);
    return text;
}

CString ParamValue(const CString& name, const CStringArray& pairs, const CString& fallback) {
    for (INT_PTR at = 0; at + 1 < pairs.GetSize(); at += 2)
        if (pairs[at].CompareNoCase(name) == 0) return pairs[at + 1];
    return fallback;
}

}  // namespace memberbrowser
