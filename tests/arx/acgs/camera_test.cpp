// The camera's matrices against values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "acgs/gs_view.h"
#include "ge_matchers.h"

namespace {

using arx_test::NearPoint;
using arx_test::NearVector;

::testing::AssertionResult NearMatrix(const AcGeMatrix3d& actual, const double (&expected)[4][4]) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(actual.entry[r][c] - expected[r][c]) > 1e-9)
                return ::testing::AssertionFailure()
                       << "entry [" << r << "][" << c << "] is " << actual.entry[r][c] << ", not " << expected[r][c];
    return ::testing::AssertionSuccess();
}

// Looking down on the XY plane from 10 above the origin, 20 wide and 10 high,
// into a 200 x 100 pixel viewport.
AcGsView planView() {
    AcGsView view;
    view.setView(AcGePoint3d(0, 0, 10), AcGePoint3d::kOrigin, AcGeVector3d::kYAxis, 20, 10);
    view.setViewport(0, 0, 200, 100);
    return view;
}

TEST(CameraTest, PlanViewMatrices) {
    const AcGsView view = planView();
    const double viewing[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, -10}, {0, 0, 0, 1}};
    EXPECT_TRUE(NearMatrix(view.viewingMatrix(), viewing));
    // 10 pixels a unit, y downwards, the target at the viewport's centre.
    const double device[4][4] = {{10, 0, 0, 100}, {0, -10, 0, 50}, {0, 0, 10, 0}, {0, 0, 0, 1}};
    EXPECT_TRUE(NearMatrix(view.worldToDeviceMatrix(), device));
}

TEST(CameraTest, IsometricViewingMatrix) {
    AcGsView view;
    view.setView(AcGePoint3d(10, -10, 10), AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1, 1);
    const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0), r6 = std::sqrt(6.0);
    // Rows: eye x (1,1,0)/r2, eye y (-1,1,2)/r6, eye z (1,-1,1)/r3; the eye 10 r3 from the origin.
    const double viewing[4][4] = {
        {1 / r2, 1 / r2, 0, 0}, {-1 / r6, 1 / r6, 2 / r6, 0}, {1 / r3, -1 / r3, 1 / r3, -10 * r3}, {0, 0, 0, 1}};
    EXPECT_TRUE(NearMatrix(view.viewingMatrix(), viewing));
}

TEST(CameraTest, UpAlongTheLineOfSightStillGivesACamera) {
    AcGsView front;
    front.setView(AcGePoint3d(0, -10, 0), AcGePoint3d::kOrigin, AcGeVector3d::kYAxis, 20, 10);
    front.setViewport(0, 0, 200, 100);
    AcGePoint3d origin = AcGePoint3d::kOrigin;
    origin.transformBy(front.worldToDeviceMatrix());
    EXPECT_TRUE(NearPoint(origin, AcGePoint3d(100, 50, 0)));
    // Five units across the line of sight are 50 pixels from the centre, whichever way.
    AcGePoint3d above(0, 0, 5);
    above.transformBy(front.worldToDeviceMatrix());
    EXPECT_NEAR(above.distanceTo(AcGePoint3d(100, 50, 0)), 50.0, 1e-9);
}

TEST(CameraTest, DeviceFitKeepsProportions) {
    AcGsView view = planView();
    view.setViewport(0, 0, 400, 100);
    AcGePoint3d corner(10, 5, 0);
    corner.transformBy(view.worldToDeviceMatrix());
    // The height decides: 10 pixels a unit, centred at x 200.
    EXPECT_TRUE(NearPoint(corner, AcGePoint3d(300, 0, 0)));
}

TEST(CameraTest, DollyOrbitRollZoom) {
    AcGsView view = planView();
    view.dolly(1, 2, 3);
    EXPECT_TRUE(NearPoint(view.position(), AcGePoint3d(1, 2, 13)));
    EXPECT_TRUE(NearPoint(view.target(), AcGePoint3d(1, 2, 3)));

    AcGsView side;
    side.setView(AcGePoint3d(0, -10, 0), AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1, 1);
    side.orbit(M_PI / 2, 0);
    EXPECT_TRUE(NearPoint(side.position(), AcGePoint3d(10, 0, 0)));
    EXPECT_TRUE(NearVector(side.upVector(), AcGeVector3d::kZAxis));
    // Now the eye's x axis is world Y: turning about it raises the camera over the target,
    // and the side axis stays put, so up is the new line of sight crossed with it.
    side.orbit(0, M_PI / 2);
    EXPECT_TRUE(NearPoint(side.position(), AcGePoint3d(0, 0, 10)));
    EXPECT_TRUE(NearVector(side.upVector(), AcGeVector3d(-1, 0, 0)));

    // The picture turns counter-clockwise: world X, which pointed right, points up.
    AcGsView rolled = planView();
    rolled.roll(M_PI / 2);
    EXPECT_TRUE(NearVector(rolled.upVector(), AcGeVector3d(1, 0, 0)));

    AcGsView zoomed = planView();
    zoomed.zoom(2);
    EXPECT_DOUBLE_EQ(zoomed.fieldWidth(), 10);
    EXPECT_DOUBLE_EQ(zoomed.fieldHeight(), 5);
    zoomed.zoom(0);
    EXPECT_DOUBLE_EQ(zoomed.fieldWidth(), 10);
}

TEST(CameraTest, DeviceSizeBecomesTheViewport) {
    AcGsManager* manager = acgsGetGsManager();
    AcGsDevice* device = manager->createAutoCADDevice(nullptr);
    AcGsView* view = manager->createView();
    EXPECT_TRUE(device->add(view));
    EXPECT_FALSE(device->add(view));
    device->onSize(640, 480);
    int left = -1, top = -1, right = -1, bottom = -1;
    view->getViewport(left, top, right, bottom);
    EXPECT_EQ(right, 640);
    EXPECT_EQ(bottom, 480);
    EXPECT_TRUE(device->erase(view));
    manager->deleteView(view);
    manager->destroyAutoCADDevice(device);
}

}  // namespace
