/*
 * Checks the size, placement and transformation of a single-line text. The width is computed from
 * the byte count, not from font outlines, and the extents, the alignment and the scaled width all
 * follow from it.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "acdb/extents.h"
#include "acdbgeom/text.h"
#include "acrx/acut.h"
#include "ge_matchers.h"

using arx_test::NearPoint;
using std::numbers::pi;

// Each byte is 0.7 of the height wide, times the width factor: "AB" at height 5 and factor 2 gives
// 2 x 3.5 x 2 = 14.
TEST(Text, WidthIsAFixedShareOfTheHeightPerCodePageByte) {
    struct Case {
        const char* text;
        double height, widthFactor, width;
    };
    const Case cases[] = {
        {"H300", 10, 1, 4 * 7.0},
        {"钢梁", 10, 1, 4 * 7.0},  // two bytes per Chinese character in code page 936
        {"", 10, 1, 0},
        {"AB", 5, 2, 2 * 0.7 * 5 * 2},
    };
    for (const Case& c : cases) {
        AcDbText text(AcGePoint3d::kOrigin, c.text, AcDbObjectId::kNull, c.height);
        text.setWidthFactor(c.widthFactor);
        EXPECT_NEAR(text.textWidth(), c.width, 1e-12) << c.text;
    }
}

// Setting modes and an alignment point moves nothing by itself; the box still starts at the
// position and is 4 x 0.7 x 5 = 14 wide. Only adjustAlignment computes the position, 100 - 14 = 86
// and 0 - 2.5.
TEST(Text, DrawnFromTheLeftBaselineUnlessAligned) {
    AcDbText text(AcGePoint3d(10, 20, 0), "ABCD", AcDbObjectId::kNull, 5.0);
    text.setHorizontalMode(AcDb::kTextRight);
    text.setVerticalMode(AcDb::kTextVertMid);
    text.setAlignmentPoint(AcGePoint3d(100, 0, 0));
    AcDbExtents extents;
    ASSERT_EQ(text.getGeomExtents(extents), Acad::eOk);
    EXPECT_TRUE(NearPoint(extents.minPoint(), {10, 20, 0}));
    EXPECT_TRUE(NearPoint(extents.maxPoint(), {24, 25, 0}));

    // Right and middle: the alignment point ends up at the right end, half the height up.
    ASSERT_EQ(text.adjustAlignment(), Acad::eOk);
    EXPECT_TRUE(NearPoint(text.position(), {86, -2.5, 0}));
}

TEST(Text, RotationAndTransformsCarryTheBaseline) {
    AcDbText text(AcGePoint3d(0, 0, 0), "AB", AcDbObjectId::kNull, 10.0, pi / 2);
    AcDbExtents extents;
    text.getGeomExtents(extents);
    // A quarter turn sends the baseline up Y for 14 units and the height towards negative X.
    EXPECT_TRUE(NearPoint(extents.minPoint(), {-10, 0, 0}));
    EXPECT_TRUE(NearPoint(extents.maxPoint(), {0, 14, 0}));

    ASSERT_EQ(text.transformBy(AcGeMatrix3d::scaling(2.0) * AcGeMatrix3d::rotation(pi / 2, AcGeVector3d::kZAxis)),
              Acad::eOk);
    EXPECT_NEAR(text.height(), 20.0, 1e-12);
    EXPECT_NEAR(text.rotation(), pi, 1e-12);
    EXPECT_NEAR(text.textWidth(), 28.0, 1e-12);
    ACHAR* copy = text.textString();
    EXPECT_STREQ(copy, "AB");
    // textString returns a copy that the caller must free with acutDelString.
    acutDelString(copy);
}
