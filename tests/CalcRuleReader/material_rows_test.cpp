// The rows of the shipped stair's rules made from values a user types, mistakes
// included: every value the rows cannot use is refused with the parameter behind it,
// never turned into a number it is not.

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "CalcRuleReader/MaterialRows.h"
#include "rule_fixture.h"

namespace pv::test {
namespace {

using ::testing::ElementsAre;

struct Typed {
    const char* what;
    const char* rule;
    std::initializer_list<const char*> values;
    std::vector<std::string> parameters;  // behind the fault, the one at fault first; none when the rows hold
    const char* why;
};

class MaterialRows : public RuleTest {};

TEST_F(MaterialRows, ValuesTheRowsCannotUseAreRefusedWithTheirParameter) {
    const std::string stringer = std::string(PV_STAIR_RULES) + "/stringer_rule.xml";
    const std::string tread = std::string(PV_STAIR_RULES) + "/tread_rule.xml";
    const Typed cases[] = {
        {"the stringer as shipped", "stringer", {"L", "3600", "H", "2400", "SB", "12*250", "NB", "8"}, {}, ""},
        {"a height that is no number",
         "stringer",
         {"L", "3600", "H", "abc", "SB", "12*250", "NB", "8"},
         {"H", "L"},
         "参数H的值“abc”不是数字"},
        {"a negative height",
         "stringer",
         {"L", "3600", "H", "-2400", "SB", "12*250", "NB", "8"},
         {"H", "L"},
         "参数H的值“-2400”不能为负数"},
        {"a height typed as a division",
         "stringer",
         {"L", "3600", "H", "2400/0", "SB", "12*250", "NB", "8"},
         {"H", "L"},
         "参数H的值“2400/0”不是数字"},
        {"a bolt count that is no whole number",
         "stringer",
         {"L", "3600", "H", "2400", "SB", "12*250", "NB", "8.5"},
         {"NB"},
         "梯梁端部连接的数量“8.5”应为0到999999的整数"},
        {"treads written with an exponent",
         "tread",
         {"N", "1e9", "W", "1200", "TB", "6*260", "AS", "L50*5"},
         {"N"},
         "踏步板的数量“1e9”应为0到999999的整数"},
        {"half a tread",
         "tread",
         {"N", "2.5", "W", "1200", "TB", "6*260", "AS", "L50*5"},
         {"N"},
         "踏步板的数量“2.5”应为0到999999的整数"},
        {"a width of 0",
         "tread",
         {"N", "15", "W", "0", "TB", "6*260", "AS", "L50*5"},
         {"W"},
         "踏步板的长度“0”应为大于0的数"},
        {"a width of 10",
         "tread",
         {"N", "15", "W", "10", "TB", "6*260", "AS", "L50*5"},
         {"W"},
         "踏步支承角钢的长度“-10”应为大于0的数"},
        // Plates are weighed from their size: a minus sign would weigh less than nothing.
        {"a stringer thickness of -12",
         "stringer",
         {"L", "3600", "H", "2400", "SB", "-12*250", "NB", "8"},
         {"SB"},
         "梯梁的规格“-12*250”应为“厚*宽”，厚和宽为大于0的数"},
        {"a stringer height of -250",
         "stringer",
         {"L", "3600", "H", "2400", "SB", "12*-250", "NB", "8"},
         {"SB"},
         "梯梁的规格“12*-250”应为“厚*宽”，厚和宽为大于0的数"},
        {"a tread plate without its width",
         "tread",
         {"N", "15", "W", "1200", "TB", "6*", "AS", "L50*5"},
         {"TB"},
         "踏步板的规格“6*”应为“厚*宽”，厚和宽为大于0的数"},
    };
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.what);
        parser_->SetRuleFile((std::string(c.rule) == "stringer" ? stringer : tread).c_str());
        CStringArray steel, bolts;
        steel.Add("kept");
        const std::optional<rules::RowFault> fault = rules::MakeMaterialRows(*parser_, Pairs(c.values), steel, bolts);
        if (c.parameters.empty()) {
            ASSERT_FALSE(fault) << fault->why.str();
            EXPECT_THAT(Texts(steel), ElementsAre("kept", "钢板", "12*250", "4326.66", "Q235", "2", "梯梁"));
            EXPECT_THAT(Texts(bolts), ElementsAre("普通C级六角头", "4.6级", "M20", "60", "8", "梯梁端部连接"));
            continue;
        }
        ASSERT_TRUE(fault);
        EXPECT_EQ(Texts(fault->parameters), c.parameters);
        EXPECT_EQ(fault->why, c.why);
        EXPECT_THAT(Texts(steel), ElementsAre("kept"));  // nothing appended
        EXPECT_EQ(bolts.GetSize(), 0);
    }
}

// Only the plates' sizes are read as numbers: a catalogue's names keep their own
// form ("-6x60" is a flat bar), and a trapezoid plate gives both its widths.
TEST_F(MaterialRows, PlateSizesAreCheckedAndCatalogueNamesAreNot) {
    LoadRule(R"(<RECORD TYPE="STEEL"><ITEM VAL="K" DEAL="PARAVAL"/><ITEM VAL="S" DEAL="PARAVAL"/><ITEM VAL="100"/>
      <ITEM VAL="Q235"/><ITEM VAL="1"/><ITEM VAL="件"/></RECORD><PARAPOOL><PARA NAME="K"/><PARA NAME="S"/></PARAPOOL>)");
    const struct {
        const char* kind;
        const char* size;
        bool sound;
    } cases[] = {
        {"钢板", "12*250", true},        {"钢板", "12*250*3", false},        {"钢板", "12", false},
        {"钢板", "0*250", false},        {"梯形钢板", "10*(200~300)", true}, {"梯形钢板", "10*(200~-300)", false},
        {"梯形钢板", "10*200", false},   {"菱形花纹钢板", "-4*1000", false}, {"扁钢", "-6x60", true},
        {"热轧等边角钢", "L50*5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.size);
        CStringArray steel, bolts;
        const std::optional<rules::RowFault> fault =
            rules::MakeMaterialRows(*parser_, Pairs({"K", c.kind, "S", c.size}), steel, bolts);
        EXPECT_EQ(!fault, c.sound);
        if (fault) {
            EXPECT_THAT(Texts(fault->parameters), ElementsAre("S"));
        }
    }
}

// Records of a width other than the model's six fields, and rule files that cannot be
// read, make no rows either.
TEST_F(MaterialRows, RecordsOfAnotherWidthAndDamagedFilesMakeNoRows) {
    LoadRule(R"(<RECORD TYPE="STEEL"><ITEM VAL="钢板"/><ITEM VAL="6*260"/><ITEM VAL="1200"/><ITEM VAL="Q235"/>
      <ITEM VAL="15"/></RECORD>)");
    CStringArray steel, bolts;
    std::optional<rules::RowFault> fault = rules::MakeMaterialRows(*parser_, CStringArray(), steel, bolts);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->why, "计算规则的第1条记录有5项，材料行应有6项");

    parser_->SetRuleFile((std::string(PV_RULE_FIXTURES) + "/damaged/no_type.xml").c_str());
    fault = rules::MakeMaterialRows(*parser_, Pairs({"L", "4000"}), steel, bolts);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->parameters.GetSize(), 0);
    EXPECT_NE(fault->why.Find("第2条记录(RECORD)没有类型(TYPE)"), -1) << fault->why.str();
    EXPECT_EQ(steel.GetSize() + bolts.GetSize(), 0);
}

}  // namespace
}  // namespace pv::test
