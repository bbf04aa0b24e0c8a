// The shipped sample data meet: every bill item of the attribute store a new project
// starts with finds its rates in the sample rate book, and each of those rates is in
// the book.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "pvquotainfo/DekDbInfo.h"

namespace {

std::set<std::string> ShippedBillCodes() {
    std::ifstream file(PV_SHIPPED_ATTRIBUTES);
    std::stringstream text;
    text << file.rdbuf();
    const std::string xml = text.str();
    const std::regex billItem(R"re(classtype="3_1_8"[^>]* index="([0-9]+)")re");
    std::set<std::string> codes;
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), billItem); it != std::sregex_iterator(); ++it)
        codes.insert((*it)[1].str());
    return codes;
}

TEST(ShippedRateBook, EveryShippedBillItemFindsItsRates) {
    const std::set<std::string> codes = ShippedBillCodes();
    ASSERT_GE(codes.size(), 20u);
    ASSERT_EQ(IDekDbInfo::InitDekDb(PV_SAMPLE_RATE_BOOK), 1);
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        EXPECT_EQ(code.size(), 12u);
        CStringArray rates;
        IDekDbInfo::GetCorrespondDeInfo(code.c_str(), rates);
        ASSERT_GE(rates.GetSize(), 2);
        for (INT_PTR at = 0; at + 1 < rates.GetSize(); at += 2) {
            DeInfoStruct rate;
            ASSERT_TRUE(IDekDbInfo::GetDeInfo(rates[at], rate));
            EXPECT_EQ(rate.index, rates[at]);
            EXPECT_FALSE(rate.danwei.IsEmpty());
        }
    }
    CStringArray rates;
    IDekDbInfo::GetCorrespondDeInfo("010604001001", rates);  // the beam GL-1's bill item
    ASSERT_EQ(rates.GetSize(), 4);
    EXPECT_EQ(rates[0].str() + " " + rates[1].str(), "6-1 钢梁制作 焊接H型钢");
    EXPECT_EQ(rates[2].str() + " " + rates[3].str(), "6-11 钢梁安装 单件重量3t以内");
    IDekDbInfo::ReleaseAll();
}

}  // namespace
