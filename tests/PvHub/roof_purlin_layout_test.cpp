#include <gtest/gtest.h>

#include <cmath>

#include "layout_expect.h"
#include "purlins/roof_purlin_layout.h"
#include "purlins/sag_rod_layout.h"

namespace {

using pvhub::BayPurlin;
using pvhub::PurlinBarSettings;
using pvhub::SagRodParams;
using pvhub::SegmentLine;

using pv::test::ExpectPoint;

PurlinBarSettings Roof(const char* spacing = "1400*8") { return pv::test::WithSpacing(spacing); }

// Two rafters 6000 apart rising 1 in 10 from the eave at y 0 to the ridge at y 12000.
const SegmentLine kRafterA{{0, 0, 3000}, {0, 12000, 4200}};
const SegmentLine kRafterB{{6000, 0, 3000}, {6000, 12000, 4200}};
const AcGeVector3d kSlopedNormal = AcGeVector3d(0, -0.1, 1).normal();

TEST(BayPurlins, ASlopedBayStartsBelowTheRidgeAndStepsInPlan) {
    const auto bay = pvhub::LayBayPurlins(kRafterA, kRafterB, kSlopedNormal, Roof(), AcGeTol());
    EXPECT_EQ(bay.leftOut, 0);
    const auto& purlins = bay.purlins;
    ASSERT_EQ(purlins.size(), 9u);
    const double ratio = std::sqrt(1.01);
    for (size_t k = 0; k < purlins.size(); ++k) {
        const double y = 12000 - 200 / ratio - 1400.0 * k;
        const std::string what = "purlin " + std::to_string(k);
        ExpectPoint(purlins[k].path.start, 5, y, 3000 + y / 10, what);
        ExpectPoint(purlins[k].path.end, 5995, y, 3000 + y / 10, what);
        EXPECT_FALSE(purlins[k].reversed);
        EXPECT_NEAR(purlins[k].rotationDegrees, -std::atan(0.1) * 57.29577951308232, 1e-9);
    }
    // The first one lies 200 along the rafter from its higher end.
    EXPECT_NEAR(AcGePoint3d(0, purlins[0].path.start.y, purlins[0].path.start.z).distanceTo(kRafterA.end), 200, 1e-6);
}

TEST(BayPurlins, DirectionsAndStationsFollowTheRafters) {
    struct Case {
        const char* what;
        SegmentLine first, second;
        AcGeVector3d normal;
        const char* spacing;
        size_t count;
        int leftOut;
        AcGePoint3d firstStart;
        bool reversed;
    };
    const AcGePoint3d belowRidge{5, 12000 - 200 / std::sqrt(1.01), 4200 - 20 / std::sqrt(1.01)};
    const Case cases[] = {
        // Level rafters are laid from the first one's end; every purlin runs from the
        // second rafter to the first.
        {"level roof",
         {{0, 0, 3000}, {0, 6000, 3000}},
         {{6000, 0, 3000}, {6000, 6000, 3000}},
         AcGeVector3d::kZAxis,
         "1000*2",
         3,
         0,
         {5995, 5800, 3000},
         true},
        // Rafters drawn from the ridge down start at their start point.
        {"rafter drawn downhill",
         {kRafterA.end, kRafterA.start},
         {kRafterB.end, kRafterB.start},
         kSlopedNormal,
         "1400",
         2,
         0,
         belowRidge,
         false},
        // Stations beyond the eave are not laid: a list longer than the rafters, and the
        // default list on rafters of 9000 in plan (the eighth and ninth purlin).
        {"beyond the rafter", kRafterA, kRafterB, kSlopedNormal, "10000*3", 2, 2, belowRidge, false},
        {"short rafters",
         {{0, 3000, 3300}, kRafterA.end},
         {{6000, 3000, 3300}, kRafterB.end},
         kSlopedNormal,
         "1400*8",
         7,
         2,
         belowRidge,
         false},
        // The second rafter reaching half way down: purlins that would end in the air.
        {"short second rafter",
         kRafterA,
         {{6000, 6000, 3600}, kRafterB.end},
         kSlopedNormal,
         "1400*8",
         5,
         4,
         belowRidge,
         false},
        // A station is laid once.
        {"repeated stations", kRafterA, kRafterB, kSlopedNormal, "0,0", 1, 2, belowRidge, false},
        // A list that does not read lays the first purlin only.
        {"unreadable list", kRafterA, kRafterB, kSlopedNormal, " 1400", 1, 0, belowRidge, false},
    };
    for (const Case& c : cases) {
        const auto bay = pvhub::LayBayPurlins(c.first, c.second, c.normal, Roof(c.spacing), AcGeTol());
        const auto& purlins = bay.purlins;
        ASSERT_EQ(purlins.size(), c.count) << c.what;
        EXPECT_EQ(bay.leftOut, c.leftOut) << c.what;
        ExpectPoint(purlins[0].path.start, c.firstStart.x, c.firstStart.y, c.firstStart.z, c.what);
        EXPECT_EQ(purlins[0].reversed, c.reversed) << c.what;
        if (c.reversed) {
            EXPECT_NEAR(purlins[0].rotationDegrees, 0, 1e-9) << c.what;
        }
    }
}

std::vector<SegmentLine> Purlins(int count) {
    std::vector<SegmentLine> lines;
    for (int i = 0; i < count; ++i) lines.push_back({{0, 1400.0 * i, 0}, {6000, 1400.0 * i, 0}});
    return lines;
}

TEST(RoofSagRods, OneRowStaggersAndTheRidgePairGetsDiagonals) {
    PurlinBarSettings settings = Roof();
    const auto rods = pvhub::LayRoofSagRods(Purlins(2), settings, SagRodParams{}, true);
    ASSERT_EQ(rods.straight.size(), 1u);
    ExpectPoint(rods.straight[0].start, 2970, -50, 0, "straight");
    ExpectPoint(rods.straight[0].end, 2970, 1450, 0, "straight");
    ASSERT_EQ(rods.diagonal.size(), 2u);
    // From 170 in from each end to the rod, 60 and 120 beside it, both lengthened by 55.
    const AcGeVector3d w1 = (AcGePoint3d(2910, 1400, 0) - AcGePoint3d(170, 0, 0)).normal();
    ExpectPoint(rods.diagonal[0].start, 170 - 55 * w1.x, -55 * w1.y, 0, "first diagonal");
    const AcGeVector3d w2 = (AcGePoint3d(3090, 1400, 0) - AcGePoint3d(5830, 0, 0)).normal();
    ExpectPoint(rods.diagonal[1].end, 3090 + 55 * w2.x, 1400 + 55 * w2.y, 0, "second diagonal");
    EXPECT_EQ(rods.sleeves.size(), 1u);

    // With three purlins the second pair is the eave pair and its rod is staggered the
    // other way.
    const auto three = pvhub::LayRoofSagRods(Purlins(3), settings, SagRodParams{}, false);
    ASSERT_EQ(three.straight.size(), 2u);
    EXPECT_NEAR(three.straight[1].start.x, 3030, 1e-9);
    EXPECT_EQ(three.diagonal.size(), 4u);
    EXPECT_TRUE(three.sleeves.empty());
}

TEST(RoofSagRods, RowsAndDiagonalSwitchesDecideWhatIsLaid) {
    struct Case {
        const char* what;
        int rows;
        bool top, bottom;
        int purlins;
        size_t straight, diagonal, sleeves;
    };
    const Case cases[] = {
        {"no rows", 0, true, true, 4, 0, 0, 0},
        {"unknown rows", 3, true, true, 4, 0, 0, 0},
        {"two rows, ridge and eave", 2, true, true, 4, 6, 4, 4},
        {"two rows, eave only", 2, false, true, 4, 6, 2, 2},
        {"one row, no diagonals", 1, false, false, 4, 3, 0, 0},
        {"two purlins never get eave diagonals", 1, false, true, 2, 1, 0, 0},
        {"one purlin", 1, true, true, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        PurlinBarSettings settings = Roof();
        settings.straightRows = c.rows;
        settings.diagonalAtTop = c.top;
        settings.diagonalAtBottom = c.bottom;
        const auto rods = pvhub::LayRoofSagRods(Purlins(c.purlins), settings, SagRodParams{}, true);
        EXPECT_EQ(rods.straight.size(), c.straight) << c.what;
        EXPECT_EQ(rods.diagonal.size(), c.diagonal) << c.what;
        EXPECT_EQ(rods.sleeves.size(), c.sleeves) << c.what;
    }
    // Two rows stand D3 apart around the middle, odd pairs D2 further out.
    PurlinBarSettings two = Roof();
    two.straightRows = 2;
    const auto rods = pvhub::LayRoofSagRods(Purlins(3), two, SagRodParams{}, false);
    ASSERT_EQ(rods.straight.size(), 4u);
    EXPECT_NEAR(rods.straight[0].start.x, 3000 - 965, 1e-9);
    EXPECT_NEAR(rods.straight[1].start.x, 3000 + 965, 1e-9);
    EXPECT_NEAR(rods.straight[2].start.x, 3000 - 1025, 1e-9);
}

}  // namespace
