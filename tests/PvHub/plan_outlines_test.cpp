/*
 * Runs pvhub::OutlinesMeet over a table of outline pairs, each against a square of side 300 about
 * the origin. Every pair is asked both ways round, so the answer may not depend on which outline
 * comes first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "plan_outlines.h"

namespace {

// A square of side 300 centred at x, y.
std::vector<AcGePoint2d> Square(double x, double y) {
    return {{x - 150, y - 150}, {x + 150, y - 150}, {x + 150, y + 150}, {x - 150, y + 150}};
}

TEST(PlanOutlines, MeetWhenTheyTouchOverlapOrHoldOneAnother) {
    const std::vector<AcGePoint2d> small{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    struct Case {
        const char* what;
        std::vector<AcGePoint2d> other;
        bool meet;
    };
    // With the tolerance of 1.0 the fixed square ends at x = 150: a square centred at 302 starts
    // at 152 and stays apart, one at 300.5 starts at 150.5 and meets.
    const Case cases[] = {
        {"apart along the wall", Square(6000, 500), false},
        {"2 mm apart", Square(302, 0), false},
        {"side by side, within a millimetre", Square(300.5, 0), true},
        {"corner to corner", Square(300, 300), true},
        {"overlapping", Square(200, 100), true},
        {"one inside the other", small, true},
        {"a line is no outline", {{0, 0}, {10, 0}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pvhub::OutlinesMeet(Square(0, 0), c.other, 1.0), c.meet) << c.what;
        EXPECT_EQ(pvhub::OutlinesMeet(c.other, Square(0, 0), 1.0), c.meet) << c.what << ", the other way";
    }
}

}  // namespace
