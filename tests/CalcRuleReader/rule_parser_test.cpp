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
            EXPECT_EQ(
                problems[static_cast<INT_PTR>(at)].str().rfind("计算规则文件“" + fixture + "”" + c.problems[at], 0), 0u)
                << problems[static_cast<INT_PTR>(at)].str();
        EXPECT_THAT(Messages(), IsEmpty());
    }
    // A file read clean has no problems, also after a damaged one.
    LoadRuleFile(std::string(PV_RULE_FIXTURES) + "/plate_and_bolts.xml");
    CStringArray problems;
    parser_->GetReadProblems(problems);
    EXPECT_EQ(problems.GetSize(), 0);
}

// Every malformation that would leave a row, or a part of one, out of the component
// is named with its place, and the file makes no row at all.
TEST_F(RuleParser, AFileThatWouldLoseRowsOrFieldsIsNamedAndMakesNothing) {
    constexpr const char* kSteel =
        R"(<ITEM VAL="钢板"/><ITEM VAL="12*250"/><ITEM VAL="100"/><ITEM VAL="Q235"/><ITEM VAL="2"/><ITEM VAL="梯梁"/>)";
    const auto record = [&](const char* type) {
        return std::string("<RECORD TYPE=\"") + type + "\">" + kSteel + "</RECORD>";
    };
    const struct {
        const char* what;
        std::string body;
        std::vector<std::string> problems;  // after the file's name
    } cases[] = {
        {"a kind in lower case", record("STEEL") + record("Steel"), {"第2条记录(RECORD)的类型“Steel”应为STEEL或BOLT"}},
        {"an empty kind", record(""), {"第1条记录(RECORD)的类型“”应为STEEL或BOLT"}},
        {"items misspelt",
         record("STEEL") + R"(<RECORD TYPE="BOLT"><Item VAL="M20"/></RECORD>)",
         {"第2条记录(RECORD)中有不认识的元素<Item>", "第2条记录(BOLT)没有项(ITEM)"}},
        {"a record misspelt",
         record("STEEL") + "<Record TYPE=\"STEEL\">" + kSteel + "</Record>",
         {"中有不认识的元素<Record>"}},
        {"no record", R"(<PARAPOOL><PARA NAME="H"/></PARAPOOL>)", {"没有记录(RECORD)"}},
        {"an element in an item",
         R"(<RECORD TYPE="STEEL"><ITEM VAL="a"><VAL/></ITEM></RECORD>)",
         {"第1条记录第1项(ITEM)中有不认识的元素<VAL>"}},
        {"a parameter the pool lacks",
         R"(<RECORD TYPE="STEEL"><ITEM VAL="钢板"/><ITEM VAL="AS" DEAL="PARAVAL"/><ITEM VAL="S" DEAL="SPLIT$*$0"/></RECORD>)"
         R"(<PARAPOOL><PARA NAME="s"/></PARAPOOL>)",
         {"第1条记录第2项所用的参数“AS”不在参数表(PARAPOOL)中"}},
        {"a nameless parameter",
         record("STEEL") + R"(<PARAPOOL><PARA NAME="H"/><PARA ATTR="x"/></PARAPOOL>)",
         {"第2个参数(PARA)：参数名不能为空!"}},
        {"a second pool",
         record("STEEL") + "<PARAPOOL/><PARAPOOL><PARA NAME=\"H\"/></PARAPOOL>",
         {"有不止一个参数表(PARAPOOL)"}},
        {"an element in the pool",
         record("STEEL") + "<PARAPOOL><PARAM NAME=\"H\"/></PARAPOOL>",
         {"的参数表(PARAPOOL)中有不认识的元素<PARAM>"}},
        // A step the format does not know would hand on the item's text, a parameter's name.
        {"a deal step misspelt",
         R"(<RECORD TYPE="STEEL"><ITEM VAL="钢板"/><ITEM VAL="AS" DEAL="PARAVALUE"/><ITEM VAL="H" DEAL="cal$x"/>)"
         R"(<ITEM VAL="x" DEAL="$"/></RECORD><PARAPOOL><PARA NAME="AS"/></PARAPOOL>)",
         {"第1条记录第2项的处理方式(DEAL)“PARAVALUE”不是CAL、SPLIT、QUERY或PARAVAL",
          "第1条记录第3项的处理方式(DEAL)“cal”不是CAL、SPLIT、QUERY或PARAVAL"}},
        // Arguments a step does not take would bill another grade or kind, or nothing.
        {"steps with arguments they do not take",
         R"(<RECORD TYPE="BOLT"><ITEM VAL="2" DEAL="QUERY"/><ITEM VAL="1" DEAL="QUERY$bolttype$2"/>)"
         R"(<ITEM VAL="1" DEAL="QUERY$materail"/><ITEM VAL="S" DEAL="SPLIT$*"/><ITEM VAL="S" DEAL="SPLIT$*$0$1"/>)"
         R"(<ITEM VAL="3" DEAL="CAL$x"/></RECORD><PARAPOOL><PARA NAME="S"/></PARAPOOL>)",
         {"第1条记录第1项的处理方式(DEAL)“QUERY”应有1个参数(material、bolttype、boltgrade或boltdiam)，而有0个",
          "第1条记录第2项的处理方式(DEAL)“QUERY$bolttype$2”应有1个参数(material、bolttype、boltgrade或boltdiam)"
          "，而有2个",
          "第1条记录第3项的处理方式(DEAL)“QUERY$materail”的参数“materail”不是material、bolttype、boltgrade或boltdiam",
          "第1条记录第4项的处理方式(DEAL)“SPLIT$*”应有2个参数(分隔符和序号)，而有1个",
          "第1条记录第5项的处理方式(DEAL)“SPLIT$*$0$1”应有2个参数(分隔符和序号)，而有3个"}},
        // A QUERY item's text is the code itself: another text would bill another kind,
        // grade or material ("-1" names none, the table's last code its "other" entry).
        {"QUERY items whose text is no code",
         R"(<RECORD TYPE="BOLT"><ITEM DEAL="QUERY$bolttype"/><ITEM VAL="two" DEAL="QUERY$bolttype"/>)"
         R"(<ITEM VAL="" DEAL="QUERY$material"/><ITEM VAL="22" DEAL="QUERY$bolttype"/>)"
         R"(<ITEM VAL="10" DEAL="QUERY$boltgrade"/><ITEM VAL="M12" DEAL="QUERY$boltdiam"/>)"
         R"(<ITEM VAL="-1" DEAL="QUERY$boltgrade"/><ITEM VAL="6" DEAL="QUERY$material"/></RECORD>)",
         {"第1条记录第1项(QUERY$bolttype)的值(VAL)“”不是bolttype表的代号(0到6，-1为不填)",
          "第1条记录第2项(QUERY$bolttype)的值(VAL)“two”不是bolttype表的代号(0到6，-1为不填)",
          "第1条记录第3项(QUERY$material)的值(VAL)“”不是material表的代号(0到6，-1为不填)",
          "第1条记录第4项(QUERY$bolttype)的值(VAL)“22”不是bolttype表的代号(0到6，-1为不填)",
          "第1条记录第5项(QUERY$boltgrade)的值(VAL)“10”不是boltgrade表的代号(0到9，-1为不填)",
          "第1条记录第6项(QUERY$boltdiam)的值(VAL)“M12”不是螺栓直径(正整数，单位mm)"}},
        // A misspelt attribute is read as a missing one: "Deal" would bill the item's text.
        {"attributes misspelt",
         R"(<RECORD TYPE="STEEL" Type="BOLT"><ITEM VAL="钢板"/><ITEM VAL="H" Deal="PARAVAL"/></RECORD>)"
         R"(<PARAPOOL Name="p"><PARA NAME="H" Attr="Supplement"/></PARAPOOL>)",
         {"第1条记录(RECORD)有不认识的属性“Type”", "第1条记录第2项(ITEM)有不认识的属性“Deal”",
          "的参数表(PARAPOOL)有不认识的属性“Name”", "第1个参数(PARA)有不认识的属性“Attr”"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadRule(c.body);
        parser_->SetParaValues(Pairs({"H", "300", "AS", "L50*5", "S", "1*2"}));
        EXPECT_THAT(Rows(0), IsEmpty());
        EXPECT_THAT(Rows(1), IsEmpty());
        CStringArray problems;
        parser_->GetReadProblems(problems);
        ASSERT_EQ(problems.GetSize(), static_cast<INT_PTR>(c.problems.size()))
            << (problems.IsEmpty() ? "" : problems[0].str());
        const std::string file = "计算规则文件“" + dir_.File("GjData/楼梯/rule.xml") + "”";
        for (std::size_t at = 0; at < c.problems.size(); ++at)
            EXPECT_EQ(problems[static_cast<INT_PTR>(at)].str(), file + c.problems[at]);
    }
    // The parser shows nothing itself: the wizards name every damaged file at once.
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(RuleParser, ParametersKeepTheirAttributes) {
    LoadRule(R"(
      <RECORD TYPE="STEEL"><ITEM VAL="H" DEAL="PARAVAL"/><ITEM VAL="SEC" DEAL="PARAVAL"/></RECORD>
      <!-- comments may stand anywhere -->
      <PARAPOOL>
        <PARA NAME="H" ATTR="Plain"/>
        <PARA NAME="SEC" ATTR="AnalogIpt"/>
        <PARA NAME="H" ATTR="Second"/>
      </PARAPOOL>)");
    EXPECT_EQ(parser_->GetParaAttr("SEC"), "AnalogIpt");
    EXPECT_EQ(parser_->GetParaAttr("H"), "Plain");
    EXPECT_EQ(parser_->GetParaAttr("sec"), "");  // exact names here
    parser_->SetParaValues(Pairs({"SEC", "热轧H型钢（宽翼缘） HW300*300", "H", "300"}));
    EXPECT_THAT(Rows(0), ElementsAre("300", "热轧H型钢（宽翼缘） HW300*300"));
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(RuleParser, ARuleFileInCodePage936ReadsLikeOneInUtf8) {
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<CALRULE version=\"1.0\">"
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
