// The kind table and the index-path table, row by row, and the two passes of the
// index-path lookup.
#include <gtest/gtest.h>

#include <iterator>

#include "PvAttribPlus/ObjectKind.h"

namespace {

// One expected row, with the columns in the order of SYSDEFINFO as the test compares them. An
// empty entityTypes means that the row names no entity type, not that the row is missing.
struct KindCase {
    int kind;
    const char* layers;
    const char* entityTypes;
    const char* displayName;
};

// Several kinds share these lists, so a layer list alone does not tell which kind is meant. The
// names are joined by commas without blanks, and the comparison is exact.
const char kWalls[] = "PV_建筑_SYS_砼墙,PV_建筑_SYS_砖墙,PV_0墙";
const char kOverhangs[] = "PV_建筑_SYS_阳台,PV_建筑_SYS_雨蓬";

// The kind is the only column that differs in every row: 56 and 2 agree in all the others, and 40
// and 54 have the same display name on different layers.
const KindCase kKindTable[] = {
    {0, "PV_轴线", "LINE,ARC", "轴网"},
    {1, "PV_轴线标注", "", "轴线标注"},
    {19, "PV_板洞", "", "板洞"},
    {204, "PV_建筑面积线", "POUTQL", "建筑面积线"},
    {53, "PV_天井", "PDOORYARD", "天井"},
    {56, kWalls, "LINE,ARC", "墙基线"},
    {2, kWalls, "LINE,ARC", "墙基线"},
    {3, kWalls, "LINE,ARC", "墙中线"},
    {4, "PV_建筑_SYS_砼墙边线,PV_建筑_SYS_砖墙边线,PV_0墙边线", "LINE,ARC", "墙边线"},
    {5, kWalls, "TEXT", "墙名"},
    {6, "PV_建筑_SYS_梁", "PARVEXLINEBEAM", "梁基线"},
    {7, "PV_建筑_SYS_梁", "LINE,ARC", "梁中线"},
    {8, "PV_建筑_SYS_梁边线", "", "梁线"},
    {9, "PV_建筑_SYS_梁", "TEXT", "梁名"},
    {10, "PV_建筑_SYS_柱", "INSERT", "柱"},
    {203, "PV_建筑_SYS_板", "PBAN", "板"},
    {11, "PV_建筑_SYS_门", "INSERT", "门"},
    {12, "PV_建筑_SYS_窗", "INSERT", "窗"},
    {202, "PV_建筑_SYS_墙洞", "INSERT", "墙洞"},
    {35, "PV_建筑_SYS_房间", "PROOM", "房间"},
    {21, kOverhangs, "", "出挑构件"},
    {22, kOverhangs, "", "出挑构件名"},
    {40, "PV_建筑_SYS_飘窗", "", "飘窗"},
    {54, "PV_建筑_SYS_转角飘窗", "", "飘窗"},
    {300, "PV_钢柱", "PVPROFILEDBAR", "钢柱"},
    {301, "PV_钢主梁", "PVPROFILEDBAR", "钢主梁"},
    {302, "PV_钢次梁", "PVPROFILEDBAR", "钢次梁"},
    {303, "PV_钢支撑", "PVPROFILEDBAR", "钢支撑"},
    {304, "PV_钢檩条", "PVPROFILEDBAR", "钢檩条"},
    {315, "PV_钢节点", "PVSTEELNODE", "钢节点"},
};

// The tables hold plain numbers while the classes take the enumeration, so each code is converted
// here.
Object::Kind AsKind(int code) { return static_cast<Object::Kind>(code); }

TEST(ObjectKindTable, EveryKindGivesItsRow) {
    for (const KindCase& row : kKindTable) {
        const CObjectKind kind(AsKind(row.kind));
        SYSDEFINFO info;
        // An ASSERT, because the comparisons below read the text pointers that only a successful
        // call fills in.
        ASSERT_TRUE(kind.GetDefInfo(info)) << row.kind;
        EXPECT_EQ(info.kind, row.kind);
        EXPECT_STREQ(info.layerNames, row.layers) << row.kind;
        EXPECT_STREQ(info.entityTypeNames, row.entityTypes) << row.kind;
        EXPECT_STREQ(info.displayName, row.displayName) << row.kind;

        // The layer and name queries give the layer and entity-type columns.
        CString layers = "stale";
        // The stale text must go even where the column is empty. Kind 1 has no entity types, yet
        // GetObjName returns true and gives an empty text, so an empty text alone is no sign of
        // failure.
        CString entityTypes = "stale";
        EXPECT_TRUE(kind.GetObjLayer(layers));
        EXPECT_TRUE(kind.GetObjName(entityTypes));
        EXPECT_EQ(layers, row.layers) << row.kind;
        EXPECT_EQ(entityTypes, row.entityTypes) << row.kind;
        // The static query gives the same layers without an object and has no return flag.
        EXPECT_EQ(CObjectKind::GetLayerByKind(AsKind(row.kind)), row.layers) << row.kind;
    }
}

// The queries differ in what they do on failure. GetDefInfo leaves the caller's structure as it
// was, while GetObjLayer and GetObjName empty the text they are given.
TEST(ObjectKindTable, KindsWithoutARowGiveNothing) {
    // Struts and ties are steel kinds without layers of their own.
    for (int code : {306, 307, 13, -1, 999}) {
        const CObjectKind kind(AsKind(code));
        SYSDEFINFO info;
        info.displayName = "untouched";
        EXPECT_FALSE(kind.GetDefInfo(info)) << code;
        EXPECT_STREQ(info.displayName, "untouched");
        CString text = "stale";
        EXPECT_FALSE(kind.GetObjLayer(text)) << code;
        EXPECT_TRUE(text.IsEmpty());
        text = "stale";
        EXPECT_FALSE(kind.GetObjName(text)) << code;
        EXPECT_TRUE(text.IsEmpty());
        EXPECT_TRUE(CObjectKind::GetLayerByKind(AsKind(code)).IsEmpty()) << code;
    }
}

// An object without a kind starts as kNoKind. A copy has a kind of its own: changing it affects
// the first object only once it is assigned back.
TEST(ObjectKindTable, KindIsAValue) {
    CObjectKind kind;
    EXPECT_EQ(kind.GetKind(), Object::kNoKind);
    kind.SetKind(Object::kSteelColumn);
    CObjectKind copy(kind);
    CString name;
    EXPECT_TRUE(copy.GetObjName(name));
    EXPECT_EQ(name, "PVPROFILEDBAR");  // the entity type, not the display name "钢柱"
    copy.SetKind(Object::kSteelNode);
    kind = copy;
    EXPECT_EQ(kind.GetKind(), Object::kSteelNode);
}

// The index-path table in its order. Each path, looked up as it stands, gives the
// kind of the first row with that path.
const struct {
    // The order of these rows matters, because a path without an exact row is given to the first
    // row that begins it. Moving "2\1" behind "2\1\11" would change the kind of "2\1\11\5" from 58
    // to 70.
    const char* path;
    int kind;
} kKindPathTable[] = {
    {"2\\1", 58},        {"2\\1\\11", 70}, {"2\\2\\1", 61},  {"2\\2\\2", 62}, {"2\\2", 60},      {"2\\3", 60},
    {"2\\4", 59},        {"2\\5", 59},     {"2\\6\\2", 59},  {"2\\6\\1", 66}, {"2\\6\\3", 64},   {"3\\1", 63},
    {"3\\2\\1", 63},     {"3\\2\\3", 63},  {"3\\2\\4", 63},  {"3\\5\\2", 63}, {"3\\5\\5", 63},   {"3\\5\\6", 63},
    {"3\\8\\1", 64},     {"3\\3\\2", 65},  {"3\\3\\1", 59},  {"3\\4", 59},    {"3\\5\\1", 59},   {"3\\5\\3", 59},
    {"3\\5\\4", 59},     {"3\\6", 59},     {"3\\7", 59},     {"3\\8\\3", 59}, {"3\\8\\2", 66},   {"3\\8\\4", 66},
    {"3\\2\\2", 67},     {"4\\1", 71},     {"4\\2", 59},     {"4\\3", 59},    {"4\\4", 59},      {"4\\5", 58},
    {"4\\5\\7", 70},     {"4\\6\\1", 61},  {"4\\6\\2", 62},  {"4\\6", 60},    {"4\\7\\7", 70},   {"4\\7", 59},
    {"4\\8\\1", 59},     {"4\\8\\2", 59},  {"4\\8\\3", 66},  {"4\\8\\4", 66}, {"4\\8\\5", 64},   {"1\\Q\\1", 2},
    {"1\\Q\\2", 2},      {"1\\Q", 2},      {"1\\Z\\1", 10},  {"1\\Z", 10},    {"1\\L\\1", 6},    {"1\\L", 6},
    {"1\\B\\1", 203},    {"1\\B", 203},    {"1\\B\\1", 203}, {"1\\B", 203},   {"1\\MCD\\M", 11}, {"1\\MCD\\C", 12},
    {"1\\MCD\\QD", 202}, {"1\\MCD", 202},  {"1\\FJ\\1", 35}, {"1\\FJ ", 35},  {"1\\LX\\1", 21},  {"1\\LX\\2", 21},
    {"1\\LX", 21},
};

TEST(ObjectDirKind, EveryRowIsFoundByItsOwnPath) {
    // Pins the number of rows, so that a row lost from this list does not pass unnoticed.
    ASSERT_EQ(std::size(kKindPathTable), 67u);
    for (const auto& row : kKindPathTable) {
        OBJDIRTYPEINFO info;
        ASSERT_TRUE(CObjectDirKind(row.path).GetObjDirInfo(info)) << row.path;
        // "1\B\1" and "1\B" stand in the table twice with the same kind, so for these the check
        // cannot tell which of the two rows answered.
        EXPECT_STREQ(info.indexPath, row.path);
        EXPECT_EQ(info.kind, row.kind) << row.path;
    }
}

// The first pass looks through the whole table for an equal path, and only then does the second
// look for a row that begins the path. The second takes the first such row, not the longest:
// "4\5\7\1" finds "4\5" with 58 although "4\5\7" with 70 follows it. "1\mcd\qd\x" finds the longer
// row only because "1\MCD\QD" stands before "1\MCD". "1\FJ\2" begins with neither "1\FJ\1" nor
// "1\FJ " and finds nothing.
TEST(ObjectDirKind, ExactRowsFirstThenTheFirstRowThatBeginsThePath) {
    const struct {
        const char* path;
        bool found;
        const char* row;
        int kind;
    } cases[] = {
        {"2\\1\\11", true, "2\\1\\11", 70},  // exact, although row "2\1" begins it
        {"2\\1\\11\\5", true, "2\\1", 58},  // "2\1" precedes "2\1\11"
        {"2\\11", true, "2\\1", 58},  // characters, not components
        {"1\\Q\\3", true, "1\\Q", 2},
        {"4\\5\\7\\1", true, "4\\5", 58},
        {"2\\6\\2\\9", true, "2\\6\\2", 59},
        {"1\\mcd\\qd", true, "1\\MCD\\QD", 202},  // letters in any case
        {"1\\mcd\\qd\\x", true, "1\\MCD\\QD", 202},
        {"1\\mcd\\x", true, "1\\MCD", 202},
        {"1\\lx\\2", true, "1\\LX\\2", 21},
        {"1\\FJ\\1", true, "1\\FJ\\1", 35},
        {"1\\FJ \\3", true, "1\\FJ ", 35},
        {"1\\FJ", false, "", 0},  // the row has a trailing blank, so it is longer than the path
        {"1\\FJ\\2", false, "", 0},
        {"2", false, "", 0},
        {"5\\1", false, "", 0},
        {"", false, "", 0},
    };
    for (const auto& c : cases) {
        OBJDIRTYPEINFO info;
        // A lookup that finds nothing must leave the structure alone.
        info.indexPath = "untouched";
        EXPECT_EQ(CObjectDirKind(c.path).GetObjDirInfo(info), c.found) << c.path;
        EXPECT_STREQ(info.indexPath, c.found ? c.row : "untouched") << c.path;

        // GetObjKind, by contrast, writes its output on failure too: the preset steel column must
        // turn into 0. The kind table also has a row for 0, so callers have to go by the return
        // value and not by the kind.
        Object::Kind kind = Object::kSteelColumn;
        EXPECT_EQ(CObjectDirKind(c.path).GetObjKind(kind), c.found) << c.path;
        EXPECT_EQ(kind, c.kind) << c.path;
    }
}

// The object holds a pointer to the caller's text, and its copy holds the same one, so the text
// must outlive both. "1\Z\7" has no exact row and is answered by "1\Z", kind 10.
TEST(ObjectDirKind, KeepsTheCallersTextAndSurvivesANullOne) {
    char path[] = "1\\Z\\7";
    const CObjectDirKind byPath(path);
    CObjectDirKind copy(byPath);
    Object::Kind kind = Object::kNoKind;
    EXPECT_TRUE(copy.GetObjKind(kind));
    EXPECT_EQ(kind, 10);

    // Index 2 is the letter after "1\", so the path becomes "1\L\7", which the row "1\L" begins.
    path[2] = 'L';  // the object reads the caller's text as it is now
    EXPECT_TRUE(copy.GetObjKind(kind));
    EXPECT_EQ(kind, 6);

    // A null path counts as not found, and the kind 6 left from the lookup before is reset.
    EXPECT_FALSE(CObjectDirKind(nullptr).GetObjKind(kind));
    EXPECT_EQ(kind, Object::kNoKind);
}

}  // namespace
