// One size of every kind: its generated name, centre, extent, outlines, areas,
// weight and surface per metre, and weld plates, as the catalogue hands them out.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../catalogue_fixture.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecType.h"
#include "acdbgeom/polyline.h"

namespace {

using Params = std::vector<std::pair<const char*, double>>;

// A spot check on one vertex of the complete outline. Coordinates are relative to the size's
// centre, so a section 100 wide and 200 high starts at (-50, -100). A bulge of 0 is a straight
// edge and 1 a half circle, which is how two vertices make a full circle.
struct KeyVertex {
    int loop;
    int index;
    double x;
    double y;
    double bulge = 0.0;
};

// Height comes before width here, while points are x first. A size with extent {200, 100}
// therefore has its centre at (50, 100).
struct Extent {
    double height;
    double width;
};

// One row of the table. Rows are filled by position, so a new field must go at the end with a
// default or every row has to change with it.
struct KindCase {
    secTypeAttdId kind;
    // Put in front of the generated name. The tapered kinds leave it empty, so their names begin
    // with the bracket of the height range, as in "(400~300)*200*6*10".
    const char* prefix;
    // Dimensions in mm under each kind's own parameter names. The order here need not be the order
    // in the name: the wide T lists B before H and is still named "TW100*200".
    Params params;
    const char* name;  // generated for a size that has no name yet
    // Distance from the lower left corner of the extent. The outline is drawn with this point as
    // its origin, so for the kinds that have an outline it is half the width and half the height.
    AcGePoint2d centre;
    std::optional<Extent> extent;  // none: the request succeeds and leaves the values alone
    std::vector<int> whole;  // vertex count of each complete-outline polyline; none: no outline
    std::vector<KeyVertex> keyVertices;  // of the complete outline
    // Pieces may cover less than the whole section: a tapered H splits into 2, its flanges alone,
    // and its area of 4000 is likewise 2·200·10 without the web.
    int splitLoops;  // polylines of the split outline; 0: no split form
    // When empty, the request must fail and set the result to 0, unlike a missing extent.
    std::optional<double> area;  // mm²
    // Where there is an area, this is the area times 0.00785, steel at 7850 kg/m³: 7808 mm² gives
    // 61.2928. Some plates have a weight without an area, because it is their stored g.
    std::optional<double> weight;  // kg/m
    std::optional<double> surface;  // m²/m
    // Each entry holds a side of the outline counted from 1, the parameter that gives the plate's
    // thickness, and its label. Their order is part of the expectation.
    std::vector<WeldPlate> plates;
    // Parameter tables, for the kinds that name sizes by them.
    std::vector<const char*> visible = {};
    // A non-empty list also makes SetUp turn on the showing of hidden parameters. That is why the
    // welded L is named "L100*200*10*8", visible B and H first, then T1 and T2.
    std::vector<const char*> hidden = {};
};

// The 12 vertices of an H run from the lower left corner up the left side. Side 3 joins vertices 2
// and 3, the web's left face; side 6 is the top edge, and side 12 closes the outline along the
// bottom.
const std::vector<WeldPlate> kHPlates = {{3, "Tw", "腹板"}, {6, "Tf", "上翼缘"}, {12, "Tf", "下翼缘"}};
// Same sides as the H, but both flanges take their thickness from T, the name the tapered kinds
// use.
const std::vector<WeldPlate> kTaperPlates = {{3, "Tw", "腹板"}, {6, "T", "上翼缘"}, {12, "T", "下翼缘"}};

// Areas follow from the dimensions: an H of flanges B × Tf and web Tw over H has
// 2·B·Tf + Tw·(H − 2·Tf) mm² and an outer perimeter of 4·B + 2·H − 2·Tw mm.
const KindCase kCases[] = {
    {kSecRolledI,
     "I",
     {{"B", 100}, {"H", 200}, {"Tf", 11.4}, {"Tw", 7}},
     "I",
     {50, 100},
     Extent{200, 100},
     {12},
     {{0, 0, -50, -100}, {0, 2, -3.5, -88.6}, {0, 6, 50, 100}},
     3,
     3520.4,
     27.63514,
     0.786,
     {}},
    {kSecRolledLightI,
     "I",
     {{"B", 100}, {"H", 200}, {"Tf", 10}, {"Tw", 6}},
     "I",
     {50, 100},
     Extent{200, 100},
     {12},
     {{0, 0, -50, -100}, {0, 9, 3, -90}},
     3,
     3080,
     24.178,
     0.788,
     {}},
    {kSecWeldedH,
     "H",
     {{"H", 400}, {"B", 200}, {"Tw", 8}, {"Tf", 12}},
     "H400*200*8*12",
     {100, 200},
     Extent{400, 200},
     {12},
     {{0, 0, -100, -200}, {0, 3, -4, 188}, {0, 9, 4, -188}},
     3,
     7808,
     61.2928,
     1.584,
     kHPlates,
     {"H", "B", "Tw", "Tf"}},
    {kSecRolledTWide,
     "TW",
     {{"B", 200}, {"H", 100}, {"Tf", 12}, {"Tw", 8}},
     "TW100*200",
     {100, 50},
     Extent{100, 200},
     {8},
     {{0, 0, -4, -50}, {0, 3, -100, 50}, {0, 7, 4, -50}},
     0,
     {},
     {},
     0.6,
     {}},
    {kSecWeldedL,
     "L",
     {{"B", 100}, {"H", 200}, {"T1", 10}, {"T2", 8}},
     "L100*200*10*8",
     {50, 100},
     Extent{200, 100},
     {6},
     {{0, 0, -50, -100}, {0, 2, -42, 100}, {0, 3, -42, -90}, {0, 4, 50, -90}},
     2,
     8 * 200 + 92 * 10,
     19.782,
     0.6,
     {{1, "T2", "竖板"}, {4, "T1", "横板"}},
     {"B", "H"},
     {"T1", "T2"}},
    {kSecTaperedHSymmetric,
     "",
     {{"H1", 400}, {"H2", 300}, {"B", 200}, {"Tw", 6}, {"T", 10}},
     "(400~300)*200*6*10",
     {100, 200},
     Extent{400, 200},
     {12},
     {{0, 0, -100, -200}, {0, 3, -3, 190}, {0, 6, 100, 200}},
     2,
     4000,
     31.4,
     1.588,
     kTaperPlates},
    {kSecTaperedHOneSided,
     "",
     {{"H1", 600}, {"H2", 400}, {"B", 200}, {"Tw", 8}, {"T", 10}},
     "(600-400)*200*8*10",
     {100, 300},
     Extent{600, 200},
     {12},
     {{0, 0, -100, -300}, {0, 6, 100, 300}},
     2,
     4000,
     31.4,
     1.984,
     kTaperPlates},
    // A tube's area is the outer circle's less the inner's; its surface the outer
    // circumference only.
    {kSecSeamlessTube,
     "D",
     {{"D", 100}, {"T", 4}},
     "D100*4",
     {50, 50},
     Extent{100, 100},
     {2, 2},
     {{0, 0, 0, 50, 1}, {0, 1, 0, -50, 1}, {1, 0, 0, 46, 1}, {1, 1, 0, -46, 1}},
     2,
     1206.3715789784806,
     9.470016894981072,
     0.3141592653589793,
     {}},
    {kSecRoundBar,
     "D",
     {{"D", 20}},
     "D20",
     {10, 10},
     Extent{20, 20},
     {2},
     {{0, 0, 0, 10, 1}, {0, 1, 0, -10, 1}},
     1,
     314.1592653589793,
     2.4661502330679874,
     0.06283185307179587,
     {}},
    {kSecLippedChannel,
     "C",
     {{"H", 160}, {"B", 60}, {"A", 20}, {"T", 2.5}},
     "C160*60*20*2.5",
     {30, 80},
     Extent{160, 60},
     {12},
     {{0, 0, -30, -80}, {0, 3, 30, 60}, {0, 4, 27.5, 60}, {0, 11, 30, -80}},
     0,
     {},
     {},
     0.625,
     {}},
    {kSecLippedZ,
     "Z",
     {{"H", 160}, {"B", 60}, {"A", 20}, {"T", 2.5}},
     "Z160*60*20*2.5",
     {58.75, 80},
     Extent{160, 117.5},
     {12},
     {{0, 0, -58.75, -80}, {0, 6, 58.75, 80}},
     0,
     {},
     {},
     0.625,
     {}},
    {kSecWeldedLightH,
     "HW",
     {{"H", 300}, {"B", 150}, {"Tw", 6.5}, {"Tf", 9}},
     "HW300*150",
     {75, 150},
     Extent{300, 150},
     {12},
     {{0, 0, -75, -150}},
     3,
     4533,
     35.58405,
     1.187,
     kHPlates},
    {kSecRolledChannel,
     "[",
     {{"B", 75}, {"H", 200}, {"Tw", 9}, {"Tf", 11}},
     "[",
     {37.5, 100},
     Extent{200, 75},
     {8},
     {{0, 0, -37.5, -100}, {0, 2, 37.5, 100}, {0, 4, -28.5, 89}, {0, 7, 37.5, -100}},
     0,
     {},
     {},
     0.682,
     {}},
    {kSecHfWeldedLightH,
     "HF",
     {{"B", 100}, {"H", 200}, {"Tf", 8}, {"Tw", 6}},
     "HF",
     {50, 100},
     Extent{200, 100},
     {12},
     {{0, 0, -50, -100}},
     3,
     2704,
     21.2264,
     0.788,
     kHPlates},
    {kSecEqualAngle,
     "L",
     {{"B", 100}, {"T", 10}},
     "L100*10",
     {50, 50},
     Extent{100, 100},
     {6},
     {{0, 0, -50, -50}, {0, 3, -40, -40}, {0, 5, 50, -50}},
     0,
     {},
     {},
     0.4,
     {}},
    {kSecUnequalAngle,
     "L",
     {{"B", 100}, {"b", 63}, {"T", 8}},
     "L100*63*8",
     {31.5, 50},
     Extent{100, 63},
     {6},
     {{0, 0, -31.5, -50}, {0, 1, -31.5, 50}, {0, 3, -23.5, -42}, {0, 4, 31.5, -42}},
     0,
     {},
     {},
     0.326,
     {}},
    {kSecSquareTube,
     "F",
     {{"B", 100}, {"T", 4}},
     "F100*4",
     {50, 50},
     Extent{100, 100},
     {4, 4},
     {{0, 0, -50, -50}, {0, 2, 50, 50}, {1, 0, -46, -46}, {1, 2, 46, 46}},
     2,
     1536,
     12.0576,
     0.4,
     {}},
    {kSecRectTube,
     "J",
     {{"H", 200}, {"B", 100}, {"T", 5}},
     "J200*100*5",
     {50, 100},
     Extent{200, 100},
     {4, 4},
     {{0, 0, -50, -100}, {1, 2, 45, 95}},
     2,
     2900,
     22.765,
     0.6,
     {}},
    {kSecSquareBar,
     "F",
     {{"B", 20}},
     "F20",
     {10, 10},
     Extent{20, 20},
     {4},
     {{0, 0, -10, -10}, {0, 2, 10, 10}},
     1,
     400,
     3.14,
     0.08,
     {}},
    {kSecSlopedLipZ,
     "XZ",
     {{"H", 160}, {"B", 60}, {"A", 20}, {"T", 2.5}},
     "XZ160*60*20*2.5",
     {72.89213562373095, 80},
     Extent{160, 145.7842712474619},
     {12},
     {{0, 0, -72.89213562373095, -65.85786437626905}, {0, 4, -1.25, 80}, {0, 6, 72.89213562373095, 65.85786437626905}},
     0,
     {},
     {},
     0.6329289321881345,
     {}},
    // Box: the webs stand in from the flange edges by B/10, so their outer faces lie
    // at ±160 while the flanges reach ±200.
    {kSecWeldedBox,
     "BOX",
     {{"B", 400}, {"H", 600}, {"T1", 30}, {"T2", 20}},
     "BOX400*600*30*20",
     {200, 300},
     Extent{600, 400},
     {12, 4},
     {{0, 0, -200, -300}, {0, 3, -160, 270}, {0, 9, 160, -270}, {1, 0, -140, -270}},
     4,
     2 * 20 * 540 + 2 * 400 * 30,
     357.96,
     2.16,
     {{3, "T2", "左腹板"}, {9, "T2", "右腹板"}, {6, "T1", "上翼缘"}, {12, "T1", "下翼缘"}}},
    {kSecCruciform,
     "十",
     {{"B", 200}, {"H", 300}, {"Tw", 10}, {"Tf", 20}},
     "十300*200*10*20",
     {150, 150},
     Extent{300, 300},
     {28},
     {{0, 0, -100, -150}, {0, 6, -150, -100}, {0, 13, -100, 150}, {0, 20, 150, 100}},
     7,
     21100,
     165.635,
     2.72,
     {{14, "Tf", "上翼缘"},
      {28, "Tf", "下翼缘"},
      {7, "Tf", "左翼缘"},
      {21, "Tf", "右翼缘"},
      {29, "Tw", "竖板"},
      {4, "Tw", "左横板"},
      {24, "Tw", "右横板"}}},
    {kSecRolledHWide,
     "HW",
     {{"H", 200}, {"B", 200}, {"Tw", 8}, {"Tf", 12}},
     "HW200*200",
     {100, 100},
     Extent{200, 200},
     {12},
     {{0, 0, -100, -100}},
     3,
     6208,
     48.7328,
     1.184,
     kHPlates},
    {kSecRolledHMedium,
     "HM",
     {{"H", 294}, {"B", 200}, {"Tw", 8}, {"Tf", 12}},
     "HM294*200",
     {100, 147},
     Extent{294, 200},
     {12},
     {{0, 0, -100, -147}},
     3,
     6960,
     54.636,
     1.372,
     kHPlates},
    {kSecRolledHNarrow,
     "HN",
     {{"H", 300}, {"B", 150}, {"Tw", 6.5}, {"Tf", 9}},
     "HN300*150",
     {75, 150},
     Extent{300, 150},
     {12},
     {{0, 0, -75, -150}},
     3,
     4533,
     35.58405,
     1.187,
     kHPlates},
    {kSecRolledTMedium,
     "TM",
     {{"B", 200}, {"H", 147}, {"Tf", 12}, {"Tw", 8}},
     "TM147*200",
     {100, 73.5},
     Extent{147, 200},
     {8},
     {{0, 0, -4, -73.5}},
     0,
     {},
     {},
     0.694,
     {}},
    {kSecRolledTNarrow,
     "TN",
     {{"B", 150}, {"H", 150}, {"Tf", 9}, {"Tw", 6.5}},
     "TN150*150",
     {75, 75},
     Extent{150, 150},
     {8},
     {{0, 4, 75, 75}},
     0,
     {},
     {},
     0.6,
     {}},
    {kSecWeldedThinTube,
     "D",
     {{"D", 89}, {"T", 3}},
     "D89*3",
     {44.5, 44.5},
     Extent{89, 89},
     {2, 2},
     {{0, 0, 0, 44.5, 1}, {1, 1, 0, -41.5, 1}},
     2,
     810.5309046261666,
     6.362667601315407,
     0.27960174616949157,
     {}},
    {kSecRolledLightChannel,
     "[",
     {{"B", 50}, {"H", 100}, {"Tw", 4.5}, {"Tf", 7.6}},
     "[",
     {25, 50},
     Extent{100, 50},
     {8},
     {{0, 0, -25, -50}, {0, 4, -20.5, 42.4}},
     0,
     {},
     {},
     0.391,
     {}},
    // A flat bar 60 wide and 10 thick: 600 mm², 4.71 kg/m.
    {kSecFlatBar,
     "-",
     {{"d", 10}, {"b", 60}},
     "-10*60",
     {30, 5},
     Extent{10, 60},
     {4},
     {{0, 0, -30, -5}, {0, 2, 30, 5}},
     1,
     600,
     4.71,
     0.14,
     {}},
    // Plates and panels have no outline: only stored values measure them.
    {kSecDiamondPlate, "δ", {{"d", 4}, {"g", 33.4}}, "δ4", {2, 2}, Extent{4, 33.4}, {}, {}, 0, {}, 33.4, {}, {}},
    {kSecLentilPlate, "δ", {{"d", 4}, {"g", 33.4}}, "δ4", {2, 2}, Extent{4, 33.4}, {}, {}, 0, {}, 33.4, {}, {}},
    {kSecRoundBeanPlate, "δ", {{"d", 4}, {"g", 35}, {"s", 2}}, "δ4", {2, 2}, Extent{4, 4}, {}, {}, 0, {}, 35, 2, {}},
    {kSecProfiledSheet, "YX", {{"d", 0.6}, {"w1", 750}}, "YX", {0.3, 0.3}, {}, {}, {}, 0, {}, {}, {}, {}},
    {kSecSandwichPanel,
     "JXB",
     {{"d", 50}, {"w", 1000}, {"a", 900}},
     "JXB",
     {25, 25},
     {},
     {},
     {},
     0,
     900,
     7.065,
     {},
     {}},
    {kSecSkylightPanel, "CG", {{"d", 1.5}, {"w", 1000}}, "CG", {0.75, 0.75}, {}, {}, {}, 0, {}, {}, {}, {}},
    {kSecGrating,
     "G",
     {{"d", 30}, {"b", 5}, {"d1", 30}, {"d2", 100}, {"w", 1000}},
     "G",
     {15, 15},
     {},
     {},
     {},
     0,
     {},
     {},
     {},
     {}},
};

// Runs each test below once per table row. Every run builds its own type and size, so a generated
// name or a cached outline from one test cannot affect the next.
class KindMeasures : public CatalogueTest, public ::testing::WithParamInterface<KindCase> {
protected:
    // Order matters: catalogue first, then the type, its parameter tables, and last the size that
    // is measured.
    void SetUp() override {
        CatalogueTest::SetUp();
        const KindCase& c = GetParam();
        type_ = AddType(-1, c.kind, "type", c.prefix);
        // A fatal failure here keeps the test body from running, so the tests can use type_
        // without checking it.
        ASSERT_NE(type_, nullptr);
        // Tables first: adding a parameter to a type that holds sizes sets it to 100.
        for (const char* name : c.visible) type_->InsertParam(name, name, true);
        // Hidden parameters follow the visible ones, and within each list the insertion order is
        // the order of the fields in the name.
        for (const char* name : c.hidden) type_->InsertParam(name, name, false);
        type_->SetShowHideData(!c.hidden.empty());
        // The size is created through the reference argument and gets its values but no name, the
        // state NamesAnUnnamedSize starts from.
        PvSteelSec* size = nullptr;
        PvSteelSecType::NewSteelSec(size);
        for (const auto& [name, value] : c.params) size->SetParamValue(name, value);
        // From here on the fixture holds only a plain pointer to the size and does not delete it.
        type_->InsertSecSize(size);
        size_ = size;
    }

