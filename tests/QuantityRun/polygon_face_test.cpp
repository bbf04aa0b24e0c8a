// A flat polygon's face measures: the outline of a convex face found without the
// general outline finder gives the figures the finder gives, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "QuantityRun/OuterRect.h"
#include "acge/matrix3d.h"

namespace {

struct FaceMeasures {
    bool measured = false;
    double area = -1, perimeter = -1, length = -1, width = -1;
    int status = -1;
};

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Both ways of measuring the corners agree in every figure, bit for bit.
void ExpectSameMeasures(const AcGePoint3dArray& corners, const std::string& what) {
    FaceMeasures direct, traced;
    direct.measured =
        MeasurePolygonFace(corners, direct.area, direct.perimeter, direct.length, direct.width, direct.status);
    traced.measured =
        MeasurePolygonFaceTraced(corners, traced.area, traced.perimeter, traced.length, traced.width, traced.status);
    ASSERT_EQ(direct.measured, traced.measured) << what;
    EXPECT_EQ(direct.status, traced.status) << what;
    for (const auto& [a, b, name] :
         {std::tuple{direct.area, traced.area, "area"}, std::tuple{direct.perimeter, traced.perimeter, "perimeter"},
          std::tuple{direct.length, traced.length, "length"}, std::tuple{direct.width, traced.width, "width"}})
        EXPECT_TRUE(SameBits(a, b)) << what << ": " << name << " " << a << " against " << b;
}

// The plan points placed in a plane turned about X by `tilt` and about Z by `turn`,
// moved by `offset`.
AcGePoint3dArray Placed(const std::vector<AcGePoint2d>& plan, double tilt, double turn, const AcGeVector3d& offset) {
    const AcGeMatrix3d place = AcGeMatrix3d::translation(offset) *
                               AcGeMatrix3d::rotation(turn, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin) *
                               AcGeMatrix3d::rotation(tilt, AcGeVector3d::kXAxis, AcGePoint3d::kOrigin);
    AcGePoint3dArray corners;
    for (const AcGePoint2d& point : plan) corners.append(AcGePoint3d(point.x, point.y, 0).transformBy(place));
    return corners;
}

TEST(PolygonFace, DirectOutlineMeasuresAsTheTracedOne) {
    struct Case {
        const char* what;
        std::vector<AcGePoint2d> plan;
    };
    const Case cases[] = {
        {"a flange's rectangle", {{0, 0}, {6000, 0}, {6000, 200}, {0, 200}}},
        {"a tapered flange's trapezoid", {{0, 0}, {7200, 0}, {7200, 260}, {0, 180}}},
        {"an end cut on a slant", {{35.5, 0}, {5000, 0}, {5000, 250}, {0, 250}}},
        {"a corner cut off", {{0, 0}, {4000, 0}, {4000, 180}, {3990, 200}, {0, 200}}},
        {"clockwise", {{0, 0}, {0, 200}, {6000, 200}, {6000, 0}}},
        {"a triangle", {{0, 0}, {3000, 0}, {0, 400}}},
        // Where the finder is still asked: the figures must come out the same.
        {"a corner almost straight", {{0, 0}, {3000, 0.001}, {6000, 0}, {6000, 200}, {0, 200}}},
        {"a corner close to an edge it does not end", {{0, 0}, {6000, 0}, {6000, 1.5}, {3.0, 1.9}}},
        {"a notch (not convex)", {{0, 0}, {6000, 0}, {6000, 200}, {3000, 100}, {0, 200}}},
        {"an edge too short", {{0, 0}, {6000, 0}, {6000, 200}, {5998.5, 200}, {0, 200}}},
        {"crossed edges", {{0, 0}, {6000, 200}, {6000, 0}, {0, 200}}},
        {"no area", {{0, 0}, {3000, 0}, {6000, 0}}},
    };
    const struct {
        double tilt, turn;
        AcGeVector3d offset;
    } planes[] = {
        {0, 0, {0, 0, 0}},
        {M_PI / 2, 0.3, {125000.25, -48000.5, 36000}},
        {1.1, 2.7, {-7.5e5, 3.3e5, 12000.125}},
        {M_PI, -0.8, {42, 4200, -4.2}},
    };
    for (const Case& c : cases) {
        for (const auto& plane : planes) {
            ExpectSameMeasures(Placed(c.plan, plane.tilt, plane.turn, plane.offset),
                               std::string(c.what) + " turned " + std::to_string(plane.turn));
        }
    }
}

// Convex faces of every shape a cut bar's flange may take, in planes of every slant
// and far from the origin, where the rounding of the corners differs most.
TEST(PolygonFace, RandomConvexFacesMeasureAsTraced) {
    std::mt19937 random(93);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int face = 0; face < 300; ++face) {
        const int count = 3 + face % 4;
        const double length = 500 + 11500 * unit(random), width = 80 + 420 * unit(random);
        std::vector<AcGePoint2d> plan;
        // Corners on an ellipse in angular order: a convex polygon.
        const double start = 2 * M_PI * unit(random);
        for (int k = 0; k < count; ++k) {
            const double angle = start + 2 * M_PI * (k + 0.8 * unit(random)) / count;
            plan.emplace_back(length / 2 * std::cos(angle), width / 2 * std::sin(angle));
        }
        const AcGeVector3d offset(2e5 * (unit(random) - 0.5), 2e5 * (unit(random) - 0.5), 6e4 * unit(random));
        ExpectSameMeasures(Placed(plan, M_PI * unit(random), 2 * M_PI * unit(random), offset),
                           "random face " + std::to_string(face));
    }
}

}  // namespace
