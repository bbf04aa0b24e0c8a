// The kind table: codes, the names users see and which kinds are welded.

#include <algorithm>

#include "PvProfiles/SectionKinds.h"

namespace {

// The first entry has to stay the error kind, because GetSecTypeAttName falls back on it by
// position; FindKind looks the others up by code. The welded flag is set by hand and does not
// follow from the name: the high-frequency welded light H and the welded thin tube both carry
// false.
constexpr SecKindEntry kKinds[] = {
    {kSecKindError, "错误型钢", false},
    {kSecRolledI, "热轧普通工字钢", false},
    {kSecRolledLightI, "热轧轻型工字钢", false},
    {kSecWeldedH, "普通焊接H型钢", true},
    {kSecRolledTWide, "热轧T型钢（宽翼缘）", false},
    {kSecWeldedL, "焊接L形截面", true},
    {kSecTaperedHSymmetric, "H型变截面等腰", true},
    {kSecTaperedHOneSided, "H型变截面直角", true},
    {kSecSeamlessTube, "热轧无缝钢管", false},
    {kSecRoundBar, "圆钢", false},
    {kSecLippedChannel, "薄壁卷边槽钢", false},
    {kSecLippedZ, "薄壁卷边Z型钢", false},
    {kSecWeldedLightH, "焊接轻型H型钢", true},
    {kSecRolledChannel, "热轧普通槽钢", false},
    {kSecHfWeldedLightH, "高频焊接轻型H型钢", false},
    {kSecEqualAngle, "热轧等边角钢", false},
    {kSecUnequalAngle, "热轧不等边角钢", false},
    {kSecSquareTube, "薄壁方钢管", false},
    {kSecRectTube, "薄壁矩形钢管", false},
    {kSecSquareBar, "方钢", false},
    {kSecSlopedLipZ, "薄壁斜卷边Z型钢", false},
    {kSecWeldedBox, "焊接箱形截面", true},
    {kSecCruciform, "十字形截面", true},
    {kSecRolledHWide, "热轧H型钢（宽翼缘）", false},
    {kSecRolledHMedium, "热轧H型钢（中翼缘）", false},
    {kSecRolledHNarrow, "热轧H型钢（窄翼缘）", false},
    {kSecRolledTMedium, "热轧T型钢（中翼缘）", false},
    {kSecRolledTNarrow, "热轧T型钢（窄翼缘）", false},
    {kSecWeldedThinTube, "焊接薄壁钢管", false},
    {kSecRolledLightChannel, "热轧轻型槽钢", false},
    {kSecPlate, "钢板", false},
    {kSecTrapezoidPlate, "梯形钢板", false},
    {kSecFlatBar, "扁钢", false},
    {kSecDiamondPlate, "菱形花纹钢板", false},
    {kSecLentilPlate, "扁豆形花纹钢板", false},
    {kSecRoundBeanPlate, "圆豆形花纹钢板", false},
    {kSecProfiledSheet, "压型钢板", false},
    {kSecSandwichPanel, "夹芯板", false},
    {kSecSkylightPanel, "采光板", false},
    {kSecGrating, "钢格栅板", false},
};
// Catches an entry forgotten or added twice when the count changes, but not a repeated code that
// takes the place of another.
static_assert(std::size(kKinds) == 40, "one entry for -1 and one for each code 0 to 38");

const SecKindEntry* FindKind(secTypeAttdId code) {
    const auto it = std::find_if(std::begin(kKinds), std::end(kKinds),
                                 [code](const SecKindEntry& entry) { return entry.code == code; });
    return it == std::end(kKinds) ? nullptr : it;
}

}  // namespace

// A view of the static table, not a copy, so it stays valid for the whole run.
std::span<const SecKindEntry> GetSecKindTable() { return kKinds; }

CString GetSecTypeAttName(secTypeAttdId code) {
    const SecKindEntry* entry = FindKind(code);
    // An unknown code gets the error kind's name rather than an empty string.
    return entry ? entry->name : kKinds[0].name;
}

// Pictures go by the kind's shown name, so rewording a name in the table also changes the picture
// name given out.
CString GetSecKindPictureName(secTypeAttdId code) { return GetSecTypeAttName(code); }

bool IsWeldedSecKind(secTypeAttdId code) {
    const SecKindEntry* entry = FindKind(code);
    // An unknown code counts as not welded.
    return entry && entry->welded;
}

bool HasSecTypeClass(secTypeAttdId code) {
    // Compared as unsigned, so every negative code falls out with the large ones.
    const auto value = static_cast<uint32_t>(code);
    // For example, -1 turns into 4294967295 and fails the first test, while 38, the grating, is
    // the last code to pass. The two plate kinds are left out because NewType makes nothing for
    // them.
    return value <= kSecGrating && value != kSecPlate && value != kSecTrapezoidPlate;
}
