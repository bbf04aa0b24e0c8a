/*
 * Pins the arithmetic that places bolts on plates, member faces, angle legs and tee faces, and the
 * way bolt settings are read from described variables. The layout tests pass plain numbers to
 * static functions of CBoltLayout and compare points in the order returned, so a changed order
 * fails just like a changed position. The settings tests build descriptions in memory, hand them
 * to Read or Calculate and check the resulting fields, including the values left when nothing
 * matches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "PvJointLayout/BoltLayout.h"
#include "PvJointLayout/BoltSettings.h"
#include "PvJointLayout/NodeGeometry.h"
#include "PvJointSchema/BoltDesc.h"
#include "acge/matrix3d.h"
#include "PvJointSchema/VarDesc.h"
#include "PvJointSchema/VarItemDesc.h"
#include "SteelSystem.h"
#include "match_fixture.h"

using namespace jointtest;

namespace {

using Points = std::vector<AcGePoint3d>;

// The sizes are asserted first because the loop indexes both lists by the expected count. A failed
// ASSERT returns from this helper only, so the calling test carries on.
void ExpectPoints(const Points& actual, const Points& expected, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(actual[i].isEqualTo(expected[i], AcGeTol(1e-9, 1e-9))) << what << " bolt " << i;
}

TEST(BoltLayout, BoltPlanesFromBothEnds) {
    using F = CBoltFather;
    // Leading and trailing kNone and kInvalidPlate entries are passed over, and the indices count
    // from the full list. A lone link bar gives a first plane but no second, while a lone member
    // serves as both.
    const struct {
        std::vector<F> fathers;
        bool found;
        int first, second;
    } cases[] = {
        {{F::kMember}, true, 0, 0},  // zero-length bolts, but chosen
        {{F::kValidPlate, F::kLinkBar}, true, 0, 1},
        {{F::kLinkBar}, false, 0, -1},
        {{F::kNone, F::kInvalidPlate, F::kLinkBar, F::kNone}, false, 2, -1},
        {{F::kNone, F::kLinkBar, F::kValidPlate, F::kInvalidPlate}, true, 1, 2},
        {{}, false, -1, -1},
    };
    for (const auto& c : cases) {
        // Starting from 0 makes an expected -1 prove that the call writes its outputs even when it
        // returns false.
        int first = 0, second = 0;
        EXPECT_EQ(CBoltLayout::ChooseBoltPlanes(c.fathers, first, second), c.found);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

TEST(BoltLayout, RowsShareTheBoltsLeftOver) {
    // Leading rows are full and the last two share what remains, the larger half first: 11 by 4
    // leaves 7 after one full row, split 4 and 3.
    const struct {
        int count, perRow;
        std::vector<int> rows;
    } cases[] = {
        {4, 2, {2, 2}},     {5, 2, {2, 2, 1}},  // three rows: the second-to-last full
        {6, 4, {3, 3}},  // two rows share the six
        {11, 4, {4, 4, 3}}, {4, 5, {4}},  // fewer bolts than a row holds: one row
        {0, 3, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CBoltLayout::RowSizes(c.count, c.perRow), c.rows) << c.count << " by " << c.perRow;
}

TEST(BoltLayout, RectangleRowsFromTheEdgesInward) {
    bool tooSmall = false;
    // 200 x 100, hole 22, four bolts: two per row, the plate is too narrow for two rows.
    ExpectPoints(CBoltLayout::OnRectangle(200, 100, 22, 4, false, tooSmall),
                 {{56, 6, 0}, {-56, 6, 0}, {56, -6, 0}, {-56, -6, 0}}, "along length");
    // Rows stand 2 x 22 = 44 in from the edges, at y 6 and -6, so just 12 apart. The flag reports
    // this, but the points are still returned.
    EXPECT_TRUE(tooSmall);
    // Rows along the width start from the negative end of x.
    ExpectPoints(CBoltLayout::OnRectangle(100, 200, 22, 4, true, tooSmall),
                 {{-6, 56, 0}, {-6, -56, 0}, {6, 56, 0}, {6, -56, 0}}, "along width");
    // Five bolts: rows of 2, 2 and 1, the single bolt centred; rows 3 x 22 apart.
    ExpectPoints(CBoltLayout::OnRectangle(200, 400, 22, 5, false, tooSmall),
                 {{56, 156, 0}, {-56, 156, 0}, {56, -156, 0}, {-56, -156, 0}, {0, 90, 0}}, "five");
    // The first call left the flag true, so a later call has to reset it.
    EXPECT_FALSE(tooSmall);
    // Plate 400 long, bolt 20: five fit in a row; four make one row, not a phantom second.
    const Points four = CBoltLayout::OnRectangle(400, 300, 22, 4, false, tooSmall);
    ASSERT_EQ(four.size(), 4u);
    // 300 / 2 - 44 = 106; a second row would put bolts at y -106.
    for (const AcGePoint3d& bolt : four) EXPECT_DOUBLE_EQ(bolt.y, 106);
}

// The first row lies 2 x 20 = 40 off the edge and the next 60 further out. The fifth bolt starts
// its row at x 60 again and is not centred.
TEST(BoltLayout, MemberFaceRowsMoveAwayFromTheNode) {
    // Edge 300 long, hole 20: (300 - 120) / 60 + 1 = 4 per row.
    ExpectPoints(CBoltLayout::OnMemberFace({0, 0, 0}, {300, 0, 0}, AcGeVector3d::kYAxis, 20, 5),
                 {{60, 40, 0}, {120, 40, 0}, {180, 40, 0}, {240, 40, 0}, {60, 100, 0}}, "face");
}

// Bolts spread evenly between the end distances: 288 - 2 x 44 = 200, so three stand 100 apart. The
// two lines are 2 x 22 = 44 apart, from -7.5 to 36.5.
TEST(BoltLayout, AngleLegsTakeOneLineOrTwo) {
    // Leg 100: one line, 2 x 22 from the ends.
    ExpectPoints(CBoltLayout::OnAngleLeg(100, 288, 22, 3, true), {{0, 0, 44}, {0, 0, 144}, {0, 0, 244}}, "narrow");
    // Leg exactly 125: two lines; odd count staggers.
    ExpectPoints(CBoltLayout::OnAngleLeg(125, 288, 22, 3, true), {{0, -7.5, 44}, {0, 36.5, 144}, {0, -7.5, 244}},
                 "staggered");
    // Even count goes in pairs; side 6 offsets along x.
    ExpectPoints(CBoltLayout::OnAngleLeg(125, 288, 22, 4, false),
                 {{-7.5, 0, 44}, {36.5, 0, 44}, {-7.5, 0, 244}, {36.5, 0, 244}}, "paired");
}

TEST(BoltLayout, TeeFacesAndBoltEnds) {
    CTeeFace face;
    ASSERT_TRUE(CBoltLayout::TeeFace(2, 200, 100, 12, 8, 300, face));
    // (200 - 8) / 2 = 96; the origin's x is the middle of that half, -(8 / 2 + 96 / 2) = -52, and
    // its z is half of 300.
    EXPECT_DOUBLE_EQ(face.width, 96);
    EXPECT_TRUE(face.origin.isEqualTo({-52, 44, 150}));
    EXPECT_FALSE(CBoltLayout::TeeFace(3, 200, 100, 12, 8, 300, face));

    const AcGePlane first(AcGePoint3d(0, 0, 10), AcGeVector3d::kZAxis);
    const AcGePlane second(AcGePoint3d(0, 0, -20), AcGeVector3d::kZAxis);
    // The layout point keeps its x and y and is carried along z onto each plane, so start lies on
    // the first plane and end on the second.
    const auto axes = CBoltLayout::Axes({{5, 6, 0}}, first, second);
    ASSERT_EQ(axes.size(), 1u);
    EXPECT_TRUE(axes[0].start.isEqualTo({5, 6, 10}));
    EXPECT_TRUE(axes[0].end.isEqualTo({5, 6, -20}));
}

TEST(BoltSettings, GroupTakesItsItemsVariablesAndTheProjectBoltType) {
    CBoltGroupSettings defaults;
    defaults.Read({}, "BG");
    EXPECT_EQ(defaults.boltType, SteelSystem::TorshearHighStrength);
    EXPECT_EQ(defaults.boltGrade, 7);

    // release() gives up the test's ownership of each variable once it is added to an item. The
    // material name must come from "showvalue", not "value".
    auto item = Described<CVarItemDesc>({{"name", "BG"}});
    item->Add(Described<CVarDesc>({{"name", "BoltType"}, {"value", "3"}}).release());
    item->Add(Described<CVarDesc>({{"name", "Name"}, {"value", "1"}, {"showvalue", "Q345"}}).release());
    auto other = Described<CVarItemDesc>({{"name", "EP"}});
    other->Add(Described<CVarDesc>({{"name", "BoltGrade"}, {"value", "5"}}).release());
    CBoltGroupSettings settings;
    settings.Read({item.get(), other.get()}, "BG");
    EXPECT_EQ(settings.boltType, SteelSystem::HighStrengthLargeHex);
    EXPECT_EQ(settings.materialName, "Q345");
    // The grade of 5 belongs to item EP, so reading group BG must leave the default 7.
    EXPECT_EQ(settings.boltGrade, 7);
}

}  // namespace

namespace {

TEST(BoltSettings, AnchorBoltReadsTheItemItsLengthNames) {
    Definition def(Roles(Role("300", "0")));
    // The resolver is built before _A1_Len is added, yet the length of 600 must still be found
    // through it.
    CNodeGeometry resolver(*def.matcher, def.variables);
    CStringArray pairs;
    for (const char* text : {"_A1_Len", "600"}) pairs.Add(text);
    def.variables.AddVariableArray(pairs);
    auto item = Described<CVarItemDesc>({{"name", "A1"}});
    item->Add(Described<CVarDesc>({{"name", "Material"}, {"value", "3"}}).release());
    item->Add(Described<CVarDesc>({{"name", "DMaterial"}, {"value", "1"}}).release());
    item->Add(Described<CVarDesc>({{"name", "Name"}, {"value", "3"}, {"showvalue", "Q345"}}).release());

    // _A1_Len leads to item A1 and its material; _B1_Len matches neither an item nor a variable,
    // so material code 1, an empty name and length 0 remain. The unresolvable "x" gives a washer
    // length of 0 in both passes.
    for (const char* length : {"_A1_Len", "_B1_Len"}) {
        const auto bolt = Described<CBoltDesc>({{"name", "M"}, {"len", length}, {"diam", "24"}, {"dlen", "x"}});
        CBoltSettings settings;
        settings.Calculate(*bolt, {item.get()}, resolver, nullptr);
        const bool named = std::string(length) == "_A1_Len";
        EXPECT_EQ(settings.materialCode, named ? 3 : 1);
        EXPECT_EQ(settings.materialName, named ? "Q345" : "");
        EXPECT_EQ(settings.length, named ? 600 : 0);
        EXPECT_EQ(settings.diameter, 24);
        EXPECT_EQ(settings.washerLength, 0);
        EXPECT_DOUBLE_EQ(settings.angle, M_PI / 2);
    }
    // A half turn about Z adds pi to the pi / 2 obtained without a matrix.
    const AcGeMatrix3d turned = AcGeMatrix3d::rotation(M_PI, AcGeVector3d::kZAxis);
    EXPECT_NEAR(CBoltSettings::WasherAngle(&turned), 3 * M_PI / 2, 1e-12);
}

}  // namespace
