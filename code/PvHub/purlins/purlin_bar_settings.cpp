/*
 * Holds one settings object for each bar, alive from its first use on, and turns the bars' texts
 * into values. Picture pairs become numbers and the spacing text, a list entry becomes an item
 * name, and an item leads through its stored type and size to a catalogue section and that
 * section's kind.
 */
#include "purlin_bar_settings.h"

#include <cstdlib>

#include "PvAttribStore/InterItem.h"
#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"

namespace pvhub {

namespace {

PurlinBarSettings WithSpacing(const char* spacing) {
    PurlinBarSettings settings;
    settings.spacing = spacing;
    return settings;
}

}  // namespace

// Returns the same object on every call, so changes made through the reference are seen by later
// callers.
PurlinBarSettings& RoofPurlinSettings() {
    static PurlinBarSettings settings = WithSpacing("1400*8");
    return settings;
}

PurlinBarSettings& WallGirtSettings() {
    static PurlinBarSettings settings = WithSpacing("1200*4");
    return settings;
}

void TakePictureValues(const CStringArray& pairs, PurlinBarSettings& settings) {
    const std::pair<const char*, double PurlinBarSettings::*> numbers[] = {{"L", &PurlinBarSettings::setBackStart},
                                                                           {"R", &PurlinBarSettings::setBackEnd},
                                                                           {"D", &PurlinBarSettings::firstDistance}};
    // Names stand at even positions with their values next; a last name without a value is passed
    // over.
    for (INT_PTR i = 0; i + 1 < pairs.GetSize(); i += 2) {
        const CString& name = pairs[i];
        const CString& value = pairs[i + 1];
        if (name == "A") settings.spacing = value;
        // Text that does not begin with a number gives 0, not the former value.
        for (const auto& [key, member] : numbers)
            if (name == key) settings.*member = std::atof(value.str().c_str());
    }
}

bool FindSagRodSectionKind(const CString& item, int& kind) {
    return FindItemSectionKind(CString(kSagRodFolder) + "\\" + item, kind);
}

bool FindItemSectionKind(const CString& path, int& kind) {
    CString type;
    CString size;
    CInterItem::GetAttVal(path, "AM_SectType", type);
    CInterItem::GetAttVal(path, "AM_SectSize", size);
    const PvSteelSec* section = nullptr;
    if (!PvSteelSecMgr::GetSectionIDFromName(type, size, section) || !section) return false;
    secTypeAttdId found = kSecKindError;
    section->GetBelongTypeAttID(found);
    kind = found;
    return true;
}

bool SagRodIsRoundBar(const CString& item) {
    int kind = kSecRoundBar;
    return !FindSagRodSectionKind(item, kind) || kind == kSecRoundBar;
}

CString ItemNameOfEntry(const CString& entry) {
    // "X(S)" has its bracket at 1 and gives "X"; "(S)" has it at 0 and gives an empty name.
    const int open = entry.Find('(');
    return open > 0 ? entry.Left(open) : CString();
}

}  // namespace pvhub
