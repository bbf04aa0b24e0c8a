/*
 * Checks the two ways a member's path is edited: stretching an arc along itself and setting a path
 * end to a level. StretchedArc answers with either a new arc or a refusal text, and the table
 * drives both outcomes from the same quarter circle. PathWithEndAt hands back a new curve, whose
 * shape is compared with the one it was made from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "modify_panel/path_edits.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A quarter circle of radius 6000 about 0,0 at 4200, from 6000,0 to 0,6000 (9424.8 long).
AcDbArc QuarterCircle() { return AcDbArc(AcGePoint3d(0, 0, 4200), 6000, 0, kPi / 2); }

// Each end drawn on or back along the arc by its own length, about the same centre.
TEST(PathEditsTest, ArcsStretchAlongThemselvesOrSayWhyNot) {
    struct Case {
        const char* what;
        // Lengths along the arc: positive draws the end on, negative draws it back.
        double atStart, atEnd;
        double startAngle, totalAngle;  // radians, when taken
        const char* refusal;
    };
    const double full = 2 * kPi * 6000, length = kPi / 2 * 6000;
    // A length turns into an angle by dividing by the radius, so 1000 at the end adds 1000 / 6000
    // radians. Lengthening the start by 600 moves the start angle back 0.1, which is reported as
    // 2π - 0.1, not as a negative angle. In the last row 9424.8 - 12000 + 1000 is below zero, so
    // the direction would reverse.
    const Case cases[] = {
        {"lengthened at its end", 0, 1000, 0, kPi / 2 + 1000.0 / 6000, nullptr},
        {"shortened at its start, lengthened at its end", -500, 1000, 500.0 / 6000, kPi / 2 + 500.0 / 6000, nullptr},
        {"lengthened at its start, past its start angle", 600, 0, 2 * kPi - 0.1, kPi / 2 + 0.1, nullptr},
        {"ends 2 apart", 0, full - length - 2, 0, 2 * kPi - 2.0 / 6000, nullptr},
        {"ends within 1 of each other", 0, full - length - 0.5, 0, 0, "修改后弧形构件超过整圆，不能修改"},
        {"past a full circle", -500, 30000, 0, 0, "修改后弧形构件超过整圆，不能修改"},
        {"shortened to nothing", -length + 0.5, 0, 0, 0, "修改后构件长度为0，不能修改"},
        {"shortened past its end", -12000, 1000, 0, 0, "修改后构件方向反转，不能修改"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const pvhub::ArcStretch stretched = pvhub::StretchedArc(QuarterCircle(), c.atStart, c.atEnd);
        if (c.refusal != nullptr) {
            EXPECT_EQ(stretched.arc, nullptr);
            ASSERT_NE(stretched.refusal, nullptr);
            EXPECT_STREQ(stretched.refusal, c.refusal);
            // A refusal comes without an arc, so there is no geometry to compare.
            continue;
        }
        ASSERT_NE(stretched.arc, nullptr) << stretched.refusal;
        EXPECT_EQ(stretched.arc->center(), AcGePoint3d(0, 0, 4200));
        EXPECT_DOUBLE_EQ(stretched.arc->radius(), 6000);
        EXPECT_NEAR(stretched.arc->startAngle(), c.startAngle, 1e-12);
        EXPECT_NEAR(stretched.arc->totalAngle(), c.totalAngle, 1e-12);
    }
}

// A line takes the level at one end; an arc moves up or down whole, its plan kept.
TEST(PathEditsTest, ALevelMovesALineEndOrACurveWhole) {
    const AcDbLine line(AcGePoint3d(0, 0, 3000), AcGePoint3d(6000, 0, 3600));
    // The flag chooses the end: false is the end point, which rises from 3600 to 4500 while the
    // start stays at 3000. The unique_ptr owns the new curve, and the casts below merely look into
    // it.
    const auto atEnd = std::unique_ptr<AcDbCurve>(pvhub::PathWithEndAt(line, false, 4500));
    ASSERT_TRUE(AcDbLine::cast(atEnd.get()));
    EXPECT_EQ(AcDbLine::cast(atEnd.get())->startPoint(), AcGePoint3d(0, 0, 3000));
    EXPECT_EQ(AcDbLine::cast(atEnd.get())->endPoint(), AcGePoint3d(6000, 0, 4500));

    const AcDbArc arc = QuarterCircle();
    // Although the start is asked for, the whole arc goes from 4200 to 4500, because a flat arc
    // cannot have its two ends at different levels.
    const auto moved = std::unique_ptr<AcDbCurve>(pvhub::PathWithEndAt(arc, true, 4500));
    const AcDbArc* up = AcDbArc::cast(moved.get());
    ASSERT_TRUE(up);
    EXPECT_EQ(up->center(), AcGePoint3d(0, 0, 4500));
    EXPECT_DOUBLE_EQ(up->radius(), 6000);
    EXPECT_DOUBLE_EQ(up->startAngle(), 0);
    EXPECT_DOUBLE_EQ(up->totalAngle(), kPi / 2);
}

}  // namespace
