// Numbers as texts: the same characters as the printf formats they stand for.
#include "mfc/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(NumberText, FixedTextIsWhatPrintfWrites) {
    const double values[] = {0.0, -0.0, 1.0, -1.0, 0.0005, 0.0015, 2.0005, 1.005, 292.397, 26.0435,
                             -12.3456, 1e-9, 123456789.987654, 1e300, -1e300,
                             std::numeric_limits<double>::infinity(), std::nan("")};
    for (const double value : values) {
        for (const int decimals : {0, 2, 3}) {
            CString expected;
            expected.Format("%.*f", decimals, value);
            EXPECT_EQ(pv::mfc::FixedText(value, decimals), expected) << value << " to " << decimals;
        }
    }
}

TEST(NumberText, IntegerTextIsWhatPrintfWrites) {
    for (const int value : {0, 7, -7, 1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        CString expected;
        expected.Format("%d", value);
        EXPECT_EQ(pv::mfc::IntegerText(value), expected);
    }
}

}  // namespace
