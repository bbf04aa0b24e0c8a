/*
 * Checks the colour index table and the editor's view: mapping world points to pixels, converting
 * between world and user coordinates, and zooming with its history. The view tests act on the
 * single AcEdView instance, so each sets the centre, height or axes it relies on before it
 * measures. Expected numbers come from a window of 1024 by 768 pixels.
 */
#include <cmath>

#include "aced/color_palette.h"
#include "aced/view.h"
#include "editor_fixture.h"
#include "mfc/geometry_types.h"

namespace {

TEST(ColorPaletteTest, IndicesToRgb) {
    struct Case {
        int index;
        Adesk::UInt32 rgb;
    };
    const Case cases[] = {{1, 0xFF0000},   {2, 0xFFFF00},   {3, 0x00FF00},   {5, 0x0000FF},  {7, 0xFFFFFF},
                          {8, 0x808080},   {10, 0xFF0000},  {11, 0xFF7F7F},  {12, 0xA50000}, {14, 0x7F0000},
                          {18, 0x260000},  {19, 0x261313},  {21, 0xFF9F7F},  {30, 0xFF7F00}, {90, 0x00FF00},
                          {150, 0x007FFF}, {250, 0x333333}, {255, 0xFFFFFF}, {0, 0},         {256, 0}};
    // Indices 0 and 256 lie just outside 1 to 255 and both give 0.
    for (const Case& c : cases) EXPECT_EQ(acedGetRGB(c.index), c.rgb) << c.index;
}

using ViewTest = EditorTest;

TEST_F(ViewTest, WorldPointsToPixelsAndBack) {
    AcEdView& view = AcEdView::instance();
    view.setCenter(AcGePoint3d(100, 50, 0));
    // A height of 768 over 768 pixel rows makes one unit one pixel, with the centre at pixel (512,
    // 384). Pixel y grows downwards, so (110, 60) lands at (522, 374); the height z does not
    // matter in this view.
    view.setHeight(768);
    EXPECT_EQ(acedGetWinNum(100, 100), 2);
    EXPECT_EQ(acedGetWinNum(-1, 100), -1);
    struct Case {
        ads_point world;
        CPoint pixel;
    };
    const Case cases[] = {{{100, 50, 0}, CPoint(512, 384)},
                          {{100, 50, 30}, CPoint(512, 384)},
                          {{110, 60, 0}, CPoint(522, 374)},
                          {{100 - 512, 50 + 384, 0}, CPoint(0, 0)}};
    for (const Case& c : cases) {
        CPoint pixel;
        ASSERT_TRUE(acedCoordFromWorldToPixel(2, c.world, pixel));
        EXPECT_EQ(pixel, c.pixel) << c.world[0] << "," << c.world[1];
    }
    CPoint unused;
    EXPECT_FALSE(acedCoordFromWorldToPixel(3, cases[0].world, unused));
}

TEST_F(ViewTest, UcsConversionsAndTrans) {
    AcGeMatrix3d ucs;
    ucs.setCoordSystem(AcGePoint3d(10, 0, 0), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis, AcGeVector3d::kZAxis);
    AcEdView::instance().setUcs(ucs);
    const ads_point local = {1, 2, 3};
    ads_point world;
    // As a point, (1, 2, 3) gives origin (10, 0, 0) + 1·Y - 2·X + 3·Z = (8, 1, 3). As a vector the
    // origin is left out, giving (-2, 1, 3).
    acdbUcs2Wcs(local, world, false);
    EXPECT_NEAR(world[0], 8, 1e-12);
    EXPECT_NEAR(world[1], 1, 1e-12);
    EXPECT_NEAR(world[2], 3, 1e-12);
    acdbUcs2Wcs(local, world, true);
    EXPECT_NEAR(world[0], -2, 1e-12);
    EXPECT_NEAR(world[1], 1, 1e-12);
    resbuf fromWorld, toUcs;
    fromWorld.restype = toUcs.restype = RTSHORT;
    fromWorld.resval.rint = 0;
    toUcs.resval.rint = 1;
    ads_point back;
    ASSERT_EQ(acedTrans(world, &fromWorld, &toUcs, 1, back), RTNORM);
    EXPECT_NEAR(back[0], 1, 1e-12);
    EXPECT_NEAR(back[1], 2, 1e-12);
    EXPECT_EQ(acedTrans(world, &fromWorld, &fromWorld, 0, back), RTNORM);
    toUcs.resval.rint = 7;
    EXPECT_EQ(acedTrans(world, &fromWorld, &toUcs, 0, back), RTERROR);
    // The axes live in the shared view, so they are put back for whatever runs next.
    AcEdView::instance().setUcs(AcGeMatrix3d::kIdentity);
}

TEST_F(ViewTest, ZoomWindowExtentsAndPrevious) {
    AcEdView& view = AcEdView::instance();
    view.zoomWindow(AcGePoint3d(0, 0, 0), AcGePoint3d(40, 10, 0));
    EXPECT_NEAR(view.center().x, 20, 1e-9);
    EXPECT_NEAR(view.center().y, 5, 1e-9);
    // The window is 40 wide and 10 high; at 4:3 the width decides, and 40 · 768 / 1024 = 30.
    EXPECT_NEAR(view.height(), 40.0 * 768 / 1024, 1e-9);
    view.zoomExtents(AcDbExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 100, 0)));
    // The height of 100 decides here and gets a margin of 5 percent.
    EXPECT_NEAR(view.height(), 105, 1e-9);
    ASSERT_TRUE(view.zoomPrevious());
    EXPECT_NEAR(view.center().x, 20, 1e-9);
    ASSERT_TRUE(view.zoomPrevious());
    // Two zooms leave two views to go back to, so the third call must fail.
    EXPECT_FALSE(view.zoomPrevious());
}

}  // namespace
