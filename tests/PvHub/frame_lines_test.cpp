/*
 * Checks how span outlines and mezzanine lists become frame lines, and which mezzanine sizes are
 * refused. An outline is a text of x and y pairs separated by tabs; BuildFrameLines sets the spans
 * one after another from a first point towards a second and turns the downward y into height. The
 * tests rely on the order of the lines, with a span's mezzanine following its outline.
 * MezzanineLengthFault returns null when the lengths fit, whereas MezzanineFault returns an empty
 * text when nothing is wrong.
 */
#include <gtest/gtest.h>

#include "frames/frame_lines.h"
#include "frames/mezzanine_check.h"
#include "layout_expect.h"

namespace {

using pv::test::ExpectPoint;
using pvhub::FrameLine;
using pvhub::FrameSpan;

// A span from the left column base up the column, over a ridge and down to the right
// column base: 6000 high columns, ridge 600 above them (picture y points down).
FrameSpan Span(double width) {
    FrameSpan span;
    CString points;
    // Five points make four pieces: column, two rafters, column. %g keeps six significant digits,
    // enough to write the widths used here exactly.
    points.Format("0\t0\t0\t-6000\t%g\t-6600\t%g\t-6000\t%g\t0", width / 2, width, width);
    span.points = points;
    return span;
}

// Only x is compared, which is enough while the frame runs along x; both ends must match, so a
// rafter that starts at x is not counted.
int VerticalsAt(const std::vector<FrameLine>& lines, double x) {
    int count = 0;
    for (const FrameLine& line : lines)
        if (std::abs(line.start.x - x) < 1e-6 && std::abs(line.end.x - x) < 1e-6) ++count;
    return count;
}

TEST(FrameLines, SpansFollowOneAnotherAndShareOneColumn) {
    // The second point gives only a direction in plan: its distance and the heights 300 and 900
    // have no effect. The shared column stands at 1000 + 12000 = 13000 and the last one at 13000 +
    // 9000 = 22000.
    const auto lines = pvhub::BuildFrameLines({Span(12000), Span(9000)}, {1000, 500, 300}, {2000, 500, 900});
    // Four pieces a span, less the shared column merged into one.
    ASSERT_EQ(lines.size(), 7u);
    ExpectPoint(lines[0].start, 1000, 500, 0, "first column foot at P1, at height 0");
    ExpectPoint(lines[1].end, 7000, 500, 6600, "ridge");
    EXPECT_EQ(VerticalsAt(lines, 13000), 1);
    for (const FrameLine& line : lines)
        if (std::abs(line.start.x - 13000) < 1e-6 && std::abs(line.end.x - 13000) < 1e-6) {
            EXPECT_NEAR(line.start.z, 0, 1e-9);
            EXPECT_NEAR(line.end.z, 6000, 1e-9);
        }
    // The outline runs down this column, yet the line starts at the foot: verticals come back
    // pointing up.
    ExpectPoint(lines.back().start, 22000, 500, 0, "last column, from its foot up");
}

TEST(FrameLines, AllCoincidentVerticalsBecomeOneReachingTheHighestTop) {
    // The shared column, a mezzanine post on it and a taller third vertical: one line.
    std::vector<FrameLine> lines = {{{0, 0, 6000}, {0, 0, 0}},
                                    {{5000, 0, 0}, {5000, 0, 100}},
                                    {{0.5, 0, 0}, {0.5, 0, 3000}},
                                    {{0, 0.2, 0}, {0, 0.2, 7000}}};
    // Offsets of 0.5 and 0.2 count as the same place. The merged line takes the first one's
    // position in the list and runs from the lowest foot, 0, to the highest top, 7000; the
    // vertical at 5000 stays by itself.
    pvhub::MergeCoincidentVerticals(lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].start.z, 0, 1e-9);
    EXPECT_NEAR(lines[0].end.z, 7000, 1e-9);
}

TEST(FrameLines, MezzaninesStandOnTheSpanBase) {
    struct Case {
        const char* what;
        int type;
        const char* list1;
        const char* list2;
        size_t lines;
        double firstPostX;
    };
    // Each bay adds two lines to the outline's four. Type 2 measures from the far end, so its
    // first post is at 12000 - 1000 = 11000. In type 4 the bays end at 12000, where the last post
    // merges with the column and one line is lost.
    const Case cases[] = {
        {"one side from the first point", 1, "1000,1000,1000", "", 4 + 6, 1000},
        {"one side from the last point", 2, "1000,1000,1000", "", 4 + 6, 11000},
        {"both sides", 3, "1000", "2000", 4 + 4, 1000},
        {"whole span; its last post is the column", 4, "6000,6000", "", 4 + 4 - 1, 6000},
        {"none", 0, "1000", "", 4, -1},
    };
    for (const Case& c : cases) {
        FrameSpan span = Span(12000);
        span.hasMezzanine = true;
        span.mezzanine = {c.type, 1000, 2000, c.list1, c.list2};
        const auto lines = pvhub::BuildFrameLines({span}, {0, 0, 0}, {1, 0, 0});
        EXPECT_EQ(lines.size(), c.lines) << c.what;
        // A negative position marks the case without posts; the ASSERT below keeps index 4 within
        // the list.
        if (c.firstPostX >= 0) {
            ASSERT_GT(lines.size(), 4u) << c.what;
            ExpectPoint(lines[4].start, c.firstPostX, 0, 0, c.what);
            ExpectPoint(lines[4].end, c.firstPostX, 0, 1000, c.what);
        }
    }
}

