// The shared small texts: name/value lists, splitting, integers and call texts.

#include <gmock/gmock.h>

#include "CalcRuleReader/NameValueList.h"
#include "rule_fixture.h"

namespace pv::test {
namespace {

using ::testing::ElementsAre;

TEST(NameValueList, PairsAreFoundByNameWithoutCaseAndWrittenInPlace) {
    CStringArray pairs = Pairs({"H", "300", "h", "400", "B"});
    EXPECT_EQ(rules::FindPairValue(pairs, "h"), 1);
    EXPECT_EQ(rules::FindPairValue(pairs, "B"), -1);  // a name without value is no pair
    rules::WritePair(pairs, "h", "350");
    rules::WritePair(pairs, "T", "8");
    EXPECT_THAT(Texts(pairs), ElementsAre("H", "350", "h", "400", "B", "T", "8"));
    CString value = "kept";
    EXPECT_FALSE(rules::LookUpPair(pairs, "X", value));
    EXPECT_EQ(value, "kept");
}

// The index finds and writes what the walk of the list finds and writes, step for step:
// names folded alike, the first pair of a name, a name waiting for its value, pairs
// appended behind its back, names only the code page order tells apart.
TEST(NameValueList, AnIndexFindsAndWritesAsTheWalkDoes) {
    struct Step {
        const char* name;
        const char* value;  // written; nullptr: looked up
        std::vector<std::string> appended = {};  // appended to the list before the step
    };
    const Step steps[] = {
        {"h", "350"},      {"T", "8"},        {"t", nullptr},
        {"B", nullptr},    {"H", nullptr},    {"", "empty"},
        {"梁高", "1"},     {"梁高", nullptr}, {"x", nullptr, {"9", "X", "1", "x", "2"}},
        {"X", "3"},        {"9", nullptr},    {"\xff", "a"},
        {"\xfe", nullptr}, {"Ｈ", nullptr},
    };
    CStringArray walked = Pairs({"H", "300", "h", "400", "Ｈ", "full", "B"});
    CStringArray indexed;
    indexed.Copy(walked);
    rules::PairIndex index(indexed);
    for (const Step& step : steps) {
        const std::string what = std::string(step.name) + (step.value ? "=" + std::string(step.value) : "?");
        for (const std::string& text : step.appended) {
            walked.Add(text.c_str());
            indexed.Add(text.c_str());
        }
        if (!step.appended.empty()) index.Track();
        if (step.value) {
            rules::WritePair(walked, step.name, step.value);
            index.Write(step.name, step.value);
        }
        EXPECT_EQ(index.Find(step.name), rules::FindPairValue(walked, step.name)) << what;
        EXPECT_EQ(Texts(indexed), Texts(walked)) << what;
    }
}

TEST(NameValueList, SplittingKeepsEmptyPieces) {
    CStringArray pieces;
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a*b*c", {"a", "b", "c"}}, {"a**", {"a", "", ""}}, {"", {""}}, {"*", {"", ""}}, {"abc", {"abc"}},
    };
    for (const auto& [text, expected] : cases) {
        rules::SplitAt(text, '*', pieces);
        EXPECT_EQ(Texts(pieces), expected) << text;
    }
}

TEST(NameValueList, IntegersAreReadAsAtoiReadsThemWithoutOverflow) {
    const std::pair<const char*, int> cases[] = {
        {"12", 12},
        {" -7x", -7},
        {"+3", 3},
        {"x1", 0},
        {"", 0},
        {"1.9", 1},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(rules::LeadingInteger(text), value) << text;
}

TEST(NameValueList, CallTextsSplitIntoNameAndArguments) {
    struct Case {
        const char* text;
        bool valid;
        const char* name;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"SETISCAL(3001,3002)", true, "SETISCAL", {"3001", "3002"}},
        {"QUERYSSP(SEC,K2)tail", true, "QUERYSSP", {"SEC", "K2"}},
        {"NAME()", true, "NAME", {""}},
        {"NAME", true, "NAME", {}},
        {"", true, "", {}},
        {"NAME)(", false, "", {}},
        {"NAME(a", false, "", {}},
        {"NAME a)", false, "", {}},
    };
    for (const Case& c : cases) {
        const rules::CallText call = rules::ParseCallText(c.text);
        EXPECT_EQ(call.valid, c.valid) << c.text;
        EXPECT_EQ(call.name, c.name) << c.text;
        EXPECT_EQ(Texts(call.args), c.args) << c.text;
    }
}

}  // namespace
}  // namespace pv::test
