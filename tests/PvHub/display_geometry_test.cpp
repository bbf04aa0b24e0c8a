// The geometry of the display commands: which floor slabs a floor display uses, the
// depth slab around the work plane, and the guide lines of an elevation.
#include <gtest/gtest.h>

#include <memory>

#include "acge/linear_ent3d.h"
#include "elevation_guides.h"
#include "floor_strips.h"

namespace {

using pvhub::FloorStrips;

void Floors(FloorInfoArray& floors, std::initializer_list<int> ticks) {
    double level = 0;
    for (int tick : ticks) {
        auto* floor = new FloorItemInfo();
        floor->m_dLevel = level;
        floor->m_dFloorHeight = 3000;
        floor->m_nChecked = tick;
        floors.Add(floor);
        level += 3000;
    }
}

// Whether a point at height z lies in some strip.
bool Covers(const AcArray<PlaneStrip>& strips, double z) {
    for (int i = 0; i < strips.length(); ++i) {
        const double d = strips[i].plane.signedDistanceTo(AcGePoint3d(0, 0, z));
        if (d >= strips[i].below && d <= strips[i].above) return true;
    }
    return false;
}

// Heights 0 / 3000 / 6000, each 3000 high: what each tick pattern shows.
TEST(PvHubFloorStrips, TickedFloorsCoverTheirHeightsAndTheEndsOpen) {
    struct Case {
        std::initializer_list<int> ticks;
        double z;
        bool covered;
    };
    const Case cases[] = {
        {{0, 1, 0}, 4500, true},  {{0, 1, 0}, 3000.02, true}, {{0, 1, 0}, 2999.99, false}, {{0, 1, 0}, 6000, false},
        {{0, 1, 0}, 1500, false}, {{1, 0, 0}, -50000, true},  {{1, 0, 0}, 3000, false},    {{0, 0, 1}, 1e6, true},
        {{0, 0, 1}, 5999, false}, {{0, 0, 0}, 4500, false},   {{1}, -1e9, true},           {{1}, 1e9, true},
        {{0}, 0, false},
    };
    for (const Case& c : cases) {
        FloorInfoArray floors;
        Floors(floors, c.ticks);
        SCOPED_TRACE(testing::Message() << "floors " << floors.GetSize() << " z " << c.z);
        EXPECT_EQ(Covers(FloorStrips(floors), c.z), c.covered);
    }
}

TEST(PvHubFloorStrips, DepthSlabReachesFromBehindToInFront) {
    const PlaneStrip strip = pvhub::DepthStrip(AcGePoint3d(0, 0, 1000), AcGeVector3d::kZAxis, 300, 100);
    AcArray<PlaneStrip> strips;
    strips.append(strip);
    EXPECT_TRUE(Covers(strips, 900));
    EXPECT_TRUE(Covers(strips, 1300));
    EXPECT_FALSE(Covers(strips, 899));
    EXPECT_FALSE(Covers(strips, 1301));
}

// Four cross lines on the line y = 0, one crossing shared by a diagonal: four
// crossings, ordered along the line, and over three floors 3 x (3 + 4) guide lines,
// none of them of no length.
TEST(PvHubElevationGuides, SharedCrossingGivesOneGuideAndNoZeroLengthLine) {
    std::vector<std::unique_ptr<AcGeLineSeg3d>> segments;
    auto add = [&](AcGePoint3d a, AcGePoint3d b) { segments.push_back(std::make_unique<AcGeLineSeg3d>(a, b)); };
    add({-1000, 0, 0}, {13000, 0, 0});
    for (double x : {12000.0, 0.0, 8000.0, 4000.0}) add({x, -1000, 0}, {x, 1000, 0});
    add({3000, -1000, 0}, {5000, 1000, 0});
    std::vector<const AcGeCurve3d*> curves;
    for (const auto& s : segments) curves.push_back(s.get());
    const AcGePlane plane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis);
    const std::vector<AcGePoint3d> crossings =
        pvhub::ElevationCrossings(curves, plane, AcGePoint3d::kOrigin, AcGeVector3d::kXAxis);
    ASSERT_EQ(crossings.size(), 4u);
    for (std::size_t i = 0; i < crossings.size(); ++i) EXPECT_NEAR(crossings[i].x, 4000.0 * i, 1e-6);
    const std::vector<pvhub::GuideLine> lines =
        pvhub::ElevationGuideLines(crossings, {{0, 3000}, {3000, 3000}, {6000, 3000}});
    EXPECT_EQ(lines.size(), 21u);
    for (const pvhub::GuideLine& line : lines) EXPECT_GT(line.start.distanceTo(line.end), 1.0);
    // The first floor: the top line to the next crossing, then the post.
    EXPECT_EQ(lines[0].start, AcGePoint3d(0, 0, 3000));
    EXPECT_EQ(lines[0].end, AcGePoint3d(4000, 0, 3000));
    EXPECT_EQ(lines[1].start, AcGePoint3d(0, 0, 0));
    EXPECT_EQ(lines[1].end, AcGePoint3d(0, 0, 3000));
}

}  // namespace
