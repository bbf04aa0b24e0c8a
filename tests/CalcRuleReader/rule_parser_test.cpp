// Reading rule files and evaluating their records over the input values.

#include <gmock/gmock.h>

#include "rule_fixture.h"
#include "win32/codepage.h"

namespace pv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using RuleParser = RuleTest;

// One steel and one bolt record of six fields each, every deal step at work.
constexpr const char* kPlateAndBolts = PV_RULE_FIXTURES "/plate_and_bolts.xml";

TEST_F(RuleParser, StepsTurnInputValuesIntoSteelAndBoltFields) {
    LoadRuleFile(kPlateAndBolts);
    // Input names match the pool's without regard to case.
    parser_->SetParaValues(Pairs({"size", "200*100*8", "l", "300", "B", "150", "N", "2"}));
    CStringArray rows;
    parser_->CalRecords(0, &rows);
    parser_->CalRecords(1, &rows);
    EXPECT_THAT(Texts(rows), ElementsAre("钢板", "100", "750", "Q235", "2", "备注",  //
                                         "扭剪型高强度螺栓", "10.9级", "M20", "", "2", ""));
    EXPECT_THAT(Messages(), IsEmpty());

    // Reading again starts from empty lists, and rows accumulate in the caller's list.
    parser_->ParseRule();
    parser_->CalRecords(0, &rows);
    EXPECT_EQ(rows.GetSize(), 18);
    EXPECT_EQ(rows[17], "备注");
    // Only records whose kind is empty answer another kind.
    EXPECT_THAT(Rows(7), IsEmpty());
}

TEST_F(RuleParser, AMissingInputIsReportedOncePerEvaluation) {
    LoadRuleFile(kPlateAndBolts);
    parser_->SetParaValues(Pairs({"SIZE", "200*100*8", "L", "300", "B", "150"}));
    EXPECT_THAT(Rows(0), ElementsAre("钢板", "100", "750", "Q235", "", "备注"));
    EXPECT_THAT(Messages(), ElementsAre("参数N输入不完全!"));
    Rows(1);
    EXPECT_THAT(Messages(), ElementsAre("参数N输入不完全!", "参数N输入不完全!"));
}

TEST_F(RuleParser, FilesThatAreNotRulesGiveNothingAndSayNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"version 1.1", R"(<CALRULE version="1.1"><RECORD TYPE="STEEL"><ITEM VAL="a"/></RECORD></CALRULE>)"},
        {"no version", R"(<CALRULE><RECORD TYPE="STEEL"><ITEM VAL="a"/></RECORD></CALRULE>)"},
        {"another root", R"(<RULE version="1.0"><RECORD TYPE="STEEL"><ITEM VAL="a"/></RECORD></RULE>)"},
        {"not XML", R"(<CALRULE version="1.0"><RECORD TYPE="STEEL"><ITEM VAL="a"></CALRULE>)"},
        {"empty file", ""},
    };
    for (const auto& [what, text] : cases) {
        parser_->SetRuleFile(WriteDataFile("rule.xml", text).c_str());
        parser_->ParseRule();
        EXPECT_THAT(Rows(0), IsEmpty()) << what;
    }
    parser_->SetRuleFile(dir_.File("GjData/楼梯/missing.xml").c_str());
    parser_->ParseRule();
    EXPECT_THAT(Rows(0), IsEmpty());
    EXPECT_THAT(Messages(), IsEmpty());
}

