#include <gtest/gtest.h>

#include <cmath>

#include "layout_expect.h"
#include "purlins/sag_rod_layout.h"
#include "purlins/wall_girt_layout.h"

namespace {

using pvhub::PurlinBarSettings;
using pvhub::SagRodParams;
using pvhub::SegmentLine;

using pv::test::ExpectPoint;

PurlinBarSettings Wall(const char* spacing = "1200*4") { return pv::test::WithSpacing(spacing); }

// Columns 6000 high, girts placed within a millimetre.
constexpr double kColumnReach = 6000;
constexpr double kTol = 1.0;

TEST(WallGirts, StackUpFromTheFootOneSpacingApart) {
    // A base line on the -y face of a wall from x 0 to x 6000, the face looking to -y.
    const SegmentLine base{{0, -150, 0}, {6000, -150, 0}};
    const auto girts = pvhub::LayWallGirtLines(base, AcGeVector3d::kZAxis, {0, -1, 0}, Wall(), kColumnReach, kTol);
    ASSERT_EQ(girts.paths.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        const double z = 1200.0 * (k + 1);
        ExpectPoint(girts.paths[k].start, 5, -150, z, "girt " + std::to_string(k));
        ExpectPoint(girts.paths[k].end, 5995, -150, z, "girt " + std::to_string(k));
    }
    EXPECT_FALSE(girts.reversed);
    EXPECT_NEAR(girts.rotationDegrees, -90, 1e-9);
}

TEST(WallGirts, TheFacesSideDecidesTheDirectionAndTheListTheCount) {
    struct Case {
        const char* what;
        AcGeVector3d normal;
        const char* spacing;
        size_t count;
        int leftOut;
        bool reversed;
        double firstHeight;
    };
    const Case cases[] = {
        {"face looking to +y runs from the second column", {0, 1, 0}, "1200*4", 4, 0, true, 1200},
        {"a list that does not read lays nothing", {0, -1, 0}, " 1200", 0, 0, false, 0},
        {"the values are heights between girts", {0, -1, 0}, "1000,1500", 2, 0, false, 1000},
        // Girts above the columns' tops, and a height given twice, are not laid.
        {"girts up to the tops only", {0, -1, 0}, "1000,1200*5", 5, 1, false, 1000},
        {"a height is laid once", {0, -1, 0}, "1000,0,1500", 2, 1, false, 1000},
    };
    const SegmentLine base{{0, 0, 0}, {6000, 0, 0}};
    for (const Case& c : cases) {
        const auto girts =
            pvhub::LayWallGirtLines(base, AcGeVector3d::kZAxis, c.normal, Wall(c.spacing), kColumnReach, kTol);
        ASSERT_EQ(girts.paths.size(), c.count) << c.what;
        EXPECT_EQ(girts.leftOut, c.leftOut) << c.what;
        EXPECT_EQ(girts.reversed, c.reversed) << c.what;
        if (c.count == 0) continue;
        // A reversed girt starts at the second column, set back by "R".
        ExpectPoint(girts.paths[0].start, c.reversed ? 5995 : 5, 0, c.firstHeight, c.what);
    }
    // The setting "D" plays no part.
    PurlinBarSettings far = Wall();
    far.firstDistance = 900;
    const auto girts = pvhub::LayWallGirtLines(base, AcGeVector3d::kZAxis, {0, -1, 0}, far, kColumnReach, kTol);
    EXPECT_NEAR(girts.paths[0].start.z, 1200, 1e-9);
}

// The four faces of a 300 box column standing at the origin, in side order: -y, +x, +y, -x.
std::vector<std::optional<AcGePlane>> BoxFaces() {
    return {AcGePlane({0, -150, 0}, {0, -1, 0}), AcGePlane({150, 0, 0}, {1, 0, 0}), AcGePlane({0, 150, 0}, {0, 1, 0}),
            AcGePlane({-150, 0, 0}, {-1, 0, 0})};
}

TEST(WallFace, TheFaceAlongTheWallOnThePickedSideWins) {
    const AcGePlane level({0, 0, 0}, AcGeVector3d::kZAxis);
    const AcGeTol tol(1.0, 0.001);
    struct Case {
        const char* what;
        AcGeVector3d wall, side;
        int face;
    };
    const Case cases[] = {
        {"wall along x, picked to -y", {6000, 0, 0}, {0, -1, 0}, 1},
        {"wall along x, picked to +y", {6000, 0, 0}, {0, 1, 0}, 3},
        {"wall along y, picked to -x", {0, 6000, 0}, {-1, 0, 0}, 4},
        {"wall 25 degrees off x", {6000, 6000 * std::tan(25 * M_PI / 180), 0}, {0, -1, 0}, 1},
        {"wall 45 degrees off both faces", {6000, 6000, 0}, {1, -1, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pvhub::ChooseWallFace(BoxFaces(), level, {0, 0, 0}, c.wall, c.side.normal(), tol), c.face) << c.what;

    // A side that gives no plane is passed over.
    auto faces = BoxFaces();
    faces[0].reset();
    EXPECT_EQ(pvhub::ChooseWallFace(faces, level, {0, 0, 0}, {6000, 0, 0}, {0, -1, 0}, tol), 3);
}

// A face of a column standing at foot: the face 150 from its axis, looking along the
// plan angle in degrees.
AcGePlane FaceAt(const AcGePoint3d& foot, double degrees) {
    const double a = degrees * M_PI / 180;
    const AcGeVector3d normal(std::cos(a), std::sin(a), 0);
    return AcGePlane(foot + normal * 150, normal);
}

TEST(WallGirtBase, ASecondColumnStandsInTheFirstFacesLineWithinTheTolerance) {
    struct Case {
        const char* what;
        AcGePlane face;
        AcGePoint3d secondFoot;
        bool inLine;
    };
    const Case cases[] = {
        {"6000 along the face", FaceAt({0, 0, 0}, -90), {6000, 0, 0}, true},
        {"back along it, on the other side", FaceAt({0, 0, 0}, 90), {-6000, 0.9, 0}, true},
        {"1.5 out of it", FaceAt({0, 0, 0}, -90), {6000, -1.5, 0}, false},
        {"50 out of it", FaceAt({0, 0, 0}, -90), {6000, 50, 0}, false},
        {"the first column turned 20 degrees", FaceAt({0, 0, 0}, -70), {6000, 0, 0}, false},
        {"along a leaning face", AcGePlane({0, -150, 0}, AcGeVector3d(0, -1, 1)), {6000, 0, 0}, true},
        {"a level face has no line", AcGePlane({0, 0, 0}, AcGeVector3d::kZAxis), {6000, 0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pvhub::StandsInFaceLine(c.face, {0, 0, 0}, c.secondFoot, kTol), c.inLine) << c.what;
}

TEST(WallGirtBase, RunsFromTheFirstColumnsFaceToTheSecondsAtTheirCentres) {
    const double turned = -70;  // the -y face turned 20 degrees
    struct Case {
        const char* what;
        AcGePlane first;
        AcGePoint3d secondFoot;
        AcGePoint3d start, end;
    };
    const double c = std::cos(turned * M_PI / 180) * 150, s = std::sin(turned * M_PI / 180) * 150;
    const Case cases[] = {
        {"columns in one line: along the common face",
         FaceAt({0, 0, 0}, -90),
         {6000, 0, 0},
         {0, -150, 0},
         {6000, -150, 0}},
        {"the second column 500 back", FaceAt({0, 0, 0}, -90), {6000, 500, 0}, {0, -150, 0}, {6000, 350, 0}},
        {"the first column turned", FaceAt({0, 0, 0}, turned), {6000, 500, 0}, {c, s, 0}, {6000, 350, 0}},
    };
    for (const Case& k : cases) {
        const auto base = pvhub::GirtBaseBetweenFaces(k.first, {0, 0, 0}, FaceAt(k.secondFoot, -90), k.secondFoot);
        ASSERT_TRUE(base) << k.what;
        ExpectPoint(base->line.start, k.start.x, k.start.y, k.start.z, k.what);
        ExpectPoint(base->line.end, k.end.x, k.end.y, k.end.z, k.what);
        // The wall stands upright, square to the line, looking to the picked side.
        const AcGeVector3d along = (k.end - k.start).normal();
        EXPECT_NEAR(base->normal.dotProduct(along), 0, 1e-12) << k.what;
        EXPECT_NEAR(base->normal.z, 0, 1e-12) << k.what;
        EXPECT_LT(base->normal.y, -0.9) << k.what;
    }
    // Both faces through one point leave no line.
    EXPECT_FALSE(pvhub::GirtBaseBetweenFaces(FaceAt({0, 0, 0}, -90), {0, 0, 0}, FaceAt({0, 0, 0}, -90), {0, 0, 0}));
}

TEST(WallGirtBase, GirtsReachTheSecondColumnOfAnotherLine) {
    // The second column 500 back: four girts from 5 past the first column's centre to 5
    // short of the second's, each 6020.797 - 10 long, upright, the section stood square.
    const auto base =
        pvhub::GirtBaseBetweenFaces(FaceAt({0, 0, 0}, -90), {0, 0, 0}, FaceAt({6000, 500, 0}, -90), {6000, 500, 0});
    ASSERT_TRUE(base);
    const auto girts =
        pvhub::LayWallGirtLines(base->line, AcGeVector3d::kZAxis, base->normal, Wall(), kColumnReach, kTol);
    ASSERT_EQ(girts.paths.size(), 4u);
    const AcGeVector3d along = AcGeVector3d(6000, 500, 0).normal();
    for (size_t k = 0; k < 4; ++k) {
        const AcGeVector3d up(0, 0, 1200.0 * (k + 1));
        const AcGePoint3d start = AcGePoint3d(0, -150, 0) + up + along * 5;
        const AcGePoint3d end = AcGePoint3d(6000, 350, 0) + up - along * 5;
        ExpectPoint(girts.paths[k].start, start.x, start.y, start.z, "girt " + std::to_string(k));
        ExpectPoint(girts.paths[k].end, end.x, end.y, end.z, "girt " + std::to_string(k));
        EXPECT_NEAR(girts.paths[k].start.distanceTo(girts.paths[k].end), std::hypot(6000, 500) - 10, 1e-6);
    }
    EXPECT_FALSE(girts.reversed);
    EXPECT_NEAR(girts.rotationDegrees, -90, 1e-9);
}

std::vector<SegmentLine> Girts(int count) {
    std::vector<SegmentLine> lines;
    for (int i = 1; i <= count; ++i) lines.push_back({{0, 0, 1200.0 * i}, {6000, 0, 1200.0 * i}});
    return lines;
}

TEST(WallSagRods, DiagonalsGoToTheTopPairOnly) {
    struct Case {
        const char* what;
        int girts;
        bool top;
        size_t straight, diagonal, sleeves;
    };
    const Case cases[] = {
        {"four girts", 4, true, 3, 2, 1},
        {"two girts: the only pair is the top pair", 2, true, 1, 2, 1},
        {"top diagonals off", 4, false, 3, 0, 0},
    };
    for (const Case& c : cases) {
        PurlinBarSettings settings = Wall();
        settings.diagonalAtTop = c.top;
        settings.diagonalAtBottom = true;  // the wall has no bottom diagonals
        const auto rods = pvhub::LayWallSagRods(Girts(c.girts), settings, SagRodParams{}, true);
        EXPECT_EQ(rods.straight.size(), c.straight) << c.what;
        EXPECT_EQ(rods.diagonal.size(), c.diagonal) << c.what;
        EXPECT_EQ(rods.sleeves.size(), c.sleeves) << c.what;
    }
    // The diagonals start below the top girt's pair: from the third girt (z 3600) up.
    const auto rods = pvhub::LayWallSagRods(Girts(4), Wall(), SagRodParams{}, true);
    ASSERT_EQ(rods.diagonal.size(), 2u);
    EXPECT_LT(rods.diagonal[0].start.z, 3600);
    EXPECT_GT(rods.diagonal[0].end.z, 4800);
}

}  // namespace
