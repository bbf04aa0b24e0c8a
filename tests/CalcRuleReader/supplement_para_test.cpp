// Supplementary parameters: values of the section a parameter names, read from the
// catalogue through the keys of SupplementPara.xml two folders above the rule file.

#include <gmock/gmock.h>

#include <filesystem>

#include "CalcRuleReader/MaterialRows.h"
#include "CalcRuleReader/SupplementPara.h"
#include "catalogue_fixture.h"
#include "rule_fixture.h"

namespace pv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kWide = "热轧H型钢（宽翼缘） HW300*300";

class SupplementTest : public RuleTest {
protected:
    void SetUp() override {
        catalogue_.SetUp();
        PvSteelSecType* wide = CatalogueTest::AddType(-1, kSecRolledHWide, "热轧H型钢（宽翼缘）", "HW");
        CatalogueTest::AddSize(*wide, "HW200*200", {{"H", 200}, {"Tw", 8}});
        CatalogueTest::AddSize(*wide, "HW300*300", {{"H", 300}, {"B", 300}, {"Tw", 10}, {"t", 15}});
        // A kind held by two types: the size sits in the second.
        CatalogueTest::AddType(-1, kSecRolledHMedium, "热轧H型钢（中翼缘）", "HM");
        PvSteelSecType* thin = CatalogueTest::AddType(-1, kSecRolledHMedium, "热轧H型钢（薄壁）", "HT");
        CatalogueTest::AddSize(*thin, "HT150*75", {{"H", 150}, {"Tw", 5}});
    }
    void TearDown() override { catalogue_.TearDown(); }

    // The query's answer over a pool of one parameter SEC holding the section.
    CString Ask(CSupplementPara& table, const char* query, const char* section = kWide) {
        table.SetParaPool(Pairs({"SEC", section}));
        return table.QuerySsp(query);
    }

    struct Catalogue : CatalogueTest {
        using CatalogueTest::SetUp;
        using CatalogueTest::TearDown;
        void TestBody() override {}
    } catalogue_;
};

constexpr const char* kTable = R"(<SUPPLEMENT version="1.0">
  <SSECPARA SecTypeID="22" K1="H" K2="Tw" K3="B" K4="t"/>
  <SSECPARA SecTypeID="22" K1="B" K2="B"/>
  <SSECPARA K1="H"/>
  <SSECPARA SecTypeID="23" K1="H" K2="Tw"/>
</SUPPLEMENT>)";

TEST_F(SupplementTest, QueriesAnswerTheSectionsCatalogueValueOrNothing) {
    CSupplementPara table;
    table.LoadSupplement(WriteSupplement(kTable).c_str());
    ASSERT_TRUE(table.IsLoaded());
    struct Case {
        const char* query;
        const char* section;
        const char* answer;
    };
    const Case cases[] = {
        {"QUERYSSP(SEC,K2)", kWide, "10"},
        {"QUERYSSP(sec,K1)", kWide, "300"},  // the first entry of kind 22 counts
        {"QUERYSSP(SEC,K4)", kWide, "15"},
        {"QUERYSSP(SEC,K2)", "热轧H型钢（中翼缘） HT150*75", "5"},
        {"QUERYSSP(SEC,K2)", "热轧H型钢（中翼缘） HM150*75", ""},
        {"QUERYSSP(SEC,K5)", kWide, ""},
        {"QUERYSSP(SEC, K2)", kWide, ""},
        {"QUERYSSP(SEC)", kWide, ""},
        {"QUERYSSP(SEC,K2,K3)", kWide, ""},
        {"QUERYSSP", kWide, ""},
        {"queryssp(SEC,K2)", kWide, ""},
        {"QUERYSSP)SEC,K2(", kWide, ""},
        {"QUERYSSP(OTHER,K2)", kWide, ""},
        {"QUERYSSP(SEC,K2)", "热轧H型钢（宽翼缘）  HW300*300", ""},  // two spaces
        {"QUERYSSP(SEC,K2)", "热轧H型钢（宽翼缘）", ""},
        {"QUERYSSP(SEC,K2)", "热轧H型钢（宽翼缘） HW999*999", ""},
        {"QUERYSSP(SEC,K2)", "热轧H型钢（窄翼缘） HW300*300", ""},
        {"QUERYSSP(SEC,K1)", "错误型钢 HW300*300", ""},  // the entry without kind is no kind's
        {"QUERYSSP(SEC,K2)", "热轧H型钢（宽翼缘） HW200*200", "8"},
        {"QUERYSSP(SEC,K3)", "热轧H型钢（宽翼缘） HW200*200", ""},  // the size has no B
    };
    for (const Case& c : cases) EXPECT_EQ(Ask(table, c.query, c.section), c.answer) << c.query << " on " << c.section;
    ASSERT_NE(table.Entry(-1), nullptr);
    EXPECT_EQ(table.Entry(-1)->m_k1, "H");
}

