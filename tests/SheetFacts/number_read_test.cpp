// Quantities read back from their texts: the very double strtod gives, bit for bit.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "mfc/number_text.h"
#include "number_read.h"

namespace pv::test {
namespace {

std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

TEST(SheetFactsNumbers, ReadingGivesTheDoubleStrtodGives) {
    // Fixed decimals, signs and zeros, and texts left to strtod: more digits than a
    // double holds exactly, exponents, blanks, nothing at all.
    const char* const texts[] = {"0.000",
                                 "-0.000",
                                 "12.345",
                                 "-12.345",
                                 "292.397",
                                 "0.1",
                                 ".5",
                                 "7.",
                                 "-",
                                 "999999999999.999",
                                 "1234567890123456.5",
                                 "1e3",
                                 " 5",
                                 "",
                                 "1.2.3",
                                 "inf",
                                 "nan"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Bits(sheetfacts::ReadNumber(text)), Bits(std::atof(text)));
    }
    // Every three-decimal text the rows write, over magnitudes from thousandths to
    // millions of kilograms.
    std::mt19937_64 random(34);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-4, 9);
    for (int i = 0; i < 100000; ++i) {
        const CString text = pv::mfc::FixedText(mantissa(random) * std::pow(10.0, exponent(random)), 3);
        ASSERT_EQ(Bits(sheetfacts::ReadNumber(text)), Bits(std::atof(text))) << text.GetString();
    }
}

}  // namespace
}  // namespace pv::test
