#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "QuantityRun/CalResultSet.h"

namespace {

std::vector<std::string> Texts(const CStringArray& strings) {
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < strings.GetSize(); ++i) texts.emplace_back(strings[i].GetString());
    return texts;
}

TEST(ResultSet, SumsEveryRowWithTheLastRowsFormulas) {
    CCalResultSet set;
    double weight = -1, area = -1;
    CString weightText = "x", areaText = "y";
    set.SumSteelRows(weight, area, weightText, areaText);
    EXPECT_EQ(weight, 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(weightText, "");
    EXPECT_EQ(areaText, "");

    set.AddSteelRow("a", 29, "10*200", 1, 1000, "1000", 10, "A", 1, "0.1", 1, 10, 1, "");
    set.AddBoltRow("b", 6, 3, 7, 20, 60, 4, "");
    set.AddSteelRow("b", 29, "10*100", 1, 500, "500", 5, "B", 0.5, "0.2", 1, 5, 0.5, "");
    set.SumSteelRows(weight, area, weightText, areaText);
    EXPECT_EQ(weight, 15);
    EXPECT_EQ(area, 1.5);
    EXPECT_EQ(weightText, "B");
    EXPECT_EQ(areaText, "0.2");
}

TEST(ResultSet, WritesTheStringGroupsTheComponentTreeReads) {
    CCalResultSet set;
    set.m_strAttName = "钢结构\\梁\\主梁\\GL1";  // no attribute store: the section values stay empty
    set.AddItemRow("1A", "重量", "kg", 26.04312, "26.043", 3, "钢结构\\梁\\主梁\\GL1", "A/1", "");
    set.AddBoltRow("锚栓", 5, 5, 9, 24, 40.04, 1, "x");
    set.AddSteelRow("垫板", 29, "6*70", 1, 70, "70", 0.230790, "6*70*70*7.85/1e6", 0.01148, "0.011", 4, 0.92316,
                    0.04592, "x");

    CStringArray pairs, items, bolts, steels;
    pairs.Add("kept");
    items.Add("kept");  // appended after what the arrays hold
    ASSERT_TRUE(set.ToStringArrays(pairs, items, bolts, steels));

    EXPECT_EQ(Texts(pairs), (std::vector<std::string>{"kept", "SECTYPE", "", "SECSIZE", ""}));
    EXPECT_EQ(Texts(items), (std::vector<std::string>{"kept", "1A", "重量", "kg", "26.043", "26.043", "3",
                                                      "钢结构\\梁\\主梁\\GL1", "A/1", "", "BAK", ""}));
    EXPECT_EQ(Texts(bolts),
              (std::vector<std::string>{"5", "5", "9", "24.000", "40", "1", "锚栓", "MATNAME", "锚栓", "BAK", ""}));
    // String 4 is the length text; weights and areas carry every digit they have.
    EXPECT_EQ(Texts(steels), (std::vector<std::string>{"29", "6*70", "1", "70.000", "70", "0.23079", "0.01148", "4",
                                                       "0.92316", "0.04592", "垫板", "MATNAME", "垫板", "BAK", ""}));

    // Writing out rounds the bolt length in place and names the comments by the material.
    EXPECT_EQ(set.BoltRows()[0]->length, 40);
    EXPECT_EQ(set.BoltRows()[0]->comment, "锚栓");
    EXPECT_EQ(set.SteelRows()[0]->comment, "垫板");
}

// Written over arrays that hold another object's strings (more, fewer or as many, with
// texts longer and shorter than this object's), each array holds this set's strings only,
// the same as appended to empty arrays.
TEST(ResultSet, WrittenOverTheArraysTheyHoldThisSetsStringsOnly) {
    CCalResultSet set;
    set.m_strAttName = "钢结构\\梁\\主梁\\GL1";
    set.AddItemRow("1A", "重量", "kg", 26.04312, "26.043", 3, "钢结构\\梁\\主梁\\GL1", "A/1", "");
    set.AddItemRow("1A", "外表面积", "m2", 1.5, "1.500", 3, "钢结构\\梁\\主梁\\GL1", "A/1", "");
    set.AddSteelRow("垫板", 29, "6*70", 1, 70, "70", 0.230790, "F", 0.01148, "0.011", 4, 0.92316, 0.04592, "");
    CStringArray pairs, items, bolts, steels;
    ASSERT_TRUE(set.ToStringArrays(pairs, items, bolts, steels));

    const auto filled = [](INT_PTR count, const char* text) {
        CStringArray strings;
        for (INT_PTR i = 0; i < count; ++i) strings.Add(text);
        return strings;
    };
    const std::string longText(100, 'x');
    const struct {
        INT_PTR held;
        const char* text;
    } cases[] = {{0, ""}, {3, "y"}, {22, "y"}, {22, longText.c_str()}, {60, longText.c_str()}};
    for (const auto& c : cases) {
        CStringArray overPairs = filled(c.held, c.text), overItems = filled(c.held, c.text),
                     overBolts = filled(c.held, c.text), overSteels = filled(c.held, c.text);
        set.WriteStringArraysOver("", "", overPairs, overItems, overBolts, overSteels);
        EXPECT_EQ(Texts(overPairs), Texts(pairs)) << c.held;
        EXPECT_EQ(Texts(overItems), Texts(items)) << c.held;
        EXPECT_EQ(Texts(overBolts), Texts(bolts)) << c.held;
        EXPECT_EQ(Texts(overSteels), Texts(steels)) << c.held;
    }
}

// A set's rows hold their own texts and figures only, whatever the rows of the sets dropped
// before it held (a set's rows are written over by the sets made after it).
TEST(ResultSet, RowsHoldTheirOwnTextsAfterSetsDroppedBefore) {
    constexpr int kRows = 3;
    const auto addRows = [](CCalResultSet& set, const std::string& text, double figure) {
        const CString t(text.c_str());
        for (int i = 0; i < kRows; ++i) {
            set.AddItemRow(t, t, t, figure, t, i, t, t, t);
            set.AddBoltRow(t, i, i, i, figure, figure, i, t);
            set.AddSteelRow(t, i, t, i, figure, t, figure, t, figure, t, i, figure, figure, t);
        }
    };
    // The item and steel rows' strings as the figures and texts give them.
    const auto expected = [](const std::string& t, double figure) {
        char threeDecimals[64];
        std::snprintf(threeDecimals, sizeof threeDecimals, "%.3f", figure);
        const std::string exact = ExactNumberText(figure).GetString();
        std::vector<std::string> items, steels;
        for (int i = 0; i < kRows; ++i) {
            const std::string n = std::to_string(i);
            items.insert(items.end(), {t, t, t, threeDecimals, t, n, t, t, t, "BAK", ""});
            steels.insert(steels.end(),
                          {n, t, n, threeDecimals, t, exact, exact, n, exact, exact, t, "MATNAME", t, "BAK", ""});
        }
        return std::vector<std::vector<std::string>>{items, steels};
    };
    const std::string longText(100, 'x');
    const struct {
        std::string before, after;
        double beforeFigure, afterFigure;
    } cases[] = {{longText, "", 123456.789, 0}, {"", longText, 0, 1.5}, {"y", "z", 1.25, 2.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before + " then " + c.after);
        CStringArray pairs, items, bolts, steels, freshBolts;
        {
            CCalResultSet fresh;
            addRows(fresh, c.after, c.afterFigure);
            fresh.ToStringArrays("", "", pairs, items, freshBolts, steels);
        }
        {
            CCalResultSet before;
            addRows(before, c.before, c.beforeFigure);
        }
        CCalResultSet after;
        addRows(after, c.after, c.afterFigure);
        items.RemoveAll();
        steels.RemoveAll();
        after.ToStringArrays("", "", pairs, items, bolts, steels);
        EXPECT_EQ((std::vector<std::vector<std::string>>{Texts(items), Texts(steels)}),
                  expected(c.after, c.afterFigure));
        EXPECT_EQ(Texts(bolts), Texts(freshBolts));
    }
}

// A row of one piece shares its unit figures' texts with its totals; a total that differs,
// even by a hair, gets its own.
TEST(ResultSet, TotalsOfOnePieceWriteTheUnitTexts) {
    CCalResultSet set;
    set.AddSteelRow("a", 29, "1*1", 1, 1, "1", 0.1 + 0.2, "", -0.0, "", 1, 0.1 + 0.2, 0.0, "");
    set.AddSteelRow("b", 29, "1*1", 1, 1, "1", 0.3, "", 1.5, "", 1, 0.1 + 0.2, 1.5, "");
    CStringArray pairs, items, bolts, steels;
    ASSERT_TRUE(set.ToStringArrays(pairs, items, bolts, steels));
    const std::vector<std::string> texts = Texts(steels);
    ASSERT_EQ(texts.size(), 30u);
    EXPECT_EQ((std::vector<std::string>{texts[5], texts[6], texts[8], texts[9]}),
              (std::vector<std::string>{"0.30000000000000004", "0", "0.30000000000000004", "0"}));
    EXPECT_EQ((std::vector<std::string>{texts[20], texts[21], texts[23], texts[24]}),
              (std::vector<std::string>{"0.3", "1.5", "0.30000000000000004", "1.5"}));
}

// The texts of a figure are the same however often it is written and whatever was written
// before it: many more figures than a run keeps texts for, each written again and again,
// with signed zeros and figures of the same text.
TEST(ResultSet, FiguresWrittenAgainGiveTheSameTexts) {
    std::mt19937_64 random(17);
    std::vector<double> figures = {0.0, -0.0, 0.3, 0.1 + 0.2, 1e-9, -2.5};
    for (int i = 0; i < 10000; ++i)
        figures.push_back(static_cast<double>(random() % 300000) / 1000 * static_cast<double>(random() % 15000) / 1e3);
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        CCalResultSet set;
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const double a = figures[i], b = figures[(i * 7 + pass) % figures.size()];
            set.AddSteelRow("m", 29, "1*1", 1, a, "", a, "", b, "", 2, b, a, "");
            set.AddItemRow("1A", "重量", "kg", b, "", 1, "", "", "");
        }
        CStringArray pairs, items, bolts, steels;
        set.WriteStringArraysOver("", "", pairs, items, bolts, steels);
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const double a = figures[i], b = figures[(i * 7 + pass) % figures.size()];
            const CString* steel = steels.GetData() + i * CCalRowSteel::kStringCount;
            const CString* item = items.GetData() + i * CCalRowItem::kStringCount;
            char threeDecimals[64];
            std::snprintf(threeDecimals, sizeof threeDecimals, "%.3f", a);
            ASSERT_STREQ(steel[3].GetString(), threeDecimals) << a;
            ASSERT_EQ(steel[5], ExactNumberText(a)) << a;
            ASSERT_EQ(steel[6], ExactNumberText(b)) << b;
            ASSERT_EQ(steel[8], ExactNumberText(b)) << b;
            ASSERT_EQ(steel[9], ExactNumberText(a)) << a;
            std::snprintf(threeDecimals, sizeof threeDecimals, "%.3f", b);
            ASSERT_STREQ(item[3].GetString(), threeDecimals) << b;
        }
    }
}