// A damaged rule file makes no rows: each problem is named with the file, the place and
// why, so that a wizard makes no component of the wrong weight from it.
TEST_F(RuleParser, ADamagedRuleFileIsNamedAndMakesNothing) {
    const struct {
        const char* fixture;
        std::vector<std::string> problems;  // after the file's name
    } cases[] = {
        {"cut_off.xml", {"无法读取："}},
        {"no_type.xml", {"第2条记录(RECORD)没有类型(TYPE)"}},
        {"short_record.xml", {"第2条记录(STEEL)有5项，而第1条同类记录有6项"}},
        {"version_2.xml", {"的版本为“2.0”，应为“1.0”"}},
        {"missing.xml", {"无法读取："}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string fixture = std::string(PV_RULE_FIXTURES) + "/damaged/" + c.fixture;
        parser_->SetRuleFile(fixture.c_str());
        parser_->ParseRule();
        parser_->SetParaValues(Pairs({"L", "4000"}));
        EXPECT_THAT(Rows(0), IsEmpty());
        EXPECT_THAT(Rows(1), IsEmpty());
        CStringArray problems;
        parser_->GetReadProblems(problems);
        ASSERT_EQ(problems.GetSize(), static_cast<INT_PTR>(c.problems.size()));
        for (std::size_t at = 0; at < c.problems.size(); ++at)
            EXPECT_EQ(problems[static_cast<INT_PTR>(at)].str().rfind("计算规则文件“" + fixture + "”" + c.problems[at], 0), 0u)
                << problems[static_cast<INT_PTR>(at)].str();
        EXPECT_THAT(Messages(), IsEmpty());
    }
    // A file read clean has no problems, also after a damaged one.
    LoadRuleFile(std::string(PV_RULE_FIXTURES) + "/plate_and_bolts.xml");
    CStringArray problems;
    parser_->GetReadProblems(problems);
    EXPECT_EQ(problems.GetSize(), 0);
}

TEST_F(RuleParser, RecordsAreSelectedByTheirExactKind) {
    LoadRule(R"(
      <RECORD TYPE="STEEL"><ITEM VAL="s1"/><ITEM/></RECORD>
      <RECORD TYPE="steel"><ITEM VAL="lower case"/></RECORD>
      <RECORD TYPE=""><ITEM VAL="untyped"/></RECORD>
      <RECORD TYPE="BOLT"/>
      <NOTE TYPE="STEEL"><ITEM VAL="not a record"/></NOTE>
      <RECORD TYPE="STEEL"><ITEM VAL="s2" DEAL="$"/><ITEM VAL="x"/></RECORD>)");
    // An item without VAL gives the empty text, a DEAL of only "$" the item text.
    EXPECT_THAT(Rows(0), ElementsAre("s1", "", "s2", "x"));
    EXPECT_THAT(Rows(1), IsEmpty());
    EXPECT_THAT(Rows(-1), ElementsAre("untyped"));
}

TEST_F(RuleParser, ParametersKeepTheirAttributesAndNamelessOnesAreDropped) {
    LoadRule(R"(
      <RECORD TYPE="STEEL"><ITEM VAL="H" DEAL="PARAVAL"/><ITEM VAL="SEC" DEAL="PARAVAL"/></RECORD>
      <PARAPOOL>
        <PARA NAME="H" ATTR="Plain"/>
        <PARA ATTR="AnalogIpt"/>
        <PARA NAME="SEC" ATTR="AnalogIpt"/>
        <PARA NAME="H" ATTR="Second"/>
      </PARAPOOL>
      <PARAPOOL><PARA NAME="Ignored" ATTR="x"/></PARAPOOL>)");
    EXPECT_THAT(Messages(), ElementsAre("参数名不能为空!"));
    EXPECT_EQ(parser_->GetParaAttr("SEC"), "AnalogIpt");
    EXPECT_EQ(parser_->GetParaAttr("H"), "Plain");
    EXPECT_EQ(parser_->GetParaAttr("sec"), "");  // exact names here
    EXPECT_EQ(parser_->GetParaAttr("Ignored"), "");
    parser_->SetParaValues(Pairs({"SEC", "热轧H型钢（宽翼缘） HW300*300", "H", "300"}));
    EXPECT_THAT(Rows(0), ElementsAre("300", "热轧H型钢（宽翼缘） HW300*300"));
}

TEST_F(RuleParser, ARuleFileInCodePage936ReadsLikeOneInUtf8) {
    const std::string text = "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<CALRULE version=\"1.0\">"
                             "<RECORD TYPE=\"STEEL\"><ITEM VAL=\"钢板\"/><ITEM VAL=\"宽\" DEAL=\"PARAVAL\"/></RECORD>"
                             "<PARAPOOL><PARA NAME=\"宽\"/></PARAPOOL></CALRULE>";
    parser_->SetRuleFile(WriteDataFile("rule.xml", codepage::Utf8ToGbk(text)).c_str());
    parser_->ParseRule();
    parser_->SetParaValues(Pairs({"宽", "150"}));
    EXPECT_THAT(Rows(0), ElementsAre("钢板", "150"));
}

TEST_F(RuleParser, CreatorMakesIndependentParsersAndIgnoresNull) {
    LoadRule(R"(<RECORD TYPE="STEEL"><ITEM VAL="mine"/></RECORD>)");
    IComCalRuleParser* other = ICalcRuleReaderCreator::CreatePtr();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->SetRuleFile("elsewhere.xml"), "elsewhere.xml");
    CStringArray rows;
    other->CalRecords(0, &rows);
    EXPECT_EQ(rows.GetSize(), 0);
    ICalcRuleReaderCreator::ReleasePtr(other);
    ICalcRuleReaderCreator::ReleasePtr(nullptr);
    EXPECT_THAT(Rows(0), ElementsAre("mine"));
}

}  // namespace
}  // namespace pv::test
