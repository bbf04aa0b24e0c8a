// Supplementary parameters: values of the section a parameter names, read from the
// catalogue through the keys of SupplementPara.xml two folders above the rule file.

#include <gmock/gmock.h>

#include <filesystem>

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

    CSupplementPara missing;
    missing.LoadSupplement(dir_.File("GjData/none.xml").c_str());
    EXPECT_FALSE(missing.IsLoaded());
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

TEST_F(SupplementTest, ATableOfAnotherVersionIsNotReadAgainByItsParser) {
    WriteSupplement(R"(<SUPPLEMENT version="2.0"><SSECPARA SecTypeID="22" K2="Tw"/></SUPPLEMENT>)");
    LoadRule(R"xml(<RECORD TYPE="STEEL"><ITEM VAL="TW" DEAL="PARAVAL"/></RECORD>
      <PARAPOOL><PARA NAME="TW" ATTR="Supplement" DEAL="QUERYSSP(SEC,K2)"/></PARAPOOL>)xml");
    parser_->SetParaValues(Pairs({"SEC", kWide}));
    EXPECT_THAT(Rows(0), ElementsAre(""));
    WriteSupplement(kTable);
    EXPECT_THAT(Rows(0), ElementsAre(""));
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
