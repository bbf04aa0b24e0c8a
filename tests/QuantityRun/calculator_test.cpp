/*
 * Checks how a calculator turns one member into item rows, a stored component and log lines.
 * TestCalculator supplies the steel rows and the coating result, and everything else in Calculate
 * is the real code, working on a beam in a project that the fixture prepares. Calculate mode files
 * its component in the shared component tree and reports failures to the shared log and flag,
 * while check mode leaves all three alone. RunFactsKept objects mark the span of a run, in which
 * facts read for one member may serve the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "MemberModel/FaceUser.h"
#include "PVHeapWatch/exception_info.h"
#include "PvAttribStore/InterItem.h"
#include "PvProjectStore/FloorData.h"
#include "PvRuleStore/PvRuleStore.h"
#include "QuantityRun/CalLog.h"
#include "QuantityRun/Calculator.h"
#include "QuantityRun/NumberText.h"
#include "QuantityRun/RunFacts.h"
#include "quantity_project_fixture.h"
#include "win32/codepage.h"

namespace {

// A calculator whose parts and coating area the test decides.
class TestCalculator : public CCalculator {
public:
    using CCalculator::CCalculator;

    // Without a parts function this succeeds with no steel rows, so the weight and surface items
    // come out as 0.000.
    bool PrepareParts() override {
        if (parts) parts(*this);
        return true;
    }
    // A success leaves both a number and a text, and the item row shows the text as it stands; a
    // failure leaves the error text that the log line ends with.
    bool CalCoatingArea() override {
        if (!coatingOk) {
            m_strErrorText = "计算型钢涂层厚度实体出错";
            return false;
        }
        m_dValue = 2.5;
        m_strValueText = "2.500(实体面积)";
        return true;
    }
    // The count is 1, so the same weight and area serve as the unit and the total figures. "W" and
    // "A" stand as the formulas, easy to tell from a formatted number.
    void AddPlate(double weight, double area) {
        m_result.AddSteelRow("板", 29, "10*200", 1, 1000, "1000", weight, "W", area, "A", 1, weight, area, "");
    }
    // Sets the flag that allows a lone row's formula to become the item's text.
    void BookedFromCatalogue() { m_bFormulaText = true; }

    std::function<void(TestCalculator&)> parts;
    bool coatingOk = true;
};

class CalculatorTest : public QuantityProjectTest {
protected:
    void SetUp() override {
        QuantityProjectTest::SetUp();
        // The flag and the log outlive a calculator, so they are reset here to keep one test's
        // failures out of the next one's assertions.
        globalExceptionInfo.SetMissCalFlag(false);
        ResetCalLog();
        CIFloorData::CacheAllFloorInfo();  // as a calculation run does first
        // Calculate mode needs this tree to file its component in; without a floor in it,
        // Calculate answers false.
        ASSERT_TRUE(CFaceUser2::LoadFile(CComData::GetComParPrjDir(), true));
        beam_ = AddMember(kBeam, Object::kSteelMainBeam, {0, 0, 1000}, {6000, 0, 1000});
    }

    // The lines of the calculation log after its header, as UTF-8.
    static std::string LogLines() {
        const std::string log = pv::codepage::GbkToUtf8(pv::test::ReadFile(CCalLog().Path().GetString()));
        // The 2 steps over the header's line break, so a log without entries gives an empty
        // string.
        return log.substr(log.find("\r\n") + 2);
    }

    // Gives "name=text" in row order, so comparing the whole vector checks the order of the items
    // too.
    static std::vector<std::string> ItemTexts(const CCalculator& calculator) {
        std::vector<std::string> texts;
        for (const auto& row : calculator.Result().ItemRows())
            texts.push_back(std::string(row->itemName.GetString()) + "=" + row->valueText.GetString());
        return texts;
    }

    AcDbObjectId beam_;
};

TEST_F(CalculatorTest, ACalculatedMemberIsStoredWithItsItemRows) {
    TestCalculator calculator(beam_, CCalculator::kModeCalculate);
    calculator.parts = [](TestCalculator& c) {
        c.AddPlate(10, 1);
        c.AddPlate(5.25, 0.5);
    };
    AcDbObjectIdArray ids;
    ids.append(beam_);
    ASSERT_TRUE(calculator.Calculate(ids));
    // The list went in holding the beam and has to come back empty.
    EXPECT_TRUE(ids.isEmpty());

    const CCalObjectInfo& info = calculator.Info();
    EXPECT_EQ(info.m_strAttName, kBeam);
    EXPECT_EQ(info.m_strDispName, "GL-1");
    EXPECT_EQ(info.m_strKindPath, "钢结构\\梁\\主梁");
    EXPECT_EQ(info.m_strHandle, HandleToText(beam_));
    EXPECT_EQ(info.m_strFloor, "1");
    // The shipped rules: weight, surface and coating area, each the sum of the rows.
    EXPECT_EQ(ItemTexts(calculator),
              (std::vector<std::string>{"重量=15.250", "外表面积=1.500", "外露面积=2.500(实体面积)"}));
    EXPECT_EQ(calculator.Result().ItemRows()[0]->unit, "kg");
    EXPECT_EQ(calculator.Result().ItemRows()[0]->floorNumber, 1);

    CStringArray steel, bolts, items;
    ASSERT_TRUE(CFaceUser::GetPicComponent(info.m_strHandle, &steel, &bolts, &items));
    // The stored rows come back as flat string lists, 15 strings for each of the two plates and at
    // least 9 for each of the three items; index 1 is the first item's name.
    EXPECT_EQ(steel.GetSize(), 2 * 15);
    ASSERT_GE(items.GetSize(), 3 * 9);
    EXPECT_EQ(items[1], "重量");
    EXPECT_EQ(LogLines(), "");
    EXPECT_FALSE(globalExceptionInfo.GetMissCalFlag());
}

// The pairs are an item name and its switch. The item switched off and the one unknown to the
// store drop out, and the other two keep the order of the pairs, surface before weight, not the
// shipped order.
TEST_F(CalculatorTest, OnlySwitchedOnItemsTheStoreKnowsMakeRows) {
    ASSERT_TRUE(CFaceSysRule::SetCalItemsSet("钢结构\\梁\\主梁", [] {
        CStringArray pairs;
        for (const char* text : {"外表面积", "1", "外露面积", "0", "未知项目", "1", "重量", "1"}) pairs.Add(text);
        return pairs;
    }()));
    for (int mode : {CCalculator::kModeCalculate, CCalculator::kModeCheck}) {
        TestCalculator calculator(beam_, mode);
        AcDbObjectIdArray ids;
        ASSERT_TRUE(calculator.Calculate(ids));
        EXPECT_EQ(ItemTexts(calculator), (std::vector<std::string>{"外表面积=0.000", "重量=0.000"})) << mode;
    }
}

// Outside a run and within one, where the objects of a kind take the names and items the
// last object of the kind found, unless the rules changed or the object is of another item.
TEST_F(CalculatorTest, TheItemsFollowAChangeOfTheRulesBetweenTwoObjects) {
    const AcDbObjectId column = AddMember(kColumn, Object::kSteelColumn, {0, 0, 0}, {0, 0, 3000});
    const auto checked = [](const AcDbObjectId& id) {
        auto calculator = std::make_unique<TestCalculator>(id, CCalculator::kModeCheck);
        AcDbObjectIdArray ids;
        EXPECT_TRUE(calculator->Calculate(ids));
        return calculator;
    };
    // The texts are copied out before the temporary calculator is destroyed at the end of the
    // expression.
    const auto itemsOfACheck = [&] { return ItemTexts(*checked(beam_)); };
    const std::vector<std::string> shipped = {"重量=0.000", "外表面积=0.000", "外露面积=2.500(实体面积)"};
    // The first pass keeps no facts between objects; in the second, run lives to the end of the
    // loop body, so all the checks there belong to one run and could wrongly reuse what an earlier
    // one found.
    for (const bool inRun : {false, true}) {
        std::optional<RunFactsKept> run;
        if (inRun) run.emplace();
        ASSERT_EQ(itemsOfACheck(), shipped) << inRun;

        CStringArray pairs;
        for (const char* text : {"重量", "1", "外表面积", "0"}) pairs.Add(text);
        // Changes the rules in memory only, which is why closing them further down brings the
        // shipped items back.
        ASSERT_TRUE(CFaceSysRule::SetCalItemsSet("钢结构\\梁\\主梁", pairs));
        EXPECT_EQ(itemsOfACheck(), std::vector<std::string>{"重量=0.000"}) << inRun;
        // An object of another item and kind between two beams: each has its own.
        const auto columnCheck = checked(column);
        EXPECT_EQ(columnCheck->Info().m_strDispName, "GZ-1") << inRun;
        EXPECT_EQ(columnCheck->Info().m_strKindPath, "钢结构\\柱\\钢柱") << inRun;
        EXPECT_EQ(ItemTexts(*columnCheck), shipped) << inRun;
        const auto beamCheck = checked(beam_);
        EXPECT_EQ(beamCheck->Info().m_strDispName, "GL-1") << inRun;
        EXPECT_EQ(beamCheck->Info().m_strKindPath, "钢结构\\梁\\主梁") << inRun;
        EXPECT_EQ(ItemTexts(*beamCheck), std::vector<std::string>{"重量=0.000"}) << inRun;
        // Closed unsaved: the file's rules again.
        CFaceSysRule::Close();
        EXPECT_EQ(itemsOfACheck(), shipped) << inRun;
    }
}

// The formula "W" is shown only for a single row flagged as booked from the catalogue. Two rows of
// 10 give the sum 20.000, since one formula would explain just half of it; an unflagged row gives
// 10.000, and no rows give 0.000 even with the flag set.
TEST_F(CalculatorTest, AFormulaIsTheItemsTextOnlyWhenItExplainsTheWholeValue) {
    struct Case {
        int rows;
        bool fromCatalogue;
        const char* weightText;
    };
    for (const Case& c :
         {Case{1, true, "W"}, Case{2, true, "20.000"}, Case{1, false, "10.000"}, Case{0, true, "0.000"}}) {
        TestCalculator calculator(beam_, CCalculator::kModeCheck);
        calculator.parts = [&](TestCalculator& calc) {
            for (int i = 0; i < c.rows; ++i) calc.AddPlate(10, 1);
            if (c.fromCatalogue) calc.BookedFromCatalogue();
        };
        AcDbObjectIdArray ids;
        ASSERT_TRUE(calculator.Calculate(ids));
        EXPECT_EQ(ItemTexts(calculator)[0], std::string("重量=") + c.weightText) << c.rows << c.fromCatalogue;
    }
}

TEST_F(CalculatorTest, ALockedMemberIsCalculatedOnlyInCheckMode) {
    PvSteelData* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, beam_, AcDb::kForWrite), Acad::eOk);
    entity->SetIsLocked(true);
    // The entity must be closed again before the calculators use it, as an object open for write
    // can't be opened by others.
    entity->close();
    AcDbObjectIdArray ids;
    TestCalculator calculation(beam_, CCalculator::kModeCalculate);
    calculation.coatingOk = false;
    EXPECT_FALSE(calculation.Calculate(ids));
    EXPECT_TRUE(calculation.Result().ItemRows().empty());

    TestCalculator check(beam_, CCalculator::kModeCheck);
    check.coatingOk = false;
    // The check passes the lock and also survives the failing coating: it succeeds with all three
    // rows, yet files no component.
    EXPECT_TRUE(check.Calculate(ids));
    EXPECT_EQ(check.Result().ItemRows().size(), 3u);

    CStringArray steel, bolts, items;
    EXPECT_FALSE(CFaceUser::GetPicComponent(HandleToText(beam_), &steel, &bolts, &items));
    EXPECT_EQ(LogLines(), "");  // the failed coating of the check is not logged
    EXPECT_FALSE(globalExceptionInfo.GetMissCalFlag());
}

// Two failures of different weight: a failed item logs its own error text but Calculate still
// succeeds, while a component that can't be filed makes Calculate answer false and logs 计算失败.
TEST_F(CalculatorTest, FailuresOfACalculationAreLogged) {
    TestCalculator failing(beam_, CCalculator::kModeCalculate);
    failing.coatingOk = false;
    AcDbObjectIdArray ids;
    ASSERT_TRUE(failing.Calculate(ids));
    EXPECT_EQ(failing.Result().ItemRows().size(), 3u);  // the failed item keeps its row

    // An emptied tree has no floor to take the component.
    CFaceUser::Clear();
    const AcDbObjectId other = AddMember(kBeam, Object::kSteelMainBeam, {0, 0, 2000}, {6000, 0, 2000});
    TestCalculator refused(other, CCalculator::kModeCalculate);
    EXPECT_FALSE(refused.Calculate(ids));  // calculated, but nothing filed

    // A line holds display name, position, kind path, handle and message. Both beams are of the
    // same item, so the handle is what surely tells their lines apart.
    EXPECT_EQ(LogLines(), "GL-1," + std::string(failing.GetPosition().GetString()) + ",钢结构\\梁\\主梁," +
                              HandleToText(beam_).GetString() + ",计算型钢涂层厚度实体出错\r\n" + "GL-1," +
                              refused.GetPosition().GetString() + ",钢结构\\梁\\主梁," +
                              HandleToText(other).GetString() + ",计算失败\r\n");
    EXPECT_TRUE(globalExceptionInfo.GetMissCalFlag());
}

// Only the text before the dollar is looked up: "Q345$低合金" gives the code of Q345, 3. "$Q345"
// leaves an empty name, which gets 6 just as the unknown Q999 does.
TEST_F(CalculatorTest, TheObjectsSteelGradeIsItsMaterialUpToADollar) {
    const std::pair<const char*, int> cases[] = {{"Q235", 1}, {"Q345$低合金", 3}, {"$Q345", 6}, {"Q999", 6}};
    for (const auto& [material, code] : cases) {
        ASSERT_TRUE(CInterItem::SetAttVal(kBeam, "Material", material));
        TestCalculator calculator(beam_, CCalculator::kModeCheck);
        AcDbObjectIdArray ids;
        ASSERT_TRUE(calculator.Calculate(ids));
        EXPECT_EQ(calculator.ObjectSteelGrade(), code) << material;
    }
}

// A run reads an attribute item once for all its objects, and the next run reads it again
// (here after a change no run makes).
TEST_F(CalculatorTest, AnItemsAttributesAreKeptWhileARunLastsOnly) {
    const auto grade = [this] {
        TestCalculator calculator(beam_, CCalculator::kModeCheck);
        AcDbObjectIdArray ids;
        EXPECT_TRUE(calculator.Calculate(ids));
        return calculator.ObjectSteelGrade();
    };
    ASSERT_TRUE(CInterItem::SetAttVal(kBeam, "Material", "Q235"));
    {
        const RunFactsKept run;
        EXPECT_EQ(grade(), 1);
        ASSERT_TRUE(CInterItem::SetAttVal(kBeam, "Material", "Q345"));
        // The material is already Q345, but the grade read first in this run still holds; once run
        // is destroyed, the next call reads the new one.
        EXPECT_EQ(grade(), 1);
    }
    EXPECT_EQ(grade(), 3);
    const RunFactsKept next;
    EXPECT_EQ(grade(), 3);
}

// A null id fails quietly: even in calculate mode no line is logged.
TEST_F(CalculatorTest, AnObjectThatIsNoSteelEntityIsNotCalculated) {
    TestCalculator calculator(AcDbObjectId(), CCalculator::kModeCalculate);
    AcDbObjectIdArray ids;
    EXPECT_FALSE(calculator.Calculate(ids));
    EXPECT_FALSE(calculator.LoadRules());
    EXPECT_EQ(LogLines(), "");
}

}  // namespace