TEST_F(SupplementTest, AFileOfAnotherVersionIsReadOnceAndAMissingOneAgain) {
    CSupplementPara table;
    const std::string path =
        WriteSupplement(R"(<SUPPLEMENT version="2.0"><SSECPARA SecTypeID="22" K2="Tw"/></SUPPLEMENT>)");
    table.LoadSupplement(path.c_str());
    EXPECT_TRUE(table.IsLoaded());
    EXPECT_EQ(Ask(table, "QUERYSSP(SEC,K2)"), "");
    EXPECT_EQ(table.Problem().str(), "补充截面表“" + path + "”的版本为“2.0”，应为“1.0”");

    CSupplementPara missing;
    const std::string none = dir_.File("GjData/none.xml");
    missing.LoadSupplement(none.c_str());
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_EQ(missing.Problem().str().rfind("补充截面表“" + none + "”无法读取：", 0), 0u) << missing.Problem().str();
}

TEST_F(SupplementTest, TheTableLiesTwoFoldersAboveTheRuleFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"/data/GjData/楼梯/rule.xml", "/data/GjData/SupplementPara.xml"},
        {"D:\\sys\\GjData\\楼梯\\rule.xml", "D:\\sys\\GjData/SupplementPara.xml"},
        {"楼梯/rule.xml", "楼梯/SupplementPara.xml"},
        {"rule.xml", "rule.xml/SupplementPara.xml"},
    };
    for (const auto& [rule, table] : cases) EXPECT_EQ(CSupplementPara::PathBesideRule(rule), table) << rule;
}

TEST_F(SupplementTest, SupplementParametersTakeTheirValueWhileThePoolIsBuilt) {
    WriteSupplement(kTable);
    LoadRule(R"xml(
      <RECORD TYPE="STEEL"><ITEM VAL="TW" DEAL="PARAVAL"/><ITEM VAL="TW*2" DEAL="CAL"/></RECORD>
      <PARAPOOL><PARA NAME="SEC" ATTR="AnalogIpt"/><PARA NAME="TW" ATTR="supplement" DEAL="QUERYSSP(SEC,K2)"/></PARAPOOL>)xml");
    parser_->SetParaValues(Pairs({"SEC", kWide}));
    EXPECT_THAT(Rows(0), ElementsAre("10", "20"));
    // A later choice of section reaches the query, though the table is read once.
    std::filesystem::remove(dir_.File("GjData/SupplementPara.xml"));
    parser_->SetParaValues(Pairs({"SEC", "热轧H型钢（宽翼缘） HW200*200"}));
    EXPECT_THAT(Rows(0), ElementsAre("8", "16"));
    EXPECT_THAT(Messages(), IsEmpty());
}

// A table of another version is named with the rule and makes nothing; the table is
// read anew with the rule, not at each evaluation.
TEST_F(SupplementTest, ATableOfAnotherVersionIsNotReadAgainByItsParser) {
    const std::string path =
        WriteSupplement(R"(<SUPPLEMENT version="2.0"><SSECPARA SecTypeID="22" K2="Tw"/></SUPPLEMENT>)");
    LoadRule(R"xml(<RECORD TYPE="STEEL"><ITEM VAL="TW" DEAL="PARAVAL"/></RECORD>
      <PARAPOOL><PARA NAME="TW" ATTR="Supplement" DEAL="QUERYSSP(SEC,K2)"/></PARAPOOL>)xml");
    CStringArray problems;
    parser_->GetReadProblems(problems);
    EXPECT_THAT(Texts(problems), ElementsAre("补充截面表“" + path + "”的版本为“2.0”，应为“1.0”"));
    parser_->SetParaValues(Pairs({"SEC", kWide}));
    EXPECT_THAT(Rows(0), IsEmpty());
    WriteSupplement(kTable);
    EXPECT_THAT(Rows(0), IsEmpty());
    parser_->ParseRule();
    EXPECT_THAT(Rows(0), ElementsAre("10"));
    // A parser of its own reads the table as it is now.
    IComCalRuleParser* fresh = ICalcRuleReaderCreator::CreatePtr();
    fresh->SetRuleFile(dir_.File("GjData/楼梯/rule.xml").c_str());
    fresh->ParseRule();
    fresh->SetParaValues(Pairs({"SEC", kWide}));
    CStringArray rows;
    fresh->CalRecords(0, &rows);
    ICalcRuleReaderCreator::ReleasePtr(fresh);
    EXPECT_THAT(Texts(rows), ElementsAre("10"));
}