    // Outline requests find a size by its number within the type, whereas the name, centre and
    // extent rules take the size itself.
    short SizeId() const { return size_->SectionID().GetSecSizeID(); }

    PvSteelSecType* type_ = nullptr;
    PvSteelSec* size_ = nullptr;
};

// Absolute tolerance in mm for coordinates and extents. Areas and weights use a tolerance that
// grows with the value, see ExpectMeasure.
constexpr double kTol = 1e-9;

// The name is written into the size, not returned; the return value only says whether the rule
// found what it needs.
TEST_P(KindMeasures, NamesAnUnnamedSize) {
    ASSERT_TRUE(type_->GenSecSizeName(*size_));
    EXPECT_EQ(size_->SizeName(), GetParam().name);
}

TEST_P(KindMeasures, CentreAndExtent) {
    const KindCase& c = GetParam();
    // No valid centre is negative, so a rule that reports success without writing its result fails
    // the comparison.
    AcGePoint2d centre(-1, -1);
    ASSERT_TRUE(type_->CalcSecCenterPt(*size_, centre));
    EXPECT_NEAR(centre.x, c.centre.x, kTol);
    EXPECT_NEAR(centre.y, c.centre.y, kTol);

    double height = -1;
    double width = -1;
    ASSERT_TRUE(type_->GetSecExtent(*size_, height, width));
    // Kinds without an extent must answer true yet leave both numbers as they were, so the
    // starting values of -1 become the expected ones.
    const Extent expected = c.extent.value_or(Extent{-1, -1});
    EXPECT_NEAR(height, expected.height, kTol);
    EXPECT_NEAR(width, expected.width, kTol);
}

TEST_P(KindMeasures, CompleteAndSplitOutlines) {
    const KindCase& c = GetParam();
    const PvPolylineArray* whole = nullptr;
    // Kept rather than asserted at once, because kinds without an outline differ here: the diamond
    // plate answers true, the others false. For them only the null pointer counts.
    const bool answered = type_->GetClosedArea(SizeId(), whole, true);
    if (c.whole.empty()) {
        EXPECT_EQ(whole, nullptr) << "no outline is handed out";
        return;
    }
    ASSERT_TRUE(answered);
    ASSERT_NE(whole, nullptr);
    // Must be fatal, since the loops below index the array by the expected counts.
    ASSERT_EQ(whole->size(), c.whole.size());
    for (size_t i = 0; i < c.whole.size(); ++i) {
        EXPECT_EQ((*whole)[i]->numVerts(), static_cast<unsigned>(c.whole[i])) << "polyline " << i;
        // The closing edge comes from the closed flag, not from a repeated first vertex, so 12
        // vertices mean 12 edges.
        EXPECT_TRUE((*whole)[i]->isClosed()) << "polyline " << i;
    }
    for (const KeyVertex& key : c.keyVertices) {
        const AcDbPolyline* loop = (*whole)[static_cast<size_t>(key.loop)];
        AcGePoint2d point;
        // The status of getBulgeAt is not checked; if the call wrote nothing, -9 would remain and
        // fail the comparison.
        double bulge = -9;
        ASSERT_EQ(loop->getPointAt(static_cast<unsigned>(key.index), point), Acad::eOk);
        loop->getBulgeAt(static_cast<unsigned>(key.index), bulge);
        EXPECT_NEAR(point.x, key.x, kTol) << "polyline " << key.loop << " vertex " << key.index;
        EXPECT_NEAR(point.y, key.y, kTol) << "polyline " << key.loop << " vertex " << key.index;
        // Compared exactly, as the expected bulges are 0 or 1 and both are exact in a double.
        EXPECT_EQ(bulge, key.bulge) << "polyline " << key.loop << " vertex " << key.index;
    }

    const PvPolylineArray* split = nullptr;
    // Kinds that are drawn but have no split form, such as the angles, must refuse and leave the
    // pointer null.
    if (c.splitLoops == 0) {
        EXPECT_FALSE(type_->GetClosedArea(SizeId(), split, false));
        EXPECT_EQ(split, nullptr);
        return;
    }
    ASSERT_TRUE(type_->GetClosedArea(SizeId(), split, false));
    ASSERT_NE(split, nullptr);
    // Both pointers are held at once, so a shared list would let the second request overwrite the
    // outline returned by the first.
    EXPECT_NE(split, whole) << "the two forms have caches of their own";
    EXPECT_EQ(split->size(), static_cast<size_t>(c.splitLoops));
}

// Checks a measure together with its answer. An expected value needs true and a close match; an
// empty one needs false and a result of 0.
void ExpectMeasure(const char* what, bool answered, double value, const std::optional<double>& expected) {
    if (expected) {
        EXPECT_TRUE(answered) << what;
        // The margin scales with the value but never drops below 1e-9: about 2.1e-5 for an area of
        // 21100, about 1.1e-9 for a surface of 0.08.
        EXPECT_NEAR(value, *expected, 1e-9 * (1 + *expected)) << what;
    } else {
        EXPECT_FALSE(answered) << what;
        // Callers start at -1, so this passes only if the failed request itself wrote the 0.
        EXPECT_EQ(value, 0.0) << what;
    }
}

TEST_P(KindMeasures, AreaWeightAndSurfacePerMetre) {
    const KindCase& c = GetParam();
    double area = -1;
    // The call stands on its own line because the evaluation order of arguments is unspecified:
    // inside the call to ExpectMeasure, area could be read before it is filled.
    const bool hasArea = size_->GetSectArea(area);
    ExpectMeasure("cross-section area", hasArea, area, c.area);
    double weight = -1;
    const bool hasWeight = size_->GetWeightPerMeter(weight);
    ExpectMeasure("weight per metre", hasWeight, weight, c.weight);
    double surface = -1;
    const bool hasSurface = size_->GetAreaPerMeter(surface);
    ExpectMeasure("surface per metre", hasSurface, surface, c.surface);
}

// Plates are asked of the type, without a size, so they name the thickness parameter instead of
// giving a number. Kinds that list none must leave the vector empty.
TEST_P(KindMeasures, WeldPlates) {
    std::vector<WeldPlate> plates;
    type_->GetWeldPlateAry(plates);
    EXPECT_EQ(plates, GetParam().plates);
}

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, where it
// would otherwise print the bytes of the row.
void PrintTo(const KindCase& c, std::ostream* os) { *os << "kind " << static_cast<int>(c.kind); }

// Test names must be unique and may hold only letters, digits and underscores. Prefixes repeat and
// include "[" and "-", so the kind's number is used; a second row for the same kind would clash.
std::string CaseName(const ::testing::TestParamInfo<KindCase>& info) {
    return "Kind" + std::to_string(static_cast<int>(info.param.kind));
}

// A new row in kCases is picked up by all the tests above without further registration.
INSTANTIATE_TEST_SUITE_P(EveryKind, KindMeasures, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
