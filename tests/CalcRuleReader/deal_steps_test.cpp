// The four deal steps, each asked through the manager as a rule item asks.

#include <gtest/gtest.h>

#include <initializer_list>

#include "CalcRuleReader/DealSteps.h"
#include "rule_fixture.h"

namespace pv::test {
namespace {

struct Case {
    const char* step;
    std::initializer_list<const char*> args;
    const char* val;
    const char* result;
};

void ExpectResults(const Case* begin, const Case* end) {
    CDealMng deals;
    deals.SetParaPool(
        Pairs({"H", "300", "B", "150", "SIZE", "200*100*8", "LIST", "a,,c", "SEC", "热轧H型钢（宽翼缘） HW300*300"}));
    for (const Case* c = begin; c != end; ++c) {
        CStringArray args;
        for (const char* arg : c->args) args.Add(arg);
        EXPECT_EQ(deals.Deal(c->step, &args, c->val), c->result)
            << c->step << " on \"" << c->val << "\" with " << args.GetSize() << " arguments";
    }
}

TEST(DealSteps, StepNamesAndParameterValues) {
    const Case cases[] = {
        {"", {}, "text", "text"},
        {"", {""}, "text", "text"},  // a DEAL of only "$"
        {"cal", {}, "H*2", "H*2"},  // names are exact: an unknown step keeps the text
        {"PARAVAL", {}, "h", "300"},  // parameter names are not
        {"PARAVAL", {"ignored"}, "B", "150"},
        {"PARAVAL", {}, "X", ""},
    };
    ExpectResults(std::begin(cases), std::end(cases));
}

TEST(DealSteps, ExpressionsOverThePool) {
    const Case cases[] = {
        {"CAL", {}, "H*2+B", "750"},  {"CAL", {}, "1/4", "0.25"}, {"CAL", {}, "H*4115.226", "1.23457e+06"},
        {"CAL", {}, "SIZE+1", ""},  // a value that is no number makes no field
        {"CAL", {}, "H*", ""},  // nor does a text that does not parse: never 0
        {"CAL", {}, "h*2", ""},  // expression variables are exact names
        {"CAL", {}, "EXP(1000)", ""},  // no field of "inf" or "nan"
        {"CAL", {}, "ASIN(2)", ""},
    };
    ExpectResults(std::begin(cases), std::end(cases));
}

// A CAL that cannot be computed says why and which parameters it read: the wizard
// names the field a user must mend by them.
TEST(DealSteps, AFailedExpressionSaysWhyAndWhatItRead) {
    const struct {
        const char* height;
        const char* expression;
        const char* result;
        const char* fault;
    } cases[] = {
        {"2400", "SQRT(L*L+H*H)", "4326.66", ""},
        {"abc", "SQRT(L*L+H*H)", "", "参数H的值“abc”不是数字"},
        {"-2400", "SQRT(L*L+H*H)", "", "参数H的值“-2400”不能为负数"},
        {"2400/0", "SQRT(L*L+H*H)", "", "参数H的值“2400/0”不是数字"},
        {"", "SQRT(L*L+H*H)", "", "参数H的值“”不是数字"},
        {"0", "L/H", "", "表达式“L/H”除数为零"},
        {"2400", "L+W", "", "参数W没有输入值"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        CDealMng deals;
        deals.SetParaPool(Pairs({"L", "3600", "H", c.height}));
        EXPECT_EQ(deals.Deal("CAL", nullptr, c.expression), c.result);
        EXPECT_EQ(deals.LastFault(), c.fault);
    }
    CDealMng deals;
    deals.SetParaPool(Pairs({"L", "3600", "H", "2400", "N", "15"}));
    deals.Deal("CAL", nullptr, "SQRT(L*L+H*H)");
    EXPECT_EQ(Texts(deals.LastParameters()), (std::vector<std::string>{"L", "H"}));
    deals.Deal("PARAVAL", nullptr, "N");
    EXPECT_EQ(Texts(deals.LastParameters()), std::vector<std::string>{"N"});
    EXPECT_EQ(deals.LastFault(), "");
}

TEST(DealSteps, SplitGivesAPieceOfAParameterOrNothing) {
    const Case cases[] = {
        {"SPLIT", {"*", "1"}, "SIZE", "100"},
        {"SPLIT", {"*", "0"}, "size", "200"},
        {"SPLIT", {"*", "x"}, "SIZE", "200"},  // an index without digits is 0
        {"SPLIT", {"*+", "2"}, "SIZE", "8"},  // the separator is the first character
        {"SPLIT", {",", "2"}, "LIST", "c"},
        {"SPLIT", {",", "1"}, "LIST", ""},  // the empty piece between two commas
        {"SPLIT", {",", "3"}, "LIST", ""},  // past the pieces: nothing, not the name
        {"SPLIT", {"*", "-1"}, "SIZE", ""},
        {"SPLIT", {"*", "99999999999"}, "SIZE", ""},
        {"SPLIT", {"", "0"}, "SIZE", "200*100*8"},  // no separator: one piece
        {"SPLIT", {"*"}, "SIZE", ""},
        {"SPLIT", {"*", "1", "x"}, "SIZE", ""},
        {"SPLIT", {"*", "1"}, "MISSING", ""},
    };
    ExpectResults(std::begin(cases), std::end(cases));
}

TEST(DealSteps, QueryReadsTheSharedVocabularies) {
    const Case cases[] = {
        {"QUERY", {"material"}, "1", "Q235"},        {"QUERY", {"material"}, "7", "OtherMat"},
        {"QUERY", {"material"}, "abc", "Q215"},      {"QUERY", {"material"}, "-1", ""},
        {"QUERY", {"bolttype"}, "6", "其它类型"},    {"QUERY", {"bolttype"}, "7", "其他类型"},
        {"QUERY", {"bolttype"}, "-3", ""},           {"QUERY", {"boltgrade"}, "5", "8.8级"},
        {"QUERY", {"boltgrade"}, "9", "其它等级"},   {"QUERY", {"boltgrade"}, "10", "其他等级"},
        {"QUERY", {"boltgrade"}, "-2147483649", ""}, {"QUERY", {"boltdiam"}, "20", "M20"},
        {"QUERY", {"Material"}, "1", "1"},  // keys are exact: an unknown key keeps the text
        {"QUERY", {"material", "x"}, "1", ""},       {"QUERY", {}, "1", ""},
    };
    ExpectResults(std::begin(cases), std::end(cases));
}

TEST(DealSteps, AStepWithoutArgumentListCountsNone) {
    CDealMng deals;
    EXPECT_EQ(deals.Deal("QUERY", nullptr, "1"), "");
    EXPECT_EQ(deals.Deal("CAL", nullptr, "2*3"), "6");
}

}  // namespace
}  // namespace pv::test
