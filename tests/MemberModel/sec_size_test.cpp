// Weights and areas of one piece from a section's kind, size text and length.

#include <cmath>
#include <string>
#include <utility>

#include "MemberModel/CalSecSize.h"
#include "PvProfiles/SteelSec.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvProjectStore/Options.h"
#include "model_fixture.h"

namespace pv::test {
namespace {

using SecSizeTest = ModelTest;

// The catalogue's kg/m and m²/m, over a 2.5 m piece.
TEST_F(SecSizeTest, RolledSectionsWeighWhatTheCatalogueGivesPerMetre) {
    struct Case {
        const char* kind;
        const char* size;
        double kgPerMetre;
        double m2PerMetre;
    };
    const Case cases[] = {
        {"热轧H型钢（宽翼缘）", "HW300*300", 93.0, 1.76},
        {"热轧H型钢（窄翼缘）", "HN300*150", 36.7, 1.16},
        {"热轧等边角钢", "L50*5", 3.77, 0.196},
        {"热轧普通槽钢", "[10", 10.0, 0.365},
        {"热轧无缝钢管", "φ159*6", 22.639, 0.4995},
        // A size held by the second type of its kind (HT sits beside HM under kind 23).
        {"热轧H型钢（中翼缘）", "HT97*49", 7.36, 0.368},
    };
    for (const Case& c : cases) {
        double weight = -1;
        double area = -1;
        EXPECT_TRUE(CalSecSize::GetSingleWeight(weight, c.kind, c.size, 2500, false)) << c.size;
        EXPECT_TRUE(CalSecSize::GetSingleArea(area, c.kind, c.size, 2500, false)) << c.size;
        EXPECT_NEAR(weight, 2.5 * c.kgPerMetre, 1e-9) << c.size;
        EXPECT_NEAR(area, 2.5 * c.m2PerMetre, 1e-9) << c.size;
    }
    // A hand-entered member's row carries the same weight.
    CStringArray steel;
    for (const char* text : {"热轧H型钢（宽翼缘）", "HW300*300", "6000", "Q235", "2", "column"}) steel.Add(text);
    const int id = CreateWizard("column", &steel);
    EXPECT_NEAR(CFaceUser::GetSingleWeight(id), 2 * 6 * 93.0, 1e-9);
    EXPECT_EQ(CFaceUser::GetWeightFormulal(id), "1116.000");

    double weight = -1;
    EXPECT_FALSE(CalSecSize::GetSingleWeight(weight, "热轧等边角钢", "L50*55", 1000, false));
    EXPECT_EQ(weight, 0.0);
    EXPECT_FALSE(CalSecSize::GetSingleWeight(weight, "错误型钢", "L50*5", 1000, false));
    EXPECT_TRUE(CalSecSize::GetSingleWeight(weight, "no kind", "L50*5", 0, false));
}

TEST_F(SecSizeTest, PlatesAreComputedFromTheirSizeTexts) {
    double weight = -1;
    double area = -1;
    EXPECT_TRUE(CalSecSize::GetSingleWeight(weight, "钢板", "10*200", 1000, false));
    EXPECT_TRUE(CalSecSize::GetSingleArea(area, "钢板", "10*200", 1000, false));
    EXPECT_NEAR(weight, 15.7, 1e-9);
    EXPECT_NEAR(area, 0.424, 1e-12);
    EXPECT_TRUE(CalSecSize::GetSingleWeight(weight, "钢板", "10", 1000, false));
    EXPECT_EQ(weight, 0.0);
    EXPECT_TRUE(CalSecSize::GetSingleWeight(weight, "梯形钢板", "10*(100~200)", 500, false));
    EXPECT_NEAR(weight, 5.8875, 1e-9);
    EXPECT_TRUE(CalSecSize::GetSingleWeight(weight, "梯形钢板", "10*(1~2", 500, false));
    EXPECT_EQ(weight, 0.0);
    // A minus sign in a plate's size gives no plate: it cannot be weighed (the row is
    // named as such), never a weight or an area below nothing.
    for (const auto& [kind, size] : {std::pair{"钢板", "-12*250"},
                                     {"钢板", "12*-250"},
                                     {"梯形钢板", "10*(-100~200)"},
                                     {"菱形花纹钢板", "4*-1000"}}) {
        SCOPED_TRACE(std::string(kind) + " " + size);
        EXPECT_FALSE(CalSecSize::GetSingleWeight(weight, kind, size, 1000, false));
        EXPECT_EQ(weight, 0.0);
        EXPECT_FALSE(CalSecSize::GetSingleArea(area, kind, size, 1000, false));
        EXPECT_EQ(area, 0.0);
    }

    double w1 = 0, w2 = 0, t = 0;
    EXPECT_TRUE(CalSecSize::GetTXGBPara("10*[100~200]", w1, w2, t));
    EXPECT_EQ(std::tuple(w1, w2, t), std::tuple(100.0, 200.0, 10.0));
    EXPECT_EQ(CalSecSize::GetTXGBString("100", "200", "10"), "10*(100~200)");
    EXPECT_EQ(CalSecSize::GetGBString("200", "10"), "10*200");
    double w = 0;
    EXPECT_TRUE(CalSecSize::GetGBPara("10**200", w, t));
    EXPECT_EQ(w, 0.0);  // the empty middle part is the width
}

// The project's trapezoid web option decides a tapered H row's weight when rows are
// recalculated; the area does not depend on it.
TEST_F(SecSizeTest, TaperedRowsFollowTheTrapezoidWebOption) {
    PvSteelSecType* tapered = nullptr;
    ASSERT_TRUE(PvSteelSecMgr::GetSecTypeFromEnum(static_cast<secTypeAttdId>(5), tapered));
    PvSteelSec* size = nullptr;
    PvSteelSecType::NewSteelSec(size);
    size->SetSizeName("H500~300*200*8*10");
    for (const auto& [key, value] : {std::pair{"H1", 500.0}, {"H2", 300.0}, {"B", 200.0}, {"Tw", 8.0}, {"T", 10.0}})
        size->SetParamValue(key, value);
    tapered->InsertSecSize(size);

    const double L = 6000;
    const double S = std::sqrt(L * L + 200.0 * 200.0 * 0.25);
    const double flanges = 2 * 200 * 10 * S;
    const double trapezoid = 7.85e-6 * (flanges + (280.0 + 480.0) * 8 * L * 0.5);
    const double rectangle = 7.85e-6 * (flanges + 280.0 * 8 * L);

    ASSERT_EQ(CIOptions::GetVarVal("CAL_Option3", 0), "按梯形");
    CStringArray steel;
    for (const char* text : {"H型变截面等腰", "H500~300*200*8*10", "6000", "Q345", "1", ""}) steel.Add(text);
    const int id = CreateWizard("tapered", &steel);
    ASSERT_GT(id, 0);
    EXPECT_NEAR(CFaceUser::GetSingleWeight(id), trapezoid, 1e-9);
    const double area = CFaceUser::GetSingleArea(id);
    EXPECT_GT(area, 0.0);

    CStringArray groups;
    ASSERT_TRUE(CIOptions::GetQdCalInfoList(groups));
    for (INT_PTR at = 0; at + 3 < groups.GetSize(); at += 4)
        if (groups[at + 3] == "CAL_Option3") groups[at + 2] = "按矩形";
    ASSERT_TRUE(CIOptions::SetQdCalInfoList(groups));
    CFaceUser::ReCalUserGBObj();
    EXPECT_NEAR(CFaceUser::GetSingleWeight(id), rectangle, 1e-9);
    EXPECT_DOUBLE_EQ(CFaceUser::GetSingleArea(id), area);
}

}  // namespace
}  // namespace pv::test
