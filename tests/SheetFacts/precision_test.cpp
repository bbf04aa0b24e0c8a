// Decimals by unit. ctest runs each test in a process of its own, so the second
// test inserts before any look-up has filled the table.

#include <gtest/gtest.h>

#include "SheetFacts/Precision.h"
#include "win32/codepage.h"

namespace pv::test {
namespace {

TEST(SheetFactsPrecision, QuantitiesShowTheDecimalsOfTheirUnit) {
    struct Case {
        CString unit;
        const char* value;
        const char* text;
    };
    const Case cases[] = {
        {"kg", "2.5", "2.500"},
        {"个", "3", "3    "},
        {"m2", "1.005", "1.01 "},
        {"m2", "0.0004", "0    "},
        {"KG", "2.5", "2.50 "},
        {"T", "1", "1.000"},
        // Three counted units known by their code page bytes.
        {pv::codepage::GbkToUtf8("\xBB\x6D"), "2", "2    "},
        {pv::codepage::GbkToUtf8("\xD6\x6D"), "2", "2    "},
        {pv::codepage::GbkToUtf8("\xC4\x6D"), "2", "2    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit.str() + " " + c.value);
        EXPECT_EQ(CPrecision::GetApproxByUnit(c.unit, c.value), c.text);
    }
    EXPECT_EQ(CPrecision::GetFormatByUnit(""), "0.00");
    EXPECT_EQ(CPrecision::GetFormatByUnit("套"), "0");
    EXPECT_EQ(CPrecision::GetFormatByUnit("吨"), "0.000");
}

TEST(SheetFactsPrecision, AnInsertedUnitChangesAndEveryOtherKeepsItsDecimals) {
    CPrecision::Insert("立方", 1);
    CPrecision::Insert("kg", 0);
    EXPECT_EQ(CPrecision::Find("立方"), 1);
    EXPECT_EQ(CPrecision::Find("kg"), 3);
    EXPECT_EQ(CPrecision::Find("个"), 0);
    EXPECT_EQ(CPrecision::Find("m"), 2);
    // A unit of any other number of decimals shows as nothing but a zero.
    EXPECT_EQ(CPrecision::GetApproxByUnit("立方", "5"), "0    ");
}

}  // namespace
}  // namespace pv::test
