#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "acdbgeom/polyline.h"
#include "acge/matrix3d.h"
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

// Upright arches of radius 10000 in the planes x = 0 and x = 6000, from y 0 over the
// crown at y 6000, z 5000 to y 12000, both ends at z 3000: 2 asin(0.6) = 1.287 rad,
// 12870.0 long.
constexpr double kArchRadius = 10000;
const double kHalfAngle = std::asin(0.6);
pvhub::RafterPath Arch(double x, double fromY = 0, double toY = 12000) {
    const auto at = [x](double y) {
        const double across = y - 6000;
        return AcGePoint3d(x, y, -5000 + std::sqrt(kArchRadius * kArchRadius - across * across));
    };
    return pvhub::RafterPath(AcGeCircArc3d(at(fromY), at((fromY + toY) / 2), at(toY)));
}

TEST(CurvedBayPurlins, PurlinsStandOnTheArchesSpacedAlongThemOverTheirWholeRun) {
    const auto bay = pvhub::LayCurvedBayPurlins(Arch(0), Arch(6000), Roof(), AcGeTol());
    EXPECT_EQ(bay.leftOut, 0);
    ASSERT_EQ(bay.purlins.size(), 9u);
    for (size_t k = 0; k < bay.purlins.size(); ++k) {
        // Both ends level: from the arch's end, 200 and then 1400 apart along the arc.
        const double angle = kHalfAngle - (200 + 1400.0 * k) / kArchRadius;  // from upright
        const double y = 6000 + kArchRadius * std::sin(angle), z = -5000 + kArchRadius * std::cos(angle);
        const std::string what = "purlin " + std::to_string(k);
        // Past the crown the purlins run back, as on the far slope of a ridge.
        const bool back = angle >= 0;
        EXPECT_EQ(bay.purlins[k].reversed, back) << what;
        ExpectPoint(bay.purlins[k].path.start, back ? 5995 : 5, y, z, what);
        ExpectPoint(bay.purlins[k].path.end, back ? 5 : 5995, y, z, what);
        // Square to the arch: turned by its slope there.
        EXPECT_NEAR(bay.purlins[k].rotationDegrees, -std::fabs(angle) * 57.29577951308232, 1e-9) << what;
    }
}

TEST(CurvedBayPurlins, StationsBeyondEitherRafterAreLeftOutAndCounted) {
    struct Case {
        const char* what;
        pvhub::RafterPath first, second;
        const char* spacing;
        size_t count;
        int leftOut;
        double firstAngle;  // of the first purlin laid, from upright
        double firstStartX;
    };
    const Case cases[] = {
        // 200 + 9 x 1400 = 12800 lies on the arch (12870 long), 14200 beyond it.
        {"to the far end", Arch(0), Arch(6000), "1400*9", 10, 0, kHalfAngle - 0.02, 5995},
        {"beyond the far end", Arch(0), Arch(6000), "1400*10", 10, 1, kHalfAngle - 0.02, 5995},
        // A half arch from the crown down starts at the crown, its higher end: 200 to 5800
        // of its 6435.
        {"half arch", Arch(0, 6000, 0), Arch(6000, 6000, 0), "1400*8", 5, 4, -0.02, 5},
        // The second arch ends at y 9000: the square planes of the first three stations
        // (y 11838, 10648, 9366) miss it.
        {"short second arch", Arch(0), Arch(6000, 0, 9000), "1400*8", 6, 3, kHalfAngle - 0.44, 5995},
    };
    for (const Case& c : cases) {
        const auto bay = pvhub::LayCurvedBayPurlins(c.first, c.second, Roof(c.spacing), AcGeTol());
        ASSERT_EQ(bay.purlins.size(), c.count) << c.what;
        EXPECT_EQ(bay.leftOut, c.leftOut) << c.what;
        ExpectPoint(bay.purlins[0].path.start, c.firstStartX, 6000 + kArchRadius * std::sin(c.firstAngle),
                    -5000 + kArchRadius * std::cos(c.firstAngle), c.what);
    }
}

TEST(CurvedBayPurlins, PurlinsBetweenConcentricArcsInPlanRunAcrossThemLevel) {
    // Quarter circles of radius 6000 and 9000 about the origin at level 4200.
    const pvhub::RafterPath inner(
        AcGeCircArc3d({0, 0, 4200}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 6000, 0, std::numbers::pi / 2));
    const pvhub::RafterPath outer(
        AcGeCircArc3d({0, 0, 4200}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 9000, 0, std::numbers::pi / 2));
    const auto bay = pvhub::LayCurvedBayPurlins(inner, outer, Roof("1000*2"), AcGeTol());
    ASSERT_EQ(bay.purlins.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        // From the end at 90 degrees, along the inner arc.
        const double angle = std::numbers::pi / 2 - (200 + 1000.0 * k) / 6000;
        const AcGeVector3d radial(std::cos(angle), std::sin(angle), 0);
        const SegmentLine& path = bay.purlins[k].path;
        const bool reversed = bay.purlins[k].reversed;
        const AcGePoint3d innerEnd = AcGePoint3d(0, 0, 4200) + radial * 6005;
        const AcGePoint3d outerEnd = AcGePoint3d(0, 0, 4200) + radial * 8995;
        const std::string what = "purlin " + std::to_string(k);
        ExpectPoint(reversed ? path.end : path.start, innerEnd.x, innerEnd.y, innerEnd.z, what);
        ExpectPoint(reversed ? path.start : path.end, outerEnd.x, outerEnd.y, outerEnd.z, what);
        EXPECT_NEAR(bay.purlins[k].rotationDegrees, 0, 1e-9) << what;
    }
}

TEST(RafterPath, APolylinesPiecesAreReadOneAfterAnother) {
    // 3000 straight along y, then a quarter circle of radius 2000 turning up to z 2000.
    // (in the plane x = 0: the polyline's own x along world y, its y along world z)
    AcDbPolyline pline;
    pline.addVertexAt(0, {0, 0});
    pline.addVertexAt(1, {3000, 0}, std::tan(std::numbers::pi / 8));
    pline.addVertexAt(2, {5000, 2000});
    pline.transformBy(AcGeMatrix3d().setCoordSystem(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis,
                                                    AcGeVector3d::kXAxis));
    const auto path = pvhub::RafterPath::Of(pline);
    ASSERT_TRUE(path);
    EXPECT_NEAR(path->Length(), 3000 + std::numbers::pi * 1000, 1e-9);
    ExpectPoint(path->PointAt(1000), 0, 1000, 0, "on the line");
    const double quarter = std::numbers::pi / 4;
    ExpectPoint(path->PointAt(3000 + 2000 * quarter), 0, 3000 + 2000 * std::sin(quarter),
                2000 - 2000 * std::cos(quarter), "half way round the arc");
    const AcGeVector3d up = path->DirectionAt(path->Length());
    ExpectPoint(AcGePoint3d::kOrigin + up, 0, 0, 1, "leaving upward");
    // A plane through the joint crosses the path once; one beyond the end, nowhere.
    EXPECT_EQ(path->CrossingsWith(AcGePlane({0, 3000, 0}, AcGeVector3d::kYAxis), AcGeTol()).size(), 1u);
    EXPECT_TRUE(path->CrossingsWith(AcGePlane({0, 0, 2500}, AcGeVector3d::kZAxis), AcGeTol()).empty());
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
