/*
 * Gives tests predicates for points and vectors that pass when the two lie within a tolerance of
 * each other and otherwise print both. They return an AssertionResult, so they belong inside
 * EXPECT_TRUE or ASSERT_TRUE.
 */
#pragma once
// Component-wise comparisons of geometry values with a readable failure message.

#include <gtest/gtest.h>

#include <sstream>

#include "acge/point2d.h"
#include "acge/point3d.h"

namespace arx_test {

// An absolute distance in drawing units, not scaled to the size of the coordinates.
inline constexpr double kNear = 1e-9;

inline ::testing::AssertionResult NearPoint(const AcGePoint3d& actual, const AcGePoint3d& expected,
                                            double tol = kNear) {
    // A NaN coordinate makes this comparison false, so it counts as a failure.
    if (actual.distanceTo(expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult NearVector(const AcGeVector3d& actual, const AcGeVector3d& expected,
                                             double tol = kNear) {
    // Both vectors are hung from the origin, so their difference is measured as a distance between
    // tips.
    return NearPoint(AcGePoint3d::kOrigin + actual, AcGePoint3d::kOrigin + expected, tol);
}

inline ::testing::AssertionResult NearPoint2d(const AcGePoint2d& actual, const AcGePoint2d& expected,
                                              double tol = kNear) {
    if (actual.distanceTo(expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                         << expected.y << ")";
}

}  // namespace arx_test
