// The stored weight and surface of a member of each section family equal the section
// tables' kg/m and m²/m times the length rounded to a tenth of a millimetre. The tables
// are read here from the readable sources, not through the catalogue.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "PvProfiles/SectionKinds.h"
#include "QuantityRun/MemberCalculator.h"
#include "QuantityRun/NumberText.h"
#include "quantity_project_fixture.h"

namespace {

// The row of a section table whose designation (or, for H sections, model) is `name`,
// as column name → text.
std::map<std::string, std::string> TableRow(const std::string& table, const std::string& name) {
    std::ifstream file(std::string(PV_SECTION_TABLES) + "/" + table);
    std::string line;
    std::getline(file, line);
    std::vector<std::string> header;
    for (std::istringstream names(line); std::getline(names, line, ',');) header.push_back(line);
    while (std::getline(file, line)) {
        std::map<std::string, std::string> row;
        std::istringstream cells(line);
        std::string cell;
        for (const std::string& column : header) {
            std::getline(cells, cell, ',');
            row[column] = cell;
        }
        const bool modelRow = row.count("model") != 0 && row["model"] == name && row["default_for_model"] == "1";
        if (row["designation"] == name || modelRow) return row;
    }
    return {};
}

double Number(std::map<std::string, std::string>& row, const char* column, const char* fallback = nullptr) {
    const std::string& text = row[column].empty() && fallback != nullptr ? row[fallback] : row[column];
    return std::stod(text);
}

class SectionWeightsTest : public QuantityProjectTest {
protected:
    static double ItemValue(const CCalculator& calculator, const char* item) {
        for (const auto& row : calculator.Result().ItemRows())
            if (row->itemName == item) return row->value;
        return NAN;
    }
};

TEST_F(SectionWeightsTest, EveryFamilyWeighsWhatItsTableSays) {
    const struct {
        const char* type;  // catalogue type
        const char* size;  // catalogue size name
        const char* table;  // readable source
        const char* row;  // its designation or model
        double length;  // mm, with decimals
    } cases[] = {
        {"热轧H型钢（宽翼缘）", "HW300*300", "gb11263_hw.csv", "HW300x300", 5999.96},
        {"热轧H型钢（窄翼缘）", "HN300*150", "gb11263_hn.csv", "HN300x150", 4321.37},
        {"热轧普通工字钢", "I20a", "gb706_i.csv", "I20a", 3333.35},
        {"热轧普通槽钢", "[20a", "gb706_channel.csv", "[20a", 2468.04},
        {"热轧等边角钢", "L75*6", "gb706_angle_equal.csv", "L75x6", 1234.56},
        {"热轧不等边角钢", "L100*63*6", "gb706_angle_unequal.csv", "L100x63x6", 2000.05},
        {"薄壁方钢管", "□100*4", "gb6728_square_tube.csv", "□100x100x4", 3000.44},
        {"薄壁矩形钢管", "□100*50*4", "gb6728_rect_tube.csv", "□100x50x4", 2500.25},
        {"热轧无缝钢管", "φ102*4", "gbt17395_seamless_tube.csv", "φ102x4", 4000.07},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        auto bar = NewMember(kBeam, {0, 0, 1000}, {c.length, 0, 1000});
        bar->SetKind(Object::kSteelMainBeam);
        ASSERT_EQ(bar->SetSectionIDByName(c.type, c.size), 1);
        AcDbObjectId id;
        ASSERT_EQ(addToModelSpace(id, bar.release()), Acad::eOk);
        CMemberCalculator calculator(id, CCalculator::kModeCheck);
        AcDbObjectIdArray made;
        ASSERT_TRUE(calculator.Calculate(made));

        std::map<std::string, std::string> row = TableRow(c.table, c.row);
        ASSERT_FALSE(row.empty()) << c.table;
        double length = c.length;
        FormatOneDecimal(length);
        const double metres = length / 1000;
        EXPECT_NEAR(ItemValue(calculator, "重量"), Number(row, "mass_kg_per_m") * metres, 0.001);
        EXPECT_NEAR(ItemValue(calculator, "外表面积"),
                    Number(row, "surface_m2_per_m", "surface_calc_m2_per_m") * metres, 0.001);
    }
}

// A welded H booked as plates: each plate weighs thickness × width × length × 7.85e-6
// (the web between the flanges), with the length rounded as for rolled sections, and
// the member weighs their sum.
TEST_F(SectionWeightsTest, AWeldedHSplitIntoPlatesWeighsItsPlates) {
    SetBillOption("CAL_Option4", "是");
    const PvSteelSec* size =
        AddSize(kSecWeldedH, "普通焊接H型钢乙", "H450*220*10*14", {{"H", 450}, {"B", 220}, {"Tw", 10}, {"Tf", 14}});
    const double length = 5432.16;
    auto bar = NewMember(kBeam, {0, 0, 1000}, {length, 0, 1000});
    bar->SetKind(Object::kSteelMainBeam);
    bar->SetSectionID(size->SectionID());
    AcDbObjectId id;
    ASSERT_EQ(addToModelSpace(id, bar.release()), Acad::eOk);
    CMemberCalculator calculator(id, CCalculator::kModeCheck);
    AcDbObjectIdArray made;
    ASSERT_TRUE(calculator.Calculate(made));

    double rounded = length;
    FormatOneDecimal(rounded);
    const struct {
        const char* size;
        double thickness, width;
    } plates[] = {{"10*422", 10, 450 - 2 * 14}, {"14*220", 14, 220}, {"14*220", 14, 220}};
    const auto& rows = calculator.Result().SteelRows();
    ASSERT_EQ(rows.size(), std::size(plates));
    double sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->sectionKind, 29);
        EXPECT_EQ(rows[i]->sizeText, plates[i].size);
        const double expected = plates[i].thickness * plates[i].width * rounded * 7.85e-6;
        EXPECT_NEAR(rows[i]->unitWeight, expected, 0.001);
        sum += expected;
    }
    EXPECT_NEAR(ItemValue(calculator, "重量"), sum, 0.001);
}

}  // namespace