TEST(ResultSet, WeightTextsReadBackAsTheSameNumber) {
    for (double value : {0.0, -0.0, 471.0, 0.1 + 0.2, 367.7568, 1.0 / 3, 94.21256, 1e-9, 123456789.123}) {
        SCOPED_TRACE(value);
        const CString text = ExactNumberText(value);
        EXPECT_EQ(std::atof(text), value);
    }
    EXPECT_EQ(ExactNumberText(-0.0), "0");
}

// The texts are the shortest the library writes, digit for digit and in the same form (with
// or without an exponent), for the products of sizes and values per metre the rows hold, for
// decimals of every number of places at every magnitude, whole numbers, the bounds of the
// values written without the library, and values of arbitrary bits.
TEST(ResultSet, WeightTextsAreTheShortestTheLibraryWrites) {
    std::vector<double> values = {1e5,     1e6,  123000, 1000000, 12000000, 99999999, 1e8,  std::nextafter(1e8, 0.0),
                                  1e-4,    1e-5, 0.0001, 0.00012, 1e-7,     1.5e-7,   9e-8, 0.1 + 0.2,
                                  367.758, 0.5,  7,      10,      100,      1e7,      1e-3, 0.0012345};
    std::mt19937_64 random(93);
    for (int i = 0; i < 20000; ++i) {
        const double perMetre = static_cast<double>(random() % 300000) / 1000;
        const double length = static_cast<double>(random() % 150000) / 10;
        values.push_back(perMetre * length * 0.001);
        values.push_back(perMetre * length / 1e3);
        const int places = static_cast<int>(random() % 10);
        const double magnitude = std::pow(10.0, static_cast<double>(random() % 18) - 8);
        values.push_back(
            std::round(static_cast<double>(random() % 1000000) / 1000000 * magnitude * std::pow(10.0, places)) /
            std::pow(10.0, places));
        std::uint64_t bits = random();
        double any = 0;
        std::memcpy(&any, &bits, sizeof any);
        if (std::isfinite(any)) values.push_back(any);
    }
    for (const double value : values) {
        for (const double signedValue : {value, -value}) {
            char expected[64];
            const double written = signedValue == 0 ? 0.0 : signedValue;
            *std::to_chars(expected, expected + sizeof expected - 1, written).ptr = '\0';
            ASSERT_STREQ(ExactNumberText(signedValue).GetString(), expected) << signedValue;
        }
    }
}

