#pragma once
// The section kinds: the fixed classification of every section type of the
// catalogue (rolled I-beam, welded box, checkered plate ...). The kind decides the
// class of a type object, and with it how the type names its sizes and draws,
// measures and splits them. Codes are stored in SectionFile.sf and exchanged with
// every module that asks for a member's kind, so they never change.

#include <cstdint>
#include <span>

#include "PvProfiles/SectionKindCode.h"
#include "PvProfiles_export.h"
#include "mfc/cstring.h"

class PvSteelSecType;

enum secTypeAttdId : int {
    kSecKindError = -1,  // 错误型钢: no kind
    kSecRolledI = 0,  // 热轧普通工字钢
    kSecRolledLightI = 1,  // 热轧轻型工字钢
    kSecWeldedH = 2,  // 普通焊接H型钢
    kSecRolledTWide = 3,  // 热轧T型钢（宽翼缘）
    kSecWeldedL = 4,  // 焊接L形截面
    kSecTaperedHSymmetric = 5,  // H型变截面等腰
    kSecTaperedHOneSided = 6,  // H型变截面直角
    kSecSeamlessTube = 7,  // 热轧无缝钢管
    kSecRoundBar = 8,  // 圆钢
    kSecLippedChannel = 9,  // 薄壁卷边槽钢
    kSecLippedZ = 10,  // 薄壁卷边Z型钢
    kSecWeldedLightH = 11,  // 焊接轻型H型钢
    kSecRolledChannel = 12,  // 热轧普通槽钢
    kSecHfWeldedLightH = 13,  // 高频焊接轻型H型钢
    kSecEqualAngle = 14,  // 热轧等边角钢
    kSecUnequalAngle = 15,  // 热轧不等边角钢
    kSecSquareTube = 16,  // 薄壁方钢管
    kSecRectTube = 17,  // 薄壁矩形钢管
    kSecSquareBar = 18,  // 方钢
    kSecSlopedLipZ = 19,  // 薄壁斜卷边Z型钢
    kSecWeldedBox = 20,  // 焊接箱形截面
    kSecCruciform = 21,  // 十字形截面
    kSecRolledHWide = 22,  // 热轧H型钢（宽翼缘）
    kSecRolledHMedium = 23,  // 热轧H型钢（中翼缘）
    kSecRolledHNarrow = 24,  // 热轧H型钢（窄翼缘）
    kSecRolledTMedium = 25,  // 热轧T型钢（中翼缘）
    kSecRolledTNarrow = 26,  // 热轧T型钢（窄翼缘）
    kSecWeldedThinTube = 27,  // 焊接薄壁钢管
    kSecRolledLightChannel = 28,  // 热轧轻型槽钢
    kSecPlate = 29,  // 钢板 (no type class)
    kSecTrapezoidPlate = 30,  // 梯形钢板 (no type class)
    kSecFlatBar = 31,  // 扁钢
    kSecDiamondPlate = 32,  // 菱形花纹钢板
    kSecLentilPlate = 33,  // 扁豆形花纹钢板
    kSecRoundBeanPlate = 34,  // 圆豆形花纹钢板
    kSecProfiledSheet = 35,  // 压型钢板
    kSecSandwichPanel = 36,  // 夹芯板
    kSecSkylightPanel = 37,  // 采光板
    kSecGrating = 38,  // 钢格栅板
};

// One entry of the kind table.
struct SecKindEntry {
    secTypeAttdId code;
    const char* name;  // the name shown to users
    bool welded;  // sizes of the kind are welded, not hot-formed
};

// The 40 kinds, -1 first and then 0 to 38, in the order every kind list of the
// system shows them.
PVPROFILES_EXPORT std::span<const SecKindEntry> GetSecKindTable();

// The name of a kind; "错误型钢" for a code outside the table.
PVPROFILES_EXPORT CString GetSecTypeAttName(secTypeAttdId code);

// The picture a type of the kind names (its sizes measured on it): the system
// folder's "sect\<name>.GJD", named after the kind.
PVPROFILES_EXPORT CString GetSecKindPictureName(secTypeAttdId code);

// True for the welded kinds 2, 4, 5, 6, 11, 20 and 21. Kinds 13 and 27 are not
// counted as welded although their names say so.
PVPROFILES_EXPORT bool IsWeldedSecKind(secTypeAttdId code);

// True for the codes that have a type class: 0 to 38 except 29 and 30.
PVPROFILES_EXPORT bool HasSecTypeClass(secTypeAttdId code);

// The type factory: a new, empty type object of the kind's class, owned by the
// caller until it goes into the catalogue. False, out untouched, for a code
// without a class (29, 30, negative codes and codes above 38).
PVPROFILES_EXPORT bool NewSecTypeFromEnum(secTypeAttdId code, PvSteelSecType*& out);
