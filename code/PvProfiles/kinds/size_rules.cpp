/*
 * Tests a size against inequalities between its dimensions and words the first one it breaks as a
 * sentence for the user. ImpossibleSizeReason asks the type for its kind, RulesOf turns the kind
 * into a list of rules, Holds tries them in order on the size's values, and RuleText words the
 * failure with names from the type. Nothing is kept between calls. A kind is checked only if
 * RulesOf has a case for it.
 */
#include "kinds/size_rules.h"

#include <cstdio>
#include <initializer_list>
#include <utility>
#include <vector>

#include "PvProfiles/SectionKinds.h"

namespace pv::profiles {

namespace {

// A dimension taken a number of times.
struct Share {
    // Held as a bare pointer, so it must outlive the rule; the keys below are string literals. It
    // has to match the size's parameter name exactly.
    const char* key;
    double times;
};

// The whole must exceed the sum of the parts (or, orEqual, be no smaller).
struct SizeRule {
    Share whole;
    std::vector<Share> parts;
    bool orEqual = false;
};

using Rules = std::vector<SizeRule>;

// Each kind's rules, read off its outline.
Rules RulesOf(secTypeAttdId kind) {
    switch (kind) {
        case kSecRolledI:
        case kSecRolledLightI:
        case kSecWeldedH:
        case kSecWeldedLightH:
        case kSecHfWeldedLightH:
        case kSecRolledHWide:
        case kSecRolledHMedium:
        case kSecRolledHNarrow:
        case kSecRolledChannel:
        // Two flanges must leave some web: with H 200, a Tf of 10 passes as 200 > 20, while a Tf
        // of 100 fails as 200 > 200.
        case kSecRolledLightChannel: return {{{"H", 1}, {{"Tf", 2}}}, {{"B", 1}, {{"Tw", 1}}}};
        case kSecRolledTWide:
        case kSecRolledTMedium:
        // A T has a single flange, so Tf is taken once.
        case kSecRolledTNarrow: return {{{"H", 1}, {{"Tf", 1}}}, {{"B", 1}, {{"Tw", 1}}}};
        case kSecTaperedHSymmetric:
        // Both ends are tested, since either height could be too small for the two flanges.
        case kSecTaperedHOneSided: return {{{"H1", 1}, {{"T", 2}}}, {{"H2", 1}, {{"T", 2}}}, {{"B", 1}, {{"Tw", 1}}}};
        // The webs stand in from the flanges' edges by a tenth of the width.
        case kSecWeldedBox: return {{{"H", 1}, {{"T1", 2}}}, {{"B", 0.8}, {{"T2", 2}}}};
        case kSecWeldedL: return {{{"H", 1}, {{"T1", 1}}}, {{"B", 1}, {{"T2", 1}}}};
        // The turned section's flanges stand clear of the others' ends.
        case kSecCruciform:
            // The last rule allows equality: with B 300 and Tf 50 a height of 400 still passes, as
            // the parts then just touch.
            return {
                {{"H", 1}, {{"Tf", 2}, {"Tw", 1}}}, {{"B", 1}, {{"Tw", 1}}}, {{"H", 1}, {{"B", 1}, {"Tf", 2}}, true}};
        case kSecEqualAngle: return {{{"B", 1}, {{"T", 1}}}};
        case kSecUnequalAngle: return {{{"b", 1}, {{"T", 1}}}, {{"B", 1}, {{"T", 1}}}};
        case kSecSquareTube: return {{{"B", 1}, {{"T", 2}}}};
        case kSecRectTube: return {{{"H", 1}, {{"T", 2}}}, {{"B", 1}, {{"T", 2}}}};
        case kSecSeamlessTube:
        case kSecWeldedThinTube: return {{{"D", 1}, {{"T", 2}}}};
        case kSecLippedChannel:
        case kSecLippedZ:
        case kSecSlopedLipZ: return {{{"H", 1}, {{"T", 2}}}, {{"B", 1}, {{"T", 2}}}, {{"A", 1}, {{"T", 1}}}};
        // Kinds without a case, such as the bars and the sheets, have no rules and are never
        // refused.
        default: return {};
    }
}

CString ShownName(const PvSteelSecType& type, const char* key) {
    for (int i = 0; i < type.GetParamTableCount(PvSteelSecType::AllShown); ++i) {
        CString name, shown;
        if (type.GetParamName(i, name) && name == key && type.GetShowName(i, shown) && !shown.IsEmpty()) return shown;
    }
    // A parameter without a shown name goes by its key, so the message still names something.
    return key;
}

// "翼缘厚度Tf的两倍", "截面宽度B的0.8倍", "腹板厚度Tw".
CString ShareText(const PvSteelSecType& type, const Share& share) {
    CString text = ShownName(type, share.key);
    if (share.times == 2) return text + "的两倍";
    if (share.times == 1) return text;
    char times[32];
    std::snprintf(times, sizeof times, "%g", share.times);
    return text + "的" + times + "倍";
}

CString RuleText(const PvSteelSecType& type, const SizeRule& rule) {
    CString parts;
    for (const Share& part : rule.parts) parts += (parts.IsEmpty() ? "" : "与") + ShareText(type, part);
    if (rule.parts.size() > 1) parts += "之和";
    // Without shown names, the H rule reads "H应大于Tf的两倍" and the last cruciform rule
    // "H不能小于B与Tf的两倍之和".
    return ShareText(type, rule.whole) + (rule.orEqual ? "不能小于" : "应大于") + parts;
}

// True, or none when the size lacks a dimension the rule reads.
std::optional<bool> Holds(const PvSteelSec& size, const SizeRule& rule) {
    double whole = 0;
    if (!size.GetParamValue(rule.whole.key, whole)) return std::nullopt;
    double parts = 0;
    for (const Share& part : rule.parts) {
        double value = 0;
        if (!size.GetParamValue(part.key, value)) return std::nullopt;
        parts += part.times * value;
    }
    // The factor applies to the whole as well: a welded box with B 300 compares 240 with twice T2.
    whole *= rule.whole.times;
    return rule.orEqual ? whole >= parts : whole > parts;
}

}  // namespace

std::optional<CString> ImpossibleSizeReason(const PvSteelSecType& type, const PvSteelSec& size) {
    secTypeAttdId kind = kSecKindError;
    type.GetTypeAttID(kind);
    for (const SizeRule& rule : RulesOf(kind)) {
        // An empty optional does not equal false, so a rule that could not be read is passed over
        // and the next one tried. Writing !Holds(...) instead would refuse every size that lacks a
        // dimension.
        if (Holds(size, rule) == false) return RuleText(type, rule);
    }
    return std::nullopt;
}

}  // namespace pv::profiles
