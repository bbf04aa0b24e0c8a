/*
 * Checks where brace members are placed, both in the upright plane above an axis segment and flat
 * inside a rectangle given by two corners. Each table row holds a style, two points and the
 * expected members, which are flattened to coordinates and compared in order. The order of members
 * and the direction from one end to the other are therefore part of what is checked.
 */
#include <gtest/gtest.h>

#include "brace_layouts.h"

namespace {

using pvhub::BraceMember;
using pvhub::BraceStyle;

using Ends = std::vector<std::array<double, 6>>;

// A member becomes six numbers, its from point and then its to point, so a member with swapped
// ends does not compare equal.
Ends EndsOf(const std::vector<BraceMember>& members) {
    Ends ends;
    for (const BraceMember& m : members) ends.push_back({m.from.x, m.from.y, m.from.z, m.to.x, m.to.y, m.to.z});
    return ends;
}

void ExpectEnds(const Ends& actual, const Ends& expected, const std::string& what) {
    // The count is asserted before indexing. A failure leaves only this helper, so the caller's
    // loop still goes on to its next case.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i)
        for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(actual[i][k], expected[i][k], 1e-9) << what << " member " << i;
}

TEST(BraceLayouts, MembersAboveAnAxisSegmentForEveryStyle) {
    struct Case {
        const char* what;
        BraceStyle style;
        AcGePoint3d start, end;
        Ends members;
    };
    const AcGePoint3d origin(0, 0, 0), x6000(6000, 0, 0);
    // In 支撑3, {2, 3000, 500, 300, 200, 300} means a rise of 3000 from a base of 500, with 300 kept
    // free at the start, 200 in the middle and 300 at the end. That leaves 5200 of the 6000, or
    // 2600 for each leg: 300 to 2900 and 3100 to 5700. When the three distances add up to more
    // than the segment, as 3000 + 0.5 + 3000 does, no members are made.
    const Case cases[] = {
        {"支撑1", {0, 3000, 0}, origin, x6000, {{0, 0, 0, 6000, 0, 3000}, {0, 0, 3000, 6000, 0, 0}}},
        {"支撑2",
         {1, 3000, 0},
         origin,
         x6000,
         {{0, 0, 0, 3000, 0, 1500}, {3000, 0, 1500, 6000, 0, 3000}, {0, 0, 3000, 6000, 0, 0}}},
        {"支撑3",
         {2, 3000, 500, 300, 200, 300},
         origin,
         x6000,
         {{300, 0, 500, 2900, 0, 3500}, {3100, 0, 3500, 5700, 0, 500}}},
        {"支撑4",
         {3, 3000, 500, 300, 200, 300},
         origin,
         x6000,
         {{300, 0, 3500, 2900, 0, 500}, {3100, 0, 500, 5700, 0, 3500}}},
        // Exactly long enough, then half a unit short.
        {"支撑3 6000",
         {2, 3000, 0, 3000, 0, 3000},
         origin,
         x6000,
         {{3000, 0, 0, 3000, 0, 3000}, {3000, 0, 3000, 3000, 0, 0}}},
        {"支撑3 6000.5", {2, 3000, 0, 3000, 0.5, 3000}, origin, x6000, {}},
        {"支撑4 too short", {3, 3000, 0, 3000, 1, 3000}, origin, x6000, {}},
        // The single diagonals take no length check and may run backwards.
        {"支撑5 backwards", {4, 1000, 0, 5000, 3000}, origin, x6000, {{5000, 0, 1000, 3000, 0, 0}}},
        {"支撑6", {5, 1000, 200, 100, 100}, origin, x6000, {{100, 0, 200, 5900, 0, 1200}}},
        // A sloping segment along y: heights are added to the segment's own z.
        {"支撑1 sloping",
         {0, 1000, 0},
         AcGePoint3d(0, 0, 100),
         AcGePoint3d(0, 4000, 500),
         {{0, 0, 100, 0, 4000, 1500}, {0, 0, 1100, 0, 4000, 500}}},
    };
    // In the sloping case the rise of 1000 is added to each end's own height: the start goes from
    // 100 to 1100 and the end from 500 to 1500.
    for (const Case& c : cases)
        ExpectEnds(EndsOf(pvhub::SegmentBraceMembers(c.style, c.start, c.end)), c.members, c.what);
}

TEST(BraceLayouts, MembersInsideARectangleForEveryStyleAndCornerOrder) {
    struct Case {
        const char* what;
        BraceStyle style;
        AcGePoint3d first, second;
        Ends members;
    };
    // Rise and base are 0 here because the rectangle's own sides set the extent of the members.
    const BraceStyle v{2, 0, 0, 300, 200, 300};
    // Distances count from the first corner towards the second. Starting at x 6000, the 300 gives
    // 5700 and the legs run to the left. The first corner's y is where the legs of 支撑3 stand, so
    // giving the upper corner first turns the shape over and yields the same members as 支撑4 from
    // the lower corner.
    const Case cases[] = {
        {"支撑1",
         {0},
         AcGePoint3d(0, 0, 0),
         AcGePoint3d(6000, 3000, 0),
         {{0, 0, 0, 6000, 3000, 0}, {0, 3000, 0, 6000, 0, 0}}},
        {"支撑2",
         {1},
         AcGePoint3d(0, 0, 0),
         AcGePoint3d(6000, 3000, 0),
         {{0, 0, 0, 3000, 1500, 0}, {3000, 1500, 0, 6000, 3000, 0}, {0, 3000, 0, 6000, 0, 0}}},
        {"支撑3",
         v,
         AcGePoint3d(0, 0, 0),
         AcGePoint3d(6000, 3000, 0),
         {{300, 0, 0, 2900, 3000, 0}, {3100, 3000, 0, 5700, 0, 0}}},
        {"支撑3 right to left",
         v,
         AcGePoint3d(6000, 0, 0),
         AcGePoint3d(0, 3000, 0),
         {{5700, 0, 0, 3100, 3000, 0}, {2900, 3000, 0, 300, 0, 0}}},
        {"支撑3 upper corner first",
         v,
         AcGePoint3d(0, 3000, 0),
         AcGePoint3d(6000, 0, 0),
         {{300, 3000, 0, 2900, 0, 0}, {3100, 0, 0, 5700, 3000, 0}}},
        {"支撑4",
         {3, 0, 0, 300, 200, 300},
         AcGePoint3d(0, 0, 0),
         AcGePoint3d(6000, 3000, 0),
         {{300, 3000, 0, 2900, 0, 0}, {3100, 0, 0, 5700, 3000, 0}}},
        {"支撑5 no distances", {4}, AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 3000, 0), {{0, 3000, 0, 6000, 0, 0}}},
        {"支撑6", {5, 0, 0, 100, 200}, AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 3000, 0), {{100, 0, 0, 5800, 3000, 0}}},
    };
    for (const Case& c : cases)
        ExpectEnds(EndsOf(pvhub::RectangleBraceMembers(c.style, c.first, c.second)), c.members, c.what);
}

}  // namespace
