// The numbers of a component's row texts are read as atof and atoi read them, to
// the last bit, whatever the text's form.

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "text_numbers.h"

namespace pv::test {
namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

TEST(TextNumbersTest, ReadsEveryFormAsTheCLibraryDoes) {
    std::vector<std::string> texts = {
        "",
        "0",
        "-0",
        "12",
        "-12",
        "007",
        "0.5",
        ".5",
        "-.5",
        "5.",
        "1.250",
        "192.000",
        "1e3",
        "1E-3",
        "-2.5e+2",
        "1e",
        "1e+",
        "3.2.1",
        "12abc",
        "abc",
        " 12",
        "\t-3.5",
        "+4",
        "+.5",
        "-",
        ".",
        "-.",
        "0x1A",
        "-0X1p3",
        "0x",
        "inf",
        "-INF",
        "nan",
        "infinity",
        "1e400",
        "-1e400",
        "1e-400",
        "4.9e-324",
        "2.2250738585072011e-308",
        "179769313486231570000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000.1",
        "0.1000000000000000055511151231257827021181583404541015625",
        "2147483647",
        "2147483648",
        "-2147483649",
        "9223372036854775807",
        "9223372036854775808",
        "99999999999999999999",
        "12 34",
        "1,5",
        "６",
        // Around the short decimals read without the general reader: 2^53 and one
        // more, 19 and 20 digits, 22 and 23 after the point, zeros.
        "9007199254740992",
        "9007199254740993",
        "-9007199254740993.0",
        "1234567890123456789",
        "12345678901234567890",
        "0.0000000000000000000001",
        "0.00000000000000000000001",
        "123.4567890123456789012",
        "-0.000",
        "0000000000000000000000.5",
        "1.5.",
        "2.5-",
        "900719925474099.3",
        "0.9007199254740993",
        "0000000000000000000000000.125",
        "1.0000000000000000000000",
        "1.00000000000000000000000",
        "0.1",
        "0.30000000000000004",
        "18446744073709551617",
        "-.",
        "1.2.",
        "--1",
        "1-",
    };
    // The numbers the calculation writes, in each of the forms it writes them.
    std::mt19937_64 random(56);
    for (int i = 0; i < 3000; ++i) {
        const double value = std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 80) - 60) *
                             (random() % 2 ? 1 : -1);
        char text[64];
        for (const char* format : {"%.17g", "%0.3f", "%0.1f", "%g", "%e", "%.0f", "%.15g", "%.16g"}) {
            std::snprintf(text, sizeof text, format, value);
            texts.push_back(text);
        }
        // The shortest text that reads back as the value, as weights and areas are written.
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        texts.emplace_back(text, end);
    }
    for (const std::string& text : texts) {
        EXPECT_TRUE(SameBits(TextToDouble(text.c_str()), std::atof(text.c_str()))) << '"' << text << '"';
        EXPECT_EQ(TextToInt(text.c_str()), std::atoi(text.c_str())) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace pv::test
