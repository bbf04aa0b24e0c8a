// The expression language, one row per rule: what CheckExpress reports for the
// text as written, and what Cal gives once the blanks are gone.
#include <gtest/gtest.h>

#include <cmath>

#include "PvFormula/ExpMng.h"

namespace {

constexpr int kParses = -1;
constexpr double kUntouched = 12345.0;  // Cal leaves the result alone when the text does not parse

struct ExpressionCase {
    const char* text;
    int checkStop;  // CheckExpress on the text as written
    int code;  // Cal
    double value;  // Cal's result
    double tolerance = 0.0;
};

// Variables of every row: a = 2, b = -3, w_1 = 10, _端板_Thick = 12.
const ExpressionCase kCases[] = {
    // Precedence: comparison binds tighter than power, power than product, product than sum.
    {"1+2*3", kParses, 0, 7},
    {"2*3^2", kParses, 0, 18},
    {"2^3^2", kParses, 0, 64},
    {"8-2-1", kParses, 0, 5},
    {"8/2/2", kParses, 0, 2},
    {"2*3<4", kParses, 0, 2},
    {"1+2>1", kParses, 0, 2},
    {"2^1<2", kParses, 0, 2},
    {"(1+2)*3", kParses, 0, 9},
    // Unary minus negates the whole sum after it.
    {"-2+3", kParses, 0, -5},
    {"3-2", kParses, 0, 1},
    {"2*-3+4", kParses, 0, -14},
    {"2--3", kParses, 0, 5},
    {"-a+1", kParses, 0, -3},
    {"(-2)+3", kParses, 0, 1},
    // "!" and |x|.
    {"!0+1", kParses, 0, 2},
    {"!!5", kParses, 0, 1},
    {"!3", kParses, 0, 0},
    {"|2-5|", kParses, 0, 3},
    {"|b|*a", kParses, 0, 6},
    // Variables and numbers.
    {"w_1/a", kParses, 0, 5},
    // Names may hold Chinese characters, as plate and item names do.
    {"_端板_Thick*2", kParses, 0, 24},
    {"端板1+a", 7, 3, kUntouched},  // an unknown name, read whole
    {"1.2.3", kParses, 0, 1.2},
    {"7.", kParses, 0, 7},
    {"1 + 2", kParses, 0, 3},
    {" -2", kParses, 0, -2},
    // Functions, names without case, trigonometry in degrees.
    {"SIN(30)", kParses, 0, 0.5, 1e-11},
    {"cos(60)", kParses, 0, 0.5, 1e-11},
    {"Tg(45)", kParses, 0, 1, 1e-11},
    {"CTG(45)", kParses, 0, 1, 1e-11},
    {"ASIN(1)", kParses, 0, 90, 1e-9},
    {"ACOS(0)", kParses, 0, 90, 1e-9},
    {"ATG(1)", kParses, 0, 45, 1e-9},
    {"EXP(0)", kParses, 0, 1},
    {"sqrt(16)", kParses, 0, 4},
    {"LOG(1)", kParses, 0, 0},
    {"SQRT 16", kParses, 3, kUntouched},  // without the blank it is one name
    {"SIN", kParses, 0, 0},
    {"COS", kParses, 0, 1},
    {"SIN(30)*2", kParses, 0, 1, 1e-11},
    {"ROUND(2.5)", kParses, 0, 3},
    {"ROUND(-2.5)", kParses, 0, -2},
    {"ROUND(-2.6)", kParses, 0, -3},
    {"ROUND(2.4)", kParses, 0, 2},
    {"WQT(30.9)", kParses, 0, 0.35},
    {"WQT(31)", kParses, 0, 0.5},
    {"WQT(45)", kParses, 0, 0.5},
    {"WQT(60.5)", kParses, 0, 0.85},
    {"WQT(90.9)", kParses, 0, 2.0},
    {"WQT(91)", kParses, 0, 2.5},
    {"WQT(-100)", kParses, 0, 0.35},
    {"max(1,2)", kParses, 0, 2},
    {"Min(4,(2))", kParses, 0, 2},
    {"MIN(a,b)", kParses, 0, -3},
    {"MAX(a, b)", kParses, 0, 2},
    {"MIN(3,2+1)", 7, 3, kUntouched},
    {"MAX(1,2", 7, 3, kUntouched},
    // Division by zero: the left value times -1000.
    {"1/0", kParses, 1, -1000},
    {"5/0", kParses, 1, -5000},
    {"(a+3)/(a-2)", kParses, 1, -5000},
    // Faults: the value is computed to the end and the last fault met wins; "+"
    // evaluates its right operand first, "-" its left.
    {"SQRT(-4)", kParses, 4, 0},
    {"LOG(0)", kParses, 4, 0},
    {"LOG(-1)+1", kParses, 4, 1},
    {"1/0+SQRT(-4)", kParses, 1, -1000},
    {"SQRT(-4)+1/0", kParses, 4, -1000},
    {"SQRT(-4)-1/0", kParses, 1, 1000},
    {"SQRT(-4)/0", kParses, 4, 0},
    // A result that is no finite number is a fault of its own, whatever came before;
    // a finite result is one, whatever was infinite on the way.
    {"10^400", kParses, 5, HUGE_VAL},
    {"-10^400", kParses, 5, -HUGE_VAL},
    {"EXP(1000)", kParses, 5, HUGE_VAL},
    {"10^400/0", kParses, 5, -HUGE_VAL},
    {"(0-8)^0.5", kParses, 5, NAN},
    {"0*10^400", kParses, 5, NAN},
    {"1/10^400", kParses, 0, 0},
    {"(10^400)>1", kParses, 0, 1},
    // Where parsing stops.
    {"", 0, 3, kUntouched},
    {".5", 0, 3, kUntouched},
    {"1e3", 3, 3, kUntouched},
    {"2a", 2, 3, kUntouched},
    {"(1", 2, 3, kUntouched},
    {"2)", 1, 3, kUntouched},
    {"3*", 2, 3, kUntouched},
    {"c+1", 1, 3, kUntouched},
    {"c  +1", 3, 3, kUntouched},
    {"a.b", 1, 3, kUntouched},
    {"(1) + 2", 3, 0, 3},
    {"|1-2", 4, 3, kUntouched},
    {"#", 0, 3, kUntouched},
    {"长", 3, 3, kUntouched},  // an unknown name, read whole
};

TEST(Expression, EvaluatesEveryRuleOfTheLanguage) {
    CStringArray pairs;
    for (const char* text : {"a", "2", "b", "-3", "w_1", "10", "_端板_Thick", "12"}) pairs.Add(text);
    CExpMng manager(&pairs);

    for (const ExpressionCase& row : kCases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(manager.CheckExpress(row.text), row.checkStop);
        CString text = row.text;
        double value = kUntouched;
        EXPECT_EQ(manager.Cal(text, value), row.code);
        if (std::isnan(row.value))
            EXPECT_TRUE(std::isnan(value)) << value;
        else if (row.tolerance > 0)
            EXPECT_NEAR(value, row.value, row.tolerance);
        else
            EXPECT_EQ(value, row.value);
    }
}

TEST(Expression, KeepsTheStoredPiAndTheSignOfZero) {
    CExpMng manager;
    CString text = "SIN(30)";
    double value = 0;
    ASSERT_EQ(manager.Cal(text, value), 0);
    // The stored pi is off in the twelfth decimal, and results show it.
    EXPECT_NE(value, 0.5);
    EXPECT_GT(std::fabs(value - 0.5), 1e-13);

    text = "0/0";
    EXPECT_EQ(manager.Cal(text, value), 1);
    EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(std::signbit(value));
}

TEST(Expression, RefusesNestingDeeperThanTheStackAllows) {
    CExpMng manager;
    const std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
    EXPECT_NE(manager.CheckExpress(deep.c_str()), kParses);

    std::string chain = "1";
    for (int i = 0; i < 100000; ++i) chain += "+1";
    CString text = chain.c_str();
    double value = kUntouched;
    EXPECT_EQ(manager.Cal(text, value), 3);
    EXPECT_EQ(value, kUntouched);

    std::string longButFine = "1";
    for (int i = 0; i < 1000; ++i) longButFine += "+1";
    text = longButFine.c_str();
    EXPECT_EQ(manager.Cal(text, value), 0);
    EXPECT_EQ(value, 1001);
}

}  // namespace
