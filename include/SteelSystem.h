#pragma once
// The steel-system vocabulary shared by every module: steel grades, bolt grades
// and bolt kinds are stored as small integer codes (in node definitions and in
// drawing entities), and these tables give each code its text. A code is its
// entry's position; the last entry of each table stands for any other grade or
// kind. Every module that includes this header sees the same tables in the same
// order, so a code written by one module reads as the same text in all others.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace SteelSystem {

// Steel grade.
enum Material : std::int32_t {
    Q215 = 0,
    Q235,
    Q295,
    Q345,
    Q390,
    Q420,
    OtherMat,
};

// Bolt property class.
enum BoltGrade : std::int32_t {
    Grade3_6 = 0,
    Grade4_6,
    Grade4_8,
    Grade5_6,
    Grade6_8,
    Grade8_8,
    Grade9_8,
    Grade10_9,
    Grade12_9,
    OtherGrade,
};

// Bolt kind.
enum BoltType : std::int32_t {
    CommonHexA = 0,
    CommonHexB,
    CommonHexC,
    HighStrengthLargeHex,
    TorshearHighStrength,
    AnchorBolt,
    OtherType,
};

template <class Code>
struct VocabularyEntry {
    Code code;
    const char* text;
};

inline constexpr VocabularyEntry<Material> kMaterials[] = {
    {Q215, "Q215"}, {Q235, "Q235"}, {Q295, "Q295"},         {Q345, "Q345"},
    {Q390, "Q390"}, {Q420, "Q420"}, {OtherMat, "OtherMat"},
};

inline constexpr VocabularyEntry<BoltGrade> kBoltGrades[] = {
    {Grade3_6, "3.6级"}, {Grade4_6, "4.6级"}, {Grade4_8, "4.8级"},   {Grade5_6, "5.6级"},   {Grade6_8, "6.8级"},
    {Grade8_8, "8.8级"}, {Grade9_8, "9.8级"}, {Grade10_9, "10.9级"}, {Grade12_9, "12.9级"}, {OtherGrade, "其它等级"},
};

inline constexpr VocabularyEntry<BoltType> kBoltTypes[] = {
    {CommonHexA, "普通A级六角头"},
    {CommonHexB, "普通B级六角头"},
    {CommonHexC, "普通C级六角头"},
    {HighStrengthLargeHex, "高强度大六角头"},
    {TorshearHighStrength, "扭剪型高强度螺栓"},
    {AnchorBolt, "锚栓"},
    {OtherType, "其它类型"},
};

// The text of a code; the table's "other" text for a code no entry holds.
template <class Code, std::size_t N>
constexpr const char* TextOf(const VocabularyEntry<Code> (&table)[N], std::int32_t code) {
    for (const auto& entry : table)
        if (entry.code == code) return entry.text;
    return table[N - 1].text;
}

// The code of a text (compared exactly); the table's "other" code for any other text.
template <class Code, std::size_t N>
constexpr Code CodeOf(const VocabularyEntry<Code> (&table)[N], std::string_view text) {
    for (const auto& entry : table)
        if (text == entry.text) return entry.code;
    return table[N - 1].code;
}

static_assert(std::size(kMaterials) == 7 && std::size(kBoltGrades) == 10 && std::size(kBoltTypes) == 7);

inline constexpr const char* kLineTypeContinuous = "CONTINUOUS";
inline constexpr const char* kLineTypeDash = "DASH_LINE";  // named, used by no record

// A layer as the system creates it. The four integers after the colour are kept
// as recorded; nothing in the system reads them.
struct LayerRecord {
    const char* name;
    const char* lineType;
    std::int32_t color;  // colour index of the CAD program
    std::int32_t settings[4];
};

inline constexpr LayerRecord kAxisLayers[] = {
    {"0", kLineTypeContinuous, 1, {0, 0, 0, 0}},
    {"PV_轴线", kLineTypeContinuous, 8, {0, 0, 0, 0}},
    {"PV_轴线标注", kLineTypeContinuous, 8, {0, 0, 0, 0}},
    {"PV_辅线", kLineTypeContinuous, 8, {0, 0, 0, 0}},
};

// 0x0FFFFFFF: the 28 low bits set, not all 32.
inline constexpr LayerRecord kSystemLayers[] = {
    {"SYS_LAYER_A", kLineTypeContinuous, 5, {0, 0, 1, 0x0FFFFFFF}},
    {"SYS_LAYER_B", kLineTypeContinuous, 6, {0, 0, 1, 2048}},
    {"SYS_LAYER_C", kLineTypeContinuous, 5, {0, 0, 1, 8}},
    {"SYS_LAYER_D", kLineTypeContinuous, 5, {0, 0, 0, 0x0FFFFFFF}},
    {"SYS_LAYER_E", kLineTypeContinuous, 1, {0, 0, 0, 0x0FFFFFFF}},
    {"SYS_LAYER_F", kLineTypeContinuous, 2, {0, 0, 0, 0x0FFFFFFF}},
    {"SYS_LAYER_G", kLineTypeContinuous, 6, {0, 0, 0, 8}},
};

// Constant texts of the shared vocabulary.
inline constexpr const char* kTextDot = ".";
inline constexpr const char* kTextExclamation = "!";
inline constexpr const char* kTextQuestion = "?";

}  // namespace SteelSystem