// An empty value the table is at fault for names the table; one the section given is
// at fault for does not (that value is the user's to mend).
TEST_F(SupplementTest, TheTablesOwnFaultsNameIt) {
    const std::string path = WriteSupplement(kTable);
    CSupplementPara table;
    table.LoadSupplement(path.c_str());
    EXPECT_EQ(table.Problem(), "");
    const std::string file = "补充截面表“" + path + "”";
    const std::pair<const char*, std::string> cases[] = {
        {"热轧H型钢（宽翼缘） HW200*200", file + "里截面类型“热轧H型钢（宽翼缘）”的K3“B”不是截面“HW200*200”的参数"},
        {"热轧H型钢（中翼缘） HT150*75", file + "里截面类型“热轧H型钢（中翼缘）”没有K3"},
        {"热轧H型钢（宽翼缘） HW999*999", ""},
        {"热轧H型钢（窄翼缘） HW300*300", ""},
    };
    for (const auto& [section, problem] : cases) {
        table.SetParaPool(Pairs({"SEC", section}));
        CString said;
        EXPECT_EQ(table.QuerySsp("QUERYSSP(SEC,K3)", &said), "");
        EXPECT_EQ(said.str(), problem) << section;
    }
    // A kind the table lacks is the table's too.
    CSupplementPara narrow;
    narrow.LoadSupplement(
        WriteSupplement(R"(<SUPPLEMENT version="1.0"><SSECPARA SecTypeID="22" K2="Tw"/></SUPPLEMENT>)").c_str());
    narrow.SetParaPool(Pairs({"SEC", "热轧H型钢（中翼缘） HT150*75"}));
    CString said;
    narrow.QuerySsp("QUERYSSP(SEC,K2)", &said);
    EXPECT_EQ(said.str(), file + "没有截面类型“热轧H型钢（中翼缘）”的参数");
}

// A rule that reads a table which cannot be read makes nothing and names the table,
// never the parameter its empty value reaches.
TEST_F(SupplementTest, ARuleOverATableThatCannotBeReadNamesTheTable) {
    const std::string path =
        WriteSupplement(R"(<SUPPLEMENT version="1.0"><SSECPARA SecTypeID="22" K2="Tw"</SUPPLEMENT>)");
    LoadRule(R"xml(
      <RECORD TYPE="STEEL"><ITEM VAL="钢板"/><ITEM VAL="6*100"/><ITEM VAL="1000-2*K" DEAL="CAL"/>
        <ITEM VAL="Q235"/><ITEM VAL="1"/><ITEM VAL="K" DEAL="PARAVAL"/></RECORD>
      <PARAPOOL><PARA NAME="SEC"/><PARA NAME="K" ATTR="Supplement" DEAL="QUERYSSP(SEC,K2)"/></PARAPOOL>)xml");
    CStringArray problems;
    parser_->GetReadProblems(problems);
    ASSERT_EQ(problems.GetSize(), 1);
    EXPECT_THAT(problems[0].str(), ::testing::StartsWith("补充截面表“" + path + "”无法读取："));
    CStringArray steel;
    CStringArray bolts;
    const std::optional<pv::rules::RowFault> fault =
        pv::rules::MakeMaterialRows(*parser_, Pairs({"SEC", kWide}), steel, bolts);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->why, problems[0]);
    EXPECT_EQ(fault->parameters.GetSize(), 0);
    EXPECT_EQ(steel.GetSize(), 0);
}

// The system folder's table over the system catalogue.
TEST(ShippedSupplement, KeysReadTheSystemCataloguesSizes) {
    TempDir project;
    std::filesystem::copy_file(PV_SYSDATA_DIR "/SectionFile.sf", project.path() / "SectionFile.sf");
    CComData::SetComParPrjDir(project.path().c_str());
    ASSERT_TRUE(PvSteelSecMgr::Load());
    CSupplementPara table;
    table.LoadSupplement(PV_SYSDATA_DIR "/sys16/GjData/SupplementPara.xml");
    struct Case {
        const char* section;
        const char* key;
        const char* answer;
    };
    const Case cases[] = {
        {"热轧H型钢（宽翼缘） HW300*300", "K2", "10"},
        {"热轧H型钢（宽翼缘） HW300*300", "K4", "15"},
        {"热轧H型钢（中翼缘） HT97*49", "K1", "97"},
        {"热轧普通槽钢 [10", "K1", "100"},
        {"热轧等边角钢 L50*5", "K2", "5"},
        {"热轧等边角钢 L50*5", "K4", "3.77"},
    };
    for (const Case& c : cases) {
        table.SetParaPool(Pairs({"SEC", c.section}));
        CString query;
        query.Format("QUERYSSP(SEC,%s)", c.key);
        EXPECT_EQ(table.QuerySsp(query), c.answer) << c.section << " " << c.key;
    }
    PvSteelSecMgr::Clear(nullptr);
}

}  // namespace
}  // namespace pv::test
