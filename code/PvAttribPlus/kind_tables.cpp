/*
 * Holds two constant tables and hands them out as spans for linear search. The kind number joins
 * them: a path row gives a kind, and the kind row with that number gives its layers, entity types
 * and display name. Some kinds have no such row: the numbers from 58 to 71 occur only in the path
 * table, so a path can have a kind for which no layers are found.
 */
#include "kind_tables.h"

namespace pv::attribplus {
namespace {

// A list is one string with commas between the names. Several rows share these constants, so an
// edit here reaches all of them, as with kinds 56, 2, 3 and 5 for the wall layers.
constexpr char kWallLayers[] = "PV_建筑_SYS_砼墙,PV_建筑_SYS_砖墙,PV_0墙";
constexpr char kWallSideLayers[] = "PV_建筑_SYS_砼墙边线,PV_建筑_SYS_砖墙边线,PV_0墙边线";
constexpr char kOverhangLayers[] = "PV_建筑_SYS_阳台,PV_建筑_SYS_雨蓬";
constexpr char kCurves[] = "LINE,ARC";
constexpr char kSteelBar[] = "PVPROFILEDBAR";

// The position of a row is not its kind: kind 19 is the third row, so a row has to be found by its
// number. Layers do not identify a kind, since 56 and 2 differ in nothing but the number.
constexpr KindRow kKindRows[] = {
    {0, "PV_轴线", kCurves, "轴网"},
    {1, "PV_轴线标注", "", "轴线标注"},
    {19, "PV_板洞", "", "板洞"},
    {204, "PV_建筑面积线", "POUTQL", "建筑面积线"},
    {53, "PV_天井", "PDOORYARD", "天井"},
    {56, kWallLayers, kCurves, "墙基线"},
    {2, kWallLayers, kCurves, "墙基线"},
    {3, kWallLayers, kCurves, "墙中线"},
    {4, kWallSideLayers, kCurves, "墙边线"},
    {5, kWallLayers, "TEXT", "墙名"},
    {6, "PV_建筑_SYS_梁", "PARVEXLINEBEAM", "梁基线"},
    {7, "PV_建筑_SYS_梁", kCurves, "梁中线"},
    {8, "PV_建筑_SYS_梁边线", "", "梁线"},
    {9, "PV_建筑_SYS_梁", "TEXT", "梁名"},
    {10, "PV_建筑_SYS_柱", "INSERT", "柱"},
    {203, "PV_建筑_SYS_板", "PBAN", "板"},
    {11, "PV_建筑_SYS_门", "INSERT", "门"},
    {12, "PV_建筑_SYS_窗", "INSERT", "窗"},
    {202, "PV_建筑_SYS_墙洞", "INSERT", "墙洞"},
    {35, "PV_建筑_SYS_房间", "PROOM", "房间"},
    {21, kOverhangLayers, "", "出挑构件"},
    {22, kOverhangLayers, "", "出挑构件名"},
    {40, "PV_建筑_SYS_飘窗", "", "飘窗"},
    {54, "PV_建筑_SYS_转角飘窗", "", "飘窗"},
    {300, "PV_钢柱", kSteelBar, "钢柱"},
    {301, "PV_钢主梁", kSteelBar, "钢主梁"},
    {302, "PV_钢次梁", kSteelBar, "钢次梁"},
    {303, "PV_钢支撑", kSteelBar, "钢支撑"},
    {304, "PV_钢檩条", kSteelBar, "钢檩条"},
    {315, "PV_钢节点", "PVSTEELNODE", "钢节点"},
};

// A shorter path that comes before a longer one with the same beginning wins the
// prefix search; the duplicate rows of "1\B" and the blank in "1\FJ " are kept as
// they are, since the order and texts of the rows decide which kind a path gets.
constexpr KindPathRow kKindPathRows[] = {
    {"2\\1", 58},      {"2\\1\\11", 70},    {"2\\2\\1", 61}, {"2\\2\\2", 62},  {"2\\2", 60},    {"2\\3", 60},
    {"2\\4", 59},      {"2\\5", 59},        {"2\\6\\2", 59}, {"2\\6\\1", 66},  {"2\\6\\3", 64},

    {"3\\1", 63},      {"3\\2\\1", 63},     {"3\\2\\3", 63}, {"3\\2\\4", 63},  {"3\\5\\2", 63}, {"3\\5\\5", 63},
    {"3\\5\\6", 63},   {"3\\8\\1", 64},     {"3\\3\\2", 65}, {"3\\3\\1", 59},  {"3\\4", 59},    {"3\\5\\1", 59},
    {"3\\5\\3", 59},   {"3\\5\\4", 59},     {"3\\6", 59},    {"3\\7", 59},     {"3\\8\\3", 59}, {"3\\8\\2", 66},
    {"3\\8\\4", 66},   {"3\\2\\2", 67},

    {"4\\1", 71},      {"4\\2", 59},        {"4\\3", 59},    {"4\\4", 59},     {"4\\5", 58},    {"4\\5\\7", 70},
    {"4\\6\\1", 61},   {"4\\6\\2", 62},     {"4\\6", 60},    {"4\\7\\7", 70},  {"4\\7", 59},    {"4\\8\\1", 59},
    {"4\\8\\2", 59},   {"4\\8\\3", 66},     {"4\\8\\4", 66}, {"4\\8\\5", 64},

    {"1\\Q\\1", 2},    {"1\\Q\\2", 2},      {"1\\Q", 2},     {"1\\Z\\1", 10},  {"1\\Z", 10},    {"1\\L\\1", 6},
    {"1\\L", 6},       {"1\\B\\1", 203},    {"1\\B", 203},   {"1\\B\\1", 203}, {"1\\B", 203},   {"1\\MCD\\M", 11},
    {"1\\MCD\\C", 12}, {"1\\MCD\\QD", 202}, {"1\\MCD", 202}, {"1\\FJ\\1", 35}, {"1\\FJ ", 35},  {"1\\LX\\1", 21},
    {"1\\LX\\2", 21},  {"1\\LX", 21},
};

// Adding or dropping a row stops the build until the count is changed too. The check sees only the
// number of rows, not their order or content.
static_assert(std::size(kKindRows) == 30);
static_assert(std::size(kKindPathRows) == 67);

}  // namespace

std::span<const KindRow> KindRows() { return kKindRows; }
// In a prefix search "4\6\1\3" meets "4\6\1" before "4\6" and gets 61, while "4\6\5" falls through
// to "4\6" and gets 60. Sorting the rows would change such results.
std::span<const KindPathRow> KindPathRows() { return kKindPathRows; }

}  // namespace pv::attribplus
