#pragma once
// What the purlin and girt layout tests share: a point compared within a micrometre, and
// option-bar settings with a spacing expression.

#include <gtest/gtest.h>

#include <string>

#include "acge/point3d.h"
#include "purlins/purlin_bar_settings.h"

namespace pv::test {

inline void ExpectPoint(const AcGePoint3d& actual, double x, double y, double z, const std::string& what) {
    EXPECT_NEAR(actual.x, x, 1e-6) << what;
    EXPECT_NEAR(actual.y, y, 1e-6) << what;
    EXPECT_NEAR(actual.z, z, 1e-6) << what;
}

inline pvhub::PurlinBarSettings WithSpacing(const char* spacing) {
    pvhub::PurlinBarSettings settings;
    settings.spacing = spacing;
    return settings;
}

}  // namespace pv::test
