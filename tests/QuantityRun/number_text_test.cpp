#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "QuantityRun/NumberText.h"

namespace {

struct RoundCase {
    double value;
    const char* text;
    double rounded;
};

TEST(FormatOneDecimal, RoundsHalfUpInPlaceAndDropsAWholeDecimal) {
    const RoundCase cases[] = {
        {12, "12", 12},          {12.34, "12.3", 12.3},   {12.04, "12", 12},           {12.35, "12.4", 12.4},
        {-2.3, "-2.3", -2.3},    {-2.36, "-2.4", -2.4},   {-2.35, "-2.3", -2.3},       {0, "0", 0},
        {6000.04, "6000", 6000}, {5999.96, "6000", 6000}, {1234.56, "1234.6", 1234.6}, {70.05, "70.1", 70.1},
        {80.26, "80.3", 80.3},   {8.1, "8.1", 8.1},       {-999.9, "-999.9", -999.9},  {-0.04, "0", 0},
        {-0.5, "-0.5", -0.5},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.value);
        double value = c.value;
        EXPECT_EQ(FormatOneDecimal(value), c.text);
        EXPECT_DOUBLE_EQ(value, c.rounded);
    }
}

// Every tenth of the range keeps its value and reads back from its text.
TEST(FormatOneDecimal, EveryTenthReadsBackAsItsValue) {
    for (int tenths = -1000000; tenths <= 1000000; ++tenths) {
        double value = tenths / 10.0;
        const CString text = FormatOneDecimal(value);
        const int whole = std::abs(tenths) / 10, digit = std::abs(tenths) % 10;
        std::string expected = (tenths < 0 ? "-" : "") + std::to_string(whole);
        if (digit != 0) expected += "." + std::to_string(digit);
        ASSERT_EQ(text, expected.c_str()) << tenths;
        ASSERT_EQ(value, tenths / 10.0) << tenths;
        ASSERT_EQ(std::atof(text), value) << tenths;
    }
}

// A value is clear of the tenth's rounding step when every value within 1e-4 of it books
// the same tenth; near a half it is not (a hair either side rounds apart).
TEST(RoundsClearOfTenthStep, OnlyValuesNearAHalfAreNotClear) {
    const struct {
        double value;
        bool clear;
    } cases[] = {
        {6000, true},      {5999.9999999999991, true}, {3600.05, false}, {3600.04999, false},
        {3600.0498, true}, {3600.0502, true},          {-2.35, false},   {450.5, true},
        {1e300, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundsClearOfTenthStep(c.value), c.clear) << c.value;
        if (!c.clear || std::fabs(c.value) > 1e9) continue;
        // Clear values book the same tenth as values a hair away.
        double value = c.value, below = c.value - 1e-6, above = c.value + 1e-6;
        EXPECT_EQ(FormatOneDecimal(value), FormatOneDecimal(below)) << c.value;
        EXPECT_EQ(FormatOneDecimal(value), FormatOneDecimal(above)) << c.value;
    }
}

TEST(HandleToText, ANullObjectHasHandleZero) { EXPECT_EQ(HandleToText(AcDbObjectId()), "0"); }

}  // namespace
