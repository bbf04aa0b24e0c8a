/*
 * Checks the steel row that AddCatalogueSteelRow books for a section of a given length: its
 * rounding, formulas and totals, which sections it accepts, and what it logs when a size lacks
 * figures. Run puts a CatalogueCalculator through a whole calculation of the fixture's beam and
 * hands it back, so that a test can read both the booked flag and the rows. Sizes are added to the
 * catalogue by each test, and the project option CAL_Option4 is set before a run wherever the
 * outcome depends on it.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "PVHeapWatch/exception_info.h"
#include "PvProfiles/SectionKinds.h"
#include "PvProfiles/SteelSecMgr.h"
#include "PvProfiles/SteelSecType.h"
#include "QuantityRun/CalLog.h"
#include "QuantityRun/Calculator.h"
#include "QuantityRun/RunFacts.h"
#include "quantity_project_fixture.h"
#include "win32/codepage.h"

namespace {

// A calculator whose only part is one catalogue row of the section over the length.
class CatalogueCalculator : public CCalculator {
public:
    // The section is borrowed, not owned, and has to outlive the calculation; null is allowed and
    // simply books nothing.
    CatalogueCalculator(const AcDbObjectId& id, int mode, const PvSteelSec* section, double length)
        : CCalculator(id, mode), section_(section), length_(length) {}
    bool PrepareParts() override {
        // A refusal is kept in booked and not returned, so the calculation itself still succeeds
        // and the test sees a member without steel rows.
        booked = AddCatalogueSteelRow(section_, length_, 1, "GL-1");
        return true;
    }
    bool CalCoatingArea() override { return true; }

    bool booked = false;

private:
    const PvSteelSec* section_;
    double length_;
};

class CatalogueRowTest : public QuantityProjectTest {
protected:
    void SetUp() override {
        QuantityProjectTest::SetUp();
        beam_ = AddMember(kBeam, Object::kSteelMainBeam, {0, 0, 1000}, {6000, 0, 1000});
    }

    // The caller owns the calculator and must keep it while it uses references to its rows.
    std::unique_ptr<CatalogueCalculator> Run(const PvSteelSec* section, double length,
                                             int mode = CCalculator::kModeCheck) {
        auto calculator = std::make_unique<CatalogueCalculator>(beam_, mode, section, length);
        AcDbObjectIdArray ids;
        // A calculation here has no component tree to file its component in (false).
        const bool filed = calculator->Calculate(ids);
        if (mode == CCalculator::kModeCheck) {
            EXPECT_TRUE(filed);
        }
        return calculator;
    }

    AcDbObjectId beam_;
};

// The length is rounded to a tenth of a millimetre before anything is worked out from it, so
// figures and formulas agree: 1234.56 becomes 1234.6, and the weight is 78.5 * 1234.6 / 1e3 =
// 96.9161. 6000.04 and 5999.96 both become 6000, written without a decimal.
TEST_F(CatalogueRowTest, ARowIsTheCatalogueValuesPerMetreOverTheRoundedLength) {
    const PvSteelSec* rolled =
        AddSize(kSecRolledHNarrow, "热轧H型钢（窄翼缘）甲", "HN500*200", {{"g", 78.5}, {"s", 0.6}});
    const struct {
        double length;
        const char* lengthText;
        double weight;
        const char* weightFormula;
        double area;
        const char* areaFormula;
    } cases[] = {
        {6000.04, "6000", 471, "78.500*6000/1e3", 3.6, "0.600*6000/1e3"},
        {5999.96, "6000", 471, "78.500*6000/1e3", 3.6, "0.600*6000/1e3"},
        {1234.56, "1234.6", 78.5 * 1.2346, "78.500*1234.6/1e3", 0.6 * 1.2346, "0.600*1234.6/1e3"},
    };
    SetBillOption("CAL_Option4", "是");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const auto calculator = Run(rolled, c.length);
        ASSERT_TRUE(calculator->booked);
        ASSERT_EQ(calculator->Result().SteelRows().size(), 1u);
        const CCalRowSteel& row = *calculator->Result().SteelRows()[0];
        EXPECT_EQ(row.matName, "GL-1");
        EXPECT_EQ(row.sectionKind, kSecRolledHNarrow);
        EXPECT_EQ(row.sizeText, "HN500*200");
        EXPECT_EQ(row.steelCode, 1);
        // Compares with the number in the length text, so the row must hold the rounded length and
        // not the one passed in.
        EXPECT_DOUBLE_EQ(row.length, std::atof(c.lengthText));
        EXPECT_EQ(row.lengthText, c.lengthText);
        EXPECT_DOUBLE_EQ(row.unitWeight, c.weight);
        EXPECT_EQ(row.weightFormula, c.weightFormula);
        EXPECT_DOUBLE_EQ(row.unitArea, c.area);
        EXPECT_EQ(row.areaFormula, c.areaFormula);
        EXPECT_EQ(row.count, 1);
        EXPECT_DOUBLE_EQ(row.totalWeight, c.weight);
        EXPECT_DOUBLE_EQ(row.totalArea, c.area);
    }
}

TEST_F(CatalogueRowTest, WeldedSectionsAreBookedFromTheCatalogueOnlyWhenTheProjectSaysSo) {
    // No weight per metre: it comes from the cross-section, 2 * 200 * 12 + 376 * 8 mm².
    const PvSteelSec* welded = AddSize(kSecWeldedH, "普通焊接H型钢甲", "H400*200*8*12", {{"a", 7808}, {"s", 1.6}});
    const PvSteelSec* tapered = AddSize(kSecTaperedHSymmetric, "变截面等腰甲", "H400~600*200*8*10", {{"g", 70}});
    const PvSteelSec* cold = AddSize(kSecLippedChannel, "薄壁卷边槽钢甲", "C160*60*20*2.5", {{"g", 6.3}, {"s", 0.5}});
    // Only the plain welded H follows the option: "否" books it from the catalogue, while "是" and
    // an empty option don't. The tapered H is refused even with "否" and a weight of its own, the
    // cold-formed channel is booked even with "是", and no section books nothing.
    const struct {
        const PvSteelSec* section;
        const char* option4;
        bool booked;
    } cases[] = {
        {welded, "否", true},   {welded, "是", false}, {welded, "", false},
        {tapered, "否", false}, {cold, "是", true},    {nullptr, "否", false},
    };
    for (const auto& c : cases) {
        SetBillOption("CAL_Option4", c.option4);
        const auto calculator = Run(c.section, 6000);
        EXPECT_EQ(calculator->booked, c.booked)
            << (c.section ? c.section->SizeName().GetString() : "none") << c.option4;
        EXPECT_EQ(calculator->Result().SteelRows().size(), c.booked ? 1u : 0u);
    }
    SetBillOption("CAL_Option4", "否");
    const auto booked = Run(welded, 6000);
    // 7808 mm² at 7.85e-6 kg/mm³ is 61.2928 kg per metre, and six metres weigh 367.7568. The
    // formula shows 61.293, which would give 367.758, so the narrow tolerance proves that the
    // value isn't worked out from the rounded text.
    EXPECT_NEAR(booked->Result().SteelRows()[0]->unitWeight, 367.7568, 1e-9);
    EXPECT_EQ(booked->Result().SteelRows()[0]->weightFormula, "61.293*6000/1e3");
}

TEST_F(CatalogueRowTest, ASizeWithoutWeightOrAreaPerMetreIsLoggedInACalculation) {
    const PvSteelSec* bare = AddSize(kSecRolledHNarrow, "热轧H型钢（窄翼缘）乙", "HN600*200", {});
    // The flag and the log are shared, so both are cleared before the first run.
    globalExceptionInfo.SetMissCalFlag(false);
    ResetCalLog();
    // The check has to come before the calculation, because the flag stays set once the
    // calculation has raised it.
    const auto check = Run(bare, 6000);
    EXPECT_FALSE(globalExceptionInfo.GetMissCalFlag());

    const auto calculation = Run(bare, 6000, CCalculator::kModeCalculate);
    // The row is still booked, with zeros for the missing figures, so the member stays in the
    // result.
    const CCalRowSteel& row = *calculation->Result().SteelRows()[0];
    EXPECT_EQ(row.unitWeight, 0);
    EXPECT_EQ(row.weightFormula, "0.000*6000/1e3");
    EXPECT_EQ(row.areaFormula, "0.000*6000/1e3");
    EXPECT_TRUE(globalExceptionInfo.GetMissCalFlag());
    const std::string log = pv::codepage::GbkToUtf8(pv::test::ReadFile(CCalLog().Path().GetString()));
    // The log is searched and not compared as a whole, since the message is only the end of a line
    // that starts with the member's details.
    EXPECT_NE(log.find(",型钢HN600*200没有每米重量，重量按0计\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find(",型钢HN600*200没有每米表面积，表面积按0计\r\n"), std::string::npos) << log;
}

// A run reads a size's facts once for all its members; every change to the size shows in
// the next run (a run itself changes no size).
TEST_F(CatalogueRowTest, ASizesFactsAreKeptWhileARunLastsOnly) {
    SetBillOption("CAL_Option4", "是");
    const struct {
        const char* change;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*apply)(PvSteelSec&);
        const char* sizeText;
        const char* weightFormula;
        const char* areaFormula;
    } cases[] = {
        {"weight", [](PvSteelSec& s) { s.SetParamValue("g", 80); }, "HN500*200", "80.000*6000/1e3", "0.600*6000/1e3"},
        {"area", [](PvSteelSec& s) { s.SetParamValue("s", 0.7); }, "HN500*200", "78.500*6000/1e3", "0.700*6000/1e3"},
        {"name", [](PvSteelSec& s) { s.SetSizeName("HN500*201"); }, "HN500*201", "78.500*6000/1e3", "0.600*6000/1e3"},
        {"weight gone", [](PvSteelSec& s) { s.RemoveParamValue("g"); }, "HN500*200", "0.000*6000/1e3",
         "0.600*6000/1e3"},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // The counter gives each case a type of its own, so a size changed by one case can't be
        // met by the next.
        const CString typeName = CString("热轧H型钢（窄翼缘）丙") + CString(std::to_string(made++).c_str());
        // AddSize hands out a pointer to const, but the test has to change the size in place to
        // see whether the old facts are kept.
        auto* size = const_cast<PvSteelSec*>(
            AddSize(kSecRolledHNarrow, typeName.GetString(), "HN500*200", {{"g", 78.5}, {"s", 0.6}}));
        // Returns a copy of the row, because the calculator that owns it is gone when the lambda
        // returns.
        const auto row = [this, size] {
            const auto calculator = Run(size, 6000);
            EXPECT_EQ(calculator->Result().SteelRows().size(), 1u);
            return *calculator->Result().SteelRows()[0];
        };
        {
            const RunFactsKept run;
            // This first row makes the run read the size; the change comes after it, so the second
            // row shows whether the facts were kept.
            EXPECT_EQ(row().weightFormula, "78.500*6000/1e3");
            c.apply(*size);
            const CCalRowSteel kept = row();
            EXPECT_EQ(kept.sizeText, "HN500*200");
            EXPECT_EQ(kept.weightFormula, "78.500*6000/1e3");
            EXPECT_EQ(kept.areaFormula, "0.600*6000/1e3");
        }
        // A new run has to read the size afresh. Only the changed fact may differ: a new name
        // leaves both formulas alone, and a removed weight becomes 0.000 while the area stays.
        const RunFactsKept next;
        const CCalRowSteel changed = row();
        EXPECT_EQ(changed.sizeText, c.sizeText);
        EXPECT_EQ(changed.weightFormula, c.weightFormula);
        EXPECT_EQ(changed.areaFormula, c.areaFormula);
    }
}

}  // namespace
