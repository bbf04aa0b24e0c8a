/*
 * Books plate and web rows through a calculator with no drawing object and compares the stored
 * texts and figures with values worked out by hand. Each call's sizes go in as plain numbers, and
 * the row is read back from the calculator's result. The grade lookup is checked on its own.
 */
#include <gtest/gtest.h>

#include "QuantityRun/Calculator.h"

namespace {

// Rows only: no drawing object behind it.
class RowCalculator : public CCalculator {
public:
    RowCalculator() : CCalculator(AcDbObjectId(), kModeCheck) {}
    bool CalCoatingArea() override { return true; }
};

TEST(PlateRows, APlateIsBookedFromItsRoundedSizes) {
    RowCalculator calculator;
    // 1000.04 is booked as 1000, so the weight is 10*200*1000*7.85/1e6 = 15.7; the area 4.24e5 is
    // divided by 1e6 to give 0.424.
    ASSERT_TRUE(calculator.AddPlateRow(1000.04, 200, 10, 4.24e5, 1, "GL-1腹板"));
    const CCalRowSteel& row = *calculator.Result().SteelRows().at(0);
    EXPECT_EQ(row.matName, "GL-1腹板");
    EXPECT_EQ(row.sectionKind, 29);
    EXPECT_EQ(row.sizeText, "10*200");
    EXPECT_EQ(row.steelCode, 1);
    EXPECT_EQ(row.length, 1000);
    EXPECT_EQ(row.lengthText, "1000");
    EXPECT_DOUBLE_EQ(row.unitWeight, 15.7);
    EXPECT_EQ(row.weightFormula, "10*200*1000*7.85/1e6");
    EXPECT_DOUBLE_EQ(row.unitArea, 0.424);
    EXPECT_EQ(row.areaFormula, "0.424");
    EXPECT_EQ(row.count, 1);
    EXPECT_DOUBLE_EQ(row.totalWeight, 15.7);
    EXPECT_DOUBLE_EQ(row.totalArea, 0.424);
}

TEST(PlateRows, ATaperedWebIsBookedAsATrapezoid) {
    RowCalculator calculator;
    ASSERT_TRUE(calculator.AddWebTrapezoidRow(300, 500, 6000, 8, 4.902e6, 3, ""));
    // These sizes round to 300, 500 and 6000, so both rows must show the same texts.
    ASSERT_TRUE(calculator.AddWebTrapezoidRow(300.04, 499.96, 6000.02, 8, 4.902e6, 3, "GL-1"));
    for (const auto& row : calculator.Result().SteelRows()) {
        EXPECT_EQ(row->sectionKind, 30);
        EXPECT_EQ(row->sizeText, "8*(300~500)");
        EXPECT_EQ(row->weightFormula, "8*(300+500)/2*6000*7.85/1e6");
        EXPECT_EQ(row->lengthText, "6000");
        EXPECT_EQ(row->areaFormula, "4.902");
        EXPECT_EQ(row->steelCode, 3);
    }
    // An empty name leaves the bare word; otherwise the name goes in front.
    EXPECT_EQ(calculator.Result().SteelRows()[0]->matName, "腹板");
    EXPECT_EQ(calculator.Result().SteelRows()[1]->matName, "GL-1腹板");
    EXPECT_NEAR(calculator.Result().SteelRows()[0]->unitWeight, 150.72, 1e-9);
    // The weight is of the sizes as given, before rounding.
    EXPECT_NEAR(calculator.Result().SteelRows()[1]->unitWeight, (300.04 + 499.96) * 6000.02 * 5e-7 * 8 * 7.85, 1e-9);
}

TEST(PlateRows, SteelGradesAreReadExactly) {
    // Wrong case or a trailing space gives 6, as unknown text does.
    const std::pair<const char*, int> cases[] = {{"Q215", 0},     {"Q235", 1}, {"Q345", 3},  {"Q420", 5},
                                                 {"OtherMat", 6}, {"q345", 6}, {"Q345 ", 6}, {"", 6}};
    for (const auto& [text, code] : cases) EXPECT_EQ(SteelGradeCodeOf(text), code) << text;
}

}  // namespace
