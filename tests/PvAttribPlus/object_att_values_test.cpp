// Item paths, section data, attribute values and upper heights read from a store.
#include <gtest/gtest.h>

#include <array>

#include "PvAttribPlus/ObjectAtt.h"
#include "fixtures.h"

namespace {

using ObjectAttValues = pv::test::AttribStoreTest;

const char kGL1[] = "钢结构\\梁\\主梁\\GL-1";  // code 12, fourteen parameters
const char kGL2[] = "钢结构\\梁\\主梁\\GL-2";  // code -1
const char kCL1[] = "钢结构\\梁\\次梁\\CL-1";  // no section
const char kMissing[] = "钢结构\\梁\\主梁\\GL-9";

TEST_F(ObjectAttValues, ItemPathsConvertBothWays) {
    EXPECT_EQ(CIObjectAtt::getAttIndexPath(kGL1), "2\\1\\1\\3");
    EXPECT_EQ(CIObjectAtt::getAttIndexPath(kCL1), "2\\1\\2\\1");
    EXPECT_EQ(CIObjectAtt::getAttNamePath("2\\1\\1\\4"), kGL2);
    EXPECT_TRUE(CIObjectAtt::getAttIndexPath(kMissing).IsEmpty());
    EXPECT_TRUE(CIObjectAtt::getAttNamePath("2\\1\\1\\9").IsEmpty());
}

TEST_F(ObjectAttValues, MainDataTakesTheFirstTwelveParameters) {
    std::array<double, CIObjectAtt::kMainDataCount> values;
    values.fill(-7.0);
    EXPECT_EQ(CIObjectAtt::GetMainData(kGL1, values), 12);
    // The sixth parameter is named "a,b" (an escaped comma) and the empty element
    // after it is dropped, so the numbers stay in their pairs.
    const std::array<double, 12> expected = {300, 150, 6.5, 9, 13, 1.5, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(values, expected);

    const std::array<double, 12> zeros{};
    for (const char* path : {kGL2, kCL1, kMissing}) {
        values.fill(-7.0);
        EXPECT_EQ(CIObjectAtt::GetMainData(path, values), -1) << path;
        EXPECT_EQ(values, zeros) << path;
    }
}

TEST_F(ObjectAttValues, SectionCodeAndSingleParameters) {
    EXPECT_EQ(CIObjectAtt::getSectCode(kGL1), 12);
    EXPECT_EQ(CIObjectAtt::getSectCode(kGL2), -1);
    EXPECT_EQ(CIObjectAtt::getSectCode(kCL1), 0);

    const struct {
        const char* path;
        int n;
        double value;
    } cases[] = {
        {kGL1, 0, 300}, {kGL1, 2, 6.5},   {kGL1, 5, 1.5},
        {kGL1, 13, 14}, {kGL1, 14, 0},  // as many as there are pairs: none
        {kGL1, -1, 0},  {kGL2, 0, 0},  // negative code
        {kCL1, 0, 0},   {kMissing, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CIObjectAtt::getSectParN(c.path, c.n), c.value) << c.path << " " << c.n;
}

TEST_F(ObjectAttValues, UpperHeightIsTheFirstKeyInItsOrder) {
    CString value;
    EXPECT_TRUE(CIObjectAtt::GetSysUpHeight(kGL1, value));
    EXPECT_EQ(value, "3.5");  // "LE_BuildHeight" comes before "LE_QtBuildHeight"
    EXPECT_TRUE(CIObjectAtt::GetSysUpHeight(kGL2, value));
    EXPECT_EQ(value, "4.2");
    EXPECT_FALSE(CIObjectAtt::GetSysUpHeight(kCL1, value));
    EXPECT_FALSE(CIObjectAtt::GetSysUpHeight(kMissing, value));
}

TEST_F(ObjectAttValues, AutoValuesKnowTheWallThickness) {
    CString value;
    EXPECT_TRUE(CIObjectAtt::GetAutoAttVal("Q0", "AM_QtThickness", value));
    EXPECT_EQ(value, "0.010000");
    EXPECT_EQ(CIObjectAtt::GetAutoAttVal(kGL1, "AM_SectType"), "H型钢");
    EXPECT_FALSE(CIObjectAtt::GetAutoAttVal("Q0", "AM_SectType", value));
    EXPECT_FALSE(CIObjectAtt::GetAutoAttVal(kGL1, "AM_QtThickness", value));
    EXPECT_TRUE(CIObjectAtt::GetAutoAttVal(kCL1, "AM_QtThickness").IsEmpty());
}

}  // namespace