// The tree reads the lengths, diameters and item values back from these texts: they are
// the texts printf's "%.3f" writes, to the last digit, whatever the value (halves that
// binary cannot hold, negative zero and tiny negatives, the largest doubles, infinities).
TEST(ResultSet, ThreeDecimalTextsAreThoseOfAFormattedPrint) {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.0005,
                                  0.0015,
                                  2.0005,
                                  1.2345,
                                  -1e-9,
                                  0.1 + 0.2,
                                  999.9995,
                                  1e20,
                                  -1e300,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
    std::mt19937_64 random(56);
    for (int i = 0; i < 2000; ++i) {
        const double magnitude = std::pow(10.0, static_cast<double>(random() % 16) - 4);
        values.push_back((static_cast<double>(random() % 2000001) - 1000000) / 1000000 * magnitude);
    }
    // Halves of a thousandth and their neighbours, where the rounding is decided by the last
    // bits (up to past 1e12, where the thousandths stop being worked out in doubles), and
    // values of arbitrary bits.
    for (int i = 0; i < 2000; ++i) {
        const double magnitude = std::pow(10.0, static_cast<double>(random() % 17) - 3);
        const double half =
            (std::floor(static_cast<double>(random() % 1000000) / 1000000 * magnitude * 1000) + 0.5) / 1000;
        for (double near : {std::nextafter(half, 0.0), half, std::nextafter(half, 1e300)}) {
            values.push_back(near);
            values.push_back(-near);
        }
        std::uint64_t bits = random();
        double any = 0;
        std::memcpy(&any, &bits, sizeof any);
        values.push_back(any);
    }
    for (double edge : {1e12, std::nextafter(1e12, 0.0), 999999999999.9995, 4503599627.3705, 0.4995, 0.0004999}) {
        values.push_back(edge);
        values.push_back(-edge);
    }
    CCalResultSet set;
    for (double value : values) {
        set.AddItemRow("1", "x", "kg", value, "", 1, "", "", "");
        set.AddBoltRow("b", 1, 1, 1, value, 1, 1, "");
        set.AddSteelRow("s", 29, "1*1", 1, value, "", 1, "", 1, "", 1, 1, 1, "");
    }
    CStringArray pairs, items, bolts, steels;
    ASSERT_TRUE(set.ToStringArrays(pairs, items, bolts, steels));
    for (size_t i = 0; i < values.size(); ++i) {
        char expected[400];
        std::snprintf(expected, sizeof expected, "%.3f", values[i]);
        const auto at = static_cast<INT_PTR>(i);
        EXPECT_STREQ(items[at * 11 + 3].GetString(), expected) << i;
        EXPECT_STREQ(bolts[at * 11 + 3].GetString(), expected) << i;
        EXPECT_STREQ(steels[at * 15 + 3].GetString(), expected) << i;
    }
}

}  // namespace
