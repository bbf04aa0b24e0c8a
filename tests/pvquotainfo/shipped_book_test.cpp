// The shipped sample data meet: the code list's rate book is the attribute store's,
// and its file is in the system folder; every bill item of the attribute store a new
// project starts with finds its rates in that book, and carries exactly those rate
// items, as the book names them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "pvquotainfo/DekDbInfo.h"

namespace {

// Loads the attribute store as XML for each test and compares it with the two other data sets. One
// test splits the code list into columns and matches its single rate book entry against attributes
// on the store's root. The other collects the store's rates per bill code into these records, then
// asks the opened rate book for the same codes and compares number, name, unit and unit code one
// by one.
struct StoredRate {
    std::string number, name, unit, unitCode;
};

class ShippedData : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store_.load_file(PV_SHIPPED_ATTRIBUTES)) << PV_SHIPPED_ATTRIBUTES; }

    pugi::xml_node Root() const { return store_.document_element(); }
    // A missing attribute gives an empty string here, not an error.
    std::string RateBookCode() const { return Root().attribute("定额编号").value(); }

    // The rate items under each bill item of the store, for the store's rate book, by
    // bill code.
    std::map<std::string, std::vector<StoredRate>> BillItems() const {
        std::map<std::string, std::vector<StoredRate>> bills;
        for (const pugi::xpath_node bill : store_.select_nodes("//*[@classtype='3_1_8']")) {
            // The entry is made even if no rates follow, so a bill item without rates stays in the
            // map and fails the comparison. Nodes sharing a code add to the same list.
            std::vector<StoredRate>& rates = bills[bill.node().attribute("index").value()];
            // The leading dot keeps the search below this bill item; without it, each item would
            // collect the rates of the whole store. Only groups for the store's own rate book
            // count, and the rates must be their direct children.
            const std::string query =
                ".//*[@classtype='3_1_14'][@DeCode='" + RateBookCode() + "']/*[@classtype='3_1_12']";
            for (const pugi::xpath_node rate : bill.node().select_nodes(query.c_str())) {
                const pugi::xml_node node = rate.node();
                rates.push_back({node.attribute("index").value(), node.attribute("name").value(),
                                 node.attribute("danwei").value(), node.attribute("danweiid").value()});
            }
        }
        return bills;
    }

private:
    pugi::xml_document store_;
};

TEST_F(ShippedData, TheCodeListsRateBookIsTheStoresAndIsShipped) {
    std::ifstream list(PV_SHIPPED_CODE_LIST);
    ASSERT_TRUE(list) << PV_SHIPPED_CODE_LIST;
    std::vector<std::vector<std::string>> rateBooks;
    for (std::string line; std::getline(list, line);) {
        // Rate book lines are those starting with "D" and a tab; others are skipped.
        if (line.rfind("D\t", 0) != 0) continue;
        std::vector<std::string> columns;
        // Each round takes the text up to the next tab, and a missing tab ends the loop after the
        // last column. "D", tab, "x", tab gives three columns, the last one empty.
        for (std::size_t from = 0, tab; from != std::string::npos; from = tab == std::string::npos ? tab : tab + 1) {
            tab = line.find('\t', from);
            columns.push_back(line.substr(from, tab == std::string::npos ? tab : tab - from));
        }
        rateBooks.push_back(columns);
    }
    ASSERT_EQ(rateBooks.size(), 1u);
    ASSERT_EQ(rateBooks[0].size(), 4u);
    // Column 1 holds the book's code and column 3 its file name; the store repeats each of them in
    // two attributes.
    EXPECT_EQ(rateBooks[0][1], RateBookCode());
    EXPECT_EQ(rateBooks[0][1], Root().attribute("DeCode_De").value());
    EXPECT_EQ(rateBooks[0][3], Root().attribute("定额库文件").value());
    EXPECT_EQ(rateBooks[0][3], Root().attribute("DeFile_De").value());
    EXPECT_EQ(std::filesystem::path(PV_SAMPLE_RATE_BOOK).filename(), rateBooks[0][3]);
    EXPECT_TRUE(std::filesystem::is_regular_file(PV_SAMPLE_RATE_BOOK));
}

TEST_F(ShippedData, EveryBillItemCarriesTheRatesTheBookLinksToIt) {
    const std::map<std::string, std::vector<StoredRate>> bills = BillItems();
    // Guards against a selection that matches little or nothing, which would let the loop below
    // pass without checking much.
    ASSERT_GE(bills.size(), 20u);
    ASSERT_EQ(IDekDbInfo::InitDekDb(PV_SAMPLE_RATE_BOOK), 1);
    for (const auto& [code, stored] : bills) {
        SCOPED_TRACE(code);
        EXPECT_EQ(code.size(), 12u);
        CStringArray linked;
        IDekDbInfo::GetCorrespondDeInfo(code.c_str(), linked);
        ASSERT_GE(linked.GetSize(), 2);
        // The list holds two entries per rate, number then name, so three stored rates need six
        // entries. Rate number "at" sits at 2 * at and its name just after, and both sides must be
        // in the same order.
        ASSERT_EQ(static_cast<std::size_t>(linked.GetSize()), 2 * stored.size());
        for (std::size_t at = 0; at < stored.size(); ++at) {
            EXPECT_EQ(linked[2 * at].str(), stored[at].number);
            EXPECT_EQ(linked[2 * at + 1].str(), stored[at].name);
            DeInfoStruct rate;
            ASSERT_TRUE(IDekDbInfo::GetDeInfo(stored[at].number.c_str(), rate));
            EXPECT_EQ(rate.danwei.str(), stored[at].unit);
            // The book's unit code is a number, so it is turned into text to compare with the
            // store's attribute.
            EXPECT_EQ(std::to_string(rate.danweiid), stored[at].unitCode);
        }
    }
    CStringArray rates;
    IDekDbInfo::GetCorrespondDeInfo("010604001001", rates);  // the beam GL-1's bill item
    // Four entries are two rates: one for making the beam and one for installing it.
    ASSERT_EQ(rates.GetSize(), 4);
    EXPECT_EQ(rates[0].str() + " " + rates[1].str(), "6-1 钢梁制作 焊接H型钢");
    EXPECT_EQ(rates[2].str() + " " + rates[3].str(), "6-11 钢梁安装 单件重量3t以内");
    // The open book outlives the fixture, which has no TearDown, so it is released here.
    IDekDbInfo::ReleaseAll();
}

}  // namespace