TEST(FrameLines, SpansWithFewPointsAddLittleOrNothing) {
    FrameSpan single;
    single.points = "0\t0";
    FrameSpan empty;
    FrameSpan unpaired;
    unpaired.points = "0\t0\t3000\t0\t500";
    const auto lines = pvhub::BuildFrameLines({single, empty, unpaired, Span(6000)}, {0, 0, 0}, {0, 10, 0});
    ASSERT_EQ(lines.size(), 1u + 4u);
    ExpectPoint(lines[0].end, 0, 3000, 0, "the unpaired text is ignored");
    ExpectPoint(lines.back().start, 0, 9000, 0, "only the span with two points moved the last one");
    // The two points differ only in height, so there is no direction to lay the spans along and
    // the result is empty.
    EXPECT_TRUE(pvhub::BuildFrameLines({Span(6000)}, {5, 5, 0}, {5, 5, 9}).empty()) << "no direction in plan";
}

// Types 1 and 2 may fill the span but not exceed it, type 3 adds both lists (2000 + 1001 is too
// long for 3000), and type 4 must equal it, so 3000 in a span of 3000.5 is refused. Type 0 is not
// checked.
TEST(MezzanineCheck, LengthsMustFitTheSpan) {
    const struct {
        int type;
        const char* list1;
        const char* list2;
        double span;
        const char* fault;
    } cases[] = {
        {1, "1000,1000,1000", "", 3000, nullptr},
        {2, "1000,1000,1000.1", "", 3000, "夹层长度大于跨长，不合法！"},
        {3, "1000,1000", "1000", 3000, nullptr},
        {3, "1000,1000", "1001", 3000, "两边夹层长度大于跨长，不合法！"},
        {4, "1000,1000,1000", "", 3000, nullptr},
        {4, "1000,1000,1000", "", 3000.5, "夹层长度不等于跨长，不合法！"},
        {4, "", "", 0, nullptr},
        {0, "99999", "", 1, nullptr},
    };
    for (const auto& c : cases) {
        const char* fault = pvhub::MezzanineLengthFault(c.type, c.list1, c.list2, c.span);
        // EXPECT_STREQ takes null pointers and tells null from an empty text, so a null here means
        // exactly that no fault was returned.
        EXPECT_STREQ(fault, c.fault) << c.type << " " << c.list1;
    }
}

// Heights and bays that cannot be built are refused by their names before the lengths
// are compared with the span.
TEST(MezzanineCheck, HeightsAndBaysMustBeGreaterThanZero) {
    // The bays 15000 and -4000 add up to 11000 and would fit the span, so each value is checked
    // before the sum. Blanks around a number and a comma at the end are accepted, but an empty
    // entry between commas is not. 1e400 is too large for a double and is reported as out of
    // range, not as a bad number.
    const struct {
        pvhub::Mezzanine mezzanine;
        double span;
        const char* fault;
    } cases[] = {
        {{1, 1000, 0, "15000,-4000", ""}, 12000, "夹层长度D中的\"-4000\"不是大于0的数值，不合法！"},
        {{1, -1500, 0, "1000,1000", ""}, 12000, "夹层高度H\"-1500\"不是大于0的数值，不合法！"},
        {{4, 0, 0, "6000,6000", ""}, 12000, "夹层高度H\"0\"不是大于0的数值，不合法！"},
        {{2, 1000, 0, "1000,0", ""}, 12000, "夹层长度S中的\"0\"不是大于0的数值，不合法！"},
        {{1, 1000, 0, "1000,,2000", ""}, 12000, "夹层长度D中的\"\"不是大于0的数值，不合法！"},
        {{1, 1000, 0, "abc", ""}, 12000, "夹层长度D中的\"abc\"不是大于0的数值，不合法！"},
        {{3, 1000, -1, "1000", "1000"}, 12000, "夹层高度H1\"-1\"不是大于0的数值，不合法！"},
        {{3, 1000, 1000, "1000", "2000,-500"}, 12000, "夹层长度S中的\"-500\"不是大于0的数值，不合法！"},
        {{1, 2e6, 0, "1000", ""}, 12000, "夹层高度H\"2e+06\"超出±1000000mm，不合法！"},
        {{1, 1000, 0, "1e400", ""}, 12000, "夹层长度D中的\"1e400\"超出±1000000mm，不合法！"},
        {{1, 1000, 0, "nan", ""}, 12000, "夹层长度D中的\"nan\"不是大于0的数值，不合法！"},
        {{1, 1000, 0, "1000*3", ""}, 12000, "夹层长度D中的\"1000*3\"不是大于0的数值，不合法！"},
        {{1, 1000, 0, " 1000 ,2000", ""}, 12000, ""},
        // Values the type does not use, and a list without bays, are not asked.
        {{1, 1000, -5, "1000,1000,", "-1"}, 12000, ""},
        {{3, 1000, 1000, "", ""}, 12000, ""},
        {{0, -1, -1, "-1", "-1"}, 12000, ""},
        // Values that can be built are then held to the span.
        {{1, 1000, 0, "13000", ""}, 12000, "夹层长度大于跨长，不合法！"},
        {{3, 1000, 1000, "6000", "6000"}, 12000, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pvhub::MezzanineFault(c.mezzanine, c.span), c.fault)
            << c.mezzanine.type << " " << c.mezzanine.h << " " << c.mezzanine.list1;
}

}  // namespace

TEST(FrameLines, AStoredOutlinePairThatIsNotFiniteIsPassedOver) {
    // One bad number drops its whole pair. The numbers after it keep their partners, so (0,0) and
    // (18000,0) remain.
    const std::vector<AcGePoint2d> outline = pvhub::OutlinePoints("0\t0\tnan\t-6000\t9000\tinf\t18000\t0");
    ASSERT_EQ(outline.size(), 2u);
    EXPECT_EQ(outline[1].x, 18000.0);
}
