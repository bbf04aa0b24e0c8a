// Numbers as texts: the same characters as the printf formats they stand for.
#include "mfc/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

TEST(NumberText, FixedTextIsWhatPrintfWrites) {
    const double values[] = {
        0.0,         -0.0,    1.0,      -1.0, 0.0005,           0.0015, 2.0005, 1.005,
        292.397,     26.0435, -12.3456, 1e-9, 123456789.987654, 1e300,  -1e300, std::numeric_limits<double>::infinity(),
        std::nan("")};
    for (const double value : values) {
        for (const int decimals : {0, 2, 3}) {
            CString expected;
            expected.Format("%.*f", decimals, value);
            EXPECT_EQ(pv::mfc::FixedText(value, decimals), expected) << value << " to " << decimals;
        }
    }
}

// Values of every size and halves that a product of doubles can round the wrong way
// (0.0015 is stored a little below one half of a thousandth, 2.675 a little below
// 2.675): the short path must give printf's characters or leave them to the long one.
TEST(NumberText, FixedTextIsWhatPrintfWritesForManyValues) {
    std::vector<double> values;
    std::uint64_t state = 88172645463325252ULL;
    const auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 20000; ++i) {
        const double unit = static_cast<double>(next() % 1000000000) / 1e6;
        values.push_back(unit * std::pow(10.0, static_cast<int>(next() % 14) - 4));
        values.push_back(-values.back());
        // Halves at the last kept decimal and their neighbours.
        const double half = (static_cast<double>(next() % 100000000) + 0.5) / 1000;
        values.push_back(half);
        values.push_back(std::nextafter(half, 0.0));
        values.push_back(std::nextafter(half, 1e300));
    }
    for (const double value : {2.675, 1.0005, 0.0025, 999999999.9995, 1e12 - 0.0005, 1e9, 4503599627370496.5})
        values.push_back(value);
    for (const double value : values) {
        for (const int decimals : {0, 1, 3, 9}) {
            char expected[512];
            std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
            ASSERT_EQ(pv::mfc::FixedText(value, decimals), expected) << value << " to " << decimals;
        }
    }
}

TEST(NumberText, IntegerTextIsWhatPrintfWrites) {
    for (const int value : {0, 7, -7, 1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        CString expected;
        expected.Format("%d", value);
        EXPECT_EQ(pv::mfc::IntegerText(value), expected);
    }
    // Pieces multiplied down a tree pass 32 bits.
    for (const long long value :
         {2999997000LL, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()}) {
        CString expected;
        expected.Format("%lld", value);
        EXPECT_EQ(pv::mfc::IntegerText(value), expected);
    }
}

}  // namespace
