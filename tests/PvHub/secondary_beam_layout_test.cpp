// Rows of secondary beams: which pairs carry one, where the row starts, the beams'
// paths and the slope they are turned by.
#include <gtest/gtest.h>

#include <vector>

#include "placement/secondary_beam_layout.h"

namespace {

using namespace pvhub;

// Six numbers give the start point and then the end point. The order counts, because some cases
// differ from others just in the direction a line is drawn.
TopLine Line(double x0, double y0, double z0, double x1, double y1, double z1) {
    return {AcGePoint3d(x0, y0, z0), AcGePoint3d(x1, y1, z1)};
}

// CheckBeamPair is told by a separate flag whether both picks hit one beam. A beam paired with
// itself also lies on its own line, so the flag has to win over the one-line check for kSameBeam
// to come out.
TEST(SecondaryBeamLayout, RefusedPairs) {
    struct Case {
        const char* what;
        TopLine first, second;
        bool same;
        BeamPairFault fault;
    };
    const TopLine main = Line(0, 0, 0, 12000, 0, 0);
    const Case cases[] = {
        {"parallel 6000 apart", main, Line(0, 6000, 0, 12000, 6000, 0), false, BeamPairFault::kNone},
        {"square in plan", main, Line(12000, 0, 0, 12000, 6000, 0), false, BeamPairFault::kPerpendicular},
        {"the same beam twice", main, main, true, BeamPairFault::kSameBeam},
        {"end to end on one line", main, Line(12000, 0, 0, 18000, 0, 0), false, BeamPairFault::kOneLine},
        {"on one line, drawn the other way", main, Line(18000, 0, 0, 12000, 0, 0), false, BeamPairFault::kOneLine},
        {"parallel but 1 mm aside", main, Line(12000, 1, 0, 18000, 1, 0), false, BeamPairFault::kNone},
        {"askew", main, Line(0, 6000, 0, 12000, 9000, 0), false, BeamPairFault::kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CheckBeamPair(c.first, c.second, c.same), c.fault);
    }
    EXPECT_STREQ(BeamPairMessage(BeamPairFault::kSameBeam), "\n不能选择同一根梁!");
    EXPECT_STREQ(BeamPairMessage(BeamPairFault::kPerpendicular), "\n不能选择两根相互垂直的梁!");
    EXPECT_STREQ(BeamPairMessage(BeamPairFault::kOneLine), "\n不能选择同线梁!");
}

// PickOnLine carries the pick along the view onto the beam, and OrientFrom then makes the nearer
// end the start. An exact tie keeps the line as drawn: 3000 on a beam of 6000 gives the start.
TEST(SecondaryBeamLayout, RowStartsAtTheEndNearerThePick) {
    struct Case {
        const char* what;
        AcGePoint3d pick;
        AcGeVector3d view;
        AcGePoint3d start;
    };
    // A beam at z 3000 from x 0 to x 6000.
    const TopLine beam = Line(0, 0, 3000, 6000, 0, 3000);
    // The picks lie at z 0 and the beam at z 3000, so the view direction decides which spot on the
    // beam is meant. Pick (1000, -3000) has x - y = 4000, which is nearer the end at 6000,
    // although its x of 1000 taken alone would choose the start.
    const AcGeVector3d plan(0, 0, 1);
    const AcGeVector3d southWest(-1, -1, 1);
    const Case cases[] = {
        {"plan, near the start", AcGePoint3d(500, 0, 0), plan, beam.start},
        {"plan, near the end", AcGePoint3d(5500, 0, 0), plan, beam.end},
        {"plan, in the middle: the start", AcGePoint3d(3000, 0, 0), plan, beam.start},
        // Looking from the south-west, the upright plane through the pick along the view
        // (x - y constant) meets the beam at x 4000 and at x -1000.
        {"iso: where the view ray meets the beam", AcGePoint3d(1000, -3000, 0), southWest, beam.end},
        {"iso: the nearer end by the view ray", AcGePoint3d(-4000, -3000, 0), southWest, beam.start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TopLine oriented = OrientFrom(beam, PickOnLine(beam, c.pick, c.view));
        // Exact equality is right here, since the expected start is one of the beam's own ends and
        // not a computed point.
        EXPECT_EQ(oriented.start, c.start);
    }
}

// Spacings add up to stations measured from the start of the first line, so {1500, 1500, 1500}
// means 1500, 3000 and 4500. Paths laid plus leftOut equals the number of spacings in each case.
TEST(SecondaryBeamLayout, PathsRunSquareAcrossAtEachStation) {
    struct Case {
        const char* what;
        TopLine from, second;
        std::vector<double> spacings;
        std::vector<TopLine> paths;
        int leftOut;
    };
    // A 0 and five times 2000 give stations 0 to 10000, of which 8000 and 10000 pass the end at
    // 6000. {-1000, 2000, 0} gives -1000, 1000 and 1000: one before the start, one laid, one
    // repeated. With the second beam ending at 4500, station 6000 has nothing to reach.
    const Case cases[] = {
        {"level beams 6000 apart",
         Line(0, 0, 0, 6000, 0, 0),
         Line(0, 6000, 0, 6000, 6000, 0),
         {1500, 1500, 1500},
         {Line(1500, 0, 0, 1500, 6000, 0), Line(3000, 0, 0, 3000, 6000, 0), Line(4500, 0, 0, 4500, 6000, 0)},
         0},
        {"from the far end",
         Line(6000, 0, 0, 0, 0, 0),
         Line(0, 6000, 0, 6000, 6000, 0),
         {1000},
         {Line(5000, 0, 0, 5000, 6000, 0)},
         0},
        {"stations on both ends, and past the far one",
         Line(0, 0, 0, 6000, 0, 0),
         Line(0, 6000, 0, 6000, 6000, 0),
         {0, 2000, 2000, 2000, 2000, 2000},
         {Line(0, 0, 0, 0, 6000, 0), Line(2000, 0, 0, 2000, 6000, 0), Line(4000, 0, 0, 4000, 6000, 0),
          Line(6000, 0, 0, 6000, 6000, 0)},
         2},
        {"a station before the start, one repeated",
         Line(0, 0, 0, 6000, 0, 0),
         Line(0, 6000, 0, 6000, 6000, 0),
         {-1000, 2000, 0},
         {Line(1000, 0, 0, 1000, 6000, 0)},
         2},
        {"a shorter second beam carries no beam beyond its end",
         Line(0, 0, 0, 6000, 0, 0),
         Line(0, 6000, 0, 4500, 6000, 0),
         {2000, 2000, 2000},
         {Line(2000, 0, 0, 2000, 6000, 0), Line(4000, 0, 0, 4000, 6000, 0)},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SecondaryBeamRow row = SecondaryBeamPaths(c.from, c.second, c.spacings);
        EXPECT_EQ(row.leftOut, c.leftOut);
        const std::vector<BeamPath>& paths = row.paths;
        ASSERT_EQ(paths.size(), c.paths.size());
        for (std::size_t i = 0; i < paths.size(); ++i) {
            EXPECT_LT(paths[i].start.distanceTo(c.paths[i].start), 1e-6);
            EXPECT_LT(paths[i].end.distanceTo(c.paths[i].end), 1e-6);
        }
    }
}

// The sign combines two things: whether the first line rises from its start, and on which side of
// it the second lies. Changing one flips the sign, changing both restores it, as the last case
// shows.
TEST(SecondaryBeamLayout, SlopeAngleAndItsSigns) {
    struct Case {
        const char* what;
        TopLine first, second;
        double degrees;
    };
    const double rise = 5.710593137499643;  // atan(1000 / 10000)
    const Case cases[] = {
        {"level", Line(0, 0, 0, 6000, 0, 0), Line(0, 6000, 0, 6000, 6000, 0), 0.0},
        {"rising, second anticlockwise", Line(0, 0, 0, 10000, 0, 1000), Line(0, 6000, 0, 10000, 6000, 1000), rise},
        {"drawn from the high end", Line(10000, 0, 1000, 0, 0, 0), Line(10000, -6000, 1000, 0, -6000, 0), -rise},
        {"rising, second clockwise", Line(0, 0, 0, 10000, 0, 1000), Line(0, -6000, 0, 10000, -6000, 1000), -rise},
        {"from the high end, second clockwise", Line(10000, 0, 1000, 0, 0, 0), Line(10000, 6000, 1000, 0, 6000, 0),
         rise},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(SlopeAngleDegrees(c.first, c.second), c.degrees, 1e-9);
    }
}

}  // namespace
